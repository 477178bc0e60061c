#include "ui/Win.h"

#include "platform/WindowDesign.h"

namespace kelvane::ui {

TFWin* FWin = nullptr;

namespace {
const QPoint ScreenPosition{134, 373};
}

TFWin::TFWin(QWidget* parent) : ModalForm(parent) {
    setupUi(this);
    platform::applyWindowDesign(*this, ScreenPosition);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(Button1); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(Button2); });
    // The keyboard starts on "Play Again": Return plays again, Tab reaches "Quit".
    Button1->setFocus(Qt::OtherFocusReason);
}

void TFWin::Button1Click(QObject*) { emit answered(Answer::PlayAgain); }

void TFWin::Button2Click(QObject*) { emit answered(Answer::Quit); }

} // namespace kelvane::ui

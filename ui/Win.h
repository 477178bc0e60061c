#pragma once

#include "platform/ModalForm.h"
#include "ui_Win.h"

namespace kelvane::ui {

// The player's answer to the result window.
enum class Answer { PlayAgain, Quit };

// The result window: announces the end of a game, shown only modally. It only answers: the
// window that showed it acts on the answer.
class TFWin : public platform::ModalForm, public Ui::TFWin {
    Q_OBJECT
public:
    explicit TFWin(QWidget* parent = nullptr);

    void Button1Click(QObject* Sender); // "Play Again"
    void Button2Click(QObject* Sender); // "Quit"

signals:
    void answered(kelvane::ui::Answer answer);
};

extern TFWin* FWin;

} // namespace kelvane::ui

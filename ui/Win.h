#pragma once

#include "platform/Form.h"
#include "ui_Win.h"

namespace kelvane::ui {

// The result window: announces the end of a game, shown only modally.
class TFWin : public platform::ModalForm, public Ui::TFWin {
    Q_OBJECT
public:
    explicit TFWin(QWidget* parent = nullptr);

    void Button1Click(QObject* Sender); // "Play Again"
    void Button2Click(QObject* Sender); // "Quit"
};

extern TFWin* FWin;

} // namespace kelvane::ui

#pragma once

#include "art/ImageList.h"
#include "platform/Form.h"
#include "ui_Main.h"

namespace kelvane::ui {

// The setup window and main window: mode, names, picture style, pieces, "Start Game".
// Its controls are its whole state.
class TFMain : public platform::Form, public Ui::TFMain {
    Q_OBJECT
public:
    explicit TFMain(QWidget* parent = nullptr);

    // Every piece and strike picture of the game.
    const art::ImageList ImageList1;

    void Radio2PlayerClick(QObject* Sender);
    void Radio1PlayerClick(QObject* Sender);
    void FormShow(QObject* Sender);
    void ComboStyleChange(QObject* Sender);
    void ComboP1imgChange(QObject* Sender);
    void ComboP2imgChange(QObject* Sender);
    void EpNameChange(QObject* Sender);
    void Ep1NameChange(QObject* Sender);
    void Ep2NameChange(QObject* Sender);
    void ComboPimgChange(QObject* Sender);
    void BStartClick(QObject* Sender);

private:
    void whitenPreviews();
    void drawPreviews(int player1Picture, int player2Picture);
    int style() const;
    // Names the game window could not tell apart; answers whether the start may go on.
    bool namesPlayable();
};

extern TFMain* FMain;

struct PictureStyle {
    const char* name;
    const char* firstPiece;
    const char* secondPiece;
};

// The styles in list order: style s plays catalogue pictures 2s and 2s + 1.
inline constexpr std::array<PictureStyle, 12> PictureStyles{{
    {"Naughts & Crosses", "Naughts", "Crosses"},
    {"Porsche & Ferrari", "Porsche", "Ferrari"},
    {"Chalk & Cheese", "Chalk", "Cheese"},
    {"Dungeons & Dragons", "Dungeons", "Dragons"},
    {"Death & Angels", "Death", "Angel"},
    {"Males & Females", "Male", "Female"},
    {"Bat & Ball", "Bat", "Ball"},
    {"Ghosts & Witches", "Ghosts", "Witches"},
    {"Plane & Helicopter", "Planes", "Helicopters"},
    {"Satan & Jesus", "Satan", "Jesus"},
    {"Cat & Mouse", "Cat", "Mouse"},
    {"Cats & Dogs", "Cats", "Dogs"},
}};

} // namespace kelvane::ui

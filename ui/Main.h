#pragma once

#include "art/ImageList.h"
#include "core/Styles.h"
#include "platform/Form.h"
#include "ui_Main.h"

#include <cstdint>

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

    // The name of the piece a side plays (+1 Player 1, -1 Player 2 or the computer), as the
    // active mode's piece list names it.
    QString sidePieceName(std::int32_t side) const;

private:
    // The mode's edit box and piece list of Player 1: those of "1 Player Game" while it is
    // chosen, else those of "2 Player Game".
    QLineEdit* player1NameBox() const;
    QComboBox* player1PieceList() const;
    // Enables the controls of one mode and disables the other's; the captions under the
    // previews take that mode's names.
    void showMode(bool onePlayer);
    // Player 1 plays piece `player1Piece` of the style (0 its first, 1 its second), the other
    // side the other one: the previews show them.
    void showPieces(int player1Piece);
    // A caption under a preview takes the name typed in `box`.
    void showName(QLabel* caption, const QLineEdit* box);
    // Names the previews after their player and piece ("Ann: Naughts") for screen readers.
    void namePreviews();
    void labelPieceLists();
    void whitenPreviews();
    void drawPreviews(int player1Picture, int player2Picture);
    int style() const;
    // Names the game window could not tell apart; answers whether the start may go on.
    bool namesPlayable();
};

extern TFMain* FMain;

// The styles in list order, from the core: their English texts, which the lists show
// through the setup window's catalogue (pieceName).
using core::PictureStyles;

// The name of catalogue piece `picture` (0 to 23) in the player's language, as the piece lists
// show it; empty for any other number.
QString pieceName(int picture);

} // namespace kelvane::ui

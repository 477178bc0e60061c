#pragma once

#include "art/ImageList.h"
#include "platform/Form.h"
#include "ui_Main.h"

#include <array>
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

struct PictureStyle {
    const char* name;
    const char* firstPiece;
    const char* secondPiece;
};

// The styles in list order: style s plays catalogue pictures 2s and 2s + 1. The texts are the
// English ones; the lists show them through the setup window's catalogue (pieceName).
// The piece names sit in 81-pixel lists (about 55 pixels of text) and are spoken as a cell's
// content ("B2, Naughts"); the style names are commented in the setup window's layout.
inline constexpr std::array<PictureStyle, 12> PictureStyles{{
    {QT_TRANSLATE_NOOP("TFMain", "Naughts & Crosses"), QT_TRANSLATE_NOOP("TFMain", "Naughts"),
     QT_TRANSLATE_NOOP("TFMain", "Crosses")},
    {QT_TRANSLATE_NOOP("TFMain", "Porsche & Ferrari"),
     //: The first piece of "Porsche & Ferrari": 81-pixel list, spoken as "B2, Porsche".
     QT_TRANSLATE_NOOP("TFMain", "Porsche"),
     //: The second piece of "Porsche & Ferrari": 81-pixel list, spoken as "B2, Ferrari".
     QT_TRANSLATE_NOOP("TFMain", "Ferrari")},
    {QT_TRANSLATE_NOOP("TFMain", "Chalk & Cheese"),
     //: The first piece of "Chalk & Cheese": 81-pixel list, spoken as "B2, Chalk".
     QT_TRANSLATE_NOOP("TFMain", "Chalk"),
     //: The second piece of "Chalk & Cheese": 81-pixel list, spoken as "B2, Cheese".
     QT_TRANSLATE_NOOP("TFMain", "Cheese")},
    {QT_TRANSLATE_NOOP("TFMain", "Dungeons & Dragons"),
     //: The first piece of "Dungeons & Dragons": 81-pixel list, spoken as "B2, Dungeons".
     QT_TRANSLATE_NOOP("TFMain", "Dungeons"),
     //: The second piece of "Dungeons & Dragons": 81-pixel list, spoken as "B2, Dragons".
     QT_TRANSLATE_NOOP("TFMain", "Dragons")},
    {QT_TRANSLATE_NOOP("TFMain", "Death & Angels"),
     //: The first piece of "Death & Angels": 81-pixel list, spoken as "B2, Death".
     QT_TRANSLATE_NOOP("TFMain", "Death"),
     //: The second piece of "Death & Angels": 81-pixel list, spoken as "B2, Angel".
     QT_TRANSLATE_NOOP("TFMain", "Angel")},
    {QT_TRANSLATE_NOOP("TFMain", "Males & Females"),
     //: The first piece of "Males & Females": 81-pixel list, spoken as "B2, Male".
     QT_TRANSLATE_NOOP("TFMain", "Male"),
     //: The second piece of "Males & Females": 81-pixel list, spoken as "B2, Female".
     QT_TRANSLATE_NOOP("TFMain", "Female")},
    {QT_TRANSLATE_NOOP("TFMain", "Bat & Ball"),
     //: The first piece of "Bat & Ball": 81-pixel list, spoken as "B2, Bat".
     QT_TRANSLATE_NOOP("TFMain", "Bat"),
     //: The second piece of "Bat & Ball": 81-pixel list, spoken as "B2, Ball".
     QT_TRANSLATE_NOOP("TFMain", "Ball")},
    {QT_TRANSLATE_NOOP("TFMain", "Ghosts & Witches"),
     //: The first piece of "Ghosts & Witches": 81-pixel list, spoken as "B2, Ghosts".
     QT_TRANSLATE_NOOP("TFMain", "Ghosts"),
     //: The second piece of "Ghosts & Witches": 81-pixel list, spoken as "B2, Witches".
     QT_TRANSLATE_NOOP("TFMain", "Witches")},
    {QT_TRANSLATE_NOOP("TFMain", "Plane & Helicopter"),
     //: The first piece of "Plane & Helicopter": 81-pixel list, spoken as "B2, Planes".
     QT_TRANSLATE_NOOP("TFMain", "Planes"),
     //: The second piece of "Plane & Helicopter": 81-pixel list, spoken as "B2, Helicopters".
     QT_TRANSLATE_NOOP("TFMain", "Helicopters")},
    {QT_TRANSLATE_NOOP("TFMain", "Satan & Jesus"),
     //: The first piece of "Satan & Jesus": 81-pixel list, spoken as "B2, Satan".
     QT_TRANSLATE_NOOP("TFMain", "Satan"),
     //: The second piece of "Satan & Jesus": 81-pixel list, spoken as "B2, Jesus".
     QT_TRANSLATE_NOOP("TFMain", "Jesus")},
    {QT_TRANSLATE_NOOP("TFMain", "Cat & Mouse"),
     //: The first piece of "Cat & Mouse": 81-pixel list, spoken as "B2, Cat".
     QT_TRANSLATE_NOOP("TFMain", "Cat"),
     //: The second piece of "Cat & Mouse": 81-pixel list, spoken as "B2, Mouse".
     QT_TRANSLATE_NOOP("TFMain", "Mouse")},
    {QT_TRANSLATE_NOOP("TFMain", "Cats & Dogs"),
     //: The first piece of "Cats & Dogs": 81-pixel list, spoken as "B2, Cats".
     QT_TRANSLATE_NOOP("TFMain", "Cats"),
     //: The second piece of "Cats & Dogs": 81-pixel list, spoken as "B2, Dogs".
     QT_TRANSLATE_NOOP("TFMain", "Dogs")},
}};

// The name of catalogue piece `picture` (0 to 23) in the player's language, as the piece lists
// show it; empty for any other number.
QString pieceName(int picture);

// A text of the setup window's layout or style table in the player's language.
QString setupText(const char* english);

} // namespace kelvane::ui

// The setup window: modes, names, styles, piece choice, previews and the start of a game,
// driven through its controls as a player drives them.

#include "support/Forms.h"
#include "support/Styles.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <random>
#include <string>
#include <vector>

namespace kelvane::testing {
namespace {

using SetupTest = FormsTest;

// The test's own pair of modes, one for each radio button; the helpers below turn it into clicks
// and expected control states.
enum class Mode { OnePlayer, TwoPlayer };

const char* modeName(Mode mode) { return mode == Mode::OnePlayer ? "one player" : "two players"; }

// Pixel-for-pixel equality, whatever format each picture is stored in.
::testing::AssertionResult samePicture(const QImage& actual, const QImage& expected) {
    // Sizes are settled first, because the loop below reads both pictures at the same coordinates
    // and would leave the smaller one.
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure()
               << "size " << actual.width() << "x" << actual.height() << ", expected "
               << expected.width() << "x" << expected.height();
    }
    // In RGB32 each pixel is opaque, so only the colours are compared and a difference in stored
    // alpha or format does not count.
    const QImage a = actual.convertToFormat(QImage::Format_RGB32);
    const QImage b = expected.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return ::testing::AssertionFailure()
                       << "first difference at " << x << "," << y << ": " << std::hex
                       << a.pixel(x, y) << " instead of " << b.pixel(x, y);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Both previews, each one catalogue piece on white.
::testing::AssertionResult previewsShow(int player1Picture, int player2Picture) {
    // Style s owns the pictures 2 * s and 2 * s + 1, so style 11 shows 22 and 23. The result
    // carries the name of the wrong preview and its first differing pixel, which a plain bool
    // would lose.
    if (auto r = samePicture(setup().Image1->picture(), pieceOnWhite(player1Picture)); !r) {
        return ::testing::AssertionFailure()
               << "Image1 is not picture " << player1Picture << ": " << r.message();
    }
    if (auto r = samePicture(setup().Image2->picture(), pieceOnWhite(player2Picture)); !r) {
        return ::testing::AssertionFailure()
               << "Image2 is not picture " << player2Picture << ": " << r.message();
    }
    return ::testing::AssertionSuccess();
}

QImage white() {
    QImage image(75, 75, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A player's pick in a drop-down list: the list reports it as activated, as its popup does.
void choose(QComboBox* list, int index) {
    // Setting the index from code works on a disabled list too, so without this check a test could
    // make a pick that no player can make. A failure here leaves only this helper, not the test
    // that called it.
    ASSERT_TRUE(list->isEnabled()) << list->objectName().toStdString() << " takes no picks";
    ASSERT_LT(index, list->count());
    // setCurrentIndex alone does not emit activated, the signal that stands for a user's pick, so
    // it is emitted by hand. It is also sent when the index stays the same, as when a player picks
    // the selected entry again.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Clicks the real radio button, so the window's own handling of the switch runs. The check is
// fatal only inside this helper; callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
void switchTo(Mode mode) {
    QRadioButton* button = mode == Mode::OnePlayer ? setup().Radio1Player : setup().Radio2Player;
    click(button);
    ASSERT_TRUE(button->isChecked()) << modeName(mode);
}

// Empties a box as a player does: select everything, then delete it.
void empty(QLineEdit* box, Qt::Key key = Qt::Key_Backspace) {
    // Selecting everything first lets a single Backspace or Delete clear the box, wherever the
    // cursor was.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, key);
}

// The box must be enabled, or the keys would go nowhere. The last check proves that the typed name
// arrived whole, blanks included, before a test builds on it.
void retype(QLineEdit* box, const QString& name) {
    ASSERT_TRUE(box->isEnabled()) << box->objectName().toStdString() << " takes no typing";
    empty(box);
    QTest::keyClicks(box, name);
    ASSERT_EQ(box->text(), name);
}

// Types each mode's names while that mode is on, then leaves `mode` on.
void typeNames(const QString& epName, const QString& ep1Name, const QString& ep2Name, Mode mode) {
    // Both modes have to be visited, because the boxes of the inactive mode are disabled and
    // retype would fail on them. The requested mode is switched on last, so it is the one in force
    // when this returns.
    switchTo(Mode::TwoPlayer);
    retype(setup().Ep1Name, ep1Name);
    retype(setup().Ep2Name, ep2Name);
    switchTo(Mode::OnePlayer);
    retype(setup().EpName, epName);
    switchTo(mode);
}

// What pressing "Start Game" led to. A message box that refuses the start is answered from
// inside its modal loop, so a refusal never blocks the test.
struct StartAttempt {
    // Started is decided after the click has returned; the other fields are filled in while a
    // message box is up and keep their defaults when none appears.
    bool started = false;
    bool asked = false;
    bool modal = false;
    QString message;
    bool setupVisibleWhileAsked = false;
    bool gameVisibleWhileAsked = false;
};

// The click on the button does not return while a refusal box is open, so the answer has to come
// from a timer that runs inside the box's own event loop. The handler notes what is on screen,
// closes the box, and the click can then return.
StartAttempt pressStart(int firstPlayer) {
    // The clock reading is worked out once and then repeated, so the new game's toss comes out as
    // firstPlayer. The replaced clock stays in place after this function returns.
    rules::programClock() = [t = clockForToss(firstPlayer)] { return t; };
    StartAttempt attempt;
    QTimer answer;
    // With an interval of 0 the timer fires whenever the event loop has nothing else to do, so it
    // keeps looking until a box is there.
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        // Stopped before the box is answered, so that events handled during the click cannot run
        // this handler a second time.
        answer.stop();
        attempt.asked = true;
        attempt.modal = box->isModal();
        attempt.message = box->text();
        // Visibility is read here and not after the click, since the question is what the player
        // sees while being asked.
        attempt.setupVisibleWhileAsked = setup().isVisible();
        attempt.gameVisibleWhileAsked = game().isVisible();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            click(ok);
        } else {
            box->accept();
        }
    });
    answer.start();
    click(setup().BStart);
    // When the game starts without a question, the timer is still running and would otherwise go
    // on polling.
    answer.stop();
    // A start counts only when the windows have changed places: the game window is shown and the
    // setup window is gone.
    attempt.started = game().isVisible() && !setup().isVisible();
    return attempt;
}

// Clicks free cells in reading order until the game ends, then answers "Play Again". The
// computer replies on its own in a one-player game.
void playToTheEndAndPlayAgain() {
    // The flag has two jobs: it keeps the timer from pressing the button twice, and it ends the
    // loop below once the result has been answered.
    bool answered = false;
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (!answered && result().isVisible()) {
            answered = true;
            click(result().Button1);
        }
    });
    answer.start();
    // Nine clicks are enough for any game. When two players fill the grid in reading order, the
    // opener gets cells 0, 2, 4 and 6, and the seventh click completes the diagonal 2, 4, 6.
    for (int k = 0; k < 9 && !answered; ++k) {
        const rules::Square square{k / 3, k % 3};
        // The board is read afresh for each cell, because a reply by the computer may have taken
        // it since the last click.
        if (gameBoard()[square.row][square.col] == rules::Empty) {
            click(game().cell(square));
        }
    }
    answer.stop();
    // Fails if the result window never appeared, or appeared without the timer getting a turn to
    // answer it.
    ASSERT_TRUE(answered) << "the game came to an end";
    ASSERT_TRUE(setup().isVisible());
    ASSERT_FALSE(game().isVisible());
}

int piecesOnBoard(std::int32_t side) {
    int n = 0;
    for (const auto& row : gameBoard()) {
        for (const std::int32_t value : row) {
            n += value == side ? 1 : 0;
        }
    }
    return n;
}

// The mode must show in the whole window: the name box and piece list of one mode are enabled
// exactly when those of the other are not. The controls that serve both modes stay enabled
// throughout.
void expectModeControls(Mode mode) {
    auto& m = setup();
    const bool one = mode == Mode::OnePlayer;
    EXPECT_EQ(m.Radio1Player->isChecked(), one);
    EXPECT_EQ(m.Radio2Player->isChecked(), !one);
    EXPECT_EQ(m.EpName->isEnabled(), one);
    EXPECT_EQ(m.ComboPimg->isEnabled(), one);
    EXPECT_EQ(m.Ep1Name->isEnabled(), !one);
    EXPECT_EQ(m.Ep2Name->isEnabled(), !one);
    EXPECT_EQ(m.ComboP1img->isEnabled(), !one);
    EXPECT_EQ(m.ComboP2img->isEnabled(), !one);
    // The casts give the list one element type; a braced list of labels, a combo box and a button
    // would not compile in this loop.
    for (QWidget* always : {static_cast<QWidget*>(m.Label1), static_cast<QWidget*>(m.Label2),
                            static_cast<QWidget*>(m.Label3), static_cast<QWidget*>(m.ComboStyle),
                            static_cast<QWidget*>(m.BStart)}) {
        EXPECT_TRUE(always->isEnabled()) << always->objectName().toStdString();
    }
}

// ---------------------------------------------------------------------------------------------
// Styles and pieces

TEST_F(SetupTest, StartUpPreviewsShowTheFirstStylesPiecesOnWhite) {
    EXPECT_TRUE(previewsShow(0, 1));
    // The two pieces must differ, or a swapped pair could not be seen.
    EXPECT_FALSE(samePicture(pieceOnWhite(0), pieceOnWhite(1)));
    // The expected pictures come from a helper, so a blank preview could match a blank
    // expectation. Comparing with plain white rules that out.
    EXPECT_FALSE(samePicture(setup().Image1->picture(), white())) << "a piece is drawn";
}

TEST_F(SetupTest, EveryStyleFillsThePieceListsAndResetsTheChoices) {
    for (const Mode mode : {Mode::OnePlayer, Mode::TwoPlayer}) {
        ASSERT_NO_FATAL_FAILURE(switchTo(mode));
        for (int s = 0; s < static_cast<int>(Styles.size()); ++s) {
            SCOPED_TRACE(std::string(modeName(mode)) + ", style " + Styles[s].style);
            // Leave the second piece chosen, so that the reset shows.
            if (mode == Mode::OnePlayer) {
                // For Player 1 in two-player mode the same pick also moves Player 2's list to
                // entry 0, so both lists have something to reset.
                choose(setup().ComboPimg, 1);
            } else {
                choose(setup().ComboP1img, 1);
            }
            // In the first pass style 0 is picked while it is already the selected one, and the
            // choices must be reset even then.
            choose(setup().ComboStyle, s);

            EXPECT_EQ(setup().ComboStyle->currentText(), Styles[s].style);
            // The style fills the lists of both modes, including the ones disabled at the moment,
            // so all three are checked in each mode.
            for (QComboBox* list : {setup().ComboPimg, setup().ComboP1img, setup().ComboP2img}) {
                SCOPED_TRACE(list->objectName().toStdString());
                ASSERT_EQ(list->count(), 2);
                EXPECT_EQ(list->itemText(0), Styles[s].first);
                EXPECT_EQ(list->itemText(1), Styles[s].second);
            }
            EXPECT_EQ(setup().ComboPimg->currentIndex(), 0);
            EXPECT_EQ(setup().ComboP1img->currentIndex(), 0);
            EXPECT_EQ(setup().ComboP2img->currentIndex(), 1);
            // If the two pieces of a style looked alike, the preview check below could not notice
            // them being swapped.
            EXPECT_FALSE(samePicture(pieceOnWhite(2 * s), pieceOnWhite(2 * s + 1)));
            EXPECT_TRUE(previewsShow(2 * s, 2 * s + 1));
        }
    }
}

TEST_F(SetupTest, StyleChangeResetsTheInactiveModesChoiceToo) {
    // Second piece chosen in both modes.
    ASSERT_NO_FATAL_FAILURE(switchTo(Mode::TwoPlayer));
    // Entry 0 for Player 2 pushes Player 1 to entry 1, which the next line confirms. That puts
    // both modes on the second piece before a style is picked.
    choose(setup().ComboP2img, 0);
    ASSERT_EQ(setup().ComboP1img->currentIndex(), 1);
    ASSERT_NO_FATAL_FAILURE(switchTo(Mode::OnePlayer));
    choose(setup().ComboPimg, 1);

    // A style picked in one-player mode resets the disabled two-player lists.
    choose(setup().ComboStyle, 11);
    // Style 11 owns pictures 22 and 23, and the reset gives the first of them to Player 1 in both
    // modes. The disabled lists are read before the mode is switched, so the switch cannot be what
    // reset them.
    EXPECT_EQ(setup().ComboPimg->currentText(), "Cats");
    EXPECT_EQ(setup().ComboP1img->currentText(), "Cats");
    EXPECT_EQ(setup().ComboP2img->currentText(), "Dogs");
    EXPECT_TRUE(previewsShow(22, 23));
    ASSERT_NO_FATAL_FAILURE(switchTo(Mode::TwoPlayer));
    EXPECT_EQ(setup().ComboP1img->currentIndex(), 0);
    EXPECT_EQ(setup().ComboP2img->currentIndex(), 1);
    EXPECT_TRUE(previewsShow(22, 23)) << "Player 1 plays the first piece";

    // And one picked in two-player mode resets the disabled one-player list.
    ASSERT_NO_FATAL_FAILURE(switchTo(Mode::OnePlayer));
    // Each mode gets its second piece again, so the reset is tested in the opposite direction,
    // from two-player mode to the disabled one-player list.
    choose(setup().ComboPimg, 1);
    ASSERT_NO_FATAL_FAILURE(switchTo(Mode::TwoPlayer));
    choose(setup().ComboP1img, 1);
    choose(setup().ComboStyle, 4);
    EXPECT_EQ(setup().ComboP1img->currentText(), "Death");
    EXPECT_EQ(setup().ComboP2img->currentText(), "Angel");
    EXPECT_TRUE(previewsShow(8, 9));
    ASSERT_NO_FATAL_FAILURE(switchTo(Mode::OnePlayer));
    EXPECT_EQ(setup().ComboPimg->currentText(), "Death");
    EXPECT_TRUE(previewsShow(8, 9));
}

TEST_F(SetupTest, TwoPlayerListsAlwaysChooseDifferentPieces) {
    ASSERT_NO_FATAL_FAILURE(switchTo(Mode::TwoPlayer));
    // One pick and its result. Player 2's entry is not stored, because with two entries that must
    // differ it is 1 - player1.
    struct Pick {
        int style;   // picked first when it differs from the current one
        bool inP1;   // which list the player picks in
        int entry;   // the entry picked
        int player1; // Player 1's piece afterwards
    };
    const Pick picks[] = {
        {0, true, 1, 1},  // "Crosses" for Player 1 leaves "Naughts" to Player 2
        {0, true, 0, 0},  // and back
        {0, false, 0, 1}, // "Naughts" for Player 2: the same as "Crosses" for Player 1
        {0, false, 1, 0}, // and back
        {0, false, 1, 0}, // picking the selected entry again changes nothing
        {6, true, 1, 1},  // the pair follows the style: "Ball" for Player 1
        {6, false, 1, 0}, // "Ball" for Player 2
        {6, false, 0, 1}, // "Bat" for Player 2
    };
    // The picks build on one another: "and back" means something only after the pick before it, so
    // the order of the table matters.
    for (const Pick& p : picks) {
        SCOPED_TRACE(::testing::Message() << "style " << p.style << ", entry " << p.entry << " in "
                                          << (p.inP1 ? "ComboP1img" : "ComboP2img"));
        // The style is picked only when it changes, since picking one resets the pieces and would
        // wipe out what the previous pick left behind.
        if (setup().ComboStyle->currentIndex() != p.style) {
            choose(setup().ComboStyle, p.style);
        }
        choose(p.inP1 ? setup().ComboP1img : setup().ComboP2img, p.entry);
        EXPECT_EQ(setup().ComboP1img->currentIndex(), p.player1);
        EXPECT_EQ(setup().ComboP2img->currentIndex(), 1 - p.player1);
        // For style 6 with Player 1 on entry 1 the pictures are 2 * 6 + 1 = 13 for Player 1 and 12
        // for Player 2.
        EXPECT_TRUE(previewsShow(2 * p.style + p.player1, 2 * p.style + 1 - p.player1));
    }
    choose(setup().ComboStyle, 0);
    choose(setup().ComboP1img, 1);
    EXPECT_EQ(setup().ComboP2img->currentText(), "Naughts");
}

TEST_F(SetupTest, OnePlayerPieceLeavesTheTwoPlayerListsAlone) {
    ASSERT_NO_FATAL_FAILURE(switchTo(Mode::TwoPlayer));
    // Puts the two-player lists on 1 and 0, the opposite of their reset state, so that any reset
    // or copying from the one-player list would show below.
    choose(setup().ComboP1img, 1);
    ASSERT_NO_FATAL_FAILURE(switchTo(Mode::OnePlayer));
    EXPECT_TRUE(previewsShow(0, 1)) << "one-player choice still the first piece";

    // The picks go there, back and there again, so the two-player lists are checked after a pick
    // that agrees with Player 1's entry and after one that does not.
    for (const int entry : {1, 0, 1}) {
        SCOPED_TRACE(entry);
        choose(setup().ComboPimg, entry);
        EXPECT_TRUE(previewsShow(entry, 1 - entry));
        EXPECT_EQ(setup().ComboP1img->currentIndex(), 1);
        EXPECT_EQ(setup().ComboP2img->currentIndex(), 0);
    }
    EXPECT_EQ(setup().ComboPimg->currentText(), "Crosses");
}

// Here the keys go through the list's own key handling, while choose sends the signal itself. This
// shows that a pick made without opening the popup reaches the previews as well.
TEST_F(SetupTest, KeyboardPicksInAFocusedListCount) {
    auto& m = setup();
    m.ComboPimg->setFocus();
    QTest::keyClick(m.ComboPimg, Qt::Key_Down);
    EXPECT_EQ(m.ComboPimg->currentIndex(), 1);
    EXPECT_TRUE(previewsShow(1, 0));
    QTest::keyClick(m.ComboPimg, Qt::Key_Up);
    EXPECT_TRUE(previewsShow(0, 1));

    m.ComboStyle->setFocus();
    // End jumps to the last style, number 11, whose pictures are 22 and 23.
    QTest::keyClick(m.ComboStyle, Qt::Key_End);
    EXPECT_EQ(m.ComboStyle->currentText(), "Cats & Dogs");
    EXPECT_EQ(m.ComboPimg->itemText(0), "Cats");
    EXPECT_TRUE(previewsShow(22, 23));

    ASSERT_NO_FATAL_FAILURE(switchTo(Mode::TwoPlayer));
    m.ComboP2img->setFocus();
    // Player 2's list stands on entry 1 after the style change, so one step up gives entry 0 and
    // Player 1 has to move to entry 1: pictures 23 and 22.
    QTest::keyClick(m.ComboP2img, Qt::Key_Up);
    EXPECT_EQ(m.ComboP1img->currentIndex(), 1);
    EXPECT_TRUE(previewsShow(23, 22));

    // A disabled list takes no keys.
    QTest::keyClick(m.ComboPimg, Qt::Key_Down);
    EXPECT_EQ(m.ComboPimg->currentIndex(), 0);
    EXPECT_TRUE(previewsShow(23, 22));
}

// ---------------------------------------------------------------------------------------------
// Modes and names

TEST_F(SetupTest, ModeSwitchEnablesOnlyTheActiveModesControls) {
    struct Switch {
        Mode to;
        bool byKeyboard;
    };
    // Some entries ask for the mode that is already on, by key after a click or by click after a
    // key. Pressing a checked radio button again must leave the controls as they are.
    const Switch switches[] = {{Mode::TwoPlayer, false}, {Mode::OnePlayer, false},
                               {Mode::TwoPlayer, true},  {Mode::TwoPlayer, false},
                               {Mode::OnePlayer, true},  {Mode::OnePlayer, false}};
    // The window opens in one-player mode, which makes the first entry of the table a real change.
    expectModeControls(Mode::OnePlayer);
    for (const Switch& s : switches) {
        SCOPED_TRACE(std::string("to ") + modeName(s.to) + (s.byKeyboard ? " by keyboard" : ""));
        QRadioButton* button =
            s.to == Mode::OnePlayer ? setup().Radio1Player : setup().Radio2Player;
        if (s.byKeyboard) {
            // The button needs the focus first, since Space acts on the focused button.
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
        } else {
            click(button);
        }
        expectModeControls(s.to);
    }
}

TEST_F(SetupTest, ModeSwitchShowsTheActiveModesNamesAndPieces) {
    struct Names {
        const char* epName;
        const char* ep1Name;
        const char* ep2Name;
    };
    // The names include empty ones, blanks and "Computer" for Player 2. Defaults and refusals
    // belong to the start of a game, so switching modes must show these names exactly as typed.
    const Names cases[] = {
        {"Zoe", "Ann", "Bob"}, {"Zoe", "", "Bob"}, {"Zoe", "Ann", ""},
        {"", "", ""},          {"", "Ann", "Bob"}, {" ", "  ", "Computer"},
    };
    // Different pieces in the two modes, so that each switch must repaint.
    choose(setup().ComboStyle, 2);
    // Style 2 owns pictures 4 and 5. One-player mode now shows 5 and 4 while two-player mode keeps
    // 4 and 5.
    choose(setup().ComboPimg, 1);
    for (const Names& n : cases) {
        SCOPED_TRACE(::testing::Message()
                     << '"' << n.epName << "\" / \"" << n.ep1Name << "\" / \"" << n.ep2Name << '"');
        ASSERT_NO_FATAL_FAILURE(typeNames(n.epName, n.ep1Name, n.ep2Name, Mode::OnePlayer));

        ASSERT_NO_FATAL_FAILURE(switchTo(Mode::TwoPlayer));
        EXPECT_EQ(setup().Label5->text(), n.ep1Name);
        EXPECT_EQ(setup().Label6->text(), n.ep2Name);
        EXPECT_TRUE(previewsShow(4, 5));

        ASSERT_NO_FATAL_FAILURE(switchTo(Mode::OnePlayer));
        EXPECT_EQ(setup().Label5->text(), n.epName);
        // In one-player mode the second caption is fixed and does not take up whatever Ep2Name
        // holds.
        EXPECT_EQ(setup().Label6->text(), "Computer");
        EXPECT_TRUE(previewsShow(5, 4));
        EXPECT_EQ(setup().Ep1Name->text(), n.ep1Name) << "kept while disabled";
        EXPECT_EQ(setup().Ep2Name->text(), n.ep2Name) << "kept while disabled";
    }
}

TEST_F(SetupTest, TypingInAnEnabledBoxUpdatesItsCaption) {
    // Ties a name box to the caption that must follow it. EpName and Ep1Name share Label5, since
    // either names Player 1 in its own mode.
    struct Box {
        Mode mode;
        QLineEdit* box;
        QLabel* caption;
        QLineEdit* disabled; // a box of the other mode, which takes no typing
    };
    auto& m = setup();
    const Box boxes[] = {{Mode::OnePlayer, m.EpName, m.Label5, m.Ep1Name},
                         {Mode::TwoPlayer, m.Ep1Name, m.Label5, m.EpName},
                         {Mode::TwoPlayer, m.Ep2Name, m.Label6, m.EpName}};
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.box->objectName().toStdString());
        ASSERT_NO_FATAL_FAILURE(switchTo(b.mode));
        // Both erasing keys are tried, because each must bring the caption down to empty as well.
        for (const Qt::Key eraser : {Qt::Key_Backspace, Qt::Key_Delete}) {
            empty(b.box, eraser);
            EXPECT_EQ(b.box->text(), "");
            EXPECT_EQ(b.caption->text(), "") << "an emptied box leaves its caption empty";
            QString typed;
            // Typed one key at a time, so that the caption is checked after each character and not
            // just at the end. The angle brackets show that a name looking like markup is kept as
            // typed.
            for (const QChar c : QString("Mo <b>")) {
                QTest::keyClick(b.box, c.toLatin1());
                typed += c;
                EXPECT_EQ(b.caption->text(), typed);
            }
            QTest::keyClick(b.box, Qt::Key_Backspace);
            EXPECT_EQ(b.caption->text(), "Mo <b");
        }

        // Typing and select-and-delete are both tried on the disabled box. Neither its text nor
        // the captions of the active mode may change.
        const QString before = b.disabled->text();
        const QString captions = m.Label5->text() + "|" + m.Label6->text();
        QTest::keyClicks(b.disabled, "xyz");
        empty(b.disabled);
        EXPECT_EQ(b.disabled->text(), before);
        EXPECT_EQ(m.Label5->text() + "|" + m.Label6->text(), captions);
    }
}

// ---------------------------------------------------------------------------------------------
// Start Game

struct StartCase {
    // A start that must succeed, told in three stages: the names typed, the names in the boxes
    // afterwards, and the two names the game window receives. Boxes of the inactive mode must come
    // out as they went in.
    const char* what;
    Mode mode;
    // as typed
    const char* epName;
    const char* ep1Name;
    const char* ep2Name;
    // the boxes afterwards
    const char* epNameAfter;
    const char* ep1NameAfter;
    const char* ep2NameAfter;
    // as handed to the game window
    const char* player1;
    const char* player2;
};

// An empty name becomes the default of its side, and Player 2 named exactly "Computer" becomes
// "Player 2". Nothing is trimmed or folded: "computer", "Computer " and names of blanks pass
// unchanged, and "Ann" and "Ann " count as two names.
const StartCase StartCases[] = {
    {"one player, empty name", Mode::OnePlayer, "", "Ann", "Bob", "Player 1", "Ann", "Bob",
     "Player 1", "Computer"},
    {"one player, two-player boxes untouched", Mode::OnePlayer, "Zoe", "", "Computer", "Zoe", "",
     "Computer", "Zoe", "Computer"},
    {"one player named in lower case", Mode::OnePlayer, "computer", "", "", "computer", "", "",
     "computer", "Computer"},
    {"one player named with a trailing blank", Mode::OnePlayer, "Computer ", "", "", "Computer ",
     "", "", "Computer ", "Computer"},
    {"one player, blanks only", Mode::OnePlayer, "   ", "", "", "   ", "", "", "   ", "Computer"},
    {"two players, one-player box untouched", Mode::TwoPlayer, "", "Ann", "Bob", "", "Ann", "Bob",
     "Ann", "Bob"},
    {"two players, both empty", Mode::TwoPlayer, "", "", "", "", "Player 1", "Player 2", "Player 1",
     "Player 2"},
    {"two players, Player 2 named Computer", Mode::TwoPlayer, "Zoe", "Ann", "Computer", "Zoe",
     "Ann", "Player 2", "Ann", "Player 2"},
    {"two players, empty and Computer", Mode::TwoPlayer, "Zoe", "", "Computer", "Zoe", "Player 1",
     "Player 2", "Player 1", "Player 2"},
    {"two players, computer in lower case", Mode::TwoPlayer, "Zoe", "Ann", "computer", "Zoe", "Ann",
     "computer", "Ann", "computer"},
    {"two players, Computer with a trailing blank", Mode::TwoPlayer, "Zoe", "Ann", "Computer ",
     "Zoe", "Ann", "Computer ", "Ann", "Computer "},
    {"two players, blanks only", Mode::TwoPlayer, "Zoe", " ", "  ", "Zoe", " ", "  ", " ", "  "},
    {"two players, names differing in case", Mode::TwoPlayer, "Zoe", "Ann", "ann", "Zoe", "Ann",
     "ann", "Ann", "ann"},
    {"two players, names differing by a trailing blank", Mode::TwoPlayer, "Zoe", "Ann", "Ann ",
     "Zoe", "Ann", "Ann ", "Ann", "Ann "},
};

TEST_F(SetupTest, StartGameFillsInDefaultsForTheActiveModeOnly) {
    for (const StartCase& c : StartCases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(typeNames(c.epName, c.ep1Name, c.ep2Name, c.mode));
        const StartAttempt attempt = pressStart(1); // Player 2 first: shows who Player 2 is
        // A refusal would leave the game window with its old names, so the checks below would fail
        // for the wrong reason. The message of the box is printed instead.
        ASSERT_FALSE(attempt.asked) << attempt.message.toStdString();
        ASSERT_TRUE(attempt.started);

        auto& m = setup();
        EXPECT_EQ(m.EpName->text(), c.epNameAfter);
        EXPECT_EQ(m.Ep1Name->text(), c.ep1NameAfter);
        EXPECT_EQ(m.Ep2Name->text(), c.ep2NameAfter);
        // The captions must follow the filled-in defaults too, although no key was pressed in the
        // box.
        EXPECT_EQ(m.Label5->text(), c.player1);
        EXPECT_EQ(m.Label6->text(), c.player2);
        EXPECT_EQ(game().Label1->text(), c.player1);
        EXPECT_EQ(game().Label2->text(), c.player2);
        if (c.mode == Mode::OnePlayer) {
            // The computer won the toss and has already moved.
            EXPECT_EQ(piecesOnBoard(rules::Player2), 1);
            // The single piece on the board is the computer's opening, so the turn has already
            // come round to Player 1.
            EXPECT_EQ(game().Label3->text(), QString(c.player1) + "'s turn");
        } else {
            EXPECT_EQ(piecesOnBoard(rules::Player2), 0) << "a two-player game: nobody moves";
            EXPECT_EQ(game().Label3->text(), QString(c.player2) + "'s turn");
        }

        // Back to the setup window for the next case.
        ASSERT_TRUE(closeWithFrame(ui::FGame));
        ASSERT_TRUE(setup().isVisible());
    }
}

TEST_F(SetupTest, StartGameHandsOverThePreviewedPieces) {
    for (const Mode mode : {Mode::OnePlayer, Mode::TwoPlayer}) {
        SCOPED_TRACE(modeName(mode));
        ASSERT_NO_FATAL_FAILURE(switchTo(mode));
        // Style 7 owns pictures 14 and 15. Picking it again on the second pass also resets both
        // modes, so each pass starts from the first piece.
        choose(setup().ComboStyle, 7);
        if (mode == Mode::OnePlayer) {
            choose(setup().ComboPimg, 1);
        } else {
            // Giving entry 0 to Player 2 leaves entry 1 to Player 1, so both modes arrive at the
            // same previews, 15 and 14, by different lists.
            choose(setup().ComboP2img, 0);
        }
        ASSERT_TRUE(previewsShow(15, 14));
        ASSERT_TRUE(pressStart(0).started);
        EXPECT_TRUE(samePicture(game().Image1->picture(), pieceOnWhite(15)));
        EXPECT_TRUE(samePicture(game().Image2->picture(), pieceOnWhite(14)));
        ASSERT_TRUE(closeWithFrame(ui::FGame));
    }
}

// Names the game window could not tell apart are refused before anything is handed over.
struct RefusedCase {
    // A start that must be refused and then corrected. It names the box that gets the focus, the
    // text it shows with defaults already filled in, and the two names that go to the game once
    // that text is replaced.
    const char* what;
    Mode mode;
    const char* epName;
    const char* ep1Name;
    const char* ep2Name;
    bool computersName; // refused because Player 1 is "Computer", else for equal names
    const char* fix;    // the box that gets the focus to change
    const char* fixText;
    const char* ep2NameAfter;
    // the names handed over once the player types "Zoe" into the focused box
    const char* player1;
    const char* player2;
};

// Defaults are filled in before names are compared: "Player 2" against "Computer" turns into
// "Player 2" twice and is refused as equal. With "Computer" in both boxes Player 2 is renamed
// first, so what remains is Player 1 using the computer's name. The last case has equal names in
// the two disabled boxes, which must not matter.
const RefusedCase RefusedCases[] = {
    {"equal names", Mode::TwoPlayer, "", "Ann", "Ann", false, "Ep2Name", "Ann", "Ann", "Ann",
     "Zoe"},
    {"equal after Player 2's default", Mode::TwoPlayer, "", "Player 2", "", false, "Ep2Name",
     "Player 2", "Player 2", "Player 2", "Zoe"},
    {"equal after Player 1's default", Mode::TwoPlayer, "", "", "Player 1", false, "Ep2Name",
     "Player 1", "Player 1", "Player 1", "Zoe"},
    {"equal after Computer became Player 2", Mode::TwoPlayer, "", "Player 2", "Computer", false,
     "Ep2Name", "Player 2", "Player 2", "Player 2", "Zoe"},
    {"equal blanks", Mode::TwoPlayer, "", "  ", "  ", false, "Ep2Name", "  ", "  ", "  ", "Zoe"},
    {"two players, Player 1 named Computer", Mode::TwoPlayer, "", "Computer", "Bob", true,
     "Ep1Name", "Computer", "Bob", "Zoe", "Bob"},
    {"two players, both named Computer", Mode::TwoPlayer, "", "Computer", "Computer", true,
     "Ep1Name", "Computer", "Player 2", "Zoe", "Player 2"},
    {"one player named Computer", Mode::OnePlayer, "Computer", "Ann", "Ann", true, "EpName",
     "Computer", "Ann", "Zoe", "Computer"},
};

TEST_F(SetupTest, StartGameRefusesNamesTheGameCannotTellApart) {
    for (const RefusedCase& c : RefusedCases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(typeNames(c.epName, c.ep1Name, c.ep2Name, c.mode));
        // Kept from before the attempt, so that a refusal can be shown to have left the game
        // window's names untouched.
        const QString gameNames = game().Label1->text() + "|" + game().Label2->text();

        const StartAttempt attempt = pressStart(0);
        ASSERT_TRUE(attempt.asked) << "no message box";
        EXPECT_TRUE(attempt.modal);
        EXPECT_TRUE(attempt.setupVisibleWhileAsked);
        EXPECT_FALSE(attempt.gameVisibleWhileAsked);
        if (c.computersName) {
            EXPECT_TRUE(attempt.message.contains("\"Computer\"") &&
                        attempt.message.contains("computer's name"))
                << attempt.message.toStdString();
        } else {
            EXPECT_EQ(attempt.message, "The two players need different names.");
        }
        EXPECT_FALSE(attempt.started);
        EXPECT_TRUE(setup().isVisible());
        EXPECT_FALSE(game().isVisible());
        EXPECT_EQ(game().Label1->text() + "|" + game().Label2->text(), gameNames)
            << "nothing handed over";
        // Defaults stay in the box even though the start was refused: an empty Ep2Name reads
        // "Player 2" by now.
        EXPECT_EQ(setup().Ep2Name->text(), c.ep2NameAfter);

        // The focused box is looked up from the window rather than taken from the table, so a
        // wrong focus is reported by name below.
        auto* focused = qobject_cast<QLineEdit*>(setup().focusWidget());
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->objectName(), c.fix);
        EXPECT_EQ(focused->text(), c.fixText);
        // The selection is what lets the next typed key replace the old name instead of adding to
        // it.
        EXPECT_EQ(focused->selectedText(), c.fixText) << "the whole name is selected";

        // Typing replaces the selected name; then the game starts.
        QTest::keyClicks(focused, "Zoe");
        EXPECT_EQ(focused->text(), "Zoe");
        // The second press follows the same path with the corrected name, which shows that a
        // refusal leaves nothing behind that blocks a later start.
        const StartAttempt second = pressStart(0);
        ASSERT_FALSE(second.asked) << second.message.toStdString();
        ASSERT_TRUE(second.started);
        EXPECT_EQ(game().Label1->text(), c.player1);
        EXPECT_EQ(game().Label2->text(), c.player2);
        ASSERT_TRUE(closeWithFrame(ui::FGame));
        ASSERT_TRUE(setup().isVisible());
    }
}

// ---------------------------------------------------------------------------------------------
// There and back again

TEST_F(SetupTest, PlayAgainKeepsEverythingAndTheNextGameGetsTheSamePieces) {
    // A mode and the way its game is brought to an end. Each finish starts with the game window
    // open and must come back through "Play Again", with the setup window showing.
    struct RoundTrip {
        Mode mode;
        std::function<void()> finish;
    };
    const RoundTrip trips[] = {
        {Mode::TwoPlayer,
         [] {
             for (const char* cell : {"A1", "B1", "A2", "B2"}) {
                 clickCell(cell);
             }
             // The answer has to be arranged before the last click, because that click wins row A
             // for Ann and brings up the result.
             auto answered = whenResultShows([] { click(ui::FWin->Button1); });
             clickCell("A3");
             EXPECT_TRUE(*answered);
             EXPECT_EQ(result().Label1->text(), "Congratulations, Ann is the winner of this game");
         }},
        {Mode::OnePlayer, [] { playToTheEndAndPlayAgain(); }},
    };
    for (const RoundTrip& trip : trips) {
        SCOPED_TRACE(modeName(trip.mode));
        auto& m = setup();
        // Player 2's box is left empty on purpose. The start fills it in two-player mode and must
        // leave it empty in one-player mode, where the box is disabled.
        ASSERT_NO_FATAL_FAILURE(typeNames("Ann", "Ann", "", trip.mode));
        choose(m.ComboStyle, 9);
        // Player 1 takes the second piece in the active mode.
        choose(trip.mode == Mode::OnePlayer ? m.ComboPimg : m.ComboP1img, 1);
        // Style 9 owns pictures 18 and 19, and Player 1 has taken the second.
        ASSERT_TRUE(previewsShow(19, 18));

        ASSERT_TRUE(pressStart(0).started);
        // Whatever the previews hold while hidden, the next showing paints them afresh.
        m.Image1->canvas().fill(Qt::black);
        m.Image2->canvas().fill(Qt::black);
        ASSERT_NO_FATAL_FAILURE(trip.finish());

        EXPECT_TRUE(m.isVisible());
        EXPECT_FALSE(game().isVisible());
        EXPECT_FALSE(result().isVisible());
        expectModeControls(trip.mode);
        EXPECT_EQ(m.EpName->text(), "Ann");
        EXPECT_EQ(m.Ep1Name->text(), "Ann");
        EXPECT_EQ(m.Ep2Name->text(), trip.mode == Mode::TwoPlayer ? "Player 2" : "")
            << "defaults filled in by the start stay";
        EXPECT_EQ(m.Label5->text(), "Ann");
        EXPECT_EQ(m.Label6->text(), trip.mode == Mode::TwoPlayer ? "Player 2" : "Computer");
        EXPECT_EQ(m.ComboStyle->currentIndex(), 9);
        if (trip.mode == Mode::OnePlayer) {
            EXPECT_EQ(m.ComboPimg->currentIndex(), 1);
        } else {
            // The one-player list was reset by the style pick and not touched since, so it must
            // still be on its first entry.
            EXPECT_EQ(m.ComboPimg->currentIndex(), 0);
            EXPECT_EQ(m.ComboP1img->currentIndex(), 1);
            EXPECT_EQ(m.ComboP2img->currentIndex(), 0);
        }
        EXPECT_TRUE(previewsShow(19, 18)) << "one piece each, on white";
        // The setup pictures were blackened after the start, so a picture shared between the
        // windows would have turned black here.
        EXPECT_TRUE(samePicture(game().Image1->picture(), pieceOnWhite(19)))
            << "the game window keeps its own copy";

        // Player 1 moves first, so the new grid is the game window's own doing.
        ASSERT_TRUE(pressStart(0).started);
        EXPECT_TRUE(samePicture(game().Image1->picture(), pieceOnWhite(19)));
        EXPECT_TRUE(samePicture(game().Image2->picture(), pieceOnWhite(18)));
        // Cell k lies in row k / 3 and column k % 3, so k = 5 is the last cell of the middle row.
        // All nine must be blank, with no piece left from the finished game.
        for (int k = 0; k < 9; ++k) {
            EXPECT_TRUE(samePicture(game().cell({k / 3, k % 3})->picture(), white())) << k;
        }
        EXPECT_EQ(game().Label3->text(), "Ann's turn");
        ASSERT_TRUE(closeWithFrame(ui::FGame));
        ASSERT_TRUE(m.isVisible());
        // Back to the first style, which also resets the pieces of both modes for the next trip.
        choose(m.ComboStyle, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Any sequence of the player's actions

// What the setup window should hold, kept apart from the window itself.
struct Expected {
    // The initial values are those of a freshly opened setup window. Player 2's piece has no field
    // of its own, as it must be 1 - p1Piece; the pieces of the two modes are separate because
    // switching modes must not mix them.
    Mode mode = Mode::OnePlayer;
    int style = 0;
    int onePiece = 0; // ComboPimg
    int p1Piece = 0;  // ComboP1img
    QString epName = "Player 1";
    QString ep1Name = "Player 1";
    QString ep2Name = "Player 2";

    int activePiece() const { return mode == Mode::OnePlayer ? onePiece : p1Piece; }
    QString player1() const { return mode == Mode::OnePlayer ? epName : ep1Name; }
    // In one-player mode the opponent's name does not depend on ep2Name, which keeps its text for
    // the next switch.
    QString player2() const { return mode == Mode::OnePlayer ? "Computer" : ep2Name; }
};

// Checks in two rounds. The first compares the controls with one another and would catch a stale
// preview or caption whatever the model says; the second compares them with the model and would
// catch a window that is consistent but in the wrong state.
void expectWindowHolds(const Expected& e) {
    auto& m = setup();
    // What holds after every action, read from the controls alone.
    const int s = m.ComboStyle->currentIndex();
    const bool one = m.Radio1Player->isChecked();
    const int c = one ? m.ComboPimg->currentIndex() : m.ComboP1img->currentIndex();
    // With style 9 and entry 1 this asks for pictures 19 and 18: the active mode's entry goes to
    // Player 1 and the other one to the opponent.
    ASSERT_TRUE(previewsShow(2 * s + c, 2 * s + 1 - c));
    ASSERT_NE(m.ComboP1img->currentIndex(), m.ComboP2img->currentIndex());
    ASSERT_EQ(m.Label5->text(), one ? m.EpName->text() : m.Ep1Name->text());
    ASSERT_EQ(m.Label6->text(), one ? QString("Computer") : m.Ep2Name->text());

    // And exactly the state the actions asked for.
    ASSERT_EQ(one, e.mode == Mode::OnePlayer);
    ASSERT_EQ(m.EpName->isEnabled(), one);
    ASSERT_EQ(m.ComboP1img->isEnabled(), !one);
    ASSERT_EQ(s, e.style);
    ASSERT_EQ(m.ComboPimg->currentIndex(), e.onePiece);
    ASSERT_EQ(m.ComboP1img->currentIndex(), e.p1Piece);
    ASSERT_EQ(c, e.activePiece());
    // The inactive mode's lists are included, since a style change has to refill them while they
    // are disabled.
    for (QComboBox* list : {m.ComboPimg, m.ComboP1img, m.ComboP2img}) {
        ASSERT_EQ(list->itemText(0), Styles[static_cast<std::size_t>(s)].first);
        ASSERT_EQ(list->itemText(1), Styles[static_cast<std::size_t>(s)].second);
    }
    ASSERT_EQ(m.EpName->text(), e.epName);
    ASSERT_EQ(m.Ep1Name->text(), e.ep1Name);
    ASSERT_EQ(m.Ep2Name->text(), e.ep2Name);
    ASSERT_EQ(m.Label5->text(), e.player1());
    ASSERT_EQ(m.Label6->text(), e.player2());
}

// A random walk: each step picks an action, applies it both to the model and through the controls,
// and then compares the two. Whatever the window does in answer to an action has to be written
// into the model as well, or the next comparison fails.
TEST_F(SetupTest, AnySequenceOfActionsKeepsPreviewsListsAndCaptionsInStep) {
    // The fixed seed makes a failing walk repeat. The numbers of mt19937 are set by the standard,
    // but the distribution's are not, so another standard library may take a different walk.
    std::mt19937 random(20240611);
    auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    // Chosen to collide: near-equal spellings, both defaults and "Computer" make equal names and
    // refusals likely enough to turn up during the walk.
    const QString names[] = {"",         "Ann",      "ann",      "Ann ", "Computer",
                             "computer", "Player 1", "Player 2", " ",    "Bob"};
    Expected e;
    int games = 0;
    int refusals = 0;
    for (int step = 0; step < 400; ++step) {
        auto& m = setup();
        // Out of 100 draws about 15 pick a style, 30 a piece, 15 a mode, 35 edit a name and 5
        // press "Start Game". That is roughly 20 starts in 400 steps.
        const int kind = below(100);
        std::string action;
        if (kind < 15) {
            e.style = below(12);
            // A style pick resets the pieces of both modes, so both fields go back to 0 whichever
            // mode is on.
            e.onePiece = 0;
            e.p1Piece = 0;
            action = "style " + std::to_string(e.style);
            choose(m.ComboStyle, e.style);
        } else if (kind < 45) {
            const int entry = below(2);
            if (e.mode == Mode::OnePlayer) {
                action = "ComboPimg " + std::to_string(entry);
                e.onePiece = entry;
                choose(m.ComboPimg, entry);
            } else if (below(2) == 0) {
                action = "ComboP1img " + std::to_string(entry);
                e.p1Piece = entry;
                choose(m.ComboP1img, entry);
            } else {
                action = "ComboP2img " + std::to_string(entry);
                // The model keeps Player 1's entry only, so entry 0 picked for Player 2 is
                // recorded as 1.
                e.p1Piece = 1 - entry;
                choose(m.ComboP2img, entry);
            }
        } else if (kind < 60) {
            // The mode drawn may be the one already on, in which case the click must change
            // nothing.
            e.mode = below(2) == 0 ? Mode::OnePlayer : Mode::TwoPlayer;
            action = std::string("switch to ") + modeName(e.mode);
            switchTo(e.mode);
        } else if (kind < 95) {
            QLineEdit* box = nullptr;
            // Points into the model, so the edit below changes the expected name of the very box
            // it types into.
            QString* name = nullptr;
            if (e.mode == Mode::OnePlayer) {
                box = m.EpName;
                name = &e.epName;
            } else if (below(2) == 0) {
                box = m.Ep1Name;
                name = &e.ep1Name;
            } else {
                box = m.Ep2Name;
                name = &e.ep2Name;
            }
            action = "edit " + box->objectName().toStdString();
            switch (below(4)) {
            case 0:
                *name = names[below(static_cast<int>(std::size(names)))];
                retype(box, *name);
                break;
            case 1:
                empty(box, below(2) == 0 ? Qt::Key_Backspace : Qt::Key_Delete);
                name->clear();
                break;
            case 2:
                // The cursor may be anywhere after earlier edits; End makes sure that the letter
                // is added at the back, as the model assumes.
                QTest::keyClick(box, Qt::Key_End);
                QTest::keyClick(box, 'x');
                *name += 'x';
                break;
            default: {
                // The other mode's boxes are disabled and take nothing.
                QLineEdit* off = e.mode == Mode::OnePlayer ? m.Ep2Name : m.EpName;
                // Replaces the label set above, because the keys go to a different box. The model
                // is left alone, so any letter that got through would show in the comparison.
                action = "type into disabled " + off->objectName().toStdString();
                QTest::keyClicks(off, "zz");
                break;
            }
            }
        } else {
            // Start Game, with the defaults for the active mode filled in first.
            if (e.mode == Mode::OnePlayer) {
                // The defaults are written into the model before the outcome is decided, as the
                // window keeps them even when it then refuses the start.
                if (e.epName.isEmpty()) {
                    e.epName = "Player 1";
                }
            } else {
                if (e.ep1Name.isEmpty()) {
                    e.ep1Name = "Player 1";
                }
                // "Computer" is replaced for Player 2 only. As Player 1's name it stays and leads
                // to a refusal.
                if (e.ep2Name.isEmpty() || e.ep2Name == "Computer") {
                    e.ep2Name = "Player 2";
                }
            }
            // In one-player mode player2() is "Computer", so both halves ask the same thing. With
            // two players "Ann" against "Ann" is refused, while "Ann" against "ann" or "Ann " is
            // not.
            const bool refuse = e.player1() == "Computer" || e.player1() == e.player2();
            const int firstPlayer = below(2);
            action = "start \"" + e.player1().toStdString() + "\" vs \"" +
                     e.player2().toStdString() + "\"";
            // Copied before the start, so that the game window's pictures can be compared with
            // what the previews showed at the moment of the click.
            const QImage piece1 = m.Image1->picture();
            const QImage piece2 = m.Image2->picture();
            const StartAttempt attempt = pressStart(firstPlayer);
            // Traced here as well, because the assertions in this branch can end the test before
            // the trace further down is set.
            SCOPED_TRACE(step);
            SCOPED_TRACE(action);
            ASSERT_EQ(attempt.asked, refuse) << attempt.message.toStdString();
            ASSERT_EQ(attempt.started, !refuse);
            if (refuse) {
                ++refusals;
            } else {
                ++games;
                ASSERT_EQ(game().Label1->text(), e.player1());
                ASSERT_EQ(game().Label2->text(), e.player2());
                ASSERT_TRUE(samePicture(game().Image1->picture(), piece1));
                ASSERT_TRUE(samePicture(game().Image2->picture(), piece2));
                // The game has to be finished and left through "Play Again", or the setup window
                // would be hidden when the next step uses it.
                ASSERT_NO_FATAL_FAILURE(playToTheEndAndPlayAgain());
            }
        }
        SCOPED_TRACE(::testing::Message() << "step " << step << ": " << action);
        // Runs after refusals and finished games too, so both ways back must leave the window
        // exactly as the model has it.
        ASSERT_NO_FATAL_FAILURE(expectWindowHolds(e));
    }
    // The walk must have reached both ways out of "Start Game".
    EXPECT_GT(games, 0);
    EXPECT_GT(refusals, 0);
}

} // namespace
} // namespace kelvane::testing

// Screen readers and the keyboard: accessible names and roles read through QAccessible, the
// announcements, number keys, arrows, Space and Return, and the focus mark.

#include "support/Forms.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>

namespace kelvane::testing {
namespace {

using rules::Square;

// The order is row by row, so entry i names the square {i / 3, i % 3}: entry 5 is "B3", row 1,
// column 2. The tests index the board and this list with the same i, and the strings serve both as
// object names and as the start of each cell's accessible name.
constexpr const char* CellNames[9] = {"A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3"};

// The lookup goes by object name and type and gives null when nothing matches. Callers use the
// result unchecked, so pass one of the CellNames spellings.
platform::ImageControl* cellNamed(const char* name) {
    return game().findChild<platform::ImageControl*>(QLatin1String(name));
}

// An object without an accessible interface gives an empty string, so a comparison with an
// expected name fails instead of crashing. An expected empty name could not tell the two cases
// apart.
QString accessibleName(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface == nullptr ? QString() : iface->text(QAccessible::Name);
}

// Gathers every announcement in order while a test drives the windows, and gives the tests two
// shortcuts: keys sent to whatever has the focus, and the accessible names of all nine cells.
class AccessTest : public FormsTest {
protected:
    // The offscreen platform has no accessibility bridge, so QAccessible drops its events
    // there; the announcer's own signal shows what a screen reader would be told.
    void SetUp() override {
        FormsTest::SetUp();
        // The lambda runs directly inside the emitting call, so a message is already in the list
        // when control returns to the test; no event loop has to turn first.
        QObject::connect(game().announcer(), &platform::Announcer::announced,
                         [this](const QString& message) { announcements_.push_back(message); });
    }

    // The key goes to the widget holding the focus, not to a chosen cell, so focus handling is
    // tested along with the key. The assertion leaves only this helper: after a failure the
    // calling test still runs on.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "no keyboard focus";
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }

    std::array<QString, 9> cellNames() const {
        std::array<QString, 9> names;
        for (int i = 0; i < 9; ++i) {
            names[i] = accessibleName(game().cell({i / 3, i % 3}));
        }
        return names;
    }

    // Grows for the whole test; a test that counts messages clears it just before the action it is
    // interested in.
    std::vector<QString> announcements_;
};

// --- The tree ---------------------------------------------------------------------------

TEST_F(AccessTest, CellsAreFocusableButtonsAtTheirPlaceNamedEmptyAtTheStart) {
    startTwoPlayer(0);
    for (const char* name : CellNames) {
        SCOPED_TRACE(name);
        auto* control = cellNamed(name);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        // Fatal, because the lines below dereference the interface.
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_TRUE(iface->state().focusable);
        EXPECT_EQ(iface->text(QAccessible::Name), QString(name) + ", empty");
        // Accessible rectangles are in screen coordinates, so the cell's own corner is mapped to
        // the screen before comparing.
        EXPECT_EQ(iface->rect(), QRect(control->mapToGlobal(QPoint(0, 0)), QSize(75, 75)));
        EXPECT_EQ(iface->parent()->object(), &game());
        ASSERT_NE(iface->actionInterface(), nullptr);
        EXPECT_TRUE(iface->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    // The side panel's pictures are pictures, named after player and piece.
    QAccessibleInterface* side = QAccessible::queryAccessibleInterface(game().Image1);
    EXPECT_EQ(side->role(), QAccessible::Graphic);
    EXPECT_EQ(side->text(QAccessible::Name), "Ann: Naughts");
    EXPECT_EQ(accessibleName(game().Image2), "Bob: Crosses");
    // Windows keep their titles.
    EXPECT_EQ(accessibleName(&game()), "Kelvane");
    EXPECT_EQ(accessibleName(&setup()), "Kelvane");
}

TEST_F(AccessTest, CellNamesFollowTheMovesOfATwoPlayerGame) {
    // A style of its own piece names.
    setup().ComboStyle->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user. The
    // test emits it by hand so that whatever listens for a user's choice runs, and does so before
    // the game starts.
    emit setup().ComboStyle->activated(1);
    startTwoPlayer(0);
    clickCell("B2");
    EXPECT_EQ(accessibleName(game().B2), "B2, Porsche");
    clickCell("A1");
    EXPECT_EQ(accessibleName(game().A1), "A1, Ferrari");
    // A taken cell keeps its name.
    clickCell("A1");
    EXPECT_EQ(accessibleName(game().A1), "A1, Ferrari");
    const auto names = cellNames();
    // Two pieces were placed and the third click was refused, which leaves 9 - 2 = 7 empty cells.
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const QString& n) { return n.endsWith(", empty"); }),
              7);
}

TEST_F(AccessTest, CellNamesFollowTheComputersMovesAndNewGamesEmptyThem) {
    // The player takes the second piece: the computer plays the first.
    setup().ComboPimg->setCurrentIndex(1);
    emit setup().ComboPimg->activated(1);
    startOnePlayer(1);
    // The computer has already opened here. Its square is read from the board, so the check holds
    // wherever it chose to play. The computer is Player2 on the board even though it plays the
    // first piece, Naughts.
    for (int i = 0; i < 9; ++i) {
        const Square s{i / 3, i % 3};
        const QString expected =
            QString(CellNames[i]) +
            (gameBoard()[s.row][s.col] == rules::Player2 ? ", Naughts" : ", empty");
        EXPECT_EQ(accessibleName(game().cell(s)), expected);
    }
    // The player's move and the computer's reply within the same click.
    for (int i = 0; i < 9; ++i) {
        // Plays the first free square and stops: the click also brings the computer's reply, so
        // going on would play further moves.
        if (gameBoard()[i / 3][i % 3] == rules::Empty) {
            clickCell(CellNames[i]);
            EXPECT_EQ(accessibleName(game().cell({i / 3, i % 3})),
                      QString(CellNames[i]) + ", Crosses");
            break;
        }
    }
    int computer = 0;
    for (int i = 0; i < 9; ++i) {
        const Square s{i / 3, i % 3};
        const auto value = gameBoard()[s.row][s.col];
        const QString piece = value == rules::Player1   ? "Crosses"
                              : value == rules::Player2 ? "Naughts"
                                                        : "empty";
        EXPECT_EQ(accessibleName(game().cell(s)), QString(CellNames[i]) + ", " + piece);
        computer += value == rules::Player2 ? 1 : 0;
    }
    // The opening move and one reply. A missing reply would leave 1, a doubled one would give 3.
    EXPECT_EQ(computer, 2);
    // The next game starts with nine empty cells.
    game().Hide();
    setup().Show();
    // With 0 the player opens, so no cell may be filled yet; with 1 the computer's opening piece
    // would already be there.
    startOnePlayer(0);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(cellNames()[i], QString(CellNames[i]) + ", empty");
    }
}

TEST_F(AccessTest, SetupFieldsAreTiedToTheirCaptionsAndPreviewsToPlayerAndPiece) {
    struct Field {
        QWidget* control;
        const char* caption;
    };
    const Field fields[] = {
        {setup().EpName, "Player Name :"},
        {setup().Ep1Name, "Player 1 Name :"},
        {setup().Ep2Name, "Player 2 Name :"},
        {setup().ComboStyle, "Game Style :"},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.caption);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(f.control);
        // Each entry pairs the related object's interface with the kind of relation, so first is
        // the caption's label. Exactly one is wanted: a second label would make the field's
        // caption ambiguous.
        const auto labels = iface->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first->text(QAccessible::Name), f.caption);
        // Only the line edits must carry the caption as their name; for the style list the label
        // relation is what is checked here.
        if (qobject_cast<QLineEdit*>(f.control) != nullptr) {
            EXPECT_EQ(iface->text(QAccessible::Name), f.caption);
        }
    }
    // Gives an empty string when the control has no label, which is what the one-player piece list
    // must report once two players are selected.
    auto labelOf = [](QWidget* control) {
        const auto labels =
            QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels[0].first->text(QAccessible::Name);
    };
    EXPECT_EQ(labelOf(setup().ComboPimg), "Player 1");
    // A list's choice is also its description, for readers that speak the caption instead.
    auto described = [](QWidget* control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
    };
    EXPECT_EQ(described(setup().ComboStyle), "Naughts & Crosses");
    // Index 10, counted from 0, is "Cat & Mouse"; both piece lists must follow the new style
    // without being touched themselves.
    setup().ComboStyle->setCurrentIndex(10);
    emit setup().ComboStyle->activated(10);
    EXPECT_EQ(described(setup().ComboStyle), "Cat & Mouse");
    EXPECT_EQ(described(setup().ComboPimg), "Cat");
    EXPECT_EQ(described(setup().ComboP2img), "Mouse");
    // Back to the first style, since the preview names checked next are Naughts and Crosses.
    setup().ComboStyle->setCurrentIndex(0);
    emit setup().ComboStyle->activated(0);
    EXPECT_EQ(accessibleName(setup().Image1), "Player 1: Naughts");
    EXPECT_EQ(accessibleName(setup().Image2), "Computer: Crosses");
    setup().EpName->setText("Ann");
    EXPECT_EQ(accessibleName(setup().Image1), "Ann: Naughts");

    click(setup().Radio2Player);
    setup().Ep1Name->setText("Cy");
    setup().Ep2Name->setText("Di");
    EXPECT_EQ(labelOf(setup().ComboP1img), "Cy");
    EXPECT_EQ(labelOf(setup().ComboP2img), "Di");
    EXPECT_EQ(labelOf(setup().ComboPimg), "");
    // Giving the second player piece 0 must hand the other piece to the first: Di takes Naughts,
    // so Cy's preview changes to Crosses although Cy's own list was not touched.
    setup().ComboP2img->setCurrentIndex(0);
    emit setup().ComboP2img->activated(0);
    EXPECT_EQ(accessibleName(setup().Image1), "Cy: Crosses");
    EXPECT_EQ(accessibleName(setup().Image2), "Di: Naughts");
    // Names typed by players are plain text to a screen reader too.
    setup().Ep1Name->setText("<b>Al</b>");
    EXPECT_EQ(accessibleName(setup().Image1), "<b>Al</b>: Crosses");
}

TEST_F(AccessTest, TurnsAndMovesAreAnnounced) {
    startOnePlayer(0);
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(announcements_.empty());
    EXPECT_EQ(announcements_.back(), "Ann's turn");
    announcements_.clear();
    clickCell("B2");
    // The move, the reply and the next turn must come as one message, not three.
    ASSERT_EQ(announcements_.size(), 1u);
    // The computer's square is not fixed by the test, so the text is checked in parts. With a
    // reply on A1 it would read "B2, Naughts. A1, Crosses. Ann's turn".
    const QString said = announcements_[0];
    // The player's move first, then the computer's, then whose turn it is.
    EXPECT_TRUE(said.startsWith("B2, Naughts. ")) << said.toStdString();
    EXPECT_TRUE(said.contains(", Crosses. ")) << said.toStdString();
    EXPECT_TRUE(said.endsWith(". Ann's turn")) << said.toStdString();

    // The computer's opening move is announced with the turn.
    game().Hide();
    setup().Show();
    announcements_.clear();
    startOnePlayer(1);
    ASSERT_FALSE(announcements_.empty());
    EXPECT_TRUE(announcements_.back().endsWith(", Crosses. Ann's turn"));
}

TEST_F(AccessTest, ResultWindowIsADialogThatReadsItsAnnouncement) {
    startTwoPlayer(0);
    // Ann and Bob alternate: Ann holds A1 and A2, Bob B1 and B2, so A3 is Ann's winning move.
    for (const char* name : {"A1", "B1", "A2", "B2"}) {
        clickCell(name);
    }
    bool checked = false;
    // Set up before the winning click, because the window is shown and answered within that click.
    // The flag proves that the checks really ran; without it a window that never appeared would
    // pass unnoticed.
    whenResultShows([&] {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&result());
        EXPECT_EQ(window->role(), QAccessible::Dialog);
        EXPECT_EQ(window->text(QAccessible::Name), "Congratulations");
        EXPECT_EQ(accessibleName(result().Label1),
                  "Congratulations, Ann is the winner of this game");
        EXPECT_EQ(accessibleName(result().Button1), "Play Again");
        EXPECT_EQ(accessibleName(result().Button2), "Quit");
        checked = true;
        click(result().Button1);
    });
    clickCell("A3");
    EXPECT_TRUE(checked);
}

// --- The keyboard -----------------------------------------------------------------------

TEST_F(AccessTest, NumberKeysPlayTheCellsInTheKeypadsLayout) {
    const std::pair<int, const char*> keys[] = {
        {Qt::Key_7, "A1"}, {Qt::Key_8, "A2"}, {Qt::Key_9, "A3"},
        {Qt::Key_4, "B1"}, {Qt::Key_5, "B2"}, {Qt::Key_6, "B3"},
        {Qt::Key_1, "C1"}, {Qt::Key_2, "C2"}, {Qt::Key_3, "C3"}};
    // Keypad keys arrive with KeypadModifier and the top row's digits without it; both must play
    // the same cells.
    for (const Qt::KeyboardModifiers pad : {Qt::NoModifier, Qt::KeypadModifier}) {
        for (const auto& [k, name] : keys) {
            SCOPED_TRACE(name);
            startTwoPlayer(0);
            key(k, pad);
            // Finds the name by its text, not by its pointer, and turns it into a square: key 4 is
            // "B1", index 3, so row 1, column 0.
            const int i =
                static_cast<int>(std::find_if(std::begin(CellNames), std::end(CellNames),
                                              [&](const char* n) { return QString(n) == name; }) -
                                 std::begin(CellNames));
            rules::Board expected{};
            expected[i / 3][i % 3] = rules::Player1;
            // Comparing the whole board also catches a piece placed on any other square.
            EXPECT_EQ(gameBoard(), expected);
            EXPECT_EQ(cellNamed(name)->picture(), game().Image1->picture());
            EXPECT_EQ(game().Label3->text(), "Bob's turn");
            // The same key again is a click on a taken cell: nothing changes.
            key(k, pad);
            EXPECT_EQ(gameBoard(), expected);
            EXPECT_EQ(game().Label3->text(), "Bob's turn");
            game().Hide();
            setup().Show();
        }
    }
}

TEST_F(AccessTest, AWholeTwoPlayerGameWithNumberKeysAndReturnPlaysAgain) {
    startTwoPlayer(0);
    // A1 B1 A2 B2, then A3: Ann wins row A.
    for (int k : {Qt::Key_7, Qt::Key_4, Qt::Key_8, Qt::Key_5}) {
        key(k);
    }
    bool answered = false;
    whenResultShows([&] {
        EXPECT_EQ(result().Label1->text(), "Congratulations, Ann is the winner of this game");
        // The focus has to be on Play Again from the start, or Return would answer something else.
        ASSERT_EQ(result().focusWidget(), result().Button1);
        // Escape stays ignored; Return is "Play Again".
        QTest::keyClick(result().Button1, Qt::Key_Escape);
        EXPECT_TRUE(result().isVisible());
        answered = true;
        QTest::keyClick(result().Button1, Qt::Key_Return);
    });
    key(Qt::Key_9);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(result().isVisible());
    EXPECT_FALSE(game().isVisible());
    EXPECT_TRUE(setup().isVisible());
}

// Return and Enter press the focused button in every window, as on Windows, and Space does as
// before; a held (repeated) or modified Return presses nothing, nor does Return in a name field.
TEST_F(AccessTest, ReturnPressesTheFocusedButtonInEveryWindow) {
    // One way of pressing a key and whether it must click the focused button. Each case is tried
    // in three places: the setup window, the result window and a message box.
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool repeated;
        bool presses;
    };
    const Case cases[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, false, true},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier, false, true},
        {"Space", Qt::Key_Space, Qt::NoModifier, false, true},
        {"held Return", Qt::Key_Return, Qt::NoModifier, true, false},
        {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false, false},
        {"Shift+Enter", Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier, false, false},
    };
    auto press = [](QWidget* target, const Case& c) {
        if (c.repeated) {
            // keyClick cannot send a repeat, so the event is built by hand; the last argument
            // marks it as auto-repeat. Only a press is sent, as from a key still held down.
            QKeyEvent held(QEvent::KeyPress, c.key, c.modifiers, QString(), true);
            QApplication::sendEvent(target, &held);
        } else {
            QTest::keyClick(target, c.key, c.modifiers);
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The setup window's Start Game.
        setup().EpName->setText("Ann");
        setup().BStart->setFocus(Qt::OtherFocusReason);
        // Made anew for each case, so its count starts at 0.
        QSignalSpy started(setup().BStart, &QPushButton::clicked);
        press(setup().BStart, c);
        EXPECT_EQ(started.count(), c.presses ? 1 : 0);
        ASSERT_EQ(game().isVisible(), c.presses);
        // A key that must press nothing leaves the setup window up. A click starts the game
        // instead, so the rest of the case runs from the same state for every key.
        if (!c.presses) {
            click(setup().BStart);
        }
        // The result window's Play Again, after Player 1 wins row A.
        resumeFrom(rules::fixtures::board("XX.", "OO.", "..."));
        bool asked = false;
        whenResultShows([&] {
            asked = true;
            // Each showing starts on Play Again, whatever the last answer left focused.
            EXPECT_EQ(result().focusWidget(), result().Button1);
            press(result().Button1, c);
            EXPECT_EQ(result().isVisible(), !c.presses);
            // Answers the window by mouse when the key did not, as the setup window must be back
            // for the next part.
            if (result().isVisible()) {
                click(result().Button1);
            }
        });
        clickCell("A3");
        EXPECT_TRUE(asked);
        ASSERT_TRUE(setup().isVisible());
        // A message box's OK, on the refusal of the computer's name.
        setup().EpName->setText("Computer");
        bool refused = false;
        QTimer answer;
        answer.setInterval(0);
        // The click on Start Game does not return while the refusal box is open, so the box is
        // answered from a timer running in the box's own event loop. With interval 0 it fires on
        // every turn and does nothing until a message box is the active modal widget.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            // Stopped before the box is pressed, so that the handler cannot run a second time for
            // the same box.
            answer.stop();
            refused = true;
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            ASSERT_NE(ok, nullptr);
            ok->setFocus(Qt::OtherFocusReason);
            press(ok, c);
            EXPECT_EQ(box->isVisible(), !c.presses);
            // Closes a box the key left open; otherwise the click on Start Game would never
            // return.
            if (box->isVisible()) {
                click(ok);
            }
        });
        answer.start();
        click(setup().BStart);
        // Matters when no box came up: the timer must not go on to answer one in a later case.
        answer.stop();
        EXPECT_TRUE(refused);
        EXPECT_FALSE(game().isVisible());
    }
    // Return in a name field presses nothing: no button is the window's default.
    setup().EpName->setText("Ann");
    setup().EpName->setFocus(Qt::OtherFocusReason);
    QSignalSpy started(setup().BStart, &QPushButton::clicked);
    for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(setup().EpName, k);
    }
    EXPECT_EQ(started.count(), 0);
    EXPECT_FALSE(game().isVisible());
    for (const QPushButton* button : {setup().BStart, result().Button1, result().Button2}) {
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
    }
}

TEST_F(AccessTest, TabReachesQuitOnTheResultWindow) {
    startTwoPlayer(0);
    for (int k : {Qt::Key_7, Qt::Key_4, Qt::Key_8, Qt::Key_5}) {
        key(k);
    }
    bool quit = false;
    whenResultShows([&] {
        ASSERT_EQ(result().focusWidget(), result().Button1);
        QTest::keyClick(result().Button1, Qt::Key_Tab);
        ASSERT_EQ(result().focusWidget(), result().Button2);
        quit = true;
        QTest::keyClick(result().Button2, Qt::Key_Return);
    });
    key(Qt::Key_9);
    EXPECT_TRUE(quit);
    EXPECT_FALSE(game().isVisible());
    EXPECT_FALSE(setup().isVisible()) << "Quit closed the setup window";
    // The program's end is a queued request: drop it, or it would end a later test's loops.
    QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
}

TEST_F(AccessTest, ArrowsMoveTheFocusWithoutWrappingAndSpacePlaysIt) {
    startOnePlayer(0);
    EXPECT_EQ(QApplication::focusWidget(), game().A1);
    EXPECT_FALSE(game().keyboardNavigation());
    struct Step {
        int key;
        const char* focus;
    };
    // The steps build on each other: each starts where the last one ended. The repeated entries,
    // such as Right on A3, push against an edge and must stay put.
    const Step steps[] = {{Qt::Key_Up, "A1"},    {Qt::Key_Left, "A1"},  {Qt::Key_Right, "A2"},
                          {Qt::Key_Right, "A3"}, {Qt::Key_Right, "A3"}, {Qt::Key_Down, "B3"},
                          {Qt::Key_Down, "C3"},  {Qt::Key_Down, "C3"},  {Qt::Key_Left, "C2"},
                          {Qt::Key_Up, "B2"}};
    for (const Step& step : steps) {
        key(step.key);
        EXPECT_EQ(QApplication::focusWidget(), cellNamed(step.focus)) << step.focus;
        // True from the first step on, though Up on A1 moves nothing: pressing an arrow is enough,
        // the focus need not change.
        EXPECT_TRUE(game().keyboardNavigation());
    }
    key(Qt::Key_Space);
    EXPECT_EQ(gameBoard()[1][1], rules::Player1);
    EXPECT_EQ(game().B2->picture(), game().Image1->picture());
    EXPECT_EQ(game().Label3->text(), "Ann's turn") << "the computer replied";
    // Treats the board as nine values in a row; exactly one may be the computer's.
    EXPECT_EQ(std::count_if(&gameBoard()[0][0], &gameBoard()[0][0] + 9,
                            [](std::int32_t v) { return v == rules::Player2; }),
              1);
    // A new game leaves keyboard navigation and starts on A1 again.
    game().Hide();
    setup().Show();
    startOnePlayer(0);
    EXPECT_FALSE(game().keyboardNavigation());
    EXPECT_EQ(QApplication::focusWidget(), game().A1);
}

TEST_F(AccessTest, AWholeOnePlayerGameWithArrowsAndSpace) {
    startOnePlayer(0);
    bool ended = false;
    // Space or Return on the first free cell, found with the arrows, until the game ends.
    for (int move = 0; move < 5 && !ended; ++move) {
        int target = 0;
        // Ends within the board, because a game still running has a free square.
        while (gameBoard()[target / 3][target % 3] != rules::Empty) {
            ++target;
        }
        // Returns to A1 from any cell. Two presses each way would do, and as the focus does not
        // wrap, the extra ones stay at the edge.
        for (int i = 0; i < 4; ++i) {
            key(Qt::Key_Up);
            key(Qt::Key_Left);
        }
        // From A1, target 5 takes one Down and two Rights, which is B3.
        for (int r = 0; r < target / 3; ++r) {
            key(Qt::Key_Down);
        }
        for (int c = 0; c < target % 3; ++c) {
            key(Qt::Key_Right);
        }
        ASSERT_EQ(QApplication::focusWidget(), game().cell({target / 3, target % 3}));
        // Set up before every move, since the computer's replies decide which one ends the game,
        // and the result can appear inside the key press below.
        whenResultShows([&] {
            ended = true;
            QTest::keyClick(result().Button1, Qt::Key_Return);
        });
        key(move % 2 == 0 ? Qt::Key_Space : Qt::Key_Return);
        if (!ended) {
            EXPECT_EQ(gameBoard()[target / 3][target % 3], rules::Player1);
        }
    }
    EXPECT_TRUE(ended);
    EXPECT_TRUE(setup().isVisible());
}

TEST_F(AccessTest, FocusMarkShowsOnlyAfterAnArrowAndMousePlayStaysPixelExact) {
    startTwoPlayer(0);
    // Without an active window no widget has the focus, and the comparison for the focused cell
    // would prove nothing.
    ASSERT_TRUE(game().isActiveWindow());
    for (const char* name : {"B2", "A1", "C3"}) {
        clickCell(name);
    }
    // Mouse play: each cell shows its picture exactly, the focused A1 included.
    for (const char* name : CellNames) {
        auto* control = cellNamed(name);
        // Images of different formats do not compare equal, so the grabbed one is converted first.
        EXPECT_EQ(control->grab().toImage().convertToFormat(QImage::Format_RGB32),
                  control->picture())
            << name;
    }
    EXPECT_FALSE(game().keyboardNavigation());
    // The first arrow shows the mark on the focused cell, and on no other.
    key(Qt::Key_Right);
    auto* focused = game().A2;
    // Right leads to A2 only if the mouse clicks on B2 and C3 left the focus on A1.
    ASSERT_EQ(QApplication::focusWidget(), focused);
    // A2 was never played, so a difference from its picture can only come from the mark.
    EXPECT_NE(focused->grab().toImage().convertToFormat(QImage::Format_RGB32), focused->picture());
    EXPECT_EQ(game().B2->grab().toImage().convertToFormat(QImage::Format_RGB32),
              game().B2->picture());
}

} // namespace
} // namespace kelvane::testing

// The game window: end tests and strikes on the real cells, new games, the link label, and
// whole games played with real clicks.

#include "support/Forms.h"

#include "kelvane/Config.h"
#include "platform/Desktop.h"
#include "rules/Opponent.h"

#include <QApplication>
#include <QEnterEvent>

namespace kelvane::testing {
namespace {

using rules::Square;

// Row by row, the same order as the characters of a grid string and the entries of gridPictures,
// so one index serves all three.
constexpr const char* CellNames[9] = {"A1", "A2", "A3", "B1", "B2", "B3", "C1", "C2", "C3"};

// The inverse of row * 3 + column: 5 gives {1, 2}, which is B3, the name at CellNames[5].
Square squareOf(int i) { return {i / 3, i % 3}; }

// A new QImage of a given size has undefined pixels, so the fill is what makes this a usable
// reference for an empty cell.
QImage whiteCell() {
    QImage white(75, 75, QImage::Format_RGB32);
    white.fill(Qt::white);
    return white;
}

// Sets up a position without clicks and reads the cells back as images, so that a test can check
// the board's values and the pictures separately.
class GameTest : public FormsTest {
protected:
    // The side panel's pictures are the reference for the pieces on the grid. A strike drawn on
    // the panel by mistake would change the reference too, which is why some tests also check the
    // panel itself.
    const QImage& piece1() const { return game().Image1->picture(); }
    const QImage& piece2() const { return game().Image2->picture(); }

    // Lays pieces on the grid as the moves would: "X" Player 1, "O" Player 2, "." empty,
    // row by row.
    void layOut(const char* grid, std::int32_t toMove = rules::Player1) {
        // The position lives twice, as numbers in the board and as pictures in the cells, and the
        // loop must keep both in step.
        rules::Board board{};
        for (int i = 0; i < 9; ++i) {
            const Square s = squareOf(i);
            auto* cell = game().cell(s);
            switch (grid[i]) {
            case 'X':
                board[s.row][s.col] = rules::Player1;
                cell->setPicture(piece1());
                break;
            case 'O':
                board[s.row][s.col] = rules::Player2;
                cell->setPicture(piece2());
                break;
            default:
                // Empty cells are painted too, which wipes pieces and strikes left by an earlier
                // call, so layOut can be used repeatedly within one game.
                cell->setPicture(whiteCell());
            }
        }
        resumeFrom(board, toMove);
    }

    QImage cellPicture(const char* name) const {
        // The name must be that of an existing cell: findChild gives null for an unknown one, and
        // the result is used at once.
        return game().findChild<platform::ImageControl*>(name)->picture();
    }

    // What a cell must show: its piece (or white) with the listed strikes drawn over it.
    QImage expectedCell(char piece, std::initializer_list<int> strikes) const {
        QImage image = piece == 'X' ? piece1() : piece == 'O' ? piece2() : whiteCell();
        // The order of the list counts where two bars cross. At (35, 31) strike 24 has its pale
        // edge and strike 25 pure red, so {24, 25} leaves red there while {25, 24} would leave the
        // edge colour.
        for (int strike : strikes) {
            image = drawnOver(image, strike);
        }
        return image;
    }

    std::array<QImage, 9> gridPictures() const {
        // Returned by value: a QImage copy keeps its pixels when the cell is redrawn later, so the
        // result is a true snapshot.
        std::array<QImage, 9> pictures;
        for (int i = 0; i < 9; ++i) {
            pictures[i] = game().cell(squareOf(i))->picture();
        }
        return pictures;
    }
};

// --- End tests and strikes ---------------------------------------------------------------

TEST_F(GameTest, EndTestsJudgeTheBoardAndStrikeOnlyCompleteLines) {
    struct Case {
        const char* grid;
        bool full;
        bool won;
        // Strikes expected on each cell, A1 to C3.
        std::array<std::vector<int>, 9> strikes;
    };
    // In the last case row B (cells 3 to 5) and column 2 (cells 1, 4 and 7) are both complete.
    // They share B2, so entry 4 alone lists both strikes, in drawing order.
    const Case cases[] = {
        {".........", false, false, {}},
        {"XOXXOOOXX", true, false, {}}, // full, no line
        {"XXXOOXOXO", true, true, {{{24}, {24}, {24}, {}, {}, {}, {}, {}, {}}}},
        {"XXO......", false, false, {}}, // a mixed line is never struck
        {"X..OOOX.X", false, true, {{{}, {}, {}, {24}, {24}, {24}, {}, {}, {}}}}, // Player 2's row
        {"..O.O.OXX", false, true, {{{}, {}, {26}, {}, {26}, {}, {26}, {}, {}}}}, // rising
        {"OX..O.X.O", false, true, {{{27}, {}, {}, {}, {27}, {}, {}, {}, {27}}}}, // falling
        {".X.XXXOXO", false, true, {{{}, {25}, {}, {24}, {24, 25}, {24}, {}, {25}, {}}}},
    };
    // One game serves all the cases, because layOut replaces the whole board and all nine
    // pictures.
    startTwoPlayer(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        layOut(c.grid);
        // Copied before CheckWin runs, since piece1 and piece2 return references to the panel's
        // current pictures and could not show a change afterwards.
        const QImage side1 = piece1();
        const QImage side2 = piece2();
        EXPECT_EQ(game().BoardFull(), c.full);
        EXPECT_EQ(game().CheckWin(), c.won);
        for (int i = 0; i < 9; ++i) {
            const std::vector<int>& strikes = c.strikes[i];
            QImage expected = expectedCell(c.grid[i], {});
            // expectedCell takes an initializer list, which a vector cannot become, so the strikes
            // are added one by one here.
            for (int strike : strikes) {
                expected = drawnOver(expected, strike);
            }
            EXPECT_EQ(cellPicture(CellNames[i]), expected) << CellNames[i];
        }
        // A second call changes nothing, and the side panel never carries a strike.
        const auto once = gridPictures();
        EXPECT_EQ(game().CheckWin(), c.won);
        EXPECT_EQ(gridPictures(), once);
        EXPECT_EQ(piece1(), side1);
        EXPECT_EQ(piece2(), side2);
    }
}

TEST_F(GameTest, StrikeMakesAnOddCellPictureA75By75BitmapFirst) {
    startTwoPlayer(0);
    // The win comes from the board's numbers. Swapping the pictures of A1 and A2 below therefore
    // leaves row A complete and changes only what the strike is drawn on.
    layOut("XXX......");
    game().A1->setPicture(QImage());
    QImage small(40, 40, QImage::Format_RGB32);
    small.fill(qRgb(0, 0, 255));
    game().A2->setPicture(small);
    ASSERT_TRUE(game().CheckWin());
    EXPECT_EQ(cellPicture("A1"), drawnOver(whiteCell(), 24));
    // The small picture keeps its pixels at the top left and the rest of the square is white. The
    // null picture of A1 has nothing to keep and becomes all white.
    QImage grown = whiteCell();
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            grown.setPixel(x, y, qRgb(0, 0, 255));
        }
    }
    EXPECT_EQ(cellPicture("A2"), drawnOver(grown, 24));
}

TEST_F(GameTest, AtScaleOneCellsShowTheirPicturesWithNoSharpCompanion) {
    // At another ratio the grabbed window would have more pixels than its geometry has points, and
    // the cut-outs compared below would not line up.
    ASSERT_EQ(game().devicePixelRatioF(), 1.0) << "run without a scale factor";
    startTwoPlayer(0);
    // Pieces copied as the moves copy them, then the strikes of row A and column 1.
    for (const char* name : {"A1", "A2", "A3", "B1", "C1"}) {
        // The control itself is handed over, where layOut passes only an image. The sharpPicture
        // check below would reveal a companion that came along with it.
        game().findChild<platform::ImageControl*>(name)->setPicture(*game().Image1);
    }
    // These numbers must match the five cells filled above. Row A and column 1 are both complete
    // and meet in A1, which gets strike 24 and then 25.
    resumeFrom({{{1, 1, 1}, {1, 0, 0}, {1, 0, 0}}});
    ASSERT_TRUE(game().CheckWin());

    // Images of different formats never compare equal, so the grab is converted to RGB32, the
    // format the cell pictures are expected in.
    const QImage shown = game().grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The casts give both windows one pointer type, which a braced list in a range-for needs.
    for (const QWidget* window :
         {static_cast<QWidget*>(&setup()), static_cast<QWidget*>(&game())}) {
        for (const auto* control : window->findChildren<platform::ImageControl*>()) {
            EXPECT_TRUE(control->sharpPicture().isNull()) << control->objectName().toStdString();
        }
    }
    for (const char* name : CellNames) {
        const auto* cell = game().findChild<platform::ImageControl*>(name);
        // geometry() is relative to the parent, so this cut is right only while the cells' parent
        // starts at the window's top left corner.
        EXPECT_EQ(shown.copy(cell->geometry()), cell->picture()) << name;
    }
    EXPECT_EQ(cellPicture("A1"), expectedCell('X', {24, 25}));
}

// --- New game and link label -----------------------------------------------------------

TEST_F(GameTest, EveryShowingStartsANewGameOnAWhiteGrid) {
    // The second round is the harder one: the first leaves pieces, a strike and a filled board
    // behind, and none of it may show after the next start.
    for (int toss : {0, 1}) {
        SCOPED_TRACE(toss);
        startTwoPlayer(toss);
        EXPECT_EQ(firstPlayer(), toss);
        EXPECT_EQ(game().Label3->text(), toss == 0 ? "Ann's turn" : "Bob's turn");
        EXPECT_EQ(gameBoard(), rules::Board{});
        for (const char* name : CellNames) {
            EXPECT_EQ(cellPicture(name), whiteCell()) << name;
        }
        // Leave pieces and a strike behind, then come back through the setup window.
        layOut("XXXOO....");
        game().CheckWin();
        game().Hide();
        setup().Show();
    }
}

TEST_F(GameTest, ComputerOpensWhenItWinsTheToss) {
    startOnePlayer(1);
    // Which cell the computer opens with is left free. The test fixes only that there is exactly
    // one piece, that its picture is right, and that the turn has already passed to Ann.
    int computerPieces = 0;
    for (int i = 0; i < 9; ++i) {
        const Square s = squareOf(i);
        if (gameBoard()[s.row][s.col] == rules::Player2) {
            ++computerPieces;
            EXPECT_EQ(cellPicture(CellNames[i]), piece2());
        } else {
            EXPECT_EQ(gameBoard()[s.row][s.col], rules::Empty);
            EXPECT_EQ(cellPicture(CellNames[i]), whiteCell());
        }
    }
    EXPECT_EQ(computerPieces, 1);
    EXPECT_EQ(game().Label3->text(), "Ann's turn");
}

TEST_F(GameTest, OnlyExactlyComputerMakesAOnePlayerGame) {
    for (const char* name : {"computer", "Computer ", "COMPUTER"}) {
        SCOPED_TRACE(name);
        click(setup().Radio2Player);
        setup().Ep1Name->setText("Ann");
        setup().Ep2Name->setText(name);
        // Toss 1 lets the second player begin. A computer would have moved at once, so an empty
        // board that still names this player's turn shows that a person is being waited for.
        startGame(1);
        EXPECT_EQ(gameBoard(), rules::Board{});
        EXPECT_EQ(game().Label3->text(), QString(name) + "'s turn");
        game().Hide();
        setup().Show();
    }
}

TEST_F(GameTest, LinkLabelIsRedUnderThePointerAndOpensOnlyWebAddresses) {
    startTwoPlayer(0);
    std::vector<QUrl> opened;
    // Replaces the desktop's opener with a recorder, so the test opens no browser and can count
    // the addresses that get through.
    platform::setUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    auto* link = game().Label5;
    EXPECT_EQ(link->text(), "[VESTRIN]");
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(link->fontColor(), QColor(0, 0, 255));
    // sendEvent delivers the event before it returns, so the colour can be checked on the next
    // line without moving a real pointer.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(link, &enter);
    EXPECT_EQ(link->fontColor(), QColor(255, 0, 0));
    // Taken before the click to show that the link is no part of the game: it places no piece and
    // passes no turn.
    const auto boardBefore = gameBoard();
    const QString turnBefore = game().Label3->text();
    click(link);
    EXPECT_EQ(link->fontColor(), QColor(255, 0, 0)) << "a click leaves the colour alone";
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(KELVANE_WEB_ADDRESS));
    EXPECT_EQ(gameBoard(), boardBefore);
    EXPECT_EQ(game().Label3->text(), turnBefore);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(link, &leave);
    EXPECT_EQ(link->fontColor(), QColor(0, 0, 255));

    // Whatever the setting holds, only a web address reaches the desktop.
    opened.clear();
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "ftp://host/x",
                                "https://", "", "/usr/bin/xterm"}) {
        EXPECT_FALSE(platform::openWebAddress(refused)) << refused;
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(platform::openWebAddress("HTTP://example.org/page"));
    // The recorder refers to the local `opened`, so it must be removed before that vector goes out
    // of scope.
    platform::setUrlOpener({});
}

// --- Moves and whole games -------------------------------------------------------------

// What the game looked like while the result window was up.
struct Ending {
    // Stays false if the result window never opened, and the other fields then keep their
    // defaults.
    bool shown = false;
    QString announcement;
    QString caption;
    QString turnLine;
    rules::Board board{};
    std::array<QImage, 9> grid;
};

// Plays games through real clicks. Every move made by play, playAgainstComputer or a test's own
// loop goes through clickAndRecord, which catches the result window if that click ends the game.
class WholeGameTest : public GameTest {
protected:
    // Clicks the cells in turn; answers the result window with "Play Again" and records it.
    Ending play(std::initializer_list<const char*> cells) {
        Ending ending;
        for (const char* name : cells) {
            EXPECT_FALSE(ending.shown) << "a click after the game ended: " << name;
            clickAndRecord(name, ending);
        }
        return ending;
    }

    void clickAndRecord(const char* name, Ending& ending) {
        // Must be set up before the click, because the result window can open while clickCell is
        // still running, and the callback is what answers it.
        auto ran = whenResultShows([this, &ending] {
            ending.shown = true;
            // Everything is copied before Button1 is pressed. Afterwards the game window is
            // hidden, and after a draw the caption goes back to "Congratulations".
            ending.announcement = result().Label1->text();
            ending.caption = result().windowTitle();
            ending.turnLine = game().Label3->text();
            ending.board = gameBoard();
            ending.grid = gridPictures();
            click(result().Button1);
        });
        clickCell(name);
        QCoreApplication::processEvents();
        // `ran` belongs to this click, `shown` to the whole game. They agree if the window opened
        // on this click or has not opened at all; a further click after the end makes them differ.
        EXPECT_EQ(*ran, ending.shown);
    }

    // One-player games against the computer, with the player's choice made by `strategy`,
    // for one fixed clock: returns how it ended.
    Ending playAgainstComputer(std::uint32_t clock, int toss,
                               const std::function<Square(const rules::Board&)>& strategy) {
        setup().EpName->setText("Ann");
        if (ui::FGame->isVisible()) {
            ADD_FAILURE() << "previous game still open";
        }
        // A constant clock makes the game repeatable, as it decides the toss. It is captured by
        // value because the function stays installed after this method returns.
        rules::programClock() = [clock] { return clock; };
        click(setup().BStart);
        // The caller must pass a clock that produces this toss, as clocksForToss does. This line
        // catches a mismatch before any move is made.
        EXPECT_EQ(firstPlayer(), toss);
        Ending ending;
        // The limit keeps a strategy that picks taken cells from looping forever: such clicks
        // change nothing, the nine rounds run out, and the check after the loop fails.
        for (int move = 0; move < 9 && !ending.shown; ++move) {
            const Square s = strategy(gameBoard());
            // Turns the square back into an index: {2, 0} gives 6, which is C1.
            clickAndRecord(CellNames[s.row * 3 + s.col], ending);
        }
        EXPECT_TRUE(ending.shown);
        return ending;
    }
};

TEST_F(WholeGameTest, TwoPlayerGamesEndAsTheyShould) {
    struct Case {
        const char* what;
        int toss;
        std::vector<const char*> clicks;
        const char* announcement;
        const char* caption;
        // The turn passes before the result is shown, so this names the player who would have
        // moved next: when Ann wins, it says Bob's turn.
        const char* turnLine;
    };
    // One game a row.
    // clang-format off
    const Case cases[] = {
        {"Player 1 wins row A", 0, {"A1", "B1", "A2", "B2", "A3"},
         "Congratulations, Ann is the winner of this game", "Congratulations", "Bob's turn"},
        {"Player 2 wins row B", 0, {"A1", "B1", "C3", "B2", "A3", "B3"},
         "Congratulations, Bob is the winner of this game", "Congratulations", "Ann's turn"},
        {"Player 2 begins and wins column 1", 1, {"A1", "A2", "B1", "B2", "C1"},
         "Congratulations, Bob is the winner of this game", "Congratulations", "Ann's turn"},
        {"a draw", 0, {"A1", "A2", "A3", "B2", "B1", "B3", "C2", "C1", "C3"},
         "Unlucky, the game is a draw", "Game Draw", "Bob's turn"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startTwoPlayer(c.toss);
        Ending ending;
        // play takes an initializer list, so the clicks from the table are made one at a time
        // instead.
        for (const char* name : c.clicks) {
            clickAndRecord(name, ending);
        }
        EXPECT_TRUE(ending.shown);
        EXPECT_EQ(ending.announcement, c.announcement);
        EXPECT_EQ(ending.caption, c.caption);
        EXPECT_EQ(ending.turnLine, c.turnLine);
        EXPECT_EQ(result().windowTitle(), "Congratulations") << "restored after a draw";
        EXPECT_TRUE(setup().isVisible());
        EXPECT_FALSE(game().isVisible());
    }
}

TEST_F(WholeGameTest, PiecesAreOwnCopiesAndTwoLinesAtOnceAreBothStruck) {
    startTwoPlayer(0);
    // Before the last click row A is X.X and column 2 is .XX. A2 completes both and also fills the
    // grid, so the game must count as a win, not a draw.
    const Ending ending = play({"A1", "B1", "A3", "C1", "B2", "C3", "C2", "B3", "A2"});
    ASSERT_TRUE(ending.shown) << "the result window shows once, as a win";
    EXPECT_EQ(ending.announcement, "Congratulations, Ann is the winner of this game");
    EXPECT_EQ(ending.caption, "Congratulations");
    const rules::Board finalBoard{{{1, 1, 1}, {-1, 1, -1}, {-1, 1, -1}}};
    EXPECT_EQ(ending.board, finalBoard);
    // Row A and column 2: A2 carries both bars, the vertical one drawn last.
    const std::array<QImage, 9> expected = {
        expectedCell('X', {24}), expectedCell('X', {24, 25}), expectedCell('X', {24}),
        expectedCell('O', {}),   expectedCell('X', {25}),     expectedCell('O', {}),
        expectedCell('O', {}),   expectedCell('X', {25}),     expectedCell('O', {})};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(ending.grid[i], expected[i]) << CellNames[i];
    }
    EXPECT_EQ(game().Image1->picture(), setup().Image1->picture()) << "side panel unstruck";
}

TEST_F(WholeGameTest, ClickOnATakenCellChangesNothing) {
    for (bool onePlayer : {false, true}) {
        SCOPED_TRACE(onePlayer ? "one player" : "two players");
        if (onePlayer) {
            // The two-player round runs first and leaves the setup window in that mode, so it has
            // to be switched back.
            click(setup().Radio1Player);
            startOnePlayer(0);
        } else {
            startTwoPlayer(0);
        }
        clickCell("B2");
        // In the one-player round this snapshot already holds the computer's reply, so equality
        // below also shows that clicking a taken cell brings no second one.
        const auto board = gameBoard();
        const auto grid = gridPictures();
        const QString turn = game().Label3->text();
        const QString announcement = result().Label1->text();
        const Ending ending = play({"B2"});
        EXPECT_FALSE(ending.shown);
        EXPECT_EQ(gameBoard(), board);
        EXPECT_EQ(gridPictures(), grid);
        EXPECT_EQ(game().Label3->text(), turn);
        EXPECT_EQ(result().Label1->text(), announcement);
        game().Hide();
        setup().Show();
    }
}

TEST_F(WholeGameTest, GridTakesNoClicksWhileTheResultWindowIsUp) {
    startTwoPlayer(0);
    // Leaves Ann one click short of row A, so that A3 below opens the result window.
    play({"A1", "B1", "A2", "B2"});
    bool checked = false;
    whenResultShows([&] {
        const auto board = gameBoard();
        const QString turn = game().Label3->text();
        // C3 is empty, so this would be an ordinary move if the grid still took clicks.
        clickCell("C3");
        EXPECT_EQ(gameBoard(), board);
        EXPECT_EQ(game().Label3->text(), turn);
        EXPECT_EQ(cellPicture("C3"), whiteCell());
        checked = true;
        click(result().Button1);
    });
    clickCell("A3");
    // Without this the test would pass even if the window never opened, as all the other checks
    // sit inside the callback.
    EXPECT_TRUE(checked);
}

TEST_F(WholeGameTest, PlayAgainStartsTheNextGameWhiteWithAFreshToss) {
    startTwoPlayer(0);
    ASSERT_TRUE(play({"A1", "B1", "A2", "B2", "A3"}).shown);
    ASSERT_TRUE(setup().isVisible());
    // The first game was opened by Ann, so a toss or turn carried over from it would show up as
    // her name below.
    startGame(1);
    EXPECT_EQ(firstPlayer(), 1);
    EXPECT_EQ(game().Label3->text(), "Bob's turn");
    EXPECT_EQ(gameBoard(), rules::Board{});
    for (const char* name : CellNames) {
        EXPECT_EQ(cellPicture(name), whiteCell()) << name;
    }
}

// Wins when it can, blocks when it must, else makes a fork, else takes the centre or a corner:
// good enough to beat the computer, which never sees a fork coming.
Square strongPlayer(const rules::Board& board) {
    // Counts the lines with the given sum. A sum of 2 can only be two of Player 1's pieces and an
    // empty cell, so counting those gives the number of open threats.
    auto linesAt = [](const rules::Board& b, std::int32_t sum) {
        int n = 0;
        for (const rules::Line& line : rules::Lines) {
            n += rules::lineSum(b, line) == sum ? 1 : 0;
        }
        return n;
    };
    std::vector<Square> free;
    for (int i = 0; i < 9; ++i) {
        if (board[i / 3][i % 3] == 0) {
            free.push_back(squareOf(i));
        }
    }
    // Tries a move on a copy, so the loops below can test every free cell without touching the
    // position.
    auto after = [&](Square s, std::int32_t side) {
        rules::Board b = board;
        b[s.row][s.col] = side;
        return b;
    };
    for (Square s : free) {
        if (rules::hasCompleteLine(after(s, rules::Player1))) return s;
    }
    for (Square s : free) {
        if (rules::hasCompleteLine(after(s, rules::Player2))) return s;
    }
    for (Square s : free) {
        // Two open threats cannot both be blocked by one reply. With A1 and C3 held and A2 and B3
        // empty, taking A3 threatens row A and column 3 together.
        if (linesAt(after(s, rules::Player1), 2) >= 2) return s;
    }
    for (Square s : {Square{1, 1}, Square{0, 0}, Square{0, 2}, Square{2, 0}, Square{2, 2}}) {
        if (board[s.row][s.col] == 0) return s;
    }
    // Reached when the centre and corners are taken. The board must still have an empty cell, as
    // front() needs one; that holds while a game is running.
    return free.front();
}

// Takes the first empty cell: easy prey.
Square firstFree(const rules::Board& board) {
    for (int i = 0; i < 9; ++i) {
        if (board[i / 3][i % 3] == 0) {
            return squareOf(i);
        }
    }
    // Reached only on a full board, when the game is already over and no move is asked for.
    return {};
}

int count(const rules::Board& board, std::int32_t side) {
    int n = 0;
    for (const auto& row : board) {
        n += static_cast<int>(std::count(row.begin(), row.end(), side));
    }
    return n;
}

// Tells which cells carry a strike, and so may not be compared with the plain picture of a piece.
bool onCompleteLine(const rules::Board& board, Square s) {
    for (const rules::Line& line : rules::Lines) {
        if (rules::isComplete(board, line) &&
            std::find(line.cells.begin(), line.cells.end(), s) != line.cells.end()) {
            return true;
        }
    }
    return false;
}

std::vector<std::uint32_t> clocksForToss(int toss, int howMany) {
    std::vector<std::uint32_t> clocks;
    for (std::uint32_t t = 1; static_cast<int>(clocks.size()) < howMany; t += 7919) {
        // Repeats how a game draws its toss: seed with the clock, then take the first below(2). If
        // the game ever used a number before the toss, these clocks would no longer fit and
        // playAgainstComputer would report it.
        rules::Random random;
        random.seed(t);
        if (static_cast<int>(random.below(2)) == toss) {
            clocks.push_back(t);
        }
    }
    return clocks;
}

TEST_F(WholeGameTest, OnePlayerGamesEndInEveryWay) {
    // No single clock is bound to give a certain ending, so the flags collect over two tosses, 40
    // clocks and two strategies, 160 games in all, and are checked once at the end.
    bool playerWon = false, computerWon = false, drawByPlayer = false, drawByComputer = false;
    for (int toss : {0, 1}) {
        for (const std::uint32_t clock : clocksForToss(toss, 40)) {
            for (const auto& strategy : {strongPlayer, firstFree}) {
                SCOPED_TRACE(::testing::Message() << "clock " << clock << " toss " << toss);
                const Ending e = playAgainstComputer(clock, toss, strategy);
                const int ann = count(e.board, rules::Player1);
                const int computer = count(e.board, rules::Player2);
                EXPECT_EQ(e.caption, e.announcement == "Unlucky, the game is a draw"
                                         ? "Game Draw"
                                         : "Congratulations");
                if (e.announcement == "Congratulations, Ann is the winner of this game") {
                    // No reply after the winning move.
                    playerWon = true;
                    EXPECT_EQ(e.turnLine, "Computer's turn");
                    // The winner moved last. If Ann also began, with toss 0, she has one piece
                    // more, such as three against two; if the computer began, the counts are
                    // equal.
                    EXPECT_EQ(ann, computer + (toss == 0 ? 1 : 0));
                } else if (e.announcement == "Unlucky, the computer beat you this time") {
                    computerWon = true;
                    // Unlike a winning move by Ann, the computer's does not pass the turn on: the
                    // line still names the computer.
                    EXPECT_EQ(e.turnLine, "Computer's turn");
                    EXPECT_EQ(computer, ann + (toss == 1 ? 1 : 0));
                } else {
                    ASSERT_EQ(e.announcement, "Unlucky, the game is a draw");
                    EXPECT_EQ(ann + computer, 9);
                    // Nine pieces split five to four, so whoever began also placed the last one.
                    if (toss == 0) {
                        drawByPlayer = true; // the player's fifth piece filled the grid
                        EXPECT_EQ(ann, 5);
                        EXPECT_EQ(e.turnLine, "Computer's turn");
                    } else {
                        drawByComputer = true; // the computer's fifth piece filled it
                        EXPECT_EQ(computer, 5);
                        EXPECT_EQ(e.turnLine, "Ann's turn");
                    }
                }
                // Every piece off the winning line is an exact copy of its side's picture.
                for (int i = 0; i < 9; ++i) {
                    const Square s = squareOf(i);
                    const auto v = e.board[s.row][s.col];
                    if (v != 0 && !onCompleteLine(e.board, s)) {
                        EXPECT_EQ(e.grid[i], v > 0 ? piece1() : piece2()) << CellNames[i];
                    }
                }
                EXPECT_EQ(result().windowTitle(), "Congratulations");
            }
        }
    }
    EXPECT_TRUE(playerWon);
    EXPECT_TRUE(computerWon);
    EXPECT_TRUE(drawByPlayer);
    EXPECT_TRUE(drawByComputer);
}

TEST_F(WholeGameTest, ComputerWinsBeforeBlockingInsideTheClick) {
    startOnePlayer(0);
    // Computer on C2 and C3, Ann on A1 and A3; Ann plays B1 and the computer takes C1.
    layOut("X.X....OO");
    // B1 gives Ann two threats, A2 in row A and C1 in column 1. The computer's C1 completes row C,
    // so the game ends within this one click and A2 is never blocked.
    const Ending ending = play({"B1"});
    ASSERT_TRUE(ending.shown);
    EXPECT_EQ(ending.announcement, "Unlucky, the computer beat you this time");
    EXPECT_EQ(ending.turnLine, "Computer's turn");
    EXPECT_EQ(ending.board[2][0], rules::Player2);
    EXPECT_EQ(ending.board[0][1], rules::Empty) << "Ann's open line stays open";
    EXPECT_EQ(ending.grid[6], expectedCell('O', {24}));
    EXPECT_EQ(ending.grid[7], expectedCell('O', {24}));
    EXPECT_EQ(ending.grid[8], expectedCell('O', {24}));
}

} // namespace
} // namespace kelvane::testing

// Start-up, the windows' lifetime, and the result window's two ways on.

#include "support/Forms.h"

#include "platform/Desktop.h"
#include "platform/Form.h"
#include "platform/Placement.h"
#include "platform/WindowDesign.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QProcess>
#include <QWindow>
#include <optional>

namespace kelvane::testing {
namespace {

using ShellTest = FormsTest;

QRect clientArea(const QWidget& window) { return QRect(window.pos(), window.size()); }

TEST_F(ShellTest, StartsWithOnlyTheSetupWindowAtItsPlace) {
    EXPECT_TRUE(setup().isVisible());
    EXPECT_FALSE(game().isVisible());
    EXPECT_FALSE(result().isVisible());
    EXPECT_TRUE(setup().isMainForm());
    EXPECT_FALSE(game().isMainForm());

    EXPECT_EQ(clientArea(setup()), QRect(97, 65, 425, 321));
    EXPECT_EQ(clientArea(game()), QRect(122, 96, 377, 281));
    EXPECT_EQ(clientArea(result()), QRect(134, 373, 353, 81));
    for (QWidget* window : {static_cast<QWidget*>(&setup()), static_cast<QWidget*>(&game()),
                            static_cast<QWidget*>(&result())}) {
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
    }
    EXPECT_EQ(setup().windowTitle(), "Kelvane");
    EXPECT_EQ(game().windowTitle(), "Kelvane");
    EXPECT_EQ(result().windowTitle(), "Congratulations");
    EXPECT_EQ(QApplication::applicationName(), "Kelvane");
    EXPECT_EQ(QApplication::applicationVersion(), "1.0.0.0");
    EXPECT_EQ(QApplication::organizationName(), "[VESTRIN]");
}

TEST_F(ShellTest, SetupControlsStartAsDesigned) {
    auto& m = setup();
    EXPECT_TRUE(m.Radio1Player->isChecked());
    EXPECT_FALSE(m.Radio2Player->isChecked());
    EXPECT_TRUE(m.EpName->isEnabled());
    EXPECT_EQ(m.EpName->text(), "Player 1");
    EXPECT_TRUE(m.ComboPimg->isEnabled());
    for (QWidget* off :
         {static_cast<QWidget*>(m.Ep1Name), static_cast<QWidget*>(m.Ep2Name),
          static_cast<QWidget*>(m.ComboP1img), static_cast<QWidget*>(m.ComboP2img)}) {
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    }
    EXPECT_EQ(m.Ep1Name->text(), "Player 1");
    EXPECT_EQ(m.Ep2Name->text(), "Player 2");
    EXPECT_EQ(m.ComboStyle->count(), 12);
    EXPECT_EQ(m.ComboStyle->currentText(), "Naughts & Crosses");
    EXPECT_EQ(m.ComboPimg->currentIndex(), 0);
    EXPECT_EQ(m.ComboP1img->currentIndex(), 0);
    EXPECT_EQ(m.ComboP2img->currentIndex(), 1);
    EXPECT_EQ(m.Label5->text(), "Player 1");
    EXPECT_EQ(m.Label6->text(), "Computer");
    EXPECT_EQ(m.BStart->text(), "Start Game");

    // Tab order as designed: the name boxes first, then the mode, style and piece choices.
    const QList<QWidget*> order = {m.Ep1Name,    m.Ep2Name,    m.Radio1Player, m.Radio2Player,
                                   m.EpName,     m.ComboStyle, m.ComboPimg,    m.ComboP1img,
                                   m.ComboP2img, m.BStart};
    auto nextTabStop = [](QWidget* from) {
        QWidget* next = from->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus)) {
            next = next->nextInFocusChain();
        }
        return next;
    };
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        EXPECT_EQ(nextTabStop(order[i]), order[i + 1]) << i;
    }
}

TEST_F(ShellTest, LabelsNeverReadNamesAsMarkup) {
    for (QWidget* window : {static_cast<QWidget*>(&setup()), static_cast<QWidget*>(&game()),
                            static_cast<QWidget*>(&result())}) {
        for (auto* label : window->findChildren<QLabel*>()) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        }
    }
}

TEST_F(ShellTest, EveryControlUsesTheDialogFont) {
    const QFont dialog = platform::dialogFont();
    for (QWidget* window : {static_cast<QWidget*>(&setup()), static_cast<QWidget*>(&game()),
                            static_cast<QWidget*>(&result())}) {
        EXPECT_EQ(window->font(), dialog) << window->objectName().toStdString();
        for (auto* control : window->findChildren<QWidget*>()) {
            EXPECT_EQ(control->font(), dialog) << control->objectName().toStdString();
        }
    }
}

TEST_F(ShellTest, BuildingTheWindowsLeavesTheDesktopFontToMessageBoxesAndMenus) {
    // The windows are built with the dialog font as the application's; what the desktop set
    // must come back for the windows that are not designed here.
    app::destroyForms();
    const QFont before = QApplication::font();
    QFont desktop = before;
    desktop.setPixelSize(17);
    QApplication::setFont(desktop);
    app::createForms();
    EXPECT_EQ(QApplication::font(), desktop);
    EXPECT_EQ(setup().EpName->font(), platform::dialogFont());
    EXPECT_EQ(game().Label3->font(), platform::dialogFont());
    QApplication::setFont(before);
}

TEST_F(ShellTest, ResultWindowHasOnlyACaptionBar) {
    const Qt::WindowFlags flags = result().windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinMaxButtonsHint);
    EXPECT_FALSE(result().Button1->isDefault() || result().Button1->autoDefault());
    EXPECT_FALSE(result().Button2->isDefault() || result().Button2->autoDefault());
}

// Counts the show handler's runs on a window.
struct ShowCounter {
    explicit ShowCounter(platform::Form& form) {
        QObject::connect(&form, &platform::Form::showing, [this] { ++count; });
    }
    int count = 0;
};

TEST_F(ShellTest, ShowHandlerRunsOnEveryHiddenToShownChangeOnly) {
    ShowCounter shows(setup());
    setup().Show(); // already visible: only brought to the front
    EXPECT_EQ(shows.count, 0);
    setup().Hide();
    EXPECT_FALSE(setup().isVisible());
    setup().Show();
    EXPECT_EQ(shows.count, 1);
    setup().Hide();
    setup().Show();
    EXPECT_EQ(shows.count, 2);

    // A restore from minimised is the window system showing the window again, not a showing.
    setup().showMinimized();
    windowSystemShows(&setup());
    setup().showNormal();
    EXPECT_EQ(shows.count, 2);
}

TEST_F(ShellTest, HidingKeepsWhatAWindowHolds) {
    setup().EpName->setText("Ada");
    setup().Hide();
    setup().Show();
    EXPECT_EQ(setup().EpName->text(), "Ada");
    EXPECT_EQ(setup().Label5->text(), "Ada");
}

// Shows the result window the way a finished game does: from inside a handler, which then
// goes on with its remaining steps once the modal showing has ended.
// Ends the game on the game window with Player 1's winning click, which shows the result
// window; `answer` runs while it is up.
struct FinishedGame {
    bool resumed = false;
    void run(std::function<void()> answer) {
        auto ran = whenResultShows(std::move(answer));
        resumeFrom({{{1, 1, 0}, {-1, -1, 0}, {0, 0, 0}}}, rules::Player1);
        clickCell("A3");
        resumed = true;
        EXPECT_TRUE(*ran) << "the result window was answered while up";
    }
};

TEST_F(ShellTest, PlayAgainReturnsToTheSetupWindow) {
    startGame(0);
    ASSERT_TRUE(game().isVisible());
    ShowCounter setupShows(setup());
    FinishedGame finished;
    finished.run([] {
        EXPECT_FALSE(ui::FMain->isVisible());
        EXPECT_TRUE(ui::FGame->isVisible());
        click(ui::FWin->Button1);
        EXPECT_TRUE(ui::FMain->isVisible()) << "shown inside the handler";
    });
    EXPECT_TRUE(finished.resumed);
    EXPECT_EQ(setupShows.count, 1);
    EXPECT_TRUE(setup().isVisible());
    EXPECT_FALSE(game().isVisible());
    EXPECT_FALSE(result().isVisible());
}

TEST_F(ShellTest, QuitEndsTheProgramWithoutShowingAnyWindow) {
    startGame(0);
    bool resumed = false;
    bool anyWindowShown = false;
    QTimer::singleShot(0, [&] {
        FinishedGame finished;
        finished.run([&] {
            click(ui::FWin->Button2);
            anyWindowShown = ui::FMain->isVisible();
        });
        resumed = finished.resumed;
        anyWindowShown = anyWindowShown || ui::FMain->isVisible() || ui::FGame->isVisible();
    });
    // The quit request ends this loop only after the handler around the modal showing is done.
    const int status = QApplication::exec();
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(resumed);
    EXPECT_FALSE(anyWindowShown);
    EXPECT_FALSE(setup().isVisible());
    EXPECT_FALSE(game().isVisible());
    EXPECT_FALSE(result().isVisible());
}

TEST_F(ShellTest, ResultWindowIgnoresEscapeAndCloseRequests) {
    startGame(0);
    FinishedGame finished;
    finished.run([] {
        QTest::keyClick(ui::FWin, Qt::Key_Escape);
        EXPECT_TRUE(ui::FWin->isVisible());
        EXPECT_FALSE(closeWithFrame(ui::FWin));
        EXPECT_TRUE(ui::FWin->isVisible());
        // Qt's Wayland plugin turns the compositor's close into a close() of the window.
        EXPECT_FALSE(ui::FWin->windowHandle()->close());
        EXPECT_FALSE(ui::FWin->close());
        EXPECT_TRUE(ui::FWin->isVisible());
        click(ui::FWin->Button1);
    });
    EXPECT_FALSE(result().isVisible());
}

// Counts and answers with "Play Again" every showing of the result window, however many.
struct ResultAnswerer {
    int shows = 0;
    QTimer timer;
    ResultAnswerer() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (ui::FWin->isVisible()) {
                ++shows;
                click(ui::FWin->Button1);
            }
        });
        timer.start(0);
    }
};

// Input the window system queued for a window before the program hid it arrives afterwards,
// through the native window. Replayed into the hidden game window, a digit used to play on the
// finished board and open the result window over the setup window.
TEST_F(ShellTest, InputQueuedForHiddenWindowsDoesNothing) {
    startGame(0);
    FinishedGame finished;
    finished.run([] { click(ui::FWin->Button1); });
    ASSERT_TRUE(setup().isVisible());
    ASSERT_FALSE(game().isVisible());
    const rules::Board finalBoard = gameBoard();
    ResultAnswerer answerer;

    for (int key = Qt::Key_1; key <= Qt::Key_9; ++key) {
        QTest::keyClick(game().windowHandle(), static_cast<Qt::Key>(key));
    }
    QTest::keyClick(game().windowHandle(), Qt::Key_Space);
    for (const char* name : {"A3", "B3", "C1", "C2", "C3"}) {
        auto* cell = game().findChild<platform::ImageControl*>(name);
        QTest::mouseClick(game().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          cell->mapTo(&game(), cell->rect().center()));
    }
    // The result window's buttons, hidden too.
    QTest::keyClick(result().windowHandle(), Qt::Key_Return);
    click(result().Button2);
    QCoreApplication::processEvents();

    EXPECT_EQ(answerer.shows, 0);
    EXPECT_EQ(gameBoard(), finalBoard);
    EXPECT_TRUE(setup().isVisible());
    EXPECT_FALSE(game().isVisible());
    EXPECT_FALSE(result().isVisible());
    // And the hidden setup window: its "Start Game" does not start a second game.
    startGame(0);
    ASSERT_TRUE(game().isVisible());
    int showings = 0;
    QObject::connect(&game(), &platform::Form::showing, [&showings] { ++showings; });
    click(setup().BStart);
    EXPECT_EQ(showings, 0);
    EXPECT_FALSE(setup().isVisible());
}

// A finished game on a shown window takes no move and never opens the result window again.
TEST_F(ShellTest, AFinishedGameTakesNoMove) {
    startGame(0);
    resumeFrom({{{1, 1, 1}, {-1, -1, 0}, {0, 0, 0}}}, rules::Player2);
    const QString turn = game().Label3->text();
    ResultAnswerer answerer;
    for (const char* name : {"B3", "C1", "C2"}) {
        clickCell(name);
    }
    QTest::keyClick(game().windowHandle(), Qt::Key_5);
    QCoreApplication::processEvents();
    EXPECT_EQ(answerer.shows, 0);
    EXPECT_EQ(gameBoard(), (rules::Board{{{1, 1, 1}, {-1, -1, 0}, {0, 0, 0}}}));
    EXPECT_EQ(game().Label3->text(), turn);
    EXPECT_TRUE(game().isVisible());
}

TEST_F(ShellTest, ClosingTheSetupWindowEndsTheEventLoop) {
    setup().EpName->setText("unsaved");
    QTimer::singleShot(0, [] { closeWithFrame(ui::FMain); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(setup().isVisible());
}

TEST_F(ShellTest, ClosingTheGameWindowWithItsFrameReturnsToSetup) {
    startGame(0);
    ShowCounter setupShows(setup());
    EXPECT_TRUE(closeWithFrame(ui::FGame));
    EXPECT_FALSE(game().isVisible());
    EXPECT_TRUE(setup().isVisible());
    EXPECT_EQ(setupShows.count, 1);
}

// Hiding a secondary window keeps its native window: a new game must not make a new one.
TEST_F(ShellTest, SecondaryWindowsKeepTheirNativeWindowsFromGameToGame) {
    startGame(0);
    const WId gameWindow = game().winId();
    std::optional<WId> resultWindow;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        FinishedGame finished;
        finished.run([&resultWindow] {
            const WId shown = ui::FWin->winId();
            EXPECT_EQ(resultWindow.value_or(shown), shown);
            resultWindow = shown;
            click(ui::FWin->Button1);
        });
        ASSERT_TRUE(setup().isVisible());
        ASSERT_FALSE(result().isVisible());
        EXPECT_EQ(result().winId(), *resultWindow);
        EXPECT_EQ(game().winId(), gameWindow);
        startGame(round % 2);
        ASSERT_TRUE(game().isVisible());
        EXPECT_EQ(game().winId(), gameWindow);
    }
    // The frame's close control hides the game window the same way.
    EXPECT_TRUE(closeWithFrame(ui::FGame));
    EXPECT_FALSE(game().isVisible());
    EXPECT_TRUE(setup().isVisible());
    startGame(0);
    EXPECT_EQ(game().winId(), gameWindow);
}

TEST(ResultPlace, FrameStartsBelowTheGridAsShownOrAtItsDesignedPlace) {
    const QPoint designed{134, 373};
    const QSize frame{353, 122}; // under a 41-pixel title bar
    const QRect screen{0, 0, 1280, 1024};
    // The grid on the screen: 229 pixels square, 16 below the game window's content, whose
    // top the title bar sets.
    auto grid = [](int contentTop) { return QRect(258, contentTop + 16, 229, 229); };
    struct Case {
        const char* desktop;
        QRect grid;
        QRect screen;
        int top;
    };
    const Case cases[] = {
        {"no window manager", grid(96), screen, 373},
        {"openbox, 20-pixel title bar", grid(116), screen, 373},
        {"a bar that leaves exactly the gap", grid(118), screen, 373},
        {"one pixel taller", grid(119), screen, 374},
        {"mutter, 37-pixel title bar", grid(133), screen, 388},
        {"KWin, 41-pixel title bar", grid(137), screen, 392},
        {"game window dragged up", grid(20), screen, 373},
        {"game window dragged down", grid(400), screen, 655},
        {"a short screen keeps the frame on it", grid(137), QRect(0, 0, 800, 500), 378},
        {"a screen too short to move it", grid(137), QRect(0, 0, 800, 480), 373},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::frameBelow(designed, frame, c.grid, c.screen), QPoint(134, c.top))
            << c.desktop;
    }
}

TEST(StartWithoutDesktop, SaysSoInOneLineAndFails) {
    QProcess kelvane;
    QProcessEnvironment bare;
    bare.insert("PATH", "/usr/bin:/bin");
    kelvane.setProcessEnvironment(bare);
    kelvane.start(QStringLiteral(KELVANE_BINARY), {});
    ASSERT_TRUE(kelvane.waitForFinished(10000));
    EXPECT_NE(kelvane.exitCode(), 0);
    const QString said = QString::fromLocal8Bit(kelvane.readAllStandardError()).trimmed();
    EXPECT_EQ(said.count('\n'), 0) << said.toStdString();
    EXPECT_TRUE(said.contains("X11 or Wayland")) << said.toStdString();
}

TEST_F(ShellTest, StartUpLoadsNoImagePluginAndNoQtSvg) {
    // As the window system does when it shows a window: every size the icon offers.
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.availableSizes().isEmpty());
    for (const QSize& size : icon.availableSizes()) {
        EXPECT_EQ(icon.pixmap(size).size(), size);
    }
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_FALSE(mapped.contains("libQt6Svg"));
    EXPECT_FALSE(mapped.contains("/imageformats/"));
    EXPECT_FALSE(mapped.contains("/iconengines/"));
}

struct Outcome {
    int exitCode;
    QString out;
    QString err;
};

// The program with the given arguments and no desktop session at all, or the offscreen one.
Outcome runKelvane(const QStringList& arguments, bool desktop = false) {
    QProcess kelvane;
    QProcessEnvironment bare;
    bare.insert("PATH", "/usr/bin:/bin");
    if (desktop) {
        bare.insert("QT_QPA_PLATFORM", "offscreen");
    }
    kelvane.setProcessEnvironment(bare);
    kelvane.start(QStringLiteral(KELVANE_BINARY), arguments);
    if (!kelvane.waitForFinished(10000)) {
        kelvane.kill();
        kelvane.waitForFinished();
        ADD_FAILURE() << "kelvane did not finish";
    }
    const auto text = [](const QByteArray& bytes) {
        QString read = QString::fromLocal8Bit(bytes);
#ifdef Q_OS_WIN
        // Windows' text-mode output ends each line with a carriage return and a line feed.
        read.replace(QLatin1String("\r\n"), QLatin1String("\n"));
#endif
        return read;
    };
    return {kelvane.exitStatus() == QProcess::NormalExit ? kelvane.exitCode() : -1,
            text(kelvane.readAllStandardOutput()), text(kelvane.readAllStandardError())};
}

TEST(Options, VersionAndHelpAnswerWithoutADesktop) {
    const Outcome version = runKelvane({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "Kelvane 1.0.0.0\n");
    EXPECT_EQ(version.err, "");

    const Outcome help = runKelvane({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: kelvane [--help | --version]\n"))
        << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("--version  show the version")) << help.out.toStdString();
    EXPECT_EQ(help.err, "");
}

TEST(Options, AnythingElseIsRefusedInOneLineWithStatus2) {
    struct Case {
        QStringList arguments;
        QString named; // how the complaint names the argument
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-v"}, "unknown option '-v'"},
        {{"--version=2"}, "unknown option '--version=2'"},
        {{"-platform", "offscreen"}, "unknown option '-platform'"},
        {{"game"}, "unexpected argument 'game'"},
        {{""}, "unexpected argument ''"},
        {{"--version", "--help"}, "unknown option '--help'"},
        {{"--help", "extra"}, "unexpected argument 'extra'"},
        {{"two\nlines"}, "unexpected argument 'two?lines'"},
    };
    for (const Case& c : cases) {
        const Outcome run = runKelvane(c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, 2) << what;
        EXPECT_EQ(run.out, "") << what;
        EXPECT_EQ(run.err, "kelvane: " + c.named + "; see 'kelvane --help'\n") << what;
    }
}

TEST(Options, AreAnsweredBeforeAnyWindowOpensOnADesktop) {
    // The game would wait for its player; an answered option ends at once.
    EXPECT_EQ(runKelvane({"--version"}, true).out, "Kelvane 1.0.0.0\n");
    const Outcome refused = runKelvane({"--bogus"}, true);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, "kelvane: unknown option '--bogus'; see 'kelvane --help'\n");
}

TEST_F(ShellTest, FixedSizeWindowsRefuseToBeMaximised) {
    startGame(0);
    for (platform::Form* window :
         {static_cast<platform::Form*>(ui::FGame), static_cast<platform::Form*>(ui::FMain)}) {
        const QSize size = window->size();
        window->setWindowState(Qt::WindowMaximized);
        EXPECT_FALSE(window->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(window->size(), size);
    }
}

// On a desktop that places windows itself (every Wayland compositor), the result shows docked
// below the game window's content instead of as a window the desktop might put over the grid.
class DockedResultTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        platform::setDesktopHonoursPlacement(false);
    }
    void TearDown() override {
        platform::setDesktopHonoursPlacement(true);
        FormsTest::TearDown();
    }

    // Ann, moving first, takes the middle row; `answer` runs while the result is up.
    static void annWins(std::function<void()> answer) {
        startTwoPlayer(0);
        for (const char* cell : {"B1", "A1", "B2", "A2"}) {
            clickCell(cell);
        }
        auto ran = whenResultShows(std::move(answer));
        clickCell("B3");
        EXPECT_TRUE(*ran) << "no result";
    }
};

TEST_F(DockedResultTest, ShowsBelowTheGridInTheGrownGameWindowAndPlaysAgain) {
    const QSize designed = game().size();
    const QString caption = game().windowTitle();
    annWins([&] {
        EXPECT_TRUE(result().isDocked());
        EXPECT_EQ(result().parentWidget(), ui::FGame);
        EXPECT_TRUE(result().isVisible());
        // Centred under the game window's content, as the designed place is to the grid.
        EXPECT_EQ(result().geometry(), QRect(12, designed.height(), 353, 81));
        EXPECT_EQ(game().size(), QSize(designed.width(), designed.height() + 81));
        EXPECT_EQ(game().minimumSize(), game().maximumSize());
        for (int i = 0; i < 9; ++i) {
            EXPECT_FALSE(game().cell({i / 3, i % 3})->geometry().intersects(result().geometry()));
        }
        EXPECT_FALSE(game().Label3->geometry().intersects(result().geometry()));
        EXPECT_EQ(game().windowTitle(), QStringLiteral("Congratulations"));
        EXPECT_EQ(result().accessibleName(), QStringLiteral("Congratulations"));
        EXPECT_EQ(result().accessibleDescription(),
                  QStringLiteral("Congratulations, Ann is the winner of this game"));
        EXPECT_EQ(QApplication::focusWidget(), result().Button1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_TRUE(setup().isVisible());
    EXPECT_FALSE(game().isVisible());
    EXPECT_FALSE(result().isVisible());
    EXPECT_EQ(game().size(), designed);
    EXPECT_EQ(game().windowTitle(), caption);

    // The next game's result docks the same way, with the keyboard on "Play Again" again.
    annWins([&] {
        EXPECT_EQ(result().geometry(), QRect(12, designed.height(), 353, 81));
        EXPECT_EQ(QApplication::focusWidget(), result().Button1);
        click(result().Button1);
    });
    EXPECT_TRUE(setup().isVisible());
}

TEST_F(DockedResultTest, TheRestOfTheGameWindowTakesNoInputWhileUp) {
    annWins([] {
        // Keys meant for the grid and Escape stay in the result; arrows and Tab go round its
        // two buttons, as in a window of its own.
        for (const Qt::Key key : {Qt::Key_7, Qt::Key_3, Qt::Key_Escape}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            EXPECT_TRUE(result().isVisible());
            EXPECT_EQ(QApplication::focusWidget(), result().Button1) << key;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        EXPECT_EQ(QApplication::focusWidget(), result().Button2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), result().Button1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), result().Button2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), result().Button1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), result().Button2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        // A click on an empty cell and on the link changes nothing.
        const QImage empty = game().C3->picture();
        clickCell("C3");
        EXPECT_EQ(game().C3->picture(), empty);
        bool opened = false;
        platform::setUrlOpener([&opened](const QUrl&) { return opened = true; });
        click(game().Label5);
        platform::setUrlOpener({});
        EXPECT_FALSE(opened);
        EXPECT_TRUE(result().isVisible());
        // The desktop's close of the game window is refused, as under a modal window.
        EXPECT_FALSE(closeWithFrame(ui::FGame));
        EXPECT_FALSE(ui::FGame->windowHandle()->close());
        EXPECT_TRUE(game().isVisible());
        EXPECT_TRUE(result().isVisible());
        click(result().Button1);
    });
    EXPECT_TRUE(setup().isVisible());
    // Once the result is answered, the game window closes as before.
    startTwoPlayer(0);
    EXPECT_TRUE(closeWithFrame(ui::FGame));
    EXPECT_TRUE(setup().isVisible());
}

TEST_F(DockedResultTest, QuitEndsTheProgram) {
    bool answered = false;
    QTimer::singleShot(0, [&] {
        annWins([&] {
            click(result().Button2);
            answered = true;
        });
    });
    // The quit request ends the main loop once the click that ended the game is done.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(answered);
    EXPECT_FALSE(setup().isVisible());
    EXPECT_FALSE(game().isVisible());
    EXPECT_TRUE(result().isHidden());
}

} // namespace
} // namespace kelvane::testing

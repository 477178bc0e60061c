// A seeded storm of random input through the window system: clicks on and between controls,
// keys, hostile names typed into the name boxes, close requests from the window manager,
// whole games with "Play Again" and "Quit" (after which the windows are built again as
// start-up builds them). After every event the game's invariants are checked.
//
// KELVANE_STORM_SEED=N replays one seed; KELVANE_STORM_EVENTS=N sets the events per seed.

#include "support/Forms.h"

#include "platform/Desktop.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <cstdio>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace kelvane::testing {
namespace {

// Run in this order when no seed is asked for. Each seed starts its own generator, so one of them
// can be replayed without the others.
constexpr std::uint32_t DefaultSeeds[] = {1, 2, 3, 4};
constexpr int DefaultEventsPerSeed = 2000;

// A seed in the environment replaces the whole default list, so a replay runs that storm alone.
// Text that is no number reads as 0 and runs as seed 0.
std::vector<std::uint32_t> stormSeeds() {
    const QByteArray seed = qgetenv("KELVANE_STORM_SEED");
    if (!seed.isEmpty()) {
        return {seed.toUInt()};
    }
    return {std::begin(DefaultSeeds), std::end(DefaultSeeds)};
}

// An unset variable, text that is no number, zero and negative values all fall back to the
// default, so the storm has at least one event to run.
int eventsPerSeed() {
    bool ok = false;
    const int events = qEnvironmentVariableIntValue("KELVANE_STORM_EVENTS", &ok);
    return ok && events > 0 ? events : DefaultEventsPerSeed;
}

// Names a player might type, and some no player should.
QStringList hostileTexts() {
    // The texts with %1 and %s matter because names are put into patterns, the ones with tags
    // because a label may read markup, and "Computer" because it is also the name the game gives
    // its own player. The 10000 letters try the layout with a name far wider than any window.
    return {
        QStringLiteral("<b>x</b>"),
        QStringLiteral("<img src=\"x\">&amp;<br>"),
        QStringLiteral("\u200Fright\u200F-to-left\u202Emark"),
        QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627"),
        QStringLiteral("e\u0301\u0302\u0303\u0304\u0305\u0306\u0307\u0308"),
        QString::fromUtf8(
            "\xF0\x9F\x98\x80\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"
            "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"),
        QStringLiteral("Computer"),
        QStringLiteral("computer"),
        QStringLiteral("Player 1"),
        QStringLiteral("Player 2"),
        QStringLiteral(" "),
        QStringLiteral("%1%s%n\\0"),
        QString(10000, QLatin1Char('W')),
        QStringLiteral("\u200B").repeated(50) + QStringLiteral("\uFEFF\uFFFD"),
    };
}

// F4 opens a combo box's list in Qt, as Alt with Down does when pressKey() adds that modifier, so
// keys alone can bring up a popup.
constexpr Qt::Key StormKeys[] = {
    Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Space,     Qt::Key_Return, Qt::Key_Enter,
    Qt::Key_Escape, Qt::Key_Left,    Qt::Key_Right,     Qt::Key_Up,     Qt::Key_Down,
    Qt::Key_Home,   Qt::Key_End,     Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_F4,
};

// A combo box's list, a context menu and a tool tip are top-level windows of their own.
// checkWindows() lets them pass through this test, since they may appear over whichever window is
// in use.
bool isPopupOrTip(const QWidget* window) {
    return window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip;
}

// Drives the game from zero-length timers, here called ticks, instead of a plain loop: a click may
// open a modal window whose own event loop runs before the click returns, and a queued tick goes
// on working inside that loop. Each tick checks the invariants, sends one random event and checks
// again. All random choices come from one generator, so the seed and the number of events
// determine them.
class Storm {
public:
    Storm(std::uint32_t seed, int events) : random_(seed), total_(events), remaining_(events) {}

    // Runs the storm to its end; answers whether it ended without a broken invariant.
    bool run() {
        // The game reads its time from clock_, which tick() draws from the seeded generator, so
        // what depends on the clock varies between events and still replays.
        rules::programClock() = [this] { return clock_; };
        // A random click may hit a link. This opener reports success and opens nothing, so no
        // browser starts; the empty opener set at the end takes it out again.
        platform::setUrlOpener([](const QUrl&) { return true; });
        watchGameStarts();
        // The application's own loop: a quit request ends it (and every modal loop inside it)
        // as it ends the game, and the next exec() starts afresh.
        while (!finished_) {
            // A quit can end exec() while a tick is still queued. That tick then runs in the next
            // exec(), and queueing another would leave two chains of ticks running side by side.
            if (pendingTicks_ == 0) {
                scheduleTick();
            }
            QApplication::exec();
            // exec() returns for two reasons: the storm is finished, or an event made the game
            // quit. finished_ tells them apart, and only the second one builds the windows again.
            if (!finished_) {
                programEnded();
            }
        }
        platform::setUrlOpener({});
        return !failed_;
    }

private:
    // The quit request ended every event loop: the program is over. Starts it again.
    void programEnded() {
        // Checked before destroyForms(), while the pointers still lead to the windows that the
        // quit had to hide.
        for (QWidget* window : forms()) {
            expect(!window->isVisible(), "a window is still visible after the program ended");
        }
        app::destroyForms();
        app::createForms();
        ui::FMain->Show();
        watchGameStarts();
        ++restarts_;
    }

    // Called again after every rebuild, because the connection belongs to one FGame and goes with
    // it. gameStarted_ drops back to false, since the new window has not yet shown a turn line for
    // checkTurnLine() to judge.
    void watchGameStarts() {
        gameStarted_ = false;
        QObject::connect(ui::FGame, &platform::Form::showing, [this] {
            gameStarted_ = true;
            ++games_;
        });
    }

    // Reads the pointers anew at each call, because they change when programEnded() rebuilds the
    // windows; a stored list would go stale.
    static std::vector<QWidget*> forms() { return {ui::FMain, ui::FGame, ui::FWin}; }

    // pendingTicks_ goes up when a tick is queued and down before it runs, so inside tick() it
    // counts only the others still waiting. run() and the finishing test in tick() both rely on
    // that.
    void scheduleTick() {
        ++pendingTicks_;
        QTimer::singleShot(0, &context_, [this] {
            --pendingTicks_;
            tick();
        });
    }

    // Runs from whichever event loop is running, the modal ones included. The next tick is
    // queued first, so that a modal showing started by this tick's event is driven too.
    void tick() {
        // The active modal widget stands for the loop level, null being the outermost loop. Say a
        // click at level null ends a game and opens FWin: the queued tick then finds FWin, which
        // is not in levels_, and goes on with levels_ holding null and FWin. A tick that finds
        // null again while that click is still being processed is put off.
        QWidget* const level = QApplication::activeModalWidget();
        for (QWidget* running : levels_) {
            if (running == level) {
                // Re-entered from an event of this same loop level (the input helpers
                // process events): try again once that event is done.
                scheduleTick();
                return;
            }
        }
        levels_.push_back(level);
        // Taken before the check below, so that queueing and the choice of branch agree. If that
        // check fails, this tick still sends its event, and the tick already queued starts the
        // unwinding.
        const bool done = failed_ || remaining_ <= 0;
        if (!done || levels_.size() > 1 || level != nullptr || anyPopup()) {
            scheduleTick();
        }
        checkInvariants();
        if (done) {
            unwind();
            // The storm may stop only from the outermost loop, with no popup open and no other
            // tick waiting. In other cases a further tick is queued and comes back here after
            // unwind() has closed one more thing.
            if (levels_.size() == 1 && level == nullptr && !anyPopup() && pendingTicks_ == 0) {
                finished_ = true;
                QCoreApplication::exit(0);
            }
        } else {
            // Counted before the event is sent, because nested ticks may run and take their own
            // share of the events before randomEvent() returns.
            --remaining_;
            clock_ = random_();
            randomEvent();
            checkInvariants();
        }
        levels_.pop_back();
    }

    // Gives 0 to n - 1; n must be above zero, as it divides. A plain remainder is used because the
    // standard fixes the output of mt19937 but not that of its distributions, which may differ
    // between libraries.
    int below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
    // The list must not be empty, or below() would divide by zero. randomEvent() makes sure of a
    // visible window first, and clickOnControl() tests its own list.
    template <typename T> T pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
    }

    // In a fixed order, so that a seed replays: the toolkit keeps its windows in a hash.
    static std::vector<QWidget*> visibleWindows() {
        std::vector<QWidget*> windows;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Input is sent to the native window, so a widget that has none yet is left out and
            // callers can use windowHandle() without a test.
            if (window->isVisible() && window->windowHandle() != nullptr) {
                windows.push_back(window);
            }
        }
        // FMain, FGame and FWin rank 0, 1 and 2 by their place in forms(). Every other window gets
        // 3, the distance to the end, and is ordered by class name and then by object name.
        const auto rank = [](QWidget* window) {
            const auto forms = Storm::forms();
            const auto found = std::find(forms.begin(), forms.end(), window);
            return std::make_tuple(found - forms.begin(),
                                   QString::fromLatin1(window->metaObject()->className()),
                                   window->objectName());
        };
        std::sort(windows.begin(), windows.end(),
                  [&rank](QWidget* a, QWidget* b) { return rank(a) < rank(b); });
        return windows;
    }

    static bool anyPopup() { return QApplication::activePopupWidget() != nullptr; }

    // Null when nothing is modal and also when the modal window is of another kind, such as FWin.
    static QMessageBox* messageBox() {
        return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    }

    void randomEvent() {
        if (visibleWindows().empty()) {
            return; // a quit request not yet taken by the event loop
        }
        // With a message box open, about a third of the events answer it and the rest go on as
        // usual, so the windows behind it are tried while blocked. Without a box no number is
        // drawn here.
        if (QMessageBox* box = messageBox(); box != nullptr && below(3) == 0) {
            answer(box);
            return;
        }
        // Out of 100 events about 38 click a control, 10 click anywhere, 22 press a key, 12 type a
        // name, 15 carry the game on and 3 ask a window to close. Close requests are rare so that
        // games can get somewhere between restarts.
        const int kind = below(100);
        if (kind < 38) {
            clickOnControl();
        } else if (kind < 48) {
            clickAnywhere();
        } else if (kind < 70) {
            pressKey();
        } else if (kind < 82) {
            typeName();
        } else if (kind < 97) {
            playOn();
        } else {
            closeRequest();
        }
    }

    // What a player does to get on with the game: start it, take a cell, answer the result.
    void playOn() {
        // The result window is tested first because the game window stays visible beneath it, and
        // clicks on its cells would be blocked. Button1 is taken four times in five, which leads
        // back to the setup window for another game.
        if (ui::FWin->isVisible()) {
            click(below(5) == 0 ? ui::FWin->Button2 : ui::FWin->Button1);
        } else if (ui::FGame->isVisible()) {
            // The cell may already be taken and the button may not be the left one, so this does
            // not promise a move.
            clickOnControl(ui::FGame->cell({below(3), below(3)}));
        } else if (ui::FMain->isVisible()) {
            clickOnControl(ui::FMain->BStart);
        }
    }

    void answer(QMessageBox* box) {
        ++messageBoxes_;
        log(QStringLiteral("answer the message box"));
        if (below(2) == 0 && box->defaultButton() != nullptr) {
            click(box->defaultButton());
        } else {
            const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space};
            QTest::keyClick(box->windowHandle(), keys[below(3)]);
        }
    }

    void clickAt(QWidget* window, QPoint at) {
        // Four entries in six are the left button, so about two clicks in three can work a
        // control; the others try the right and middle buttons.
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton,  Qt::LeftButton,
                                           Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        const Qt::MouseButton button = buttons[below(6)];
        // Logged before the press, because the press may run a modal loop in which a nested tick
        // fails, and the report has to name the click that led there.
        log(QStringLiteral("click %1 at %2,%3 on %4")
                .arg(int(button))
                .arg(at.x())
                .arg(at.y())
                .arg(QLatin1String(window->metaObject()->className())));
        // Press and release one at a time: the window system sends nothing to a window that
        // the press has hidden.
        QWindow* native = window->windowHandle();
        QTest::mousePress(native, button, Qt::NoModifier, at);
        if (window->isVisible()) {
            QTest::mouseRelease(native, button, Qt::NoModifier, at);
        }
    }

    void clickOnControl() {
        QWidget* window = pick(visibleWindows());
        std::vector<QWidget*> controls;
        for (QWidget* child : window->findChildren<QWidget*>()) {
            // findChildren() also returns dialogs and popups parented to this window. They have
            // native windows of their own, so a position mapped into this one would miss them.
            if (child->isVisible() && !child->isWindow()) {
                controls.push_back(child);
            }
        }
        if (controls.empty()) {
            clickAnywhere();
            return;
        }
        clickOnControl(pick(controls));
    }

    void clickOnControl(QWidget* control) {
        QWidget* window = control->window();
        // Half of the clicks hit the centre and half any point inside, edges included. A control
        // of zero width or height counts as 1, since below() cannot take 0.
        const QPoint inside = below(2) == 0 ? control->rect().center()
                                            : QPoint(below(std::max(1, control->width())),
                                                     below(std::max(1, control->height())));
        const QPoint at = control->mapTo(window, inside);
        // A control may reach past its window's edge. In a window 300 wide, x = 310 becomes 299,
        // the last column, so the click still lands inside.
        clickAt(window, QPoint(std::clamp(at.x(), 0, window->width() - 1),
                               std::clamp(at.y(), 0, window->height() - 1)));
    }

    void clickAnywhere() {
        QWidget* window = pick(visibleWindows());
        clickAt(window, QPoint(below(window->width()), below(window->height())));
    }

    void pressKey() {
        QWindow* target = QGuiApplication::focusWindow();
        // Keys normally go to the window with the focus. One in ten goes to a random visible
        // window, and so does every key while no window has the focus.
        if (target == nullptr || below(10) == 0) {
            target = pick(visibleWindows())->windowHandle();
        }
        const int what = below(10);
        log(QStringLiteral("key kind %1 to %2").arg(what).arg(target->objectName()));
        if (what < 6) {
            // Alt comes up in 1 of 8 cases and Shift in 1 of 8 of the rest, which is 7 of 64; the
            // other 49 of 64 have no modifier.
            const Qt::KeyboardModifiers modifiers = below(8) == 0   ? Qt::AltModifier
                                                    : below(8) == 0 ? Qt::ShiftModifier
                                                                    : Qt::NoModifier;
            QTest::keyClick(target, StormKeys[below(static_cast<int>(std::size(StormKeys)))],
                            modifiers);
        } else if (what < 8) {
            QTest::keyClick(target, static_cast<char>('1' + below(9)));
        } else if (what < 9) {
            QTest::keyClick(target, static_cast<char>('0'));
        } else {
            QTest::keyClick(target, static_cast<char>('a' + below(26)));
        }
    }

    void typeName() {
        // The name boxes are on the setup window. When it is hidden the event becomes a key press,
        // so it is not spent on nothing.
        if (!ui::FMain->isVisible()) {
            pressKey();
            return;
        }
        QLineEdit* boxes[] = {ui::FMain->EpName, ui::FMain->Ep1Name, ui::FMain->Ep2Name};
        QLineEdit* box = boxes[below(3)];
        click(box);
        QWindow* window = ui::FMain->windowHandle();
        // In the other half the text goes in beside what the box already holds, so names also grow
        // by mixing several of these texts.
        if (below(2) == 0) {
            QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier); // select all: replace
        }
        static const QStringList texts = hostileTexts();
        const QString text = texts[below(static_cast<int>(texts.size()))];
        log(QStringLiteral("type %1 characters into %2").arg(text.size()).arg(box->objectName()));
        // The whole text travels in one key event, because keyClick() takes one char at a time and
        // most of these texts hold characters that do not fit in one.
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, text, Qt::NoModifier);
    }

    void closeRequest() {
        QWidget* window = pick(visibleWindows());
        // A window blocked by a modal one never sees the window manager's close request.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && window != modal) {
            return;
        }
        log(QStringLiteral("close request on %1")
                .arg(QLatin1String(window->metaObject()->className())));
        closeWithFrame(window);
    }

    // Ends the storm without leaving a modal loop or a popup open.
    void unwind() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        } else if (QMessageBox* box = messageBox()) {
            answer(box);
        } else if (ui::FWin->isVisible()) {
            click(ui::FWin->Button1);
        }
    }

    // Only the first broken rule is reported, since later ones may just follow from it. Setting
    // failed_ makes the next tick unwind, and the returned condition lets a caller stop before it
    // uses a bad value.
    bool expect(bool condition, const char* what) {
        if (!condition && !failed_) {
            failed_ = true;
            ADD_FAILURE() << what << " (after " << eventsDone() << " events, " << restarts_
                          << " restarts; loop levels " << levels_.size()
                          << "; shown:" << shownWindows()
                          << "; last events:" << lastEvents().toStdString() << ")";
        }
        return condition;
    }

    // Includes the event being run, because tick() counts down before sending it: with 2000 in
    // total and 1990 remaining, the answer is 10.
    int eventsDone() const { return total_ - remaining_; }

    static std::string shownWindows() {
        std::string shown;
        for (QWidget* window : visibleWindows()) {
            shown += ' ';
            shown += window->metaObject()->className();
        }
        return shown;
    }

    // Keeps the last 30 events, oldest first; the 31st pushes out the first.
    void log(const QString& event) {
        history_.push_back(event);
        if (history_.size() > 30) {
            history_.erase(history_.begin());
        }
    }

    QString lastEvents() const {
        QString all;
        for (const QString& event : history_) {
            all += QStringLiteral("\n  ") + event;
        }
        return all;
    }

    void checkInvariants() {
        if (failed_) {
            return;
        }
        checkWindows();
        checkBoard();
        checkTurnLine();
        checkPreviews();
    }

    void checkWindows() {
        const bool setupShown = ui::FMain->isVisible();
        const bool gameShown = ui::FGame->isVisible();
        const bool resultShown = ui::FWin->isVisible();
        // Counts the change from hidden to shown, because the checks run several times while one
        // result is up. Hidden, shown, shown, hidden, shown counts as two results.
        results_ += resultShown && !resultWasShown_;
        resultWasShown_ = resultShown;
        for (QWidget* window : visibleWindows()) {
            if (window != ui::FMain && window != ui::FGame && window != ui::FWin &&
                !isPopupOrTip(window)) {
                expect(qobject_cast<QMessageBox*>(window) != nullptr && setupShown,
                       "a window other than a message box over the setup window is shown");
            }
        }
        if (!setupShown && !gameShown && !resultShown) {
            // Only between a quit request and its being taken by the event loop.
            expect(++windowlessTicks_ < 20, "no window is shown and the program goes on");
            return;
        }
        windowlessTicks_ = 0;
        // The result window counts only together with the game window beneath it; a result shown
        // alone or over the setup window breaks the rule.
        const bool one = (setupShown && !gameShown && !resultShown) ||
                         (!setupShown && gameShown && !resultShown) ||
                         (!setupShown && gameShown && resultShown);
        expect(one, "not exactly one of setup, game, or game with result is shown");
        if (resultShown) {
            expect(QApplication::activeModalWidget() == ui::FWin, "the result window is not modal");
        }
    }

    // Runs whichever window is shown, so the board and the cell pictures have to agree even while
    // the game window is hidden. QImage compares size and format as well as pixels, so the white
    // image must have both in common with a cell's picture.
    void checkBoard() {
        QImage white(75, 75, QImage::Format_RGB32);
        white.fill(Qt::white);
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                const std::int32_t value = gameBoard()[row][col];
                if (!expect(value == rules::Empty || value == rules::Player1 ||
                                value == rules::Player2,
                            "the board holds a value other than -1, 0 and +1")) {
                    return;
                }
                const rules::Square square{row, col};
                const QImage& shown = ui::FGame->cell(square)->picture();
                if (value == rules::Empty) {
                    // A null picture also passes: a cell that has not been given one yet shows
                    // nothing.
                    expect(shown.isNull() || shown == white, "an empty cell is not white");
                    continue;
                }
                QImage expected =
                    (value == rules::Player1 ? ui::FGame->Image1 : ui::FGame->Image2)->picture();
                // Each complete line through this cell adds its strike, in the order of
                // rules::Lines. If one side holds the whole top row and the whole left column, the
                // cell at 0,0 carries both strikes and the cell at 0,1 only the row's.
                for (const rules::Line& line : rules::Lines) {
                    if (rules::isComplete(gameBoard(), line) &&
                        std::find(line.cells.begin(), line.cells.end(), square) !=
                            line.cells.end()) {
                        expected = drawnOver(expected, line.strike);
                    }
                }
                expect(shown == expected, "a taken cell does not show its side's piece");
            }
        }
    }

    void checkTurnLine() {
        if (!gameStarted_) {
            return;
        }
        const QString line = ui::FGame->Label3->text();
        // Once the game is over the line may say something else, so it is judged only while moves
        // remain. Either name is accepted; whose turn it is stays unchecked.
        const bool over = rules::hasCompleteLine(gameBoard()) || rules::isFull(gameBoard());
        expect(over || line == ui::turnText(ui::FGame->Label1->text()) ||
                   line == ui::turnText(ui::FGame->Label2->text()),
               "the turn line names neither player in a game that is not over");
    }

    void checkPreviews() {
        const int style = ui::FMain->ComboStyle->currentIndex();
        // Without a selection the index is -1, and the piece numbers below would come out as -2
        // and -1.
        if (!expect(style >= 0 && style < 12, "no picture style is selected")) {
            return;
        }
        // Each style owns two neighbouring pieces: style 0 has 0 and 1, style 11 has 22 and 23.
        // The players may hold them either way round, so each preview may match either piece, but
        // the two must differ.
        const QImage first = pieceOnWhite(2 * style);
        const QImage second = pieceOnWhite(2 * style + 1);
        const QImage& preview1 = ui::FMain->Image1->picture();
        const QImage& preview2 = ui::FMain->Image2->picture();
        expect(preview1 == first || preview1 == second,
               "Player 1's preview is not one piece of the style on white");
        expect(preview2 == first || preview2 == second,
               "Player 2's preview is not one piece of the style on white");
        expect(preview1 != preview2, "both previews show the same piece");
    }

    std::mt19937 random_;
    const int total_;
    int remaining_;
    std::uint32_t clock_ = 0;
    int pendingTicks_ = 0;
    std::vector<QString> history_;
    QObject context_; // no tick outlives the storm
    // The loop levels with a tick in progress, outermost first. Null is a real entry here and
    // stands for the application's own loop.
    std::vector<QWidget*> levels_;
    bool finished_ = false;
    bool failed_ = false;
    bool gameStarted_ = false;
    int windowlessTicks_ = 0;
    int restarts_ = 0;
    int games_ = 0;
    int results_ = 0;
    int messageBoxes_ = 0;
    bool resultWasShown_ = false;

public:
    std::string summary() const {
        return std::to_string(total_ - remaining_) + " events, " + std::to_string(games_) +
               " games, " + std::to_string(results_) + " results, " + std::to_string(restarts_) +
               " restarts, " + std::to_string(messageBoxes_) + " message box answers";
    }
};

using StormTest = FormsTest;

TEST_F(StormTest, RandomInputThroughTheWindowSystemKeepsTheGameWhole) {
    const int events = eventsPerSeed();
    for (const std::uint32_t seed : stormSeeds()) {
        // Printed first, so that even a crash or a sanitizer report names its seed.
        std::fprintf(stderr,
                     "storm: seed %u, %d events; replay: KELVANE_STORM_SEED=%u "
                     "build-sanitize/tests/kelvane_storm_tests\n",
                     seed, events, seed);
        SCOPED_TRACE(::testing::Message()
                     << "storm seed " << seed << "; replay with KELVANE_STORM_SEED=" << seed
                     << " build-sanitize/tests/kelvane_storm_tests");
        Storm storm(seed, events);
        const bool whole = storm.run();
        std::fprintf(stderr, "storm: seed %u: %s\n", seed, storm.summary().c_str());
        // A storm that failed leaves the game in a state nobody vouches for, so the remaining
        // seeds are not run.
        if (!whole) {
            break;
        }
        // A fresh program for the next seed.
        app::destroyForms();
        app::createForms();
        ui::FMain->Show();
    }
}

} // namespace
} // namespace kelvane::testing

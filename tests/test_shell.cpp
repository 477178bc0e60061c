// Start-up, the windows' lifetime, and the result window's two ways on.

#include "support/Forms.h"

#include "platform/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QProcess>
#include <QWindow>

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
struct FinishedGame {
    bool resumed = false;
    void run(std::function<void()> answer) {
        auto ran = whenResultShows(std::move(answer));
        ui::FWin->ShowModal();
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
        click(ui::FWin->Button1);
    });
    EXPECT_FALSE(result().isVisible());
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

} // namespace
} // namespace kelvane::testing

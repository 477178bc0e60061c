// The game on a real Wayland compositor: headless sway, the game on Qt's Wayland plugin, keys
// from wtype, clicks from the rig's virtual pointer, windows and focus from sway's tree,
// pixels from grim. sway refuses to run as root: as root the rig runs everything as the
// unprivileged user that scripts/test.sh creates.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr auto RigUser = "kelvane-rig";
constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;
const QString AppId = QStringLiteral(KELVANE_APP_ID);

// The game window's client size and its grid, in client coordinates, as designed.
constexpr QSize GameSize{377, 281};
const QRect Grid{136, 16, 229, 229};
// Where the setup window's controls are, in client coordinates.
constexpr QPoint TwoPlayerRadio{24, 136};
constexpr QPoint StartGameButton{369, 284};

struct Window {
    QString name;
    QString appId;
    QRect client; // on the screen
    bool focused = false;
};

class WaylandRig : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"sway", "swaymsg", "wtype", "grim", "setpriv"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
                GTEST_SKIP() << tool << " is not installed: scripts/test.sh installs the rig";
            }
        }
        if (geteuid() == 0) {
            const passwd* user = getpwnam(RigUser);
            if (user == nullptr) {
                GTEST_SKIP() << "no user " << RigUser
                             << " to run sway as (it refuses root): scripts/test.sh makes it";
            }
            uid_ = user->pw_uid;
            gid_ = user->pw_gid;
        } else {
            uid_ = geteuid();
            gid_ = getegid();
        }
        ASSERT_TRUE(home_.isValid());
        // The rig user gets a runtime directory of its own and its own copies of the programs:
        // the build tree may sit where that user cannot read.
        ASSERT_EQ(chown(home_.path().toLocal8Bit().constData(), uid_, gid_), 0);
        ASSERT_EQ(chmod(home_.path().toLocal8Bit().constData(), 0700), 0);
        game_ = copyForRig(QStringLiteral(KELVANE_BINARY), QStringLiteral("kelvane"));
        pointerTool_ = copyForRig(QStringLiteral(KELVANE_POINTER), QStringLiteral("pointer"));
        QFile config(home_.filePath(QStringLiteral("sway.conf")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral("output HEADLESS-1 resolution %1x%2 position 0 0 bg #336699 "
                                    "solid_color\nxwayland disable\n")
                         .arg(ScreenWidth)
                         .arg(ScreenHeight)
                         .toUtf8());
        config.close();

        startAsRig(sway_, {QStringLiteral("sway"), QStringLiteral("-c"), config.fileName()},
                   {QStringLiteral("WLR_BACKENDS=headless"),
                    QStringLiteral("WLR_LIBINPUT_NO_DEVICES=1"),
                    QStringLiteral("WLR_RENDERER=pixman")});
        ASSERT_TRUE(waitUntil(10s, [this] { return findSockets(); }))
            << "sway did not start: " << sway_.readAllStandardError().toStdString();

        // One pointer for the whole session, so the game binds it once, at start.
        startAsRig(pointer_,
                   {pointerTool_, QString::number(ScreenWidth), QString::number(ScreenHeight)}, {});
        ASSERT_TRUE(pointer_.waitForStarted(5000));
        QThread::msleep(200);

        startAsRig(kelvane_, {game_}, {QStringLiteral("QT_QPA_PLATFORM=wayland")});
        ASSERT_TRUE(kelvane_.waitForStarted(5000));
        ASSERT_TRUE(waitUntil(10s, [this] { return windows().size() == 1; }))
            << "the setup window did not appear";
    }

    void TearDown() override {
        for (QProcess* process : {&kelvane_, &pointer_, &sway_}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(5000)) {
                    process->kill();
                    process->waitForFinished(5000);
                }
            }
        }
        if (HasFailure()) {
            std::cerr << "kelvane said: " << kelvane_.readAllStandardError().toStdString();
        }
    }

    // A program copied into the rig user's directory.
    QString copyForRig(const QString& from, const QString& name) {
        const QString to = home_.filePath(name);
        EXPECT_TRUE(QFile::copy(from, to)) << from.toStdString();
        EXPECT_EQ(chown(to.toLocal8Bit().constData(), uid_, gid_), 0);
        EXPECT_EQ(chmod(to.toLocal8Bit().constData(), 0755), 0);
        return to;
    }

    QStringList rigEnvironment(const QStringList& extra) const {
        QStringList env = {
            QStringLiteral("HOME=") + home_.path(), QStringLiteral("PATH=/usr/bin:/bin"),
            QStringLiteral("XDG_RUNTIME_DIR=") + home_.path(), QStringLiteral("LANG=C.UTF-8")};
        if (!wayland_.isEmpty()) {
            env << QStringLiteral("WAYLAND_DISPLAY=") + wayland_
                << QStringLiteral("SWAYSOCK=") + swaySocket_;
        }
        // The sanitizer build reports its errors as a failing exit; leaks are the in-process
        // suite's business.
        if (qEnvironmentVariableIsSet("ASAN_OPTIONS")) {
            env << QStringLiteral("ASAN_OPTIONS=") + qEnvironmentVariable("ASAN_OPTIONS") +
                       QStringLiteral(":detect_leaks=0");
        }
        if (qEnvironmentVariableIsSet("UBSAN_OPTIONS")) {
            env << QStringLiteral("UBSAN_OPTIONS=") + qEnvironmentVariable("UBSAN_OPTIONS");
        }
        return env + extra;
    }

    QStringList asRig(const QStringList& command, const QStringList& extra) const {
        QStringList args;
        if (geteuid() == 0) {
            args << QStringLiteral("setpriv") << QStringLiteral("--reuid=%1").arg(uid_)
                 << QStringLiteral("--regid=%1").arg(gid_) << QStringLiteral("--clear-groups");
        }
        args << QStringLiteral("env") << QStringLiteral("-i") << rigEnvironment(extra) << command;
        return args;
    }

    void startAsRig(QProcess& process, const QStringList& command, const QStringList& extra) {
        const QStringList args = asRig(command, extra);
        process.setWorkingDirectory(home_.path());
        process.start(args.first(), args.mid(1));
    }

    // Runs a tool as the rig user to its end; returns its output.
    QByteArray run(const QStringList& command) {
        QProcess process;
        startAsRig(process, command, {});
        EXPECT_TRUE(process.waitForFinished(15000)) << command.join(' ').toStdString();
        EXPECT_EQ(process.exitCode(), 0) << command.join(' ').toStdString() << ": "
                                         << process.readAllStandardError().toStdString();
        return process.readAllStandardOutput();
    }

    bool findSockets() {
        const QDir dir(home_.path());
        const QStringList wayland = dir.entryList({QStringLiteral("wayland-*")}, QDir::System);
        const QStringList ipc = dir.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
        if (wayland.isEmpty() || ipc.isEmpty()) {
            return false;
        }
        wayland_ = wayland.first();
        swaySocket_ = dir.filePath(ipc.first());
        return true;
    }

    static bool waitUntil(std::chrono::milliseconds limit, const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (done()) {
                return true;
            }
            QThread::msleep(50);
        }
        return done();
    }

    // The program's windows that the compositor shows, as sway's tree has them.
    std::vector<Window> windows() {
        std::vector<Window> found;
        const QJsonDocument tree =
            QJsonDocument::fromJson(run({QStringLiteral("swaymsg"), QStringLiteral("-r"),
                                         QStringLiteral("-t"), QStringLiteral("get_tree")}));
        std::function<void(const QJsonObject&)> walk = [&](const QJsonObject& node) {
            if (node.contains(QStringLiteral("app_id")) &&
                node[QStringLiteral("visible")].toBool()) {
                const QJsonObject rect = node[QStringLiteral("rect")].toObject();
                const QJsonObject inner = node[QStringLiteral("window_rect")].toObject();
                Window window;
                window.name = node[QStringLiteral("name")].toString();
                window.appId = node[QStringLiteral("app_id")].toString();
                window.client =
                    QRect(rect[QStringLiteral("x")].toInt() + inner[QStringLiteral("x")].toInt(),
                          rect[QStringLiteral("y")].toInt() + inner[QStringLiteral("y")].toInt(),
                          inner[QStringLiteral("width")].toInt(),
                          inner[QStringLiteral("height")].toInt());
                window.focused = node[QStringLiteral("focused")].toBool();
                found.push_back(window);
            }
            for (const char* children : {"nodes", "floating_nodes"}) {
                for (const QJsonValue& child : node[QLatin1String(children)].toArray()) {
                    walk(child.toObject());
                }
            }
        };
        walk(tree.object());
        return found;
    }

    // The one window shown, once it is the only one, focused, named `name` and settled: the
    // compositor may place a new window more than once before it stays.
    std::optional<Window> waitForOnly(const QString& name) {
        std::optional<Window> only;
        std::optional<Window> before;
        waitUntil(5s, [&] {
            const auto shown = windows();
            before = only;
            only.reset();
            if (shown.size() == 1 && shown.front().name == name && shown.front().focused) {
                only = shown.front();
            }
            return only && before && only->client == before->client;
        });
        return only && before && only->client == before->client ? only : std::nullopt;
    }

    void keys(const QStringList& wtypeArguments) {
        // wtype makes a new virtual keyboard each time: the game needs a moment to bind it.
        run(QStringList{QStringLiteral("wtype"), QStringLiteral("-s"), QStringLiteral("300")} +
            wtypeArguments);
    }

    void click(const Window& window, QPoint at) {
        const QPoint p = window.client.topLeft() + at;
        pointer_.write(QStringLiteral("click %1 %2\n").arg(p.x()).arg(p.y()).toUtf8());
        ASSERT_TRUE(pointer_.waitForReadyRead(5000));
        ASSERT_EQ(pointer_.readLine().trimmed(), "ok");
    }

    // The game has ended by itself, as "Quit" ends it.
    void expectEnded() {
        if (kelvane_.waitForFinished(5000)) {
            EXPECT_EQ(kelvane_.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(kelvane_.exitCode(), 0);
            EXPECT_TRUE(windows().empty());
            return;
        }
        ADD_FAILURE() << "still running after Quit, with " << windows().size() << " windows shown";
    }

    QImage screenshot(const QString& name) {
        const QString file = home_.filePath(name + QStringLiteral(".png"));
        run({QStringLiteral("grim"), file});
        QImage image(file);
        // Kept next to the test for a look.
        QFile::remove(name + QStringLiteral(".png"));
        QFile::copy(file, name + QStringLiteral(".png"));
        return image;
    }

    // Starts a two-player game from the setup window with the mouse.
    Window startTwoPlayerGame() {
        const std::optional<Window> setup = waitForOnly(QStringLiteral("Kelvane"));
        EXPECT_TRUE(setup.has_value());
        if (!setup) {
            return {};
        }
        click(*setup, TwoPlayerRadio);
        click(*setup, StartGameButton);
        std::optional<Window> game;
        waitUntil(5s, [&] {
            game = waitForOnly(QStringLiteral("Kelvane"));
            return game && game->client.size() == GameSize;
        });
        EXPECT_TRUE(game && game->client.size() == GameSize) << "no game window";
        return game.value_or(Window{});
    }

    // Plays the middle row for whoever moves first, from the keypad's layout.
    std::optional<Window> winWithTheMiddleRow() {
        keys({QStringLiteral("4"), QStringLiteral("-s"), QStringLiteral("100"), QStringLiteral("7"),
              QStringLiteral("-s"), QStringLiteral("100"), QStringLiteral("5"),
              QStringLiteral("-s"), QStringLiteral("100"), QStringLiteral("8"),
              QStringLiteral("-s"), QStringLiteral("100"), QStringLiteral("6")});
        return waitForOnly(QStringLiteral("Congratulations"));
    }

    QTemporaryDir home_{QDir::tempPath() + QStringLiteral("/kelvane-rig-XXXXXX")};
    uid_t uid_ = 0;
    gid_t gid_ = 0;
    QString game_;
    QString pointerTool_;
    QString wayland_;
    QString swaySocket_;
    QProcess sway_;
    QProcess pointer_;
    QProcess kelvane_;
};

TEST_F(WaylandRig, StartsWithTheSetupWindowAloneFocusedUnderTheApplicationId) {
    const std::optional<Window> setup = waitForOnly(QStringLiteral("Kelvane"));
    ASSERT_TRUE(setup.has_value());
    EXPECT_EQ(setup->appId, AppId);
}

TEST_F(WaylandRig, ResultLeavesTheGridInViewRefusesTheCompositorsCloseAndPlaysAgainByKey) {
    const Window game = startTwoPlayerGame();
    ASSERT_FALSE(HasFailure());
    const std::optional<Window> result = winWithTheMiddleRow();
    ASSERT_TRUE(result.has_value()) << "no result after a won game";

    // The result shows below the grid, inside the grown game window: nothing covers the grid.
    EXPECT_EQ(result->client.topLeft(), game.client.topLeft());
    EXPECT_EQ(result->client.width(), GameSize.width());
    EXPECT_GT(result->client.height(), GameSize.height());
    const QImage shot = screenshot(QStringLiteral("wayland-result"));
    ASSERT_FALSE(shot.isNull());
    // The strike through the middle row is there to see, across all three cells.
    const QRect grid = Grid.translated(game.client.topLeft());
    const int middle = grid.top() + grid.height() / 2;
    for (int column = 0; column < 3; ++column) {
        const int x = grid.left() + column * 77 + 37;
        bool struck = false;
        for (int y = middle - 10; y <= middle + 10; ++y) {
            struck = struck || shot.pixel(x, y) == qRgb(255, 0, 0);
        }
        EXPECT_TRUE(struck) << "no strike in column " << column;
    }

    // The finished grid takes no click while the result is up.
    const QRect cellC1 =
        QRect(Grid.left(), Grid.top() + 154, 75, 75).translated(game.client.topLeft());
    // Away from where the pointer is drawn, at the cell's centre.
    const QPoint blank = cellC1.topLeft() + QPoint(15, 15);
    ASSERT_EQ(shot.pixel(blank), qRgb(255, 255, 255));
    click(*result, cellC1.center() - game.client.topLeft());
    QThread::msleep(300);
    EXPECT_EQ(screenshot(QStringLiteral("wayland-result-clicked")).pixel(blank),
              qRgb(255, 255, 255));
    ASSERT_TRUE(waitForOnly(QStringLiteral("Congratulations")).has_value());

    // The compositor's close (what a title bar's close or a keyboard shortcut sends) is refused.
    run({QStringLiteral("swaymsg"), QStringLiteral("kill")});
    QThread::msleep(500);
    ASSERT_TRUE(waitForOnly(QStringLiteral("Congratulations")).has_value());

    // Return is "Play Again": back to the setup window, which takes the keys: Space presses
    // "Start Game", the control the mouse used last.
    keys({QStringLiteral("-k"), QStringLiteral("Return")});
    ASSERT_TRUE(waitForOnly(QStringLiteral("Kelvane")).has_value());
    EXPECT_EQ(windows().front().client.size(), QSize(425, 321)) << "not the setup window";
    keys({QStringLiteral("-k"), QStringLiteral("space")});
    EXPECT_TRUE(waitUntil(5s, [this] {
        const auto shown = windows();
        return shown.size() == 1 && shown.front().focused &&
               shown.front().client.size() == GameSize;
    })) << "the setup window did not take the key";
}

TEST_F(WaylandRig, QuitByMouseEndsTheProgram) {
    const Window game = startTwoPlayerGame();
    ASSERT_FALSE(HasFailure());
    const std::optional<Window> result = winWithTheMiddleRow();
    ASSERT_TRUE(result.has_value());
    // "Quit" sits under the grid, at its designed place in the result.
    click(*result, QPoint(12 + 200 + 37, GameSize.height() + 48 + 12));
    expectEnded();
}

TEST_F(WaylandRig, TabReachesQuitAndReturnPressesIt) {
    startTwoPlayerGame();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(winWithTheMiddleRow().has_value());
    keys({QStringLiteral("-k"), QStringLiteral("Tab"), QStringLiteral("-k"),
          QStringLiteral("Return")});
    expectEnded();
}

TEST_F(WaylandRig, TheCompositorsCloseOfTheGameWindowReturnsToSetup) {
    startTwoPlayerGame();
    ASSERT_FALSE(HasFailure());
    run({QStringLiteral("swaymsg"), QStringLiteral("kill")});
    const std::optional<Window> setup = waitForOnly(QStringLiteral("Kelvane"));
    ASSERT_TRUE(setup.has_value()) << "no setup window, focused, after closing the game";
    EXPECT_EQ(setup->client.size(), QSize(425, 321));
    EXPECT_EQ(kelvane_.state(), QProcess::Running);
}

} // namespace

int main(int argc, char** argv) {
    // Qt Core only: the rig's programs do the window work.
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The software centre's screenshot: a two-player game in progress, played with clicks through
// the windows exactly as start-up builds them, then the game window as the display shows it.
// Usage: kelvane_screenshot OUT.png (scripts/screenshot.sh runs it on an X server of its own).

#include "app/Startup.h"
#include "platform/ImageControl.h"
#include "rules/Random.h"
#include "ui/Game.h"
#include "ui/Main.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cstdio>

namespace {

using namespace kelvane;

// A click through the window system's entry point, as a player's reaches the control.
void click(QWidget* widget) {
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(window, widget->rect().center()));
}

bool clickCell(const char* name) {
    auto* cell = ui::FGame->findChild<platform::ImageControl*>(QLatin1String(name));
    if (cell == nullptr) {
        std::fprintf(stderr, "kelvane_screenshot: no cell %s in the game window\n", name);
        return false;
    }
    click(cell);
    return true;
}

// A clock whose coin toss lets Player 1 start, so that every run gives the same picture.
std::uint32_t player1Starts() {
    for (std::uint32_t t = 0;; ++t) {
        rules::Random random;
        random.seed(t);
        if (random.below(2) == 0) {
            return t;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: kelvane_screenshot OUT.png\n", stderr);
        return 2;
    }
    int toolkitArgc = 1;
    char* args[] = {argv[0], nullptr};
    QApplication application(toolkitArgc, args);
    app::setIdentity();
    app::createForms();
    ui::TFMain& setup = *ui::FMain;
    setup.Show();
    if (!QTest::qWaitForWindowExposed(&setup)) {
        std::fputs("kelvane_screenshot: the setup window never showed\n", stderr);
        return 1;
    }

    click(setup.Radio2Player);
    setup.Ep1Name->setText(QStringLiteral("Maya"));
    setup.Ep2Name->setText(QStringLiteral("Theo"));
    setup.ComboStyle->setFocus();
    QTest::keyClick(setup.ComboStyle, Qt::Key_End); // the last style, Cats & Dogs
    rules::programClock() = [t = player1Starts()] { return t; };
    click(setup.BStart);

    ui::TFGame& game = *ui::FGame;
    if (!QTest::qWaitForWindowExposed(&game)) {
        std::fputs("kelvane_screenshot: the game window never showed\n", stderr);
        return 1;
    }
    // Four moves in, no line yet: Maya's turn.
    for (const char* cell : {"B2", "A1", "C3", "A3"}) {
        if (!clickCell(cell)) {
            return 1;
        }
    }
    QTest::qWait(200);
    const QPixmap shot = game.screen()->grabWindow(game.winId());
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "kelvane_screenshot: cannot write %s\n", argv[1]);
        return 1;
    }
    app::destroyForms();
    return 0;
}

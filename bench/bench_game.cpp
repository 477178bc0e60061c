// Whole one-player games through the real click handlers, the picture catalogue, and building
// the three windows, on the offscreen platform.

#include "app/Startup.h"
#include "art/ImageList.h"
#include "rules/Random.h"
#include "ui/Game.h"
#include "ui/Main.h"
#include "ui/Win.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

using namespace kelvane;

void clickCell(platform::ImageControl* cell) {
    QWidget* window = cell->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      cell->mapTo(window, cell->rect().center()));
}

// Plays one game against the computer, Player 1 always taking the first free cell; answers
// the result window with "Play Again". Returns the number of clicks.
int playOneGame() {
    ui::FMain->BStart->click();
    bool over = false;
    int clicks = 0;
    while (!over) {
        for (int i = 0; i < 9; ++i) {
            if (ui::FGame->currentGame().board()[i / 3][i % 3] == 0) {
                QTimer::singleShot(0, ui::FWin, [&over] {
                    if (ui::FWin->isVisible()) {
                        over = true;
                        ui::FWin->Button1->click();
                    }
                });
                clickCell(ui::FGame->cell({i / 3, i % 3}));
                QCoreApplication::processEvents();
                ++clicks;
                break;
            }
        }
    }
    return clicks;
}

void BM_OnePlayerClick(benchmark::State& state) {
    app::createForms();
    ui::FMain->Show();
    std::uint32_t clock = 1;
    rules::programClock() = [&clock] { return clock; };
    std::int64_t clicks = 0;
    for (auto _ : state) {
        ++clock; // a different game each time
        clicks += playOneGame();
    }
    state.counters["clicks/s"] = benchmark::Counter(double(clicks), benchmark::Counter::kIsRate);
    state.counters["s/click"] = benchmark::Counter(double(clicks), benchmark::Counter::kIsRate |
                                                                       benchmark::Counter::kInvert);
    rules::programClock() = rules::systemTimeOfDayMs;
    app::destroyForms();
}
BENCHMARK(BM_OnePlayerClick)->Unit(benchmark::kMillisecond);

// One click in mid-game: the player's piece, the computer's reply, the end tests and the
// repaint of the changed cells; starting the game is not timed.
void BM_ClickWithReply(benchmark::State& state) {
    app::createForms();
    ui::FMain->Show();
    std::uint32_t clock = 1;
    rules::programClock() = [&clock] { return clock; };
    ui::FMain->BStart->click();
    for (auto _ : state) {
        state.PauseTiming();
        do { // a new game in which the player opens on B2
            ++clock;
            ui::FGame->Hide();
            ui::FGame->Show();
        } while (ui::FGame->currentGame().firstPlayer() != 0);
        state.ResumeTiming();
        clickCell(ui::FGame->B2);
        QCoreApplication::processEvents(); // paints the cells the click changed
        if (ui::FGame->currentGame().board() == rules::Board{}) {
            state.SkipWithError("the click placed no piece");
        }
    }
    rules::programClock() = rules::systemTimeOfDayMs;
    app::destroyForms();
}
BENCHMARK(BM_ClickWithReply)->Unit(benchmark::kMicrosecond);

void BM_BuildCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        art::ImageList catalogue;
        benchmark::DoNotOptimize(catalogue.picture(0).constBits());
    }
}
BENCHMARK(BM_BuildCatalogue)->Unit(benchmark::kMillisecond);

void BM_CreateAndShowWindows(benchmark::State& state) {
    for (auto _ : state) {
        app::createForms();
        ui::FMain->Show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        app::destroyForms();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateAndShowWindows)->Unit(benchmark::kMillisecond);

} // namespace

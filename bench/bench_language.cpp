// What the player's language costs at start-up: choosing and loading the catalogue, and
// building the windows with it installed, against the designed English.

#include "app/Startup.h"
#include "ui/Main.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace kelvane;

const QStringList English = {QStringLiteral("en-US"), QStringLiteral("en")};
const QStringList German = {QStringLiteral("de-DE"), QStringLiteral("de")};

// Arg 0: an English desktop, which loads nothing; arg 1: a German one.
const QStringList& languages(const benchmark::State& state) {
    return state.range(0) == 0 ? English : German;
}

void BM_LoadCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(app::loadCatalogue(languages(state)));
    }
}
BENCHMARK(BM_LoadCatalogue)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CreateAndShowWindowsInLanguage(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<QTranslator> catalogue = app::loadCatalogue(languages(state));
        if (catalogue) {
            QCoreApplication::installTranslator(catalogue.get());
        }
        app::createForms();
        ui::FMain->Show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        app::destroyForms();
        catalogue.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CreateAndShowWindowsInLanguage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

// A thousand whole games in one process through the real handlers, "Play Again" in between:
// a picture or window kept from each game would show here as growing resident memory.

#include "support/Forms.h"

#include <QFile>
#include <malloc.h>

namespace kelvane::testing {
namespace {

constexpr int Games = 1000;
constexpr int WarmUpGames = 10;
constexpr long AllowedGrowthKb = 1024;

// Resident memory now. Freed memory that malloc keeps for reuse is handed back first, so that
// the figure follows what the program holds rather than what the allocator has cached.
long residentKb() {
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

class SoakTest : public FormsTest {
protected:
    // One whole game from the setup window back to it; game g varies mode, style, toss and
    // the cells played. Answers whether it ended with the result window.
    bool playGame(int g) {
        auto& m = setup();
        click(g % 4 < 2 ? m.Radio1Player : m.Radio2Player);
        const int style = g % 12;
        m.ComboStyle->setCurrentIndex(style);
        emit m.ComboStyle->activated(style);
        setClock(static_cast<std::uint32_t>(g * 7919));
        click(m.BStart);
        if (!game().isVisible()) {
            return false;
        }
        bool ended = false;
        for (int move = 0; move < 9 && !ended; ++move) {
            // Cells in a different order each game, skipping those already taken.
            const int first = (g * 5 + move * 7) % 9;
            for (int k = 0; k < 9; ++k) {
                const int i = (first + k) % 9;
                if (gameBoard()[i / 3][i % 3] == rules::Empty) {
                    auto answered = whenResultShows([] { click(ui::FWin->Button1); });
                    click(game().cell({i / 3, i % 3}));
                    ended = *answered;
                    break;
                }
            }
        }
        return ended && setup().isVisible() && !game().isVisible() && !result().isVisible();
    }
};

TEST_F(SoakTest, AThousandGamesKeepResidentMemoryFlat) {
    // A player looking through every style first: each picture is decoded once, on first use.
    for (int style = 0; style < 12; ++style) {
        setup().ComboStyle->setCurrentIndex(style);
        emit setup().ComboStyle->activated(style);
    }
    int g = 0;
    for (; g < WarmUpGames; ++g) {
        ASSERT_TRUE(playGame(g)) << "game " << g;
    }
    const long afterWarmUp = residentKb();
    ASSERT_GT(afterWarmUp, 0);
    for (; g < Games; ++g) {
        ASSERT_TRUE(playGame(g)) << "game " << g;
    }
    const long afterAll = residentKb();
    std::fprintf(stderr, "soak: resident %ld kB after %d games, %ld kB after %d\n", afterWarmUp,
                 WarmUpGames, afterAll, Games);
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer holds freed memory in quarantine: resident memory says nothing
    // here, and its leak check at exit covers what this build can see.
    GTEST_SKIP() << "resident memory is not meaningful under the address sanitizer";
#else
    EXPECT_LE(afterAll - afterWarmUp, AllowedGrowthKb);
#endif
}

} // namespace
} // namespace kelvane::testing

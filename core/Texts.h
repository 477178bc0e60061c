#pragma once

#include "core/Catalogue.h"
#include "rules/Board.h"
#include "rules/Game.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane::core {

// What the windows say, on the screen and to screen readers, in the player's language.

// Player 2's name in a one-player game; it is what makes a game a one-player game.
std::string computerName(const Catalogue& catalogue);

// Whether a name reads right to left: its first strong letter is Hebrew, Arabic or of another
// right-to-left script (Unicode's rule P2).
bool readsRightToLeft(std::string_view name);
// A name written in the other direction than the windows' isolated (U+2068 ... U+2069), so
// that it shows as typed inside a line of the windows' language.
std::string asTyped(const Catalogue& catalogue, std::string_view name);

// The turn line naming the side to move; the result line of a side's win.
std::string turnText(const Catalogue& catalogue, std::string_view name);
std::string winnerText(const Catalogue& catalogue, std::string_view name);

// The result window after a finished game: its line, and its caption (the designed
// "Congratulations", or "Game Draw" after a draw). `player1` and `player2` are the sides' names.
struct ResultTexts {
    std::string line;
    std::string caption;
};
ResultTexts resultTexts(const Catalogue& catalogue, const rules::Game& game, std::string_view player1,
                        std::string_view player2);
// The result window's designed caption.
std::string resultCaption(const Catalogue& catalogue);

// A cell for screen readers: "B2, Crosses", "A1, empty". `piece` names what stands on it,
// ignored when `value` is empty.
std::string cellName(const Catalogue& catalogue, rules::Square square, std::int32_t value,
                     std::string_view piece);

// A preview picture for screen readers: "Ann: Naughts".
std::string previewName(const Catalogue& catalogue, std::string_view player, std::string_view piece);

// The squares whose value differs between `before` and `after`, `played` first, then the
// others in reading order: the moves a screen reader is told of.
std::vector<rules::Square> changedSquares(const rules::Board& before, const rules::Board& after,
                                          rules::Square played);

// Sentences read out one after another ("B2, Crosses. Ann's turn"); empty for none.
std::string sentences(const Catalogue& catalogue, const std::vector<std::string>& said);

} // namespace kelvane::core

namespace kelvane::core {

// The page's line after Quit (a browser tab cannot close itself) and its button that starts
// the game again.
std::string quitLine(const Catalogue& catalogue);
std::string startAgainText(const Catalogue& catalogue);

} // namespace kelvane::core

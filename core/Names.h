#pragma once

#include "core/Catalogue.h"
#include "rules/Game.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelvane::core {

// The players' names at "Start Game" and what the game makes of them.

// The mode a game starts in: Player 2 named exactly as the computer is a one-player game.
rules::Mode modeFor(const Catalogue& catalogue, std::string_view player2);

// The names a start goes on with: an empty name takes its default ("Player 1", "Player 2"),
// and in a two-player game Player 2 under the computer's name takes "Player 2". In a
// one-player game Player 2 is the computer. Each field shows what it holds here afterwards.
struct StartNames {
    std::string player1;
    std::string player2;
};
StartNames namesAtStart(const Catalogue& catalogue, bool onePlayer, std::string_view player1,
                        std::string_view player2);

// Names the game could not tell apart: which field must change and the message that says why.
enum class NameField { Player1, Player2 };
struct NameRefusal {
    NameField field;
    std::string message;
};
std::optional<NameRefusal> refusedNames(const Catalogue& catalogue, std::string_view player1,
                                        std::string_view player2);

} // namespace kelvane::core

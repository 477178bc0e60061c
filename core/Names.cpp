#include "core/Names.h"

#include "core/Text.h"
#include "core/Texts.h"

namespace kelvane::core {

rules::Mode modeFor(const Catalogue& catalogue, std::string_view player2) {
    return player2 == computerName(catalogue) ? rules::Mode::OnePlayer : rules::Mode::TwoPlayers;
}

StartNames namesAtStart(const Catalogue& catalogue, bool onePlayer, std::string_view player1,
                        std::string_view player2) {
    const std::string computer = computerName(catalogue);
    StartNames names{std::string(player1), onePlayer ? computer : std::string(player2)};
    // The layout's texts share the setup window's context, so each default has one entry.
    if (names.player1.empty()) {
        names.player1 = text(catalogue, "TFMain", QT_TRANSLATE_NOOP("TFMain", "Player 1"));
    }
    if (!onePlayer && (names.player2.empty() || names.player2 == computer)) {
        names.player2 = text(catalogue, "TFMain", QT_TRANSLATE_NOOP("TFMain", "Player 2"));
    }
    return names;
}

std::optional<NameRefusal> refusedNames(const Catalogue& catalogue, std::string_view player1,
                                        std::string_view player2) {
    // The turn line and the result name each side by its name alone, and the computer's name
    // as Player 2's is what makes a game a one-player game: two sides under one name, or Player 1
    // under the computer's, would leave the players unable to tell whose turn or win it is.
    const std::string computer = computerName(catalogue);
    if (player1 == computer) {
        //: Message box when Player 1 takes the computer's name; %1 is the computer's name (the
        //: translation of "Computer").
        return NameRefusal{
            NameField::Player1,
            fill(text(catalogue, "TFMain",
                      QT_TRANSLATE_NOOP("TFMain", "\"%1\" is the computer's name. Please choose "
                                                  "another name for Player 1.")),
                 {computer})};
    }
    if (player1 == player2) {
        //: Message box when both players have the same name.
        return NameRefusal{NameField::Player2,
                           text(catalogue, "TFMain",
                                QT_TRANSLATE_NOOP("TFMain", "The two players need different names."))};
    }
    return std::nullopt;
}

} // namespace kelvane::core

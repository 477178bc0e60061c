#include "core/Texts.h"

#include "core/Text.h"

namespace kelvane::core {

std::string computerName(const Catalogue& catalogue) {
    //: Player 2's name in a one-player game: under 75-pixel pictures (at most 75 pixels), in the
    //: turn line, and spoken. A player may not take it as a name.
    return text(catalogue, "TFGame", QT_TRANSLATE_NOOP("TFGame", "Computer"));
}

// fill() puts the name in once and never reads it for markers, so a name holding "%1" or
// markup comes out as typed.
std::string turnText(const Catalogue& catalogue, std::string_view name) {
    //: The turn line under the grid, 229 pixels, also spoken after each move; %1 is a player's
    //: name or the computer's.
    return fill(text(catalogue, "TFGame", QT_TRANSLATE_NOOP("TFGame", "%1's turn")),
                {asTyped(catalogue, name)});
}

std::string winnerText(const Catalogue& catalogue, std::string_view name) {
    //: The result window's line after a win, 321 pixels, spoken; %1 is the winning player's
    //: name.
    return fill(text(catalogue, "TFGame",
                     QT_TRANSLATE_NOOP("TFGame", "Congratulations, %1 is the winner of this game")),
                {asTyped(catalogue, name)});
}

std::string resultCaption(const Catalogue& catalogue) {
    // The result window's layout's own entry, which its translator comment describes.
    return text(catalogue, "TFWin", "Congratulations");
}

ResultTexts resultTexts(const Catalogue& catalogue, const rules::Game& game,
                        std::string_view player1, std::string_view player2) {
    switch (game.outcome()) {
    case rules::Outcome::Playing:
        break;
    case rules::Outcome::Won:
        if (game.mode() == rules::Mode::OnePlayer && game.winner() == rules::Player2) {
            //: The result window's line when the computer wins, 321 pixels, spoken.
            return {text(catalogue, "TFGame",
                         QT_TRANSLATE_NOOP("TFGame", "Unlucky, the computer beat you this time")),
                    resultCaption(catalogue)};
        }
        return {winnerText(catalogue, game.winner() == rules::Player1 ? player1 : player2),
                resultCaption(catalogue)};
    case rules::Outcome::Drawn:
        //: The result window's line after a draw (a full grid, no line), 321 pixels, spoken.
        return {text(catalogue, "TFGame", QT_TRANSLATE_NOOP("TFGame", "Unlucky, the game is a draw")),
                //: The result window's caption after a draw.
                text(catalogue, "TFGame", QT_TRANSLATE_NOOP("TFGame", "Game Draw"))};
    }
    return {{}, resultCaption(catalogue)};
}

std::string cellName(const Catalogue& catalogue, rules::Square square, std::int32_t value,
                     std::string_view piece) {
    const auto cell = rules::cellName(square);
    //: Spoken by screen readers as an empty cell's content, "B2, empty"; never shown.
    const std::string empty = text(catalogue, "TFGame", QT_TRANSLATE_NOOP("TFGame", "empty"));
    //: A grid cell for screen readers, never shown: the cell's name (%1, "B2", not translated)
    //: and its content (%2, "Crosses" or "empty").
    return fill(text(catalogue, "TFGame", QT_TRANSLATE_NOOP("TFGame", "%1, %2")),
                {std::string_view(cell.data(), 2), value == rules::Empty ? empty : piece});
}

std::string previewName(const Catalogue& catalogue, std::string_view player,
                        std::string_view piece) {
    //: A preview picture's name for screen readers, never shown: the player's name (%1) and the
    //: piece (%2), "Ann: Naughts".
    return fill(text(catalogue, "TFMain", QT_TRANSLATE_NOOP("TFMain", "%1: %2")), {player, piece});
}

std::vector<rules::Square> changedSquares(const rules::Board& before, const rules::Board& after,
                                          rules::Square played) {
    std::vector<rules::Square> changed;
    auto add = [&](rules::Square s) {
        if (rules::at(after, s) != rules::at(before, s)) {
            changed.push_back(s);
        }
    };
    if (played.row >= 0 && played.row < 3 && played.col >= 0 && played.col < 3) {
        add(played);
    }
    for (int i = 0; i < 9; ++i) {
        const rules::Square s{i / 3, i % 3};
        if (s != played) {
            add(s);
        }
    }
    return changed;
}

std::string sentences(const Catalogue& catalogue, const std::vector<std::string>& said) {
    if (said.empty()) {
        return {};
    }
    //: Two sentences read out one after the other by a screen reader (a move, then whose
    //: turn it is); never shown.
    const std::string pattern = text(catalogue, "TFGame", QT_TRANSLATE_NOOP("TFGame", "%1. %2"));
    std::string message = said.front();
    for (std::size_t i = 1; i < said.size(); ++i) {
        message = fill(pattern, {message, said[i]});
    }
    return message;
}

std::string quitLine(const Catalogue& catalogue) {
    //: The browser page's line after Quit (a browser tab cannot close itself), spoken.
    return text(catalogue, "WebPage", QT_TRANSLATE_NOOP("WebPage", "You have quit Kelvane."));
}

std::string startAgainText(const Catalogue& catalogue) {
    //: The button on that page that starts the game again, from the setup window.
    return text(catalogue, "WebPage", QT_TRANSLATE_NOOP("WebPage", "Start Again"));
}

} // namespace kelvane::core

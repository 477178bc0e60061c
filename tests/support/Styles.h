#pragma once

#include <array>

namespace kelvane::testing {

// The styles as the player sees them in English, in list order, with the piece names each
// one offers: written out here so that tests do not lean on the game's own table.
struct StyleRow {
    const char* style;
    const char* first;
    const char* second;
};

inline constexpr std::array<StyleRow, 12> Styles{{
    {"Naughts & Crosses", "Naughts", "Crosses"},
    {"Porsche & Ferrari", "Porsche", "Ferrari"},
    {"Chalk & Cheese", "Chalk", "Cheese"},
    {"Dungeons & Dragons", "Dungeons", "Dragons"},
    {"Death & Angels", "Death", "Angel"},
    {"Males & Females", "Male", "Female"},
    {"Bat & Ball", "Bat", "Ball"},
    {"Ghosts & Witches", "Ghosts", "Witches"},
    {"Plane & Helicopter", "Planes", "Helicopters"},
    {"Satan & Jesus", "Satan", "Jesus"},
    {"Cat & Mouse", "Cat", "Mouse"},
    {"Cats & Dogs", "Cats", "Dogs"},
}};

} // namespace kelvane::testing

#pragma once

#include "rules/Board.h"

#include <QString>
#include <cstdint>

namespace kelvane::ui {

// What the game window says, in the player's language: on the screen and to screen readers.

// Player 2's name in a one-player game, in the player's language; it is what makes a game a
// one-player game, so every comparison of names goes through it.
QString computerName();

// What a screen reader says of a cell: its name and what stands on it, "B2, Crosses" or
// "A1, empty", the piece named as the current style and piece choice name it.
QString cellAccessibleName(rules::Square square, std::int32_t value);

// The turn line naming the side to move, and the announcement of a side's win: each one
// translated pattern with the name put in literally.
QString turnText(const QString& name);
QString winnerText(const QString& name);

} // namespace kelvane::ui

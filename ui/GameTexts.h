#pragma once

#include "rules/Board.h"

#include <QString>
#include <cstdint>

namespace kelvane::ui {

// What the game window says, as the core words it in the installed language.

// Player 2's name in a one-player game; it is what makes a game a one-player game.
QString computerName();

// What a screen reader says of a cell, "B2, Crosses" or "A1, empty", the piece named as the
// current style and piece choice name it.
QString cellAccessibleName(rules::Square square, std::int32_t value);

// The turn line naming the side to move, and the announcement of a side's win.
QString turnText(const QString& name);
QString winnerText(const QString& name);

} // namespace kelvane::ui

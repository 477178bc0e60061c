/*
 * Turns the window's QStrings into UTF-8 for the core's wording functions and their answers back.
 */
#include "ui/GameTexts.h"

#include "core/Texts.h"
#include "ui/Main.h"
#include "ui/QtCatalogue.h"

namespace kelvane::ui {

QString cellAccessibleName(rules::Square square, std::int32_t value) {
    // Empty must be caught first: sidePieceName takes any value but Player1 for Player 2's side.
    const std::string piece = value == rules::Empty ? std::string() : utf8(FMain->sidePieceName(value));
    return qt(core::cellName(catalogue(), square, value, piece));
}

QString computerName() { return qt(core::computerName(catalogue())); }

QString turnText(const QString& name) { return qt(core::turnText(catalogue(), utf8(name))); }

QString winnerText(const QString& name) { return qt(core::winnerText(catalogue(), utf8(name))); }

} // namespace kelvane::ui

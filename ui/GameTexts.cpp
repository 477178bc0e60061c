#include "ui/GameTexts.h"

#include "ui/Main.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace kelvane::ui {

QString cellAccessibleName(rules::Square square, std::int32_t value) {
    const auto cell = rules::cellName(square);
    //: Spoken by screen readers as an empty cell's content, "B2, empty"; never shown.
    const QString content = value == rules::Empty ? QCoreApplication::translate("TFGame", "empty")
                                                  : FMain->sidePieceName(value);
    //: A grid cell for screen readers, never shown: the cell's name (%1, "B2", not translated)
    //: and its content (%2, "Crosses" or "empty").
    return QCoreApplication::translate("TFGame", "%1, %2")
        .arg(QLatin1String(cell.data(), 2), content);
}

QString computerName() {
    //: Player 2's name in a one-player game: under 75-pixel pictures (at most 75 pixels), in the
    //: turn line, and spoken. A player may not take it as a name.
    return QCoreApplication::translate("TFGame", "Computer");
}

namespace {

// A name written in the other direction than the windows' is isolated, so that it shows as
// typed: "Bob!" inside an Arabic line, a Hebrew name inside an English one.
QString asTyped(const QString& name) {
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    return name.isRightToLeft() == rightToLeft ? name : QChar(0x2068) + name + QChar(0x2069);
}

} // namespace

// QString::arg puts the name in once and never reads it for markers, so a name holding "%1"
// or markup comes out as typed.
QString turnText(const QString& name) {
    //: The turn line under the grid, 229 pixels, also spoken after each move; %1 is a player's
    //: name or the computer's.
    return QCoreApplication::translate("TFGame", "%1's turn").arg(asTyped(name));
}

QString winnerText(const QString& name) {
    //: The result window's line after a win, 321 pixels, spoken; %1 is the winning player's
    //: name.
    return QCoreApplication::translate("TFGame", "Congratulations, %1 is the winner of this game")
        .arg(asTyped(name));
}

} // namespace kelvane::ui

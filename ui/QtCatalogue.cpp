/*
 * Answers the core's catalogue questions from the running Qt application, through one shared
 * object without state.
 */
#include "ui/QtCatalogue.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace kelvane::ui {

std::string QtCatalogue::translate(std::string_view context, std::string_view english) const {
    // Qt asks for NUL-ended texts.
    const std::string c(context);
    const std::string e(english);
    // With no translation installed for the text, Qt hands back the English itself.
    return QCoreApplication::translate(c.c_str(), e.c_str()).toStdString();
}

bool QtCatalogue::rightToLeft() const {
    return QGuiApplication::layoutDirection() == Qt::RightToLeft;
}

const core::Catalogue& catalogue() {
    static const QtCatalogue installed;
    return installed;
}

} // namespace kelvane::ui

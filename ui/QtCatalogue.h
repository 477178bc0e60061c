#pragma once

#include "core/Catalogue.h"

#include <QString>
#include <string>
#include <string_view>

namespace kelvane::ui {

// The core's questions answered by Qt: the installed translators and the application's layout
// direction, so that the core says what the windows would.
class QtCatalogue final : public core::Catalogue {
public:
    std::string translate(std::string_view context, std::string_view english) const override;
    bool rightToLeft() const override;
};

// The desktop's catalogue: whatever translator is installed at the moment of asking.
const core::Catalogue& catalogue();

// Text between the windows (QString) and the core (UTF-8).
inline QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string utf8(const QString& text) { return text.toStdString(); }

} // namespace kelvane::ui

#include "core/Catalogue.h"

namespace kelvane::core {

std::string English::translate(std::string_view, std::string_view english) const {
    return std::string(english);
}

PackedCatalogue::PackedCatalogue(std::string_view packed) {
    // Takes the next NUL-ended field; false where the data ends first (a cut-off record).
    auto field = [&packed](std::string_view& out) {
        const std::size_t end = packed.find('\0');
        if (end == std::string_view::npos) {
            return false;
        }
        out = packed.substr(0, end);
        packed.remove_prefix(end + 1);
        return true;
    };
    std::string_view context;
    std::string_view english;
    std::string_view translation;
    while (field(context) && field(english) && field(translation)) {
        // Qt's own key for the windows' direction, as a Qt catalogue answers it.
        if (context == "QGuiApplication" && english == "QT_LAYOUT_DIRECTION") {
            rightToLeft_ = translation == "RTL";
        }
        if (translation.empty()) {
            continue; // an unfinished text shows in English, as Qt shows it
        }
        texts_.emplace(std::pair{std::string(context), std::string(english)},
                       std::string(translation));
    }
}

std::string PackedCatalogue::translate(std::string_view context, std::string_view english) const {
    const auto found = texts_.find(std::pair{std::string(context), std::string(english)});
    return found == texts_.end() ? std::string(english) : found->second;
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                out += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace kelvane::core

#pragma once

#include "core/Catalogue.h"

#include <string>

namespace kelvane::core {

// One designed text in the catalogue's language. The call takes the context twice, once for
// lupdate's mark: `text(c, "TFGame", QT_TRANSLATE_NOOP("TFGame", "Computer"))`.
inline std::string text(const Catalogue& catalogue, const char* context, const char* english) {
    return catalogue.translate(context, english);
}

} // namespace kelvane::core

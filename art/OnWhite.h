#pragma once

#include <QRgb>

namespace kelvane::art {

// One pixel of a piece drawing's premultiplied rendering as the catalogue keeps it: where the
// drawing covers at least half of the pixel, its colour blended onto white (pieces are always
// shown on white); elsewhere transparent. The build-time bake and the sharp renderings of a
// high-density screen both go by it.
inline QRgb keptOnWhite(QRgb pixel) {
    const int alpha = qAlpha(pixel);
    if (alpha < 128) {
        return qRgba(0, 0, 0, 0);
    }
    const int white = 255 - alpha;
    return qRgb(qRed(pixel) + white, qGreen(pixel) + white, qBlue(pixel) + white);
}

} // namespace kelvane::art

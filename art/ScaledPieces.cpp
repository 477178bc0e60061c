#include "art/ScaledPieces.h"

#include <QByteArray>
#include <QResource>
#include <QString>
#include <algorithm>
#include <cmath>

namespace kelvane::art {

namespace {

constexpr int PictureSide = 75;

QString sheetPath(int percent) { return QStringLiteral(":/kelvane/scaled/%1.raw").arg(percent); }

} // namespace

QImage scaledPiece(int index, const platform::DeviceGrid& grid) {
    // The nearest baked scale; between two, the larger one, whose pixels are finer. Nearest
    // 100 %, the catalogue's own 75 px pictures serve.
    int percent = 100;
    for (const int candidate : ScaledPercents) {
        if (QResource(sheetPath(candidate)).isValid() &&
            std::abs(candidate - grid.ratio * 100) <= std::abs(percent - grid.ratio * 100)) {
            percent = candidate;
        }
    }
    if (percent == 100) {
        return {};
    }
    // The sheets are stored compressed; the one in use stays unpacked, as a screen's scale
    // rarely changes.
    static int unpackedPercent = 0;
    static QByteArray unpacked;
    if (unpackedPercent != percent) {
        unpacked = QResource(sheetPath(percent)).uncompressedData();
        unpackedPercent = percent;
    }
    const int side = (PictureSide * percent + 50) / 100;
    if (index < 0 || unpacked.size() < qsizetype(side) * side * 4 * (index + 1)) {
        return {};
    }
    const auto* pixels = reinterpret_cast<const uchar*>(unpacked.constData());
    const auto* piece = reinterpret_cast<const QRgb*>(pixels) + qsizetype(index) * side * side;
    const qreal unit = qreal(side) / PictureSide;
    QImage drawing(grid.pixels.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < drawing.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(drawing.scanLine(y));
        for (int x = 0; x < drawing.width(); ++x) {
            const QPointF centre = grid.centreOf(x, y);
            const int u = std::clamp(int(std::floor(centre.x() * unit)), 0, side - 1);
            const int v = std::clamp(int(std::floor(centre.y() * unit)), 0, side - 1);
            out[x] = piece[qsizetype(v) * side + u];
        }
    }
    return drawing;
}

} // namespace kelvane::art

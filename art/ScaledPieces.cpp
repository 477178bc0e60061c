/*
 * Draws a piece by choosing the baked sheet nearest the screen's scale, unpacking it and sampling
 * one baked pixel per device pixel. The unpacked sheet stays in file-level variables shared by all
 * calls, so a call that needs another scale replaces it.
 */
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

// Rounds to whole pixels, halves up: 125 % gives (9375 + 50) / 100 = 94.
int sideAt(int percent) { return (PictureSide * percent + 50) / 100; }

// The sheet in use, unpacked: a screen's scale rarely changes.
int unpackedPercent = 0;
QByteArray unpacked;

bool haveSheet(int percent) { return QResource(sheetPath(percent)).isValid(); }

// The scale nearest `ratio` among those `have` says are there; between two, the larger one,
// whose pixels are finer. Nearest 100 %, the catalogue's own 75 px pictures serve.
template <typename Have> int nearestPercent(qreal ratio, Have have) {
    int percent = 100;
    for (const int candidate : ScaledPercents) {
        // The scales ascend, so <= hands a tie to the larger: at ratio 1.125, 125 is as near as
        // 100 and wins.
        if (have(candidate) &&
            std::abs(candidate - ratio * 100) <= std::abs(percent - ratio * 100)) {
            percent = candidate;
        }
    }
    return percent;
}

} // namespace

int nearestScaledPercent(qreal ratio) {
    return nearestPercent(ratio, [](int) { return true; });
}

QImage scaledPiece(int index, const platform::DeviceGrid& grid) {
    const int percent = nearestPercent(grid.ratio, haveSheet);
    if (percent == 100) {
        return {};
    }
    if (unpackedPercent != percent) {
        unpacked = QResource(sheetPath(percent)).uncompressedData();
        unpackedPercent = percent;
    }
    const int side = sideAt(percent);
    // Pieces lie one after another at four bytes a pixel, so the sheet must reach this piece's
    // end; an empty sheet fails here too.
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
            // With side 113, a centre at 75 maps to 113, one past the last column, and is clamped
            // to 112.
            const int u = std::clamp(int(std::floor(centre.x() * unit)), 0, side - 1);
            const int v = std::clamp(int(std::floor(centre.y() * unit)), 0, side - 1);
            out[x] = piece[qsizetype(v) * side + u];
        }
    }
    return drawing;
}

} // namespace kelvane::art

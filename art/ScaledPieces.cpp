/*
 * Cuts one piece out of a sheet of raw 32-bit pixels and resamples it onto a control's device
 * pixels. A sheet comes from the program's resources or, at run time, from addScaledSheet, and an
 * added one is preferred to a built-in one of the same scale. Added sheets stay packed; only the
 * sheet last drawn from is held unpacked, in file-level state that scaledPiece fills and
 * addScaledSheet resets.
 */
#include "art/ScaledPieces.h"

#include <QByteArray>
#include <QResource>
#include <QString>
#include <algorithm>
#include <cmath>
#include <map>

namespace kelvane::art {

namespace {

constexpr int PictureSide = 75;

QString sheetPath(int percent) { return QStringLiteral(":/kelvane/scaled/%1.raw").arg(percent); }

// Adding 50 rounds to the nearest pixel: 125 % gives 9425 / 100 = 94 for 93.75.
int sideAt(int percent) { return (PictureSide * percent + 50) / 100; }

// The sheets added by addScaledSheet, packed, by their scale.
std::map<int, QByteArray>& addedSheets() {
    static std::map<int, QByteArray> sheets;
    return sheets;
}

// The sheet in use, unpacked: a screen's scale rarely changes.
int unpackedPercent = 0;
QByteArray unpacked;

bool haveSheet(int percent) {
    return addedSheets().count(percent) != 0 || QResource(sheetPath(percent)).isValid();
}

// The scale nearest `ratio` among those `have` says are there; between two, the larger one,
// whose pixels are finer. Nearest 100 %, the catalogue's own 75 px pictures serve.
template <typename Have> int nearestPercent(qreal ratio, Have have) {
    int percent = 100;
    for (const int candidate : ScaledPercents) {
        // The scales ascend, so <= hands a tie to the later one: at ratio 1.125 both 100 and 125
        // are 12.5 away, and 125 wins.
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

bool addScaledSheet(int percent, const QByteArray& packed) {
    const qsizetype piece = qsizetype(sideAt(percent)) * sideAt(percent) * 4;
    const QByteArray pixels = qUncompress(packed);
    if (std::find(std::begin(ScaledPercents), std::end(ScaledPercents), percent) ==
            std::end(ScaledPercents) ||
        pixels.isEmpty() || pixels.size() % piece != 0) {
        return false;
    }
    addedSheets()[percent] = packed;
    // The new sheet may replace the one now unpacked, so the next scaledPiece has to unpack again.
    unpackedPercent = 0;
    return true;
}

int scaledSheetsAdded() { return int(addedSheets().size()); }

QImage scaledPiece(int index, const platform::DeviceGrid& grid) {
    const int percent = nearestPercent(grid.ratio, haveSheet);
    if (percent == 100) {
        return {};
    }
    if (unpackedPercent != percent) {
        const auto added = addedSheets().find(percent);
        unpacked = added != addedSheets().end() ? qUncompress(added->second)
                                                : QResource(sheetPath(percent)).uncompressedData();
        unpackedPercent = percent;
    }
    const int side = sideAt(percent);
    // The sheet must reach the end of this piece: at 200 % a piece takes 150 x 150 x 4 = 90000
    // bytes, so index 2 needs 270000. A sheet that failed to unpack is empty and ends here too.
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
            // The centre is in units of the 75-pixel square; clamping gives device pixels centred
            // outside it the nearest edge pixel.
            const int u = std::clamp(int(std::floor(centre.x() * unit)), 0, side - 1);
            const int v = std::clamp(int(std::floor(centre.y() * unit)), 0, side - 1);
            out[x] = piece[qsizetype(v) * side + u];
        }
    }
    return drawing;
}

} // namespace kelvane::art

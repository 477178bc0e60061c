#pragma once

#include "platform/PictureSource.h"

#include <QImage>

namespace kelvane::art {

// The screen scales, in percent, at which a build without a vector renderer (Windows) bakes
// the pieces: the ones Windows offers above 100 %.
inline constexpr int ScaledPercents[] = {125, 150, 175, 200, 225, 250, 300};

// Piece `index` for the device pixels of `grid`, taken from the pieces baked at the scale
// nearest the grid's ratio, each device pixel the baked pixel under its centre: at a baked
// ratio and a whole-pixel origin, the baked picture itself. A premultiplied image kept on
// white, as the drawings render; null where no baked pieces are built in, or where the
// catalogue's own 75 px pictures are nearer the ratio than any baked scale.
QImage scaledPiece(int index, const platform::DeviceGrid& grid);

// The baked scale nearest `ratio` of all of ScaledPercents, whether built in or not; 100 where
// the catalogue's own pictures are nearer: the rule scaledPiece chooses its sheet by.
int nearestScaledPercent(qreal ratio);

} // namespace kelvane::art

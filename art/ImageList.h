#pragma once

#include "platform/PictureSource.h"

#include <QImage>
#include <array>
#include <vector>

namespace kelvane::art {

inline constexpr int PictureSize = 75;
inline constexpr int PictureCount = 28;
inline constexpr int PieceCount = 24;

// The game's built-in pictures: two pieces per style (2s and 2s + 1 for style s) and the
// four strikes (24 row, 25 column, 26 rising diagonal, 27 falling diagonal), each 75 x 75
// with a one-bit mask. Each picture is decoded on its first use: start-up needs only two.
// On a high-density screen it also draws them sharp: the pieces from their drawings, the
// strikes from the one description their 75 x 75 pictures come from, each at the device
// resolution.
class ImageList : public platform::PictureSource {
public:
    ImageList();

    int count() const { return PictureCount; }

    // The colour pixels; every transparent pixel is stored black.
    const QImage& picture(int index) const;
    // One bit per pixel: 1 (white) transparent, 0 (black) opaque.
    const QImage& mask(int index) const;
    bool isOpaque(int index, int x, int y) const;

    // Draws picture `index` at the top left of `target` through its mask. A target that is
    // not 75 x 75 becomes so first, keeping its pixels from the top left and white elsewhere.
    // An index outside the catalogue draws nothing and answers false.
    bool draw(QImage& target, int index) const override;

    // Draws picture `index` masked into `target`, the device pixels `grid.pixels` of a
    // control on a high-density screen: a piece rendered from its drawing at the grid's
    // ratio, or a strike's share of a bar that runs on across the cells of its line. The
    // drawings are read and rendered the first time they are asked for at a ratio.
    bool drawSharp(QImage& target, int index, const platform::DeviceGrid& grid) const override;

private:
    // Decodes picture `index` and its mask unless already done; throws outside the catalogue.
    void decode(int index) const;

    // A picture rendered for one place on the device grid: where the square's corner falls
    // within the first pixel, and how many pixels the control covers.
    struct SharpPicture {
        int index;
        QPointF offset;
        QSize size;
        QImage picture;
        QImage mask;
    };
    SharpPicture renderSharpPiece(int index, const platform::DeviceGrid& grid) const;
    SharpPicture renderSharpStrike(int index, const platform::DeviceGrid& grid) const;

    const uchar* pieces_ = nullptr; // the pixels baked at build time, ARGB, piece after piece
    mutable std::array<QImage, PictureCount> pictures_;
    mutable std::array<QImage, PictureCount> masks_;
    // The pictures rendered at the device pixel ratio last asked for; none until then.
    mutable qreal sharpRatio_ = 1;
    mutable std::vector<SharpPicture> sharpPictures_;
};

} // namespace kelvane::art

#pragma once

#include "art/ProgramIcon.h"

#include <QImage>
#include <array>

namespace kelvane::art {

inline constexpr int PictureSize = 75;
inline constexpr int PictureCount = 28;
inline constexpr int PieceCount = 24;

// The game's built-in pictures: two pieces per style (2s and 2s + 1 for style s) and the
// four strikes (24 row, 25 column, 26 rising diagonal, 27 falling diagonal), each 75 x 75
// with a one-bit mask. Each picture is decoded on its first use: start-up needs only two.
class ImageList {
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
    bool draw(QImage& target, int index) const;

private:
    // Decodes picture `index` and its mask unless already done; throws outside the catalogue.
    void decode(int index) const;

    const uchar* pieces_ = nullptr; // the pixels baked at build time, ARGB, piece after piece
    mutable std::array<QImage, PictureCount> pictures_;
    mutable std::array<QImage, PictureCount> masks_;
};

// A strike drawn from its pixel table, as ARGB with fully opaque or fully transparent pixels.
QImage strikeImage(int index);

} // namespace kelvane::art

// The pieces baked at the usual screen scales, which a build without a vector renderer
// (Windows) draws on a high-density screen: at a baked scale and a whole-pixel place they are
// the very pixels the drawings give there; elsewhere the nearest baked scale stands in, with
// the piece where the drawing has it.

#include "art/ImageList.h"
#include "art/ScaledPieces.h"

#include <QGuiApplication>
#include <QResource>
#include <cstdlib>
#include <gtest/gtest.h>

namespace kelvane::testing {
namespace {

// What the game shows of a sharp picture: its opaque pixels on white.
QImage onWhite(const QImage& drawing) {
    QImage image(drawing.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int y = 0; y < drawing.height(); ++y) {
        for (int x = 0; x < drawing.width(); ++x) {
            const QRgb pixel = drawing.pixel(x, y);
            if (qAlpha(pixel) >= 128) {
                image.setPixel(x, y, qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
            }
        }
    }
    return image;
}

// The same piece as the drawings render it for this grid (the game's own sharp drawing).
QImage fromDrawing(const art::ImageList& list, int index, const platform::DeviceGrid& grid) {
    QImage image(grid.pixels.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    list.drawSharp(image, index, grid);
    return image;
}

// Edge pixels blend the drawing onto white by how much of them it covers, which changes with
// the scale and the place; a pixel of another part of the drawing differs by far more.
constexpr int Tolerance = 192;

double sharedPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return 0;
    }
    int same = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            same += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                                std::abs(qBlue(p) - qBlue(q)) <=
                            Tolerance
                        ? 1
                        : 0;
        }
    }
    return double(same) / (a.width() * a.height());
}

TEST(ScaledPieces, AtTheirScaleOnWholePixelsTheyAreTheDrawingsOwnPixels) {
    const art::ImageList list;
    for (const qreal ratio : {2.0, 3.0}) {
        const platform::DeviceGrid grid(ratio, QPointF(24 * ratio, 48 * ratio), QSizeF(75, 75));
        for (int index = 0; index < art::PieceCount; ++index) {
            const QImage baked = art::scaledPiece(index, grid);
            ASSERT_EQ(baked.size(), grid.pixels.size()) << ratio;
            EXPECT_EQ(onWhite(baked), fromDrawing(list, index, grid))
                << "piece " << index << " at " << ratio;
        }
    }
}

TEST(ScaledPieces, OtherScalesAndPlacesTakeTheNearestBakedScaleWithThePieceInPlace) {
    const art::ImageList list;
    struct Case {
        qreal ratio;
        QPointF origin;
    };
    // Baked scales at the fractional places Windows' scales give, and scales between and
    // beyond the baked ones.
    for (const Case c : {Case{1.25, {30.25, 60.5}}, Case{1.5, {36, 72.5}}, Case{1.75, {42.75, 84}},
                         Case{2.25, {54, 108.25}}, Case{2.5, {60.5, 120}}, Case{1.2, {28.8, 57.6}},
                         Case{3.5, {84, 168}}}) {
        const platform::DeviceGrid grid(c.ratio, c.origin, QSizeF(75, 75));
        for (int index = 0; index < art::PieceCount; ++index) {
            const QImage baked = art::scaledPiece(index, grid);
            ASSERT_EQ(baked.size(), grid.pixels.size()) << c.ratio;
            EXPECT_GE(sharedPixels(onWhite(baked), fromDrawing(list, index, grid)), 0.95)
                << "piece " << index << " at " << c.ratio;
        }
    }
}

TEST(ScaledPieces, NothingOutsideTheCatalogueOrNearerItsOwnPictures) {
    const platform::DeviceGrid grid(2, QPointF(0, 0), QSizeF(75, 75));
    EXPECT_TRUE(art::scaledPiece(-1, grid).isNull());
    EXPECT_TRUE(art::scaledPiece(art::PieceCount, grid).isNull());
    // Nearer 100 % than 125 %, the 75 px pictures serve.
    EXPECT_TRUE(art::scaledPiece(0, platform::DeviceGrid(1.1, {}, QSizeF(75, 75))).isNull());
    EXPECT_FALSE(art::scaledPiece(0, platform::DeviceGrid(1.15, {}, QSizeF(75, 75))).isNull());
}

TEST(ScaledPieces, AScreenWantsTheNearestScaleTheLargerBetweenTwo) {
    struct Case {
        qreal ratio;
        int percent;
    };
    for (const Case c :
         {Case{0.8, 100}, Case{1.0, 100}, Case{1.12, 100}, Case{1.13, 125}, Case{1.875, 200},
          Case{2.0, 200}, Case{2.38, 250}, Case{3.0, 300}, Case{4.0, 300}}) {
        EXPECT_EQ(art::nearestScaledPercent(c.ratio), c.percent) << c.ratio;
    }
}

} // namespace
} // namespace kelvane::testing

// The picture catalogue: the strikes pixel for pixel, masked drawing, the pieces, the icon.

#include "art/ImageList.h"
#include "art/ProgramIcon.h"

#include <QPainter>
#include <QResource>
#include <QSet>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>

namespace kelvane::art {
namespace {

constexpr QRgb Red = qRgb(255, 0, 0);

// The strikes' pixel table: the colour of (x, y), or nothing where transparent.
std::optional<QRgb> expectedStrike(int index, int x, int y) {
    switch (index) {
    case 24:
        if (y == 31) return qRgb(255, 153, 153);
        if (y == 41) return qRgb(255, 102, 102);
        if (y >= 32 && y <= 40) return Red;
        return std::nullopt;
    case 25:
        if (x == 32) return qRgb(255, 90, 90);
        if (x == 42) return qRgb(255, 165, 165);
        if (x >= 33 && x <= 41) return Red;
        return std::nullopt;
    case 26:
    case 27: {
        const int column = index == 26 ? x : 74 - x; // 27 is 26 mirrored
        const int first = 67 - y;
        const int last = 81 - y;
        if (column < first || column > last) return std::nullopt;
        if (column == first || column == last) return qRgb(255, 111, 111);
        return Red;
    }
    default:
        return std::nullopt;
    }
}

class CatalogueTest : public ::testing::Test {
protected:
    static const ImageList& catalogue() {
        static const ImageList list;
        return list;
    }
    static QImage filled(QSize size, QRgb colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
};

TEST_F(CatalogueTest, HoldsTwentyEightPicturesWithOneBitMasks) {
    EXPECT_EQ(catalogue().count(), 28);
    for (int i = 0; i < 28; ++i) {
        EXPECT_EQ(catalogue().picture(i).size(), QSize(75, 75)) << i;
        EXPECT_EQ(catalogue().mask(i).size(), QSize(75, 75)) << i;
        EXPECT_EQ(catalogue().mask(i).depth(), 1) << i;
        for (int y = 0; y < 75; ++y) {
            for (int x = 0; x < 75; ++x) {
                if (!catalogue().isOpaque(i, x, y)) {
                    ASSERT_EQ(catalogue().picture(i).pixel(x, y), qRgb(0, 0, 0))
                        << "transparent pixels are stored black: " << i << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST_F(CatalogueTest, StrikesMatchTheirPixelTable) {
    for (int index = 24; index <= 27; ++index) {
        for (int y = 0; y < 75; ++y) {
            for (int x = 0; x < 75; ++x) {
                const auto expected = expectedStrike(index, x, y);
                ASSERT_EQ(catalogue().isOpaque(index, x, y), expected.has_value())
                    << index << " at " << x << "," << y;
                if (expected) {
                    ASSERT_EQ(catalogue().picture(index).pixel(x, y), *expected)
                        << index << " at " << x << "," << y;
                }
            }
        }
    }
    // Spot checks of the clipped diagonal runs: full 15-pixel runs in the middle, cut at the
    // square's edges with no edge colour on the cut side.
    EXPECT_EQ(catalogue().picture(26).pixel(67, 0), qRgb(255, 111, 111));
    EXPECT_EQ(catalogue().picture(26).pixel(74, 0), Red);
    EXPECT_EQ(catalogue().picture(26).pixel(0, 74), Red);
    EXPECT_EQ(catalogue().picture(26).pixel(7, 74), qRgb(255, 111, 111));
    EXPECT_EQ(catalogue().picture(27).pixel(7, 0), qRgb(255, 111, 111));
    EXPECT_EQ(catalogue().picture(27).pixel(0, 0), Red);
}

TEST_F(CatalogueTest, DrawsOpaquePixelsOnlyAndTwiceIsOnce) {
    // Strike 24 over a piece: the piece stays above row 31 and below row 41, the bar is pure
    // red in rows 32 to 40 whatever lies beneath.
    QImage cell = filled({75, 75}, qRgb(255, 255, 255));
    ASSERT_TRUE(catalogue().draw(cell, 1));
    const QImage piece = cell;
    ASSERT_TRUE(catalogue().draw(cell, 24));
    for (int y = 0; y < 75; ++y) {
        for (int x = 0; x < 75; ++x) {
            if (y < 31 || y > 41) {
                ASSERT_EQ(cell.pixel(x, y), piece.pixel(x, y)) << x << "," << y;
            } else if (y >= 32 && y <= 40) {
                ASSERT_EQ(cell.pixel(x, y), Red) << x << "," << y;
            }
        }
    }
    const QImage once = cell;
    ASSERT_TRUE(catalogue().draw(cell, 24));
    EXPECT_EQ(cell, once);

    // A piece drawn over another leaves the old one visible where the new one is transparent.
    QImage both = piece;
    catalogue().draw(both, 0);
    for (int y = 0; y < 75; ++y) {
        for (int x = 0; x < 75; ++x) {
            const QRgb expected = catalogue().isOpaque(0, x, y) ? catalogue().picture(0).pixel(x, y)
                                                                : piece.pixel(x, y);
            ASSERT_EQ(both.pixel(x, y), expected) << x << "," << y;
        }
    }
}

// What picture `index` must leave at (x, y), taken from the pixels baked into the program for
// the pieces and from the pixel table for the strikes, never from the catalogue itself:
// the colour where opaque, nothing where transparent.
std::optional<QRgb> expectedPixel(int index, int x, int y) {
    if (index >= PieceCount) {
        return expectedStrike(index, x, y);
    }
    static const QResource baked(QStringLiteral(":/kelvane/pieces.raw"));
    QRgb argb;
    std::memcpy(&argb, baked.data() + ((index * 75 + y) * 75 + x) * sizeof(QRgb), sizeof argb);
    if (qAlpha(argb) < 128) {
        return std::nullopt;
    }
    return qRgb(qRed(argb), qGreen(argb), qBlue(argb));
}

TEST_F(CatalogueTest, EveryPictureDrawsOnlyItsOpaquePixelsOverAnyBackground) {
    // A background of many colours, none of them black or white, so that a copied transparent
    // pixel or a missed opaque one shows wherever it happens.
    QImage background(75, 75, QImage::Format_RGB32);
    for (int y = 0; y < 75; ++y) {
        for (int x = 0; x < 75; ++x) {
            background.setPixel(x, y, qRgb(40 + 2 * x, 200 - 2 * y, 90 + (x * y) % 60));
        }
    }
    ASSERT_EQ(QResource(QStringLiteral(":/kelvane/pieces.raw")).size(),
              qint64(PieceCount) * 75 * 75 * 4);
    for (int index = 0; index < PictureCount; ++index) {
        QImage target = background;
        ASSERT_TRUE(catalogue().draw(target, index)) << index;
        int opaque = 0;
        for (int y = 0; y < 75; ++y) {
            for (int x = 0; x < 75; ++x) {
                const auto expected = expectedPixel(index, x, y);
                opaque += expected.has_value();
                ASSERT_EQ(target.pixel(x, y), expected.value_or(background.pixel(x, y)))
                    << "picture " << index << " at " << x << "," << y
                    << (expected ? " (opaque)" : " (transparent)");
            }
        }
        EXPECT_GT(opaque, 0) << index;
        EXPECT_LT(opaque, 75 * 75) << index;
    }
}

TEST_F(CatalogueTest, MakesAnyTarget75By75KeepingItsTopLeft) {
    struct Case {
        const char* what;
        QImage target;
    };
    const Case cases[] = {
        {"empty", QImage()},
        {"smaller", filled({40, 20}, qRgb(0, 0, 255))},
        {"larger", filled({100, 90}, qRgb(0, 0, 255))},
    };
    for (const Case& c : cases) {
        QImage target = c.target;
        ASSERT_TRUE(catalogue().draw(target, 25)) << c.what;
        ASSERT_EQ(target.size(), QSize(75, 75)) << c.what;
        for (int y = 0; y < 75; ++y) {
            for (int x = 0; x < 75; ++x) {
                QRgb expected = qRgb(255, 255, 255);
                if (x < c.target.width() && y < c.target.height()) {
                    expected = c.target.pixel(x, y);
                }
                if (catalogue().isOpaque(25, x, y)) {
                    expected = catalogue().picture(25).pixel(x, y);
                }
                ASSERT_EQ(target.pixel(x, y), expected) << c.what << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(CatalogueTest, IndexOutsideTheCatalogueDrawsNothing) {
    for (int index : {-1, 28, 1000}) {
        QImage target = filled({30, 30}, qRgb(1, 2, 3));
        const QImage before = target;
        EXPECT_FALSE(catalogue().draw(target, index)) << index;
        EXPECT_EQ(target, before) << index;
    }
}

TEST_F(CatalogueTest, BothCatStylesShowTheSameCat) {
    EXPECT_EQ(catalogue().picture(20), catalogue().picture(22));
    EXPECT_EQ(catalogue().mask(20), catalogue().mask(22));
}

TEST_F(CatalogueTest, EveryPieceIsABoldShapeWithTransparentSurroundings) {
    for (int i = 0; i < PieceCount; ++i) {
        int opaque = 0;
        int left = 75, right = -1, top = 75, bottom = -1;
        for (int y = 0; y < 75; ++y) {
            for (int x = 0; x < 75; ++x) {
                if (catalogue().isOpaque(i, x, y)) {
                    ++opaque;
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        // A car seen from the side is long and low, a racket thin: the subject must span most
        // of the square one way and a good part of it the other.
        const int wide = right - left + 1;
        const int tall = bottom - top + 1;
        EXPECT_GT(opaque, 75 * 75 / 10) << "piece " << i << " is too faint";
        EXPECT_LT(opaque, 75 * 75) << "piece " << i << " has no transparent pixel";
        EXPECT_GE(std::max(wide, tall), 65) << "piece " << i << " is too small";
        EXPECT_GE(std::min(wide, tall), 35) << "piece " << i << " is too thin";
    }
    // Within a style the two pieces differ.
    for (int s = 0; s < 12; ++s) {
        EXPECT_NE(catalogue().picture(2 * s), catalogue().picture(2 * s + 1)) << "style " << s;
    }
}

TEST_F(CatalogueTest, SharpDrawingAtRatioOneIsThePictureItself) {
    // The sharp pictures render the same drawings and strikes by the same rules: at ratio 1,
    // wherever a control sits, they are the catalogue's pictures pixel for pixel.
    for (const QPointF origin : {QPointF(0, 0), QPointF(136, 16), QPointF(213, 93)}) {
        const platform::DeviceGrid grid(1, origin, QSizeF(75, 75));
        ASSERT_EQ(grid.pixels, QRect(origin.toPoint(), QSize(75, 75)));
        for (int i = 0; i < PictureCount; ++i) {
            QImage sharp = filled({75, 75}, qRgb(255, 255, 255));
            QImage picture = sharp;
            ASSERT_TRUE(catalogue().drawSharp(sharp, i, grid)) << i;
            catalogue().draw(picture, i);
            ASSERT_EQ(sharp, picture) << i << " at " << origin.x() << "," << origin.y();
        }
    }
    for (int index : {-1, 28}) {
        QImage target = filled({75, 75}, qRgb(1, 2, 3));
        const QImage before = target;
        EXPECT_FALSE(catalogue().drawSharp(target, index, {2, {0, 0}, {75, 75}})) << index;
        EXPECT_EQ(target, before) << index;
    }
}

TEST_F(CatalogueTest, SharpRowAndColumnStrikesAreTheirTableScaled) {
    // Bars of whole pixels keep their rows and columns at whole ratios, n device pixels for
    // every pixel of the table.
    for (int ratio : {2, 3}) {
        const platform::DeviceGrid grid(ratio, QPointF(16, 16) * ratio, QSizeF(75, 75));
        for (int index : {24, 25}) {
            QImage sharp = filled(grid.pixels.size(), qRgb(255, 255, 255));
            ASSERT_TRUE(catalogue().drawSharp(sharp, index, grid));
            QImage table = filled({75, 75}, qRgb(255, 255, 255));
            catalogue().draw(table, index);
            ASSERT_EQ(sharp, table.scaled(grid.pixels.size())) << index << " at " << ratio;
        }
    }
}

TEST(DeviceGrid, CoversTheWholePixelsFromTheRoundedOriginToTheRoundedFarCorner) {
    struct Case {
        qreal ratio;
        QPointF origin;
        QRect pixels;
    };
    const Case cases[] = {
        {2, {272, 32}, {272, 32, 150, 150}},
        {1.5, {204, 24}, {204, 24, 113, 113}},   // 204 + 112.5 rounds up
        {1.5, {319.5, 24}, {320, 24, 112, 113}}, // 319.5 rounds up, 432 is whole
        {1.25, {266.25, 20}, {266, 20, 94, 94}},
        {1.25, {362.5, 20}, {363, 20, 93, 94}},
    };
    for (const Case& c : cases) {
        const platform::DeviceGrid grid(c.ratio, c.origin, QSizeF(75, 75));
        EXPECT_EQ(grid.pixels, c.pixels) << c.ratio << " at " << c.origin.x();
        // The first pixel's centre lies half a pixel in from the control's corner, at most.
        const QPointF centre = grid.centreOf(0, 0);
        EXPECT_GE(centre.x(), 0);
        EXPECT_LE(centre.x(), 1 / c.ratio);
    }
}

TEST(ProgramIcon, Is32By32InSixteenColoursWithTransparency) {
    const QImage icon = programIcon32();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    QSet<QRgb> colours;
    bool transparent = false;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            transparent = transparent || qAlpha(pixel) == 0;
            colours.insert(qAlpha(pixel) == 0 ? 0 : pixel);
        }
    }
    EXPECT_TRUE(transparent);
    EXPECT_LE(colours.size(), 16);
    EXPECT_FALSE(programIcon().isNull());
    EXPECT_FALSE(programIcon().pixmap(256).isNull()) << "a large icon is there";
}

TEST(ProgramIcon, The32PixelIconIsTheHandMadeDesign) {
    const QImage design =
        QImage(QStringLiteral(KELVANE_ICON_XPM)).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(design.size(), QSize(32, 32));
    EXPECT_EQ(programIcon32(), design);
    EXPECT_EQ(programIcon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32), design);
}

TEST(ProgramIcon, EveryBakedSizeIsOfferedAndDrawn) {
    const QIcon icon = programIcon();
    QList<QSize> offered;
    for (const int size : ProgramIconSizes) {
        offered.append(QSize(size, size));
    }
    EXPECT_EQ(icon.availableSizes(), offered);
    for (const int size : ProgramIconSizes) {
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        int covered = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                covered += qAlpha(image.pixel(x, y)) != 0;
            }
        }
        // The board's lines and the pieces, on a transparent ground.
        EXPECT_GT(covered, size * size / 8) << size;
        EXPECT_LT(covered, size * size) << size;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
    }
}

TEST(ProgramIcon, SharpOnDenseScreensAndScaledBetweenBakedSizes) {
    const QIcon icon = programIcon();
    struct Case {
        int logical;
        qreal ratio;
        int devicePixels;
    };
    const Case cases[] = {{32, 2.0, 64}, {16, 2.0, 32}, {64, 2.0, 128},
                          {24, 1.5, 36}, {40, 1.0, 40}, {1, 1.0, 1}};
    for (const Case& c : cases) {
        const QPixmap pixmap = icon.pixmap(QSize(c.logical, c.logical), c.ratio);
        EXPECT_EQ(pixmap.size(), QSize(c.devicePixels, c.devicePixels))
            << c.logical << "@" << c.ratio;
        EXPECT_EQ(pixmap.devicePixelRatio(), c.ratio) << c.logical << "@" << c.ratio;
    }
    // Never blown up beyond the largest baked size.
    EXPECT_EQ(icon.pixmap(QSize(512, 512)).size(), QSize(128, 128));
    // At twice the density the 16-point icon is the 32 px design, not a blown-up 16 px one.
    EXPECT_EQ(icon.pixmap(QSize(16, 16), 2.0).toImage().convertToFormat(QImage::Format_ARGB32),
              programIcon32());
    EXPECT_TRUE(icon.pixmap(QSize(0, 0)).isNull());

    // Painted into a dense image, the icon takes the device pixels, not the points.
    QImage dense(64, 64, QImage::Format_ARGB32_Premultiplied);
    dense.setDevicePixelRatio(2.0);
    dense.fill(Qt::transparent);
    {
        QPainter painter(&dense);
        icon.paint(&painter, QRect(0, 0, 32, 32));
    }
    dense.setDevicePixelRatio(1.0);
    EXPECT_EQ(dense, icon.pixmap(QSize(64, 64)).toImage().convertToFormat(dense.format()));
}

} // namespace
} // namespace kelvane::art

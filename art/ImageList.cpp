#include "art/ImageList.h"

#include "art/OnWhite.h"
#include "art/PieceDrawings.h"
#include "art/ScaledPieces.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QResource>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

namespace kelvane::art {

namespace {

constexpr QRgb Red = qRgb(255, 0, 0);

// Splits an image whose pixels are either fully opaque or fully transparent into the
// catalogue's two forms: colour with black where transparent, and a one-bit mask.
void splitMasked(const QImage& argb, QImage& picture, QImage& mask) {
    const int width = argb.width();
    const int height = argb.height();
    picture = QImage(width, height, QImage::Format_RGB32);
    mask = QImage(width, height, QImage::Format_Mono);
    mask.setColorCount(2);
    mask.setColor(0, qRgb(0, 0, 0));
    mask.setColor(1, qRgb(255, 255, 255));
    mask.fill(0);
    for (int y = 0; y < height; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        auto* colour = reinterpret_cast<QRgb*>(picture.scanLine(y));
        uchar* bits = mask.scanLine(y);
        for (int x = 0; x < width; ++x) {
            if (qAlpha(source[x]) >= 128) {
                colour[x] = qRgb(qRed(source[x]), qGreen(source[x]), qBlue(source[x]));
            } else {
                colour[x] = qRgb(0, 0, 0);
                bits[x >> 3] |= uchar(0x80 >> (x & 7));
            }
        }
    }
}

// Keeps a premultiplied rendering's pixels as the build-time bake does (keptOnWhite).
void keepOnWhite(QImage& rendering) {
    for (int y = 0; y < rendering.height(); ++y) {
        auto* pixel = reinterpret_cast<QRgb*>(rendering.scanLine(y));
        for (int x = 0; x < rendering.width(); ++x) {
            pixel[x] = keptOnWhite(pixel[x]);
        }
    }
}

// A set bit in a mask row marks a transparent pixel.
bool transparentAt(const uchar* maskRow, int x) {
    return (maskRow[x >> 3] & (0x80 >> (x & 7))) != 0;
}

// Copies the opaque pixels of `picture` onto `target` from the top left, as far as both reach.
void drawMasked(QImage& target, const QImage& picture, const QImage& mask) {
    const int width = std::min(target.width(), picture.width());
    const int height = std::min(target.height(), picture.height());
    for (int y = 0; y < height; ++y) {
        const auto* colour = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const uchar* bits = mask.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (!transparentAt(bits, x)) {
                out[x] = colour[x];
            }
        }
    }
}

// Where a band of the strikes lies: [from, to) with edges one pixel wide in their own colours.
std::optional<QRgb> band(qreal at, qreal from, qreal to, QRgb firstEdge, QRgb lastEdge) {
    if (at < from || at >= to) {
        return std::nullopt;
    }
    if (at < from + 1) {
        return firstEdge;
    }
    return at >= to - 1 ? lastEdge : Red;
}

// The colour of strike `index` at (u, v) of its 75 x 75 square, for the pixel whose centre
// lies there; nothing where the strike is transparent. This is the strikes' one description:
// the catalogue's 75 x 75 strikes are it at the centres of their own pixels, (x + 0.5, y + 0.5),
// and the sharp ones at the centres of the device pixels.
std::optional<QRgb> strikeAt(int index, qreal u, qreal v) {
    switch (index) {
    case 24: // row: a horizontal bar, light top edge, darker bottom edge
        return band(v, 31, 42, qRgb(255, 153, 153), qRgb(255, 102, 102));
    case 25: // column: a vertical bar
        return band(u, 32, 43, qRgb(255, 90, 90), qRgb(255, 165, 165));
    case 26: // rising diagonal, bottom left to top right: x + y from 67 to 81 in pixels
        return band(u + v, 67.5, 82.5, qRgb(255, 111, 111), qRgb(255, 111, 111));
    case 27: // falling diagonal: the mirror image
        return band(PictureSize - u + v, 67.5, 82.5, qRgb(255, 111, 111), qRgb(255, 111, 111));
    default:
        return std::nullopt;
    }
}

// Strike `index` on the device pixels of `grid`, each pixel in the colour of the strike at its
// centre, fully opaque, or fully transparent. On the 75 x 75 square at ratio 1 these are the
// catalogue's own pixels; on a control's device pixels, its sharp companion.
QImage strikeOnGrid(int index, const platform::DeviceGrid& grid) {
    QImage strike(grid.pixels.size(), QImage::Format_ARGB32);
    strike.fill(Qt::transparent);
    for (int y = 0; y < strike.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(strike.scanLine(y));
        for (int x = 0; x < strike.width(); ++x) {
            const QPointF centre = grid.centreOf(x, y);
            if (const auto colour = strikeAt(index, centre.x(), centre.y())) {
                out[x] = *colour;
            }
        }
    }
    return strike;
}

} // namespace

constexpr qsizetype PieceBytes = PictureSize * PictureSize * sizeof(QRgb);

ImageList::ImageList() {
    // The pieces were rasterised from their drawings when the program was built.
    const QResource pieces(QStringLiteral(":/kelvane/pieces.raw"));
    if (pieces.compressionAlgorithm() != QResource::NoCompression ||
        pieces.size() != PieceCount * PieceBytes) {
        qFatal("The built-in piece pictures are damaged; rebuild the program.");
    }
    pieces_ = pieces.data();
}

void ImageList::decode(int index) const {
    QImage& picture = pictures_.at(index);
    if (!picture.isNull()) {
        return;
    }
    if (index < PieceCount) {
        QImage piece(PictureSize, PictureSize, QImage::Format_ARGB32);
        std::memcpy(piece.bits(), pieces_ + index * PieceBytes, PieceBytes);
        splitMasked(piece, picture, masks_[index]);
    } else {
        const platform::DeviceGrid square(1, QPointF(0, 0), QSizeF(PictureSize, PictureSize));
        splitMasked(strikeOnGrid(index, square), picture, masks_[index]);
    }
}

const QImage& ImageList::picture(int index) const {
    decode(index);
    return pictures_[index];
}

const QImage& ImageList::mask(int index) const {
    decode(index);
    return masks_[index];
}

bool ImageList::isOpaque(int index, int x, int y) const {
    return !transparentAt(mask(index).constScanLine(y), x);
}

bool ImageList::draw(QImage& target, int index) const {
    if (index < 0 || index >= PictureCount) {
        return false;
    }
    const QSize size(PictureSize, PictureSize);
    if (target.size() != size || target.format() != QImage::Format_RGB32) {
        QImage resized(size, QImage::Format_RGB32);
        resized.fill(Qt::white);
        if (!target.isNull()) {
            QPainter painter(&resized);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(QPoint(0, 0), target);
        }
        target = resized;
    }
    drawMasked(target, picture(index), mask(index));
    return true;
}

bool ImageList::drawSharp(QImage& target, int index, const platform::DeviceGrid& grid) const {
    if (index < 0 || index >= PictureCount) {
        return false;
    }
    if (grid.ratio != sharpRatio_) {
        sharpRatio_ = grid.ratio;
        sharpPictures_.clear();
    }
    const QPointF offset = grid.origin - grid.pixels.topLeft();
    auto sharp = std::find_if(sharpPictures_.begin(), sharpPictures_.end(), [&](const auto& p) {
        return p.index == index && p.offset == offset && p.size == grid.pixels.size();
    });
    if (sharp == sharpPictures_.end()) {
        // A game needs a few dozen at most; a player trying every style leaves no pile.
        constexpr std::size_t Kept = 48;
        if (sharpPictures_.size() >= Kept) {
            sharpPictures_.erase(sharpPictures_.begin());
        }
        sharpPictures_.push_back(index < PieceCount ? renderSharpPiece(index, grid)
                                                    : renderSharpStrike(index, grid));
        sharp = std::prev(sharpPictures_.end());
    }
    drawMasked(target, sharp->picture, sharp->mask);
    return true;
}

ImageList::SharpPicture ImageList::renderSharpStrike(int index,
                                                     const platform::DeviceGrid& grid) const {
    // The cells of a line sample one bar, placed by the same window-wide device grid, so
    // their shares join.
    SharpPicture sharp{index, grid.origin - grid.pixels.topLeft(), grid.pixels.size(), {}, {}};
    splitMasked(strikeOnGrid(index, grid), sharp.picture, sharp.mask);
    return sharp;
}

ImageList::SharpPicture ImageList::renderSharpPiece(int index,
                                                    const platform::DeviceGrid& grid) const {
    const QPointF offset = grid.origin - grid.pixels.topLeft();
    const QSize size = grid.pixels.size();
    QImage drawing;
    QFile file(QStringLiteral(":/kelvane/pieces/%1.svg").arg(QLatin1String(PieceDrawings[index])));
    QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // The drawing's view, which the bake fits to the 75 x 75 square, moved and widened so
    // that its rendering at the image's whole size puts the square where the grid has it.
    static const QRegularExpression viewBox(QStringLiteral(
        R"(viewBox="\s*([-+.\deE]+)[\s,]+([-+.\deE]+)[\s,]+([-+.\deE]+)[\s,]+([-+.\deE]+)\s*")"));
    const QRegularExpressionMatch view = viewBox.match(QString::fromUtf8(svg));
    if (view.hasMatch()) {
        const qreal unitX = view.captured(3).toDouble() / PictureSize;
        const qreal unitY = view.captured(4).toDouble() / PictureSize;
        const QString moved =
            QStringLiteral(R"(viewBox="%1 %2 %3 %4")")
                .arg(view.captured(1).toDouble() - offset.x() / grid.ratio * unitX, 0, 'g', 12)
                .arg(view.captured(2).toDouble() - offset.y() / grid.ratio * unitY, 0, 'g', 12)
                .arg(size.width() / grid.ratio * unitX, 0, 'g', 12)
                .arg(size.height() / grid.ratio * unitY, 0, 'g', 12);
        svg.replace(view.captured(0).toUtf8(), moved.toUtf8());
        QBuffer buffer(&svg);
        QImageReader reader(&buffer, "svg");
        reader.setScaledSize(size);
        drawing = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    if (drawing.size() != size) {
        // No vector renderer in this build (Windows): the pieces baked at the nearest scale.
        drawing = scaledPiece(index, grid);
    }
    if (drawing.size() != size) {
        // No vector renderer on this system: the picture enlarged is still the same piece.
        drawing = QImage(size, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QPointF centre = grid.centreOf(x, y);
                const int u = std::clamp(int(centre.x()), 0, PictureSize - 1);
                const int v = std::clamp(int(centre.y()), 0, PictureSize - 1);
                drawing.setPixel(x, y, isOpaque(index, u, v) ? picture(index).pixel(u, v) : 0);
            }
        }
    }
    keepOnWhite(drawing);
    SharpPicture sharp{index, offset, size, {}, {}};
    splitMasked(drawing, sharp.picture, sharp.mask);
    return sharp;
}

} // namespace kelvane::art

#include "art/ImageList.h"

#include <QPainter>
#include <QResource>
#include <cstring>

namespace kelvane::art {

namespace {

constexpr QRgb Red = qRgb(255, 0, 0);

// Splits an image whose pixels are either fully opaque or fully transparent into the
// catalogue's two forms: colour with black where transparent, and a one-bit mask.
void splitMasked(const QImage& argb, QImage& picture, QImage& mask) {
    picture = QImage(PictureSize, PictureSize, QImage::Format_RGB32);
    mask = QImage(PictureSize, PictureSize, QImage::Format_Mono);
    mask.setColorCount(2);
    mask.setColor(0, qRgb(0, 0, 0));
    mask.setColor(1, qRgb(255, 255, 255));
    mask.fill(0);
    for (int y = 0; y < PictureSize; ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        auto* colour = reinterpret_cast<QRgb*>(picture.scanLine(y));
        uchar* bits = mask.scanLine(y);
        for (int x = 0; x < PictureSize; ++x) {
            if (qAlpha(source[x]) >= 128) {
                colour[x] = qRgb(qRed(source[x]), qGreen(source[x]), qBlue(source[x]));
            } else {
                colour[x] = qRgb(0, 0, 0);
                bits[x >> 3] |= uchar(0x80 >> (x & 7));
            }
        }
    }
}

// A set bit in a mask row marks a transparent pixel.
bool transparentAt(const uchar* maskRow, int x) {
    return (maskRow[x >> 3] & (0x80 >> (x & 7))) != 0;
}

} // namespace

QImage strikeImage(int index) {
    QImage image(PictureSize, PictureSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    auto put = [&image](int x, int y, QRgb colour) {
        if (x >= 0 && x < PictureSize && y >= 0 && y < PictureSize) {
            image.setPixel(x, y, colour);
        }
    };
    switch (index) {
    case 24: // row: a horizontal bar, light top edge, darker bottom edge
        for (int x = 0; x < PictureSize; ++x) {
            put(x, 31, qRgb(255, 153, 153));
            for (int y = 32; y <= 40; ++y) {
                put(x, y, Red);
            }
            put(x, 41, qRgb(255, 102, 102));
        }
        break;
    case 25: // column: a vertical bar
        for (int y = 0; y < PictureSize; ++y) {
            put(32, y, qRgb(255, 90, 90));
            for (int x = 33; x <= 41; ++x) {
                put(x, y, Red);
            }
            put(42, y, qRgb(255, 165, 165));
        }
        break;
    case 26:   // rising diagonal, bottom left to top right
    case 27: { // falling diagonal: the mirror image
        constexpr QRgb Edge = qRgb(255, 111, 111);
        for (int y = 0; y < PictureSize; ++y) {
            const int first = 67 - y;
            const int last = 81 - y;
            for (int x = first; x <= last; ++x) {
                const QRgb colour = (x == first || x == last) ? Edge : Red;
                put(index == 26 ? x : PictureSize - 1 - x, y, colour);
            }
        }
        break;
    }
    default:
        break;
    }
    return image;
}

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
        splitMasked(strikeImage(index), picture, masks_[index]);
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
    const QImage& source = picture(index);
    const QImage& bitmask = mask(index);
    for (int y = 0; y < PictureSize; ++y) {
        const auto* colour = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        const uchar* bits = bitmask.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        for (int x = 0; x < PictureSize; ++x) {
            if (!transparentAt(bits, x)) {
                out[x] = colour[x];
            }
        }
    }
    return true;
}

} // namespace kelvane::art

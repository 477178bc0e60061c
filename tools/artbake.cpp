// Rasterises the piece drawings, 75 x 75 each, into one raw file that the game embeds:
// the pictures one after another, row by row, as 32-bit ARGB words in the machine's order.
// Usage: kelvane_artbake OUT.raw PIECE0.svg PIECE1.svg ...
// A pixel is kept where the drawing covers at least half of it; kept edge pixels are
// blended onto white, since pieces are always shown on white. Raw pixels, not PNG: the
// game copies them at start-up instead of decoding.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

constexpr int Size = 75;

bool renderPiece(const QString& path, QImage& sheet, int index) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "artbake: cannot read %s\n", qPrintable(path));
        return false;
    }
    QImage piece(Size, Size, QImage::Format_ARGB32_Premultiplied);
    piece.fill(Qt::transparent);
    {
        QPainter painter(&piece);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, Size, Size));
    }
    for (int y = 0; y < Size; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(piece.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(sheet.scanLine(index * Size + y));
        for (int x = 0; x < Size; ++x) {
            const int alpha = qAlpha(in[x]);
            if (alpha < 128) {
                out[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            const int white = 255 - alpha;
            out[x] = qRgb(qRed(in[x]) + white, qGreen(in[x]) + white, qBlue(in[x]) + white);
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: kelvane_artbake OUT.png PIECE.svg...\n");
        return 2;
    }
    const int count = argc - 2;
    QImage sheet(Size, count * Size, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    for (int i = 0; i < count; ++i) {
        if (!renderPiece(QString::fromLocal8Bit(argv[i + 2]), sheet, i)) {
            return 1;
        }
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    const auto bytes = static_cast<qint64>(sheet.sizeInBytes());
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(reinterpret_cast<const char*>(sheet.constBits()), bytes) != bytes) {
        std::fprintf(stderr, "artbake: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

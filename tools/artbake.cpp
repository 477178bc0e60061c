// Rasterises the piece drawings, 75 x 75 each, into one raw file that the game embeds:
// the pictures one after another, row by row, as 32-bit ARGB words in the machine's order.
// Usage: kelvane_artbake OUT.raw PIECE0.svg PIECE1.svg ...
// Also bakes the program icon from its drawing and its 32 x 32 sixteen-colour design:
//   kelvane_artbake --icon-raw OUT.raw ICON.svg ICON-32.xpm
//     the window icon at every size in art::ProgramIconSizes, smallest first, as 32-bit
//     premultiplied ARGB words, so that the game builds it without any image reader;
//   kelvane_artbake --icon-png OUTDIR ICON.svg ICON-32.xpm SIZE...
//     OUTDIR/SIZE.png for the desktop's icon theme;
//   kelvane_artbake --icon-ico OUT.ico ICON.svg ICON-32.xpm
//     the Windows program icon, every size Windows asks for from 16 to 256 px.
// And the pieces at a screen scale, for a game without a vector renderer (Windows):
//   kelvane_artbake --scaled PERCENT OUT.raw PIECE0.svg PIECE1.svg ...
//     each piece rendered at round(75 * PERCENT / 100) px square, one after another, kept on
//     white as the 75 px pieces are.
// A pixel is kept where the drawing covers at least half of it; kept edge pixels are
// blended onto white, since pieces are always shown on white. Raw pixels, not PNG: the
// game copies them at start-up instead of decoding.

#include "art/OnWhite.h"
#include "art/ProgramIcon.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int Size = 75;

// Renders one drawing `size` px square into rows index * size ... of `sheet`.
bool renderPiece(const QString& path, QImage& sheet, int index, int size = Size) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "artbake: cannot read %s\n", qPrintable(path));
        return false;
    }
    QImage piece(size, size, QImage::Format_ARGB32_Premultiplied);
    piece.fill(Qt::transparent);
    {
        QPainter painter(&piece);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
    for (int y = 0; y < size; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(piece.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(sheet.scanLine(index * size + y));
        for (int x = 0; x < size; ++x) {
            out[x] = kelvane::art::keptOnWhite(in[x]);
        }
    }
    return true;
}

bool writeSheet(const QImage& sheet, const char* path) {
    QFile out(QString::fromLocal8Bit(path));
    const auto bytes = static_cast<qint64>(sheet.sizeInBytes());
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(reinterpret_cast<const char*>(sheet.constBits()), bytes) != bytes) {
        std::fprintf(stderr, "artbake: cannot write %s\n", path);
        return false;
    }
    return true;
}

// Every piece at one screen scale: kelvane_artbake --scaled PERCENT OUT.raw PIECE.svg...
int bakeScaled(int argc, char** argv) {
    const int percent = argc > 4 ? std::atoi(argv[2]) : 0;
    if (percent < 100 || percent > 400) {
        std::fprintf(stderr, "usage: kelvane_artbake --scaled PERCENT OUT.raw PIECE.svg...\n");
        return 2;
    }
    const int size = (Size * percent + 50) / 100;
    const int count = argc - 4;
    QImage sheet(size, count * size, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    for (int i = 0; i < count; ++i) {
        if (!renderPiece(QString::fromLocal8Bit(argv[i + 4]), sheet, i, size)) {
            return 1;
        }
    }
    return writeSheet(sheet, argv[3]) ? 0 : 1;
}

// The 32 px icon is the hand-made sixteen-colour design; every other size is drawn from the
// scalable drawing.
QImage renderIcon(const QString& svg, const QString& xpm, int size) {
    if (size == 32) {
        QImage design(xpm);
        if (design.size() != QSize(32, 32)) {
            std::fprintf(stderr, "artbake: %s is not a 32 x 32 picture\n", qPrintable(xpm));
            return {};
        }
        return design.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "artbake: cannot read %s\n", qPrintable(svg));
        return {};
    }
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    {
        QPainter painter(&icon);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
    return icon;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "artbake: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A Windows icon file: a directory of PNG images, which Windows reads from Vista on.
QByteArray icoFile(const QString& svg, const QString& xpm) {
    constexpr int Sizes[] = {16, 20, 24, 32, 40, 48, 64, 256};
    QList<QByteArray> images;
    for (const int size : Sizes) {
        const QImage icon = renderIcon(svg, xpm, size);
        QByteArray png;
        QBuffer buffer(&png);
        if (icon.isNull() || !buffer.open(QIODevice::WriteOnly) || !icon.save(&buffer, "PNG")) {
            return {};
        }
        images.append(png);
    }
    QByteArray ico;
    QDataStream out(&ico, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = 6 + 16 * quint32(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = Sizes[i];
        // A width or height of 256 is written as 0.
        out << quint8(size & 0xff) << quint8(size & 0xff) << quint8(0) << quint8(0) << quint16(1)
            << quint16(32) << quint32(images[i].size()) << offset;
        offset += quint32(images[i].size());
    }
    for (const QByteArray& png : images) {
        out.writeRawData(png.constData(), int(png.size()));
    }
    return ico;
}

int bakeIcon(const QStringList& args) {
    if (args[0] == QLatin1String("--icon-ico") && args.size() == 4) {
        const QByteArray ico = icoFile(args[2], args[3]);
        return !ico.isEmpty() && writeFile(args[1], ico) ? 0 : 1;
    }
    const bool raw = args[0] == QLatin1String("--icon-raw") && args.size() == 4;
    const bool png = args[0] == QLatin1String("--icon-png") && args.size() >= 5;
    if (!raw && !png) {
        std::fprintf(stderr, "usage: kelvane_artbake --icon-raw OUT.raw ICON.svg ICON-32.xpm\n"
                             "       kelvane_artbake --icon-png OUTDIR ICON.svg ICON-32.xpm "
                             "SIZE...\n"
                             "       kelvane_artbake --icon-ico OUT.ico ICON.svg ICON-32.xpm\n");
        return 2;
    }
    if (raw) {
        QByteArray raw;
        for (const int size : kelvane::art::ProgramIconSizes) {
            const QImage icon = renderIcon(args[2], args[3], size);
            if (icon.isNull()) {
                return 1;
            }
            for (int y = 0; y < size; ++y) {
                raw.append(reinterpret_cast<const char*>(icon.constScanLine(y)),
                           size * qsizetype(sizeof(QRgb)));
            }
        }
        return writeFile(args[1], raw) ? 0 : 1;
    }
    QDir().mkpath(args[1]);
    for (qsizetype i = 4; i < args.size(); ++i) {
        bool number = false;
        const int size = args[i].toInt(&number);
        const QImage icon = number && size > 0 ? renderIcon(args[2], args[3], size) : QImage();
        const QString path = args[1] + QLatin1Char('/') + args[i] + QLatin1String(".png");
        if (icon.isNull() || !icon.save(path, "PNG")) {
            std::fprintf(stderr, "artbake: cannot make %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc > 1 && std::strncmp(argv[1], "--icon-", 7) == 0) {
        return bakeIcon(QCoreApplication::arguments().mid(1));
    }
    if (argc > 1 && std::strcmp(argv[1], "--scaled") == 0) {
        return bakeScaled(argc, argv);
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: kelvane_artbake OUT.raw PIECE.svg...\n");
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
    return writeSheet(sheet, argv[1]) ? 0 : 1;
}

// Writes every catalogue picture to one PNG for review: each on white and on a grey checker,
// with its number. Usage: kelvane_contactsheet OUT.png
// With --pictures, writes each picture to a PNG of its own instead, DIR/NN.png, as masked
// drawing leaves it: opaque where it draws, fully transparent where it leaves the target (the
// browser tests compare the game's cells with them).

#include "art/ImageList.h"
#include "art/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <cstring>

namespace {

constexpr int Size = kelvane::art::PictureSize;
constexpr int Scale = 2;
constexpr int Columns = 4;
constexpr int CellWidth = 2 * Size * Scale + 30;
constexpr int CellHeight = Size * Scale + 30;

QImage checker() {
    QImage image(Size, Size, QImage::Format_RGB32);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const bool dark = ((x / 5) + (y / 5)) % 2 == 0;
            image.setPixel(x, y, dark ? qRgb(128, 128, 128) : qRgb(160, 160, 160));
        }
    }
    return image;
}

int writePictures(const kelvane::art::ImageList& catalogue, const QString& folder) {
    QDir().mkpath(folder);
    for (int i = 0; i < catalogue.count(); ++i) {
        // Drawn over two backgrounds: where both keep their colour, the picture left them.
        QImage onBlack(Size, Size, QImage::Format_RGB32);
        onBlack.fill(Qt::black);
        catalogue.draw(onBlack, i);
        QImage onWhite(Size, Size, QImage::Format_RGB32);
        onWhite.fill(Qt::white);
        catalogue.draw(onWhite, i);
        QImage picture(Size, Size, QImage::Format_ARGB32);
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                const QRgb black = onBlack.pixel(x, y);
                const bool left =
                    qRgb(0, 0, 0) == black && onWhite.pixel(x, y) == qRgb(255, 255, 255);
                picture.setPixel(x, y, left ? qRgba(0, 0, 0, 0) : black);
            }
        }
        const QString name =
            QStringLiteral("%1/%2.png").arg(folder).arg(i, 2, 10, QLatin1Char('0'));
        if (!picture.save(name)) {
            std::fprintf(stderr, "contactsheet: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--pictures") == 0) {
        return writePictures(kelvane::art::ImageList{}, QString::fromLocal8Bit(argv[2]));
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelvane_contactsheet OUT.png\n"
                             "       kelvane_contactsheet --pictures DIR\n");
        return 2;
    }
    const kelvane::art::ImageList catalogue;
    const int rows = (catalogue.count() + Columns - 1) / Columns;
    QImage sheet(Columns * CellWidth, rows * CellHeight + 40, QImage::Format_RGB32);
    sheet.fill(qRgb(230, 230, 230));
    QPainter painter(&sheet);
    for (int i = 0; i < catalogue.count(); ++i) {
        QImage onWhite(Size, Size, QImage::Format_RGB32);
        onWhite.fill(Qt::white);
        catalogue.draw(onWhite, i);
        QImage onChecker = checker();
        catalogue.draw(onChecker, i);
        const int left = (i % Columns) * CellWidth + 10;
        const int top = (i / Columns) * CellHeight + 22;
        painter.drawText(left, top - 6, QString::number(i));
        painter.drawImage(QRect(left, top, Size * Scale, Size * Scale), onWhite);
        painter.drawImage(QRect(left + Size * Scale + 10, top, Size * Scale, Size * Scale),
                          onChecker);
    }
    const QImage icon = kelvane::art::programIcon32();
    painter.drawText(10, rows * CellHeight + 24, QStringLiteral("icon"));
    painter.drawImage(QPoint(50, rows * CellHeight + 4), icon);
    painter.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "contactsheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

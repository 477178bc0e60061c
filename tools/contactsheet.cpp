// Writes every catalogue picture to one PNG for review: each on white and on a grey checker,
// with its number. Usage: kelvane_contactsheet OUT.png

#include "art/ImageList.h"
#include "art/ProgramIcon.h"

#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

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

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelvane_contactsheet OUT.png\n");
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

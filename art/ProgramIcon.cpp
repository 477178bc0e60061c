#include "art/ProgramIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <algorithm>
#include <cmath>

namespace kelvane::art {

namespace {

// Where baked size number `index` starts in the resource: the sizes lie one after another.
constexpr qsizetype bytesBefore(std::size_t index) {
    qsizetype bytes = 0;
    for (std::size_t i = 0; i < index; ++i) {
        bytes += qsizetype(ProgramIconSizes[i]) * ProgramIconSizes[i] * qsizetype(sizeof(QRgb));
    }
    return bytes;
}

// Baked size number `index`, as an image over the resource's own bytes (no copy).
QImage baked(std::size_t index) {
    static const QResource resource(QStringLiteral(":/kelvane/program-icon.raw"));
    if (resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != bytesBefore(ProgramIconSizes.size())) {
        qFatal("The built-in program icon is damaged; rebuild the program.");
    }
    const uchar* data = resource.data() + bytesBefore(index);
    const int size = ProgramIconSizes[index];
    const QImage image(data, size, size, size * qsizetype(sizeof(QRgb)),
                       QImage::Format_ARGB32_Premultiplied);
    // Resource data need not be word-aligned; images must be.
    return reinterpret_cast<quintptr>(data) % alignof(QRgb) == 0 ? image : image.copy();
}

// Serves the icon straight from the baked pixels: the nearest baked size at or above the
// one asked for, scaled down only when no baked size fits exactly. The window icon is the
// only use, so every mode and state shows the same pixels.
class BakedIconEngine final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new BakedIconEngine; }
    QString key() const override { return QStringLiteral("kelvane-baked"); }
    bool isNull() override { return false; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : ProgramIconSizes) {
            sizes.append(QSize(size, size));
        }
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min({size.width(), size.height(), ProgramIconSizes.back()});
        return QSize(side, side);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        return make(std::min(size.width(), size.height()));
    }

    // QIcon passes the size in device pixels already; the ratio is only for its information.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
        QPixmap pixmap = make(std::min(size.width(), size.height()));
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap pixmap = make(int(std::ceil(std::min(rect.width(), rect.height()) * scale)));
        pixmap.setDevicePixelRatio(scale);
        const QSizeF shown = pixmap.deviceIndependentSize();
        painter->drawPixmap(QPointF(rect.x() + (rect.width() - shown.width()) / 2,
                                    rect.y() + (rect.height() - shown.height()) / 2),
                            pixmap);
    }

private:
    // `side` x `side` device pixels, at most the largest baked size.
    static QPixmap make(int side) {
        const int wanted = std::min(side, ProgramIconSizes.back());
        if (wanted <= 0) {
            return {};
        }
        const auto fit = std::lower_bound(ProgramIconSizes.begin(), ProgramIconSizes.end(), wanted);
        QImage image = baked(std::size_t(fit - ProgramIconSizes.begin()));
        if (*fit != wanted) {
            image = image.scaled(wanted, wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        return QPixmap::fromImage(image);
    }
};

} // namespace

QIcon programIcon() { return QIcon(new BakedIconEngine); }

QImage programIcon32() {
    const auto index = std::find(ProgramIconSizes.begin(), ProgramIconSizes.end(), 32);
    return baked(std::size_t(index - ProgramIconSizes.begin()))
        .convertToFormat(QImage::Format_ARGB32);
}

} // namespace kelvane::art

/*
 * Paints a picture and, on a scaled screen, a companion image that matches the device pixels.
 * draw() records each drawing as a stroke, so that renderSharp() can replay them when the device
 * grid changes; canvas() and a bitmap from outside end that record, and the plain picture is
 * painted until whiten() starts a new one. Mouse, keyboard and assistive technology all end in the
 * same signal.
 */
#include "platform/ImageControl.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace kelvane::platform {

namespace {

// What assistive technology sees of an image control: a button while it is pressable, a
// picture otherwise; its name is the control's accessible name.
class ImageControlAccessible : public QAccessibleWidget {
public:
    explicit ImageControlAccessible(ImageControl* control) : QAccessibleWidget(control) {}

    ImageControl* control() const { return static_cast<ImageControl*>(widget()); }

    QAccessible::Role role() const override {
        return control()->isPressable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (control()->isPressable()) {
            // The focus policy is NoFocus, so the base class does not report this by itself.
            state.focusable = true;
        }
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (control()->isPressable()) {
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString& name) override {
        if (name == pressAction() && control()->isPressable()) {
            control()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* accessibleImageControl(const QString& className, QObject* object) {
    if (className == QLatin1String(ImageControl::staticMetaObject.className())) {
        return new ImageControlAccessible(static_cast<ImageControl*>(object));
    }
    return nullptr;
}

} // namespace

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(accessibleImageControl);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
}

void ImageControl::setPicture(const QImage& picture) {
    picture_ = picture;
    strokes_.clear();
    // A null picture counts as traced: the next drawing whitens it first, and the strokes then
    // describe all of it. No strokes could rebuild a real bitmap.
    traced_ = picture_.isNull();
    sharp_ = QImage();
    update();
}

void ImageControl::setPicture(const ImageControl& source) {
    picture_ = source.picture_;
    strokes_ = source.strokes_;
    traced_ = source.traced_;
    const DeviceGrid grid = deviceGrid();
    // The same pixels where both controls sit alike on the device grid; else rendered anew.
    const QPointF phase = grid.origin - grid.pixels.topLeft();
    const QPointF sourcePhase = source.sharpGrid_.origin - source.sharpGrid_.pixels.topLeft();
    if (!source.sharp_.isNull() && source.sharpGrid_.ratio == grid.ratio &&
        source.sharpGrid_.pixels.size() == grid.pixels.size() && sourcePhase == phase) {
        sharp_ = source.sharp_;
        // The pixels are shared but the grid is this control's own: its place in the window, and
        // so its origin, may differ.
        sharpGrid_ = grid;
    } else {
        renderSharp(grid);
    }
    update();
}

void ImageControl::makeWhiteIfEmpty() {
    if (picture_.isNull()) {
        whiten();
    }
}

void ImageControl::whiten() {
    if (picture_.isNull()) {
        picture_ = QImage(size(), QImage::Format_RGB32);
    }
    // An existing picture keeps its size; only an empty one takes the control's.
    picture_.fill(Qt::white);
    strokes_.clear();
    // All white with no strokes is fully described, so tracing resumes here even after canvas().
    traced_ = true;
    renderSharp(deviceGrid());
    update();
}

bool ImageControl::draw(const PictureSource& source, int index) {
    makeWhiteIfEmpty();
    // A drawing that fails leaves no stroke, though an empty control has become white by then.
    if (!source.draw(picture_, index)) {
        return false;
    }
    update();
    // Without a complete record the strokes could not rebuild the picture, so the drawing goes
    // into the picture alone.
    if (!traced_) {
        return true;
    }
    // Drawing a picture again covers all that its first drawing did: keep the last one only.
    const Stroke stroke{&source, index};
    // With strokes A, B, drawing A again leaves B, A. The list holds each drawing at most once, so
    // repeated drawing does not make it grow.
    strokes_.erase(std::remove(strokes_.begin(), strokes_.end(), stroke), strokes_.end());
    strokes_.push_back(stroke);
    const DeviceGrid grid = deviceGrid();
    // While the grid still matches, only the new drawing is added. Otherwise the replay draws it
    // too, which is why it is recorded first.
    if (!sharp_.isNull() && sharpGrid_ == grid) {
        source.drawSharp(sharp_, index, grid);
    } else {
        renderSharp(grid);
    }
    return true;
}

QImage& ImageControl::canvas() {
    makeWhiteIfEmpty();
    traced_ = false;
    strokes_.clear();
    sharp_ = QImage();
    update();
    return picture_;
}

void ImageControl::repaintNow() { repaint(); }

DeviceGrid ImageControl::deviceGrid() const {
    const qreal ratio = devicePixelRatioF();
    // A control at (10, 20) in its window has its origin at device position (15, 30) when the
    // ratio is 1.5.
    return {ratio, QPointF(mapTo(window(), QPoint(0, 0))) * ratio, QSizeF(size())};
}

void ImageControl::renderSharp(const DeviceGrid& grid) {
    sharpGrid_ = grid;
    if (grid.ratio == 1 || !traced_ || picture_.isNull() || grid.pixels.isEmpty()) {
        sharp_ = QImage();
        return;
    }
    sharp_ = QImage(grid.pixels.size(), QImage::Format_RGB32);
    sharp_.fill(Qt::white);
    for (const Stroke& stroke : strokes_) {
        stroke.source->drawSharp(sharp_, stroke.index, grid);
    }
}

void ImageControl::setPressable(bool pressable) { pressable_ = pressable; }

void ImageControl::setFocusMarked(bool marked) {
    if (focusMarked_ != marked) {
        focusMarked_ = marked;
        update();
    }
}

void ImageControl::click() { emit clicked(); }

void ImageControl::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    const QTransform& device = painter.deviceTransform();
    // TxScale admits an offset but no rotation or shear. An unscaled painter has a lower type, so
    // it gets the plain picture at the end.
    const bool scaledOnly =
        device.type() == QTransform::TxScale && device.m11() > 0 && device.m11() == device.m22();
    if (scaledOnly && traced_) {
        const DeviceGrid grid(device.m11(), device.map(QPointF(0, 0)), QSizeF(size()));
        // The painter's own transform decides: a companion made for the grid judged by
        // deviceGrid() is rendered again if the two differ.
        if (sharp_.isNull() || !(sharpGrid_ == grid)) {
            renderSharp(grid);
        }
    }
    if (scaledOnly && !sharp_.isNull()) {
        const DeviceGrid& grid = sharpGrid_;
        // One companion pixel on each device pixel: the target maps to whole device pixels.
        const QRectF target(QPointF(grid.pixels.topLeft()) - grid.origin,
                            QSizeF(grid.pixels.size()));
        // Divided by the ratio because the painter multiplies by it again. At ratio 1.5, with the
        // origin at x = 16.5 and the pixels starting at 16, the target starts at -0.5 / 1.5, which
        // the painter maps to -0.5 + 16.5 = 16.
        painter.drawImage(QRectF(target.topLeft() / grid.ratio, target.size() / grid.ratio), sharp_,
                          QRectF(sharp_.rect()));
        paintFocusMark(painter);
        return;
    }
    painter.drawImage(QPoint(0, 0), picture_);
    paintFocusMark(painter);
}

void ImageControl::paintFocusMark(QPainter& painter) const {
    if (!focusMarked_ || !hasFocus()) {
        return;
    }
    // A dotted frame inside the control, black over white, so it shows on any picture.
    const QRect frame = rect().adjusted(3, 3, -4, -4);
    // A one-pixel outline reaches one pixel past the rectangle's width, hence -4 against 3: in a
    // control 100 wide it covers columns 3 to 96, three from either edge. The solid white goes
    // first, to show between the black dots.
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(frame);
}

void ImageControl::mousePressEvent(QMouseEvent* event) { click_.press(event); }

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    // The mouse clicks whether or not the control is pressable; that setting governs only the
    // keyboard and assistive technology.
    if (click_.release(event, *this)) {
        emit clicked();
    }
}

void ImageControl::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Enter on the keypad carries KeypadModifier, so that modifier is disregarded below. With
    // Ctrl, Shift or Alt held, the key goes to the base class.
    const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    // A held key repeats: only its first press is a click.
    if (pressable_ && press && !event->isAutoRepeat() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace kelvane::platform

#pragma once

#include "platform/ClickTracker.h"
#include "platform/PictureSource.h"

#include <QImage>
#include <QWidget>
#include <vector>

class QPainter;

namespace kelvane::platform {

// A fixed-size control that shows one picture and reports clicks.
// Pictures are implicitly shared, so setPicture() gives the control its own copy: later
// drawing on either side leaves the other unchanged.
//
// The picture is the truth. On a screen whose device pixel ratio is not 1 the control also
// keeps a sharp companion, the same drawings rendered at the screen's resolution, which every
// drawing operation below updates alike and which is used only for painting. At ratio 1 there
// is no companion.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    const QImage& picture() const { return picture_; }
    // A bitmap from outside: a high-density screen shows it enlarged.
    void setPicture(const QImage& picture);
    // A copy of another control's picture, its sharp companion included.
    void setPicture(const ImageControl& source);

    // The whole picture becomes white. An empty control gets a white bitmap of its own size.
    void whiten();
    // Draws picture `index` of `source` masked over the picture, as source.draw() does; an
    // empty control is whitened first. `source` must outlive the control's picture.
    bool draw(const PictureSource& source, int index);

    // The picture to draw on directly. An empty control gets a white bitmap of its own size
    // first. What is drawn here is unknown to the sharp companion, so a high-density screen
    // shows the picture enlarged until the next whiten().
    // The control repaints once the caller returns to the event loop, or at once with repaintNow().
    QImage& canvas();
    void repaintNow();

    // The sharp companion at the last known device grid; null at ratio 1 and after canvas().
    const QImage& sharpPicture() const { return sharp_; }

    // Keyboard and screen-reader side of a control that is played like a button: it can hold
    // the keyboard focus (given by the program; neither Tab nor a click moves it here), Space
    // and Return click it, and assistive technology sees a button it can press.
    void setPressable(bool pressable);
    bool isPressable() const { return pressable_; }
    // While on, the control draws a focus mark when it has the keyboard focus.
    void setFocusMarked(bool marked);
    // A click from the keyboard or assistive technology: the same `clicked` as the mouse's.
    void click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Stroke {
        const PictureSource* source;
        int index;
        bool operator==(const Stroke&) const = default;
    };

    void makeWhiteIfEmpty();
    // The grid the control will paint on, judged from its place in its window.
    DeviceGrid deviceGrid() const;
    // Renders the companion afresh from the strokes, or drops it where it cannot exist.
    void renderSharp(const DeviceGrid& grid);
    void paintFocusMark(QPainter& painter) const;

    QImage picture_;
    // The picture is white with these drawings over it, in order, while `traced_` holds;
    // they render the companion again when the device grid changes.
    std::vector<Stroke> strokes_;
    bool traced_ = true;
    QImage sharp_;
    DeviceGrid sharpGrid_;
    ClickTracker click_;
    bool pressable_ = false;
    bool focusMarked_ = false;
};

} // namespace kelvane::platform

#include "platform/WindowDesign.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <map>

namespace kelvane::platform {

namespace {

#ifdef Q_OS_WIN
// Windows keeps "MS Sans Serif" as a bitmap font drawn at a few sizes only; its TrueType twin,
// with the same letters at 8 pt, stays sharp at every screen scale.
constexpr auto DesignedFamily = "Microsoft Sans Serif";
#else
constexpr auto DesignedFamily = "MS Sans Serif";
#endif
constexpr auto FallbackFamily = "Liberation Sans";
constexpr int DesignedPointSize = 8;
constexpr int DesignedPixelSize = 11; // 8 pt at the 96 dpi the layouts were drawn at

// The nearest a widened list comes to the window's edge.
constexpr int ListEdgeGap = 4;
// Qt's styles paint a closed list's text this far inside its edit field, at either side.
constexpr int ListTextInset = 1;

} // namespace

QFont dialogFont() {
    // The font database is asked once, not once per window.
    static const bool haveDesigned =
        QFontDatabase::families().contains(QLatin1String(DesignedFamily));
    if (haveDesigned) {
        QFont font{QLatin1String(DesignedFamily)};
        font.setPointSize(DesignedPointSize);
        return font;
    }
    QFont font{QLatin1String(FallbackFamily)};
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(DesignedPixelSize);
    return font;
}

void mirrorForRightToLeft(QWidget& window) {
    if (window.layoutDirection() != Qt::RightToLeft) {
        return;
    }
    // Qt mirrors layouts, not fixed geometries: each control goes to its mirror image,
    // x' = width - x - w; a block named in the layout moves as one piece, unmirrored inside.
    const QList<QWidget*> controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::map<QString, QRect> blocks;
    for (const QWidget* control : controls) {
        const QString block = control->property("unmirroredBlock").toString();
        if (!block.isEmpty()) {
            blocks[block] |= control->geometry();
        }
    }
    const int width = window.width();
    for (QWidget* control : controls) {
        const QString block = control->property("unmirroredBlock").toString();
        const QRect whole = block.isEmpty() ? control->geometry() : blocks[block];
        const int shift = width - whole.x() - whole.width() - whole.x();
        control->move(control->x() + shift, control->y());
    }
}

void applyWindowDesign(QWidget& window, QPoint screenPosition) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    // Players type names: a label must never read them as markup.
    for (auto* label : window.findChildren<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        if (label->property("autoSize").toBool()) {
            label->adjustSize();
        }
    }
    // After the labels took their text's width: a label keeps its designed edge, mirrored.
    mirrorForRightToLeft(window);

    window.setFixedSize(window.size());
    window.move(screenPosition);
}

// A list marked "growsToEntries" in the layout shows every text it can hold whole: where the
// language's longest one is wider than the designed edit field, the list widens at its trailing
// edge until the text and the style's inset fit, never closer than ListEdgeGap to the window's
// edge. Elsewhere it keeps its designed width.
void growToEntries(QComboBox& list, const QStringList& entries) {
    if (!list.property("growsToEntries").toBool()) {
        return;
    }
    QStyleOptionComboBox option;
    option.initFrom(&list);
    const int room =
        list.style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list)
            .width();
    const QFontMetrics metrics(list.font());
    int widest = 0;
    for (const QString& entry : entries) {
        widest = std::max(widest, metrics.horizontalAdvance(entry));
    }
    if (widest <= room) {
        return;
    }
    const int mostWidth = list.window()->width() - ListEdgeGap - list.x();
    const int width = std::min(list.width() + widest + 2 * ListTextInset - room, mostWidth);
    list.resize(std::max(width, list.width()), list.height());
}

} // namespace kelvane::platform

#pragma once

#include <QFont>
#include <QPoint>
#include <QStringList>

class QComboBox;
class QWidget;

namespace kelvane::platform {

// Settings every designed window shares: its fixed place on the screen and fixed client size,
// the button-face background, plain-text labels and labels sized to their text, mirrored in
// a right-to-left language. Not the font: a window has the dialog font from its construction
// on, before its layout builds the controls.
void applyWindowDesign(QWidget& window, QPoint screenPosition);

// In a right-to-left window, moves every control to its mirror image across the window; the
// controls that share an "unmirroredBlock" name move together, keeping their order inside.
void mirrorForRightToLeft(QWidget& window);

// A list marked "growsToEntries" in its layout widens at its trailing edge where the longest
// of `entries` does not fit its designed width; any other list keeps its width.
void growToEntries(QComboBox& list, const QStringList& entries);

// The font the layouts are designed for, or a free sans of the same pixel height.
QFont dialogFont();

} // namespace kelvane::platform

#pragma once

// The windows' accessibility tree in the page (the WebAssembly build only). Qt 6.4's browser
// platform gives a screen reader nothing but the canvas it draws on: no button, field or cell
// of the game can be found, read or pressed there.
//
// The mirror reads the windows' QAccessibleInterface trees, the same that a desktop screen
// reader reads, and keeps real page elements for them: buttons, a radio group, text fields
// (the text bridge's own field while one has the focus), list boxes with their options, the
// grid of cells, texts, the link, and the modal windows as dialogs with the rest of the page
// inert under them. Each element lies over its control as drawn, at every fit of the page, so
// that touch exploration finds it under the finger; it is unseen and lets every pointer
// through to the canvas. Qt's accessibility events keep the elements in step; a click on one
// (a screen reader's default action) acts through the control's accessible actions; the
// page's focus and the game's follow each other; keys on an element go on to Qt.

namespace kelvane::platform {

// Once, after the windows are built and before the first one shows; before the text bridge,
// whose field it places into the tree.
void mirrorAccessibility();

} // namespace kelvane::platform

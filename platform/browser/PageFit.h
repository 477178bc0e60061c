#pragma once

// In a browser the page's viewport is the whole screen the game has: from a desktop browser's
// window to a phone held either way. The game's windows keep their designed sizes and their
// places relative to each other; the group of them, frames included, is drawn smaller where
// the page is too small for it, never larger, and moved into view (the WebAssembly build
// only).

#include <functional>
#include <vector>

class QWidget;

namespace kelvane::platform {

class ModalForm;

// Fits `windows`, at their designed places and not yet shown, and `result`, which shows below
// what it keeps in view, to the page now and again whenever the page changes size. Where the
// group fits at its designed place, nothing moves and nothing is scaled. `fitted` runs after
// each fit, the first included, when the windows' device pixel ratio may have changed.
void fitToPage(std::vector<QWidget*> windows, ModalForm& result, std::function<void()> fitted);

} // namespace kelvane::platform

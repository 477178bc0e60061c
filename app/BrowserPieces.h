#pragma once

// In a browser the pieces for a high-density screen are files of the page, not of the program:
// a desktop screen at 100 % never downloads them, and a phone the one sheet nearest its scale
// (the WebAssembly build only).

#include <functional>

class QWidget;

namespace kelvane::app {

// Makes sure the pieces baked nearest `window`'s device pixel ratio are there, then runs
// `then`: at once where none are wanted or they are there, else once their fetch ends (they
// are drawn with the catalogue's own pictures enlarged if it failed). Every window is drawn
// again when a sheet arrives.
void fetchPiecesFor(const QWidget& window, std::function<void()> then);

} // namespace kelvane::app

#pragma once

namespace kelvane::app {

// The browser tests' build only: lets the page read which windows are up and the game on the
// grid, as kelvaneWindowStates(), so that a storm of input can check the game's invariants
// between events. Pixels cannot tell a hidden window from a covered one. Call once the
// windows exist.
void watchFromPage();

} // namespace kelvane::app

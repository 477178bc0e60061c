#pragma once

namespace kelvane::platform {

// Return and Enter on a focused push button press it, in every window of the program, message
// boxes included, as on Windows; Space still does, as Qt has it. No button becomes a default:
// Return anywhere else, a name field included, presses nothing. Installs itself once on the
// application object; call once it exists.
void pressFocusedButtonsWithReturn();

} // namespace kelvane::platform

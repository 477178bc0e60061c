#pragma once

// The page's side of the text bridge (TextBridge.h): the hidden field beside the canvas and its
// listeners, in JavaScript (the WebAssembly build only).

namespace kelvane::platform {

// Adds the hidden field beside the canvas, with the listeners that hand what it receives to
// the game (kelvane_text_input, kelvane_text_composing) and pass every other key on to Qt.
void pageInstallField();
// Lays the field over the line edit (page pixels, from the canvas's corner), for the input
// method's candidates, with the line edit's maximum length, direction and name.
void pageFieldPlace(int x, int y, int width, int height, int maxLength, int rightToLeft,
                    const char* name);
// The field's text and selection (in UTF-16 units, the anchor at `end` when `backward`).
void pageFieldSet(const char* text, int start, int end, int backward);
// Gives the field the page's focus.
void pageFieldFocus();
// Gives the canvas the keys again.
void pageFieldRelease();

} // namespace kelvane::platform

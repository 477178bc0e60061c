#pragma once

// Typing into the game's text fields in a browser (the WebAssembly build only). Qt's browser
// platform reads keys from the canvas it draws on, which is no text field: a phone opens no
// keyboard for it, and browsers deliver no composed text to it (input methods for Chinese,
// Japanese and Korean, dead keys, a phone keyboard's words and emoji).
//
// The bridge keeps a hidden text field of the page in step with the game's focused line edit:
// the same text, selection, direction and maximum length, lying over it (where an input
// method shows its candidates). Whatever the page's field receives as text, typed, composed,
// pasted or deleted, is applied to the line edit, which keeps its own rules (its maximum
// length, its signals); a composition under way shows in the line edit as it does on the
// desktop. Every other key (Return, Tab, Escape, the arrows, shortcuts) goes on to Qt as if
// the canvas had it. When the game's focus leaves the line edits, the canvas has the keys
// again.

namespace kelvane::platform {

// Once, before the first window shows.
void bridgeTextFields();

} // namespace kelvane::platform

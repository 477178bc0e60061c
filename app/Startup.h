#pragma once

namespace kelvane::app {

// The application's identity and window icon; call once the application object exists.
void setIdentity();

// Creates the three windows from their layouts: the setup window first, so it is the main
// window, then the game window and the result window, both hidden.
void createForms();
void destroyForms();

// Whether a desktop session is there for the windows to appear on.
bool haveDesktopSession();

} // namespace kelvane::app

#pragma once

#include <QUrl>
#include <functional>

namespace kelvane::platform {

// Asks the desktop to open a web address with the user's default program. Only http and
// https addresses are passed on; the answer is whether the request was made and accepted.
bool openWebAddress(const QString& address);

// Tests put a recorder here so that no browser opens; an empty function restores the desktop.
using UrlOpener = std::function<bool(const QUrl&)>;
void setUrlOpener(UrlOpener opener);

// Whether the windows are on a Wayland compositor, through Qt's Wayland plugin.
bool onWayland();

// Whether windows appear where the program puts them. X11 places them so, with no window
// manager or one that honours the program's placement; a Wayland compositor places every
// window itself.
bool desktopHonoursPlacement();
// Tests stand in for a desktop that places windows itself.
void setDesktopHonoursPlacement(bool honours);

} // namespace kelvane::platform

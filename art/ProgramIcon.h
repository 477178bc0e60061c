#pragma once

#include <QIcon>
#include <QImage>
#include <array>

namespace kelvane::art {

// The sizes, in pixels, at which the window icon is baked when the program is built: 32 is
// the hand-made sixteen-colour design, the others come from the scalable drawing. 64 and 128
// keep it sharp at twice the density. The X11 window manager gets every size with every
// window, so each one costs at start-up: 256 would triple that, and the desktop's large views
// take the installed theme icon instead.
inline constexpr std::array<int, 6> ProgramIconSizes = {16, 24, 32, 48, 64, 128};

// The program's window icon, made from the baked pixels one size at a time when asked for:
// no image file is decoded and no image plugin is loaded.
QIcon programIcon();
// The 32 x 32 sixteen-colour design.
QImage programIcon32();

} // namespace kelvane::art

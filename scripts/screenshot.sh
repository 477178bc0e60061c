#!/usr/bin/env bash
# Makes docs/screenshot.png, the software centre's picture of a game in progress (the README
# shows it too): the game's own windows, played by kelvane_screenshot on an X server of its
# own (Xvfb), in the designed English. KELVANE_XVFB_DISPLAY=:N picks the display; otherwise
# Xvfb takes a free one.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
kelvane_install_packages
kelvane_configure build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target kelvane_screenshot

scratch="$(mktemp -d)"
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
if [ -n "${KELVANE_XVFB_DISPLAY:-}" ]; then
  Xvfb "$KELVANE_XVFB_DISPLAY" -screen 0 1024x768x24 -nolisten tcp 2>"$scratch/xvfb.log" &
  xvfb=$!
  display="$KELVANE_XVFB_DISPLAY"
  sleep 1
else
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    sleep 0.1
  done
  display=":$(cat "$scratch/display")"
fi
kill -0 "$xvfb" 2>/dev/null || { cat "$scratch/xvfb.log" >&2; exit 1; }

mkdir -p docs
env -u WAYLAND_DISPLAY -u LANGUAGE DISPLAY="$display" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
  build/tools/kelvane_screenshot docs/screenshot.png
echo "kelvane: wrote docs/screenshot.png"

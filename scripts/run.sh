#!/usr/bin/env bash
# Builds Kelvane in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "kelvane: no desktop session found; Kelvane needs an X11 or Wayland desktop to show its windows." >&2
  exit 1
fi
source scripts/packages.sh
kelvane_install_packages
# The game only: the test suite and the tools are built by scripts/test.sh in the same place.
kelvane_configure build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j "$(nproc)" --target kelvane
exec build/kelvane

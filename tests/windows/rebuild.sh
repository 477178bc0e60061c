#!/usr/bin/env bash
# The Windows zip is reproducible: the game built again from this tree in a scratch folder,
# under another time zone, locale and umask, packs into the same bytes. Names the members that
# differ otherwise.
# Usage: tests/windows/rebuild.sh ZIP QT_PREFIX
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/support/rebuild.sh
zip="$1"
qt="$2"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/kelvane-winrebuild.XXXXXX")"
[ -n "${KELVANE_KEEP_SCRATCH:-}" ] || trap 'rm -rf "$scratch"' EXIT
tree="$scratch/kelvane-elsewhere"
kelvane_copy_tree "$tree"
(
  cd "$tree"
  umask 077
  export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8
  cmake -S . -B build-tools -DCMAKE_BUILD_TYPE=Release -DKELVANE_TESTS=OFF \
    -DKELVANE_BENCHMARKS=OFF >/dev/null
  cmake --build build-tools -j "$(nproc)" --target kelvane_artbake >/dev/null
  cmake -S . -B build -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DKELVANE_HOST_TOOLS="$tree/build-tools/tools" \
    -DKELVANE_TESTS=OFF -DKELVANE_BENCHMARKS=OFF -DCMAKE_INSTALL_BINDIR=. \
    -DKELVANE_QT_SOURCE_VERSION="$(sed -n 's/^KELVANE_QT_SOURCE_VERSION:STRING=//p' \
      "$OLDPWD/build-windows/CMakeCache.txt")" >/dev/null
  cmake --build build -j "$(nproc)" >/dev/null
  packaging/windows/stage.sh build stage again.zip
)
kelvane_same_zip windows "$zip" "$tree/again.zip"

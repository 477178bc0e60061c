#!/usr/bin/env bash
# The browser zip is reproducible: the game built again from this tree in a scratch folder,
# under another time zone, locale and umask, packs into the same bytes. Names the members that
# differ otherwise.
# Usage: tests/web/rebuild.sh ZIP QT_PREFIX
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/support/rebuild.sh
zip="$1"
qt="$2"
source scripts/packages.sh
source scripts/web_qt.sh
kelvane_emscripten_env
scratch="$(mktemp -d "${TMPDIR:-/tmp}/kelvane-webrebuild.XXXXXX")"
[ -n "${KELVANE_KEEP_SCRATCH:-}" ] || trap 'rm -rf "$scratch"' EXIT
tree="$scratch/kelvane-elsewhere"
kelvane_copy_tree "$tree"
host_tools="$PWD/build-host-tools/tools"
qt_source_version="$(sed -n 's/^KELVANE_QT_SOURCE_VERSION:STRING=//p' build-web/CMakeCache.txt)"
(
  cd "$tree"
  umask 077
  export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8
  # The baker is the same program either way: the one built for this tree already serves.
  cmake -S . -B build -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$KELVANE_EMSCRIPTEN_TOOLCHAIN" \
    -DCMAKE_BUILD_TYPE=Release -DKELVANE_HOST_TOOLS="$host_tools" \
    -DKELVANE_TESTS=OFF -DKELVANE_BENCHMARKS=OFF -DCMAKE_INSTALL_BINDIR=. \
    -DKELVANE_QT_SOURCE_VERSION="$qt_source_version" >/dev/null
  cmake --build build -j "$(nproc)" >/dev/null
  packaging/web/stage.sh build stage again.zip
)
kelvane_same_zip web "$zip" "$tree/again.zip"

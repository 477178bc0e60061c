#!/usr/bin/env bash
# Builds Kelvane for the browser on Debian: Qt for WebAssembly once (scripts/web_qt.sh, cached
# outside the tree), the artwork baker natively (build-host-tools/), then the game, its tests
# that run under node and the bare form the start-up benchmark compares it with, with Debian's
# emscripten (build-web/). Writes
#   dist/kelvane-<version>-web.zip   the page and everything it loads, under kelvane/: unpack
#                                    it anywhere a web server serves; the same bytes from
#                                    every build of one commit;
# and dist/SHA256SUMS. With --test it then tests the page in Debian's headless Chromium, runs
# the start-up benchmark and checks that the zip comes out the same when built again elsewhere
# (tests/web/, tests/support/rebuild.sh). With --serve it serves the built page on 127.0.0.1
# until interrupted.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
umask 022
mode=build
case "${1:-}" in
  --test) mode="test" ;;
  --serve) mode=serve ;;
  "") ;;
  *) echo "usage: scripts/web.sh [--test | --serve]" >&2; exit 2 ;;
esac
source scripts/packages.sh
source scripts/web_qt.sh
kelvane_install_packages "${KELVANE_WEB_PACKAGES[@]}"
kelvane_source_date_epoch
kelvane_emscripten_env

qt="$(kelvane_web_qt)"
qt_version="$(basename "$qt")"
qt_source_version="$(kelvane_qt_source_version)"
web_settings=(-DQT_CHAINLOAD_TOOLCHAIN_FILE="$KELVANE_EMSCRIPTEN_TOOLCHAIN"
  -DKELVANE_QT_SOURCE_VERSION="$qt_source_version"
  -DKELVANE_QT_WASM_FONTS="$(kelvane_qt_source)/src/3rdparty/wasm")
kelvane_cross_build build-web "$qt" "${web_settings[@]}" \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=node;--no-experimental-fetch"

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-web/CMakeCache.txt)"
mkdir -p dist
zip="kelvane-${version}-web.zip"
packaging/stage.sh build-web build-web/stage kelvane "dist/$zip"
kelvane_write_sums
echo "kelvane: built dist/$zip with $qt_version" >&2

case "$mode" in
  test)
    tests/web/run.sh "$PWD/build-web/stage/kelvane"
    tests/support/rebuild.sh web "$PWD/dist/$zip" "$qt" kelvane "${web_settings[@]}"
    ;;
  serve)
    port="${KELVANE_PORT:-8080}"
    exec python3 packaging/web/serve.py build-web/stage/kelvane "$port"
    ;;
esac

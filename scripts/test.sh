#!/usr/bin/env bash
# Builds Kelvane and runs the whole test suite: once in Release, once built with
# AddressSanitizer and UndefinedBehaviorSanitizer; then builds and checks the Debian package,
# and builds it again from the source release elsewhere to check it is the same; then builds
# the web page (the game's core with Debian's emscripten) and tests it in Chromium, Firefox and
# WebKit; last, the Windows game, zip and installer (Qt for Windows once, cached), tested under
# Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/windows_qt.sh
kelvane_install_packages "${KELVANE_TEST_PACKAGES[@]}" "${KELVANE_PACKAGE_PACKAGES[@]}" \
  "${KELVANE_WINDOWS_PACKAGES[@]}" "${KELVANE_WEB_PACKAGES[@]}"
kelvane_rig_user

# Qt for Windows takes the longest to build, once, while much of the rest waits on windows and
# servers: it is built from the start in the background at the lowest priority (the timed
# window tests keep the processors when they need them), and the Windows part waits for it.
# Qt's source is fetched first, here, so that apt has finished before anything else runs.
kelvane_qt_source >/dev/null
mkdir -p build
# In a process group of its own, so that a failure or an interruption here ends all of it; its
# disk work too only when nothing else needs the disk.
setsid nice -n 19 ionice -c 3 bash -c 'set -e; shopt -s inherit_errexit
  source scripts/packages.sh; source scripts/windows_qt.sh
  kelvane_windows_qt >/dev/null' \
  >build/cross-qt.log 2>&1 </dev/null &
cross_qt=$!
stop_cross_qt() {
  if kill -0 "$cross_qt" 2>/dev/null; then
    kill -TERM -- "-$cross_qt" 2>/dev/null || true
    echo "kelvane: stopped the background build of Qt for Windows (its log: build/cross-qt.log)" >&2
  fi
}
trap stop_cross_qt EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
cross_qt_failed() {
  tail -40 build/cross-qt.log >&2
  echo "kelvane: building Qt for Windows failed; see build/cross-qt.log" >&2
  exit 1
}

kelvane_build build -DCMAKE_BUILD_TYPE=Release
ctest --test-dir build --output-on-failure -j "$(nproc)"
# Orca itself over the desktop game, speaking to the tests' silent speech server.
/usr/bin/python3 tests/orca/desktop.py build/kelvane

kelvane_build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKELVANE_SANITIZE=ON -DKELVANE_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions="$PWD/tests/support/lsan.supp":print_suppressions=0 \
  ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"

scripts/package.sh
scripts/check_rebuild.sh
# The page needs no Qt: it is tested while Qt for Windows builds on.
scripts/web.sh --test
wait "$cross_qt" || cross_qt_failed
scripts/windows.sh --test

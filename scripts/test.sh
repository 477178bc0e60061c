#!/usr/bin/env bash
# Builds Kelvane and runs the whole test suite: once in Release, once built with
# AddressSanitizer and UndefinedBehaviorSanitizer; then builds and checks the Debian package,
# and builds it again from the source release elsewhere to check it is the same; last, builds
# the Windows game, zip and installer (Qt for Windows once, cached) and tests them under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
kelvane_install_packages "${KELVANE_TEST_PACKAGES[@]}"
kelvane_rig_user

kelvane_build build -DCMAKE_BUILD_TYPE=Release
ctest --test-dir build --output-on-failure -j "$(nproc)"

kelvane_build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DKELVANE_SANITIZE=ON -DKELVANE_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions="$PWD/tests/support/lsan.supp":print_suppressions=0 \
  ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"

scripts/package.sh
scripts/check_rebuild.sh
scripts/windows.sh --test

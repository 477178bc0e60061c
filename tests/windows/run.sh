#!/usr/bin/env bash
# The Windows build tested under Wine, on an Xvfb and a Wine prefix of its own:
#   1. the cross-built test programs (build-windows), on Qt's offscreen platform;
#   2. the game from the zip, unpacked into a folder of its own, with exactly the libraries it
#      needs (check_dlls.sh), driven through the X server (play.sh);
#   3. the installer: silent install, its shortcut and uninstall entry, the installed game
#      starting, silent uninstall leaving nothing (install.sh);
#   4. the start-up benchmark against a bare Qt form, both under Wine (reported, not judged).
# Usage: tests/windows/run.sh ZIP SETUP
set -euo pipefail
cd "$(dirname "$0")/../.."
zip="$1"
setup="$2"
source tests/windows/lib.sh
wine_rig_start

echo "windows tests: the test programs under Wine" >&2
ctest --test-dir build-windows --output-on-failure -j "$(nproc)"

echo "windows tests: the game from the zip, through the X server" >&2
folder="$WINE_SCRATCH/drive_c/Games and more/Kelvane 1"
mkdir -p "$folder"
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$folder"
tests/windows/check_dlls.sh "$folder/Kelvane"
tests/windows/play.sh "$folder/Kelvane/kelvane.exe"

echo "windows tests: the installer" >&2
tests/windows/install.sh "$setup"

if [ -x build/bench/kelvane_startbench ]; then
  echo "windows tests: start-up under Wine against a bare Qt form (first paint and memory)" >&2
  bench_wrap "$folder/Kelvane/kelvane.exe" >"$WINE_SCRATCH/kelvane-under-wine"
  cp build-windows/bench/kelvane_bare_form.exe "$folder/Kelvane/"
  bench_wrap "$folder/Kelvane/kelvane_bare_form.exe" >"$WINE_SCRATCH/bare-under-wine"
  chmod +x "$WINE_SCRATCH/kelvane-under-wine" "$WINE_SCRATCH/bare-under-wine"
  build/bench/kelvane_startbench --rounds 5 "$WINE_SCRATCH/kelvane-under-wine" \
    "$WINE_SCRATCH/bare-under-wine" | tail -3
fi
echo "windows tests: all passed" >&2

#!/usr/bin/env bash
# Installs a Windows build into a folder as players get it, and packs the folder as the zip:
# the same steps for scripts/windows.sh and for the check that a rebuild gives the same zip.
# Usage: packaging/windows/stage.sh BUILD_DIR STAGE_DIR OUT.zip   (SOURCE_DATE_EPOCH set)
set -euo pipefail
build="$1"
stage="$2"
zip="$3"
umask 022
rm -rf "$stage"
cmake --install "$build" --prefix "$stage/Kelvane" >/dev/null
# Symbols are for debuggers, not for players: a third of the size.
find "$stage/Kelvane" \( -name '*.exe' -o -name '*.dll' \) -print0 |
  xargs -0 x86_64-w64-mingw32-strip --strip-unneeded
python3 "$(dirname "$0")/../makezip.py" "$stage/Kelvane" Kelvane "$zip"

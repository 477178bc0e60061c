#!/usr/bin/env bash
# Installs a Windows or browser build into a folder as players get it, and packs the folder as
# the zip: the same steps for scripts/windows.sh, scripts/web.sh and the checks that a rebuild
# gives the same zip (tests/support/rebuild.sh).
# Usage: packaging/stage.sh BUILD_DIR STAGE_DIR FOLDER OUT.zip   (SOURCE_DATE_EPOCH set)
set -euo pipefail
build="$1"
stage="$2"
folder="$3"
zip="$4"
umask 022
rm -rf "$stage"
cmake --install "$build" --prefix "$stage/$folder" >/dev/null
# Symbols are for debuggers, not for players: a third of a Windows build's size.
find "$stage/$folder" \( -name '*.exe' -o -name '*.dll' \) -print0 |
  xargs -0 -r x86_64-w64-mingw32-strip --strip-unneeded
python3 "$(dirname "$0")/makezip.py" "$stage/$folder" "$folder" "$zip"

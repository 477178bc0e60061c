#!/usr/bin/env bash
# Installs a browser build into a folder as a web server serves it, and packs the folder as the
# zip: the same steps for scripts/web.sh and for the check that a rebuild gives the same zip.
# Usage: packaging/web/stage.sh BUILD_DIR STAGE_DIR OUT.zip   (SOURCE_DATE_EPOCH set)
set -euo pipefail
build="$1"
stage="$2"
zip="$3"
umask 022
rm -rf "$stage"
cmake --install "$build" --prefix "$stage/kelvane" >/dev/null
python3 "$(dirname "$0")/../makezip.py" "$stage/kelvane" kelvane "$zip"

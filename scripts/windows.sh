#!/usr/bin/env bash
# Builds Kelvane for 64-bit Windows on Debian: Qt for Windows once (scripts/windows_qt.sh,
# cached outside the tree), the artwork baker natively (build-host-tools/), then the game
# and its tests with the MinGW-w64 cross compiler (build-windows/). Writes
#   dist/kelvane-<version>-win64.zip    the game with its libraries, runnable from any folder,
#                                        the same bytes from every build of one commit;
#   dist/kelvane-<version>-setup.exe    the installer (per machine; /S installs silently);
# and dist/SHA256SUMS. With --test it then tests all of it under Wine and checks that the zip
# comes out the same when built again elsewhere (tests/windows/,
# tests/support/rebuild.sh).
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
umask 022
test_after=0
case "${1:-}" in
  --test) test_after=1 ;;
  "") ;;
  *) echo "usage: scripts/windows.sh [--test]" >&2; exit 2 ;;
esac
source scripts/packages.sh
source scripts/windows_qt.sh
kelvane_install_packages "${KELVANE_WINDOWS_PACKAGES[@]}"
kelvane_source_date_epoch

qt="$(kelvane_windows_qt)"
qt_version="$(basename "$qt")"
qt_source_version="$(kelvane_qt_source_version)"
kelvane_cross_build build-windows "$qt" -DCMAKE_CROSSCOMPILING_EMULATOR=wine \
  -DKELVANE_QT_SOURCE_VERSION="$qt_source_version"

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)"
mkdir -p dist
zip="kelvane-${version}-win64.zip"
packaging/stage.sh build-windows build-windows/stage Kelvane "dist/$zip"
stage="build-windows/stage/Kelvane"

# The installer installs and removes exactly the staged files.
files="build-windows/installer-files.nsh"
{
  echo '!macro KelvaneInstallFiles'
  (cd "$stage" && find . -type f | LC_ALL=C sort) | while read -r file; do
    dir="$(dirname "${file#./}")"
    [ "$dir" = . ] && dir="" || dir="\\${dir//\//\\}"
    echo "  SetOutPath \"\$INSTDIR$dir\""
    echo "  File \"$PWD/$stage/${file#./}\""
  done
  echo '  SetOutPath "$INSTDIR"'
  echo '!macroend'
  echo '!macro KelvaneRemoveFiles'
  (cd "$stage" && find . -type f | LC_ALL=C sort) | while read -r file; do
    echo "  Delete \"\$INSTDIR\\${file#./}\"" | sed 's|/|\\|g'
  done
  (cd "$stage" && find . -mindepth 1 -type d | LC_ALL=C sort -r) | while read -r dir; do
    echo "  RMDir \"\$INSTDIR\\${dir#./}\"" | sed 's|/|\\|g'
  done
  echo '!macroend'
} >"$files"
setup="kelvane-${version}-setup.exe"
makensis -V2 -INPUTCHARSET UTF8 \
  -DDEFINES="$PWD/build-windows/packaging/windows/installer-defines.nsh" \
  -DOUTFILE="$PWD/dist/$setup.part" -DFILES="$PWD/$files" \
  -DSIZE_KB="$(du -sk "$stage" | cut -f1)" \
  packaging/windows/installer.nsi
mv "dist/$setup.part" "dist/$setup"
kelvane_write_sums
echo "kelvane: built dist/$zip and dist/$setup with $qt_version" >&2

if [ "$test_after" -eq 1 ]; then
  tests/windows/run.sh "$PWD/dist/$zip" "$PWD/dist/$setup"
  tests/support/rebuild.sh windows "$PWD/dist/$zip" "$qt" Kelvane \
    -DKELVANE_QT_SOURCE_VERSION="$qt_source_version"
fi

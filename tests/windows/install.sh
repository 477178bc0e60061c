#!/usr/bin/env bash
# The Windows installer under Wine: a silent install puts the game into Program Files with a
# Start-menu shortcut and an "Apps & features" entry naming its version, publisher and icon;
# the installed game starts and ends; a silent uninstall leaves nothing of it behind.
# Usage: tests/windows/install.sh SETUP.EXE (within wine_rig_start's rig)
set -euo pipefail
setup="$1"
source "$(dirname "$0")/lib.sh"

c="$WINEPREFIX/drive_c"
folder="$c/Program Files/Kelvane"
shortcut="$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kelvane.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kelvane'
# What a prefix holds, but for the temporary folders an uninstaller runs from.
prefix_files() {
  (cd "$c" && find . -path ./windows -prune -o -path './users/*/AppData/Local/Temp' -prune \
    -o -path './users/*/Temp' -prune -o -print | LC_ALL=C sort)
}
prefix_files >"$WINE_SCRATCH/before-install"

wine "$setup" /S || fail "the silent install failed"
[ -f "$folder/kelvane.exe" ] || fail "nothing installed in Program Files"
[ -f "$folder/platforms/qwindows.dll" ] || fail "the platform plugin is not installed"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
entry="$(wine reg query "$key" 2>/dev/null | tr -d '\r')"
for value in "DisplayName.*Kelvane" "DisplayVersion.*1\.0\.0\.0" "Publisher.*\[VESTRIN\]" \
  'DisplayIcon.*Kelvane\\kelvane\.exe,0' 'UninstallString.*uninstall\.exe' \
  'QuietUninstallString.*/S'; do
  grep -q "$value" <<<"$entry" || fail "the uninstall entry lacks $value: $entry"
done
echo "install: Program Files, the Start-menu shortcut and the uninstall entry are there" >&2

wine_start "C:\\Program Files\\Kelvane\\kelvane.exe"
pid=$WINE_PROGRAM_PID
setup_window=$(wait_window Kelvane 425 321) || fail "the installed game did not start"
echo "install: the installed game's setup window appeared $((SECONDS - WINE_PROGRAM_STARTED)) s after the start" >&2
# Alt+F4 on the setup window ends the game.
xdotool windowfocus --sync "$setup_window" key alt+F4
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the installed game ended with status $status"
echo "install: the installed game starts and ends" >&2

wine "C:\\Program Files\\Kelvane\\uninstall.exe" /S || fail "the silent uninstall failed"
# The uninstaller works from a copy of itself, which goes on after the first one returns.
tries=0
while [ -e "$folder" ] || [ -e "$shortcut" ]; do
  tries=$((tries + 1))
  [ "$tries" -lt 300 ] || fail "the uninstall left $(ls -R "$folder" 2>/dev/null | head -5) $shortcut"
  sleep 0.1
done
if wine reg query "$key" >/dev/null 2>&1; then
  fail "the uninstall entry is still there"
fi
prefix_files >"$WINE_SCRATCH/after-uninstall"
diff "$WINE_SCRATCH/before-install" "$WINE_SCRATCH/after-uninstall" >&2 ||
  fail "the uninstall left files or folders behind"
echo "install: a silent uninstall leaves nothing behind" >&2

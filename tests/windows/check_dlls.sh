#!/usr/bin/env bash
# The Windows game's folder holds exactly the libraries it needs: every library that the game,
# its libraries or its plugins import is either in the folder or part of Windows, and every
# library in the folder is imported by something there (plugins are loaded by Qt by name).
# Usage: tests/windows/check_dlls.sh FOLDER
set -euo pipefail
folder="$1"
objdump=x86_64-w64-mingw32-objdump
imports() {
  "$objdump" -p "$1" | sed -n 's/^\tDLL Name: //p'
}
# Windows' own libraries, which every Windows 10 and 11 has.
system='^(kernel32|user32|gdi32|shell32|shlwapi|ole32|oleaut32|advapi32|msvcrt|ws2_32|winmm|comdlg32|imm32|uxtheme|dwmapi|shcore|version|netapi32|userenv|mpr|authz|setupapi|d3d9|d3d11|dxgi|dwrite|d2d1|wtsapi32|comctl32|rpcrt4|secur32|crypt32|bcrypt|ntdll|api-ms-win-.*)\.dll$'
status=0
declare -A needed=()
while IFS= read -r -d '' binary; do
  while IFS= read -r dll; do
    lower="${dll,,}"
    needed["$lower"]=1
    if ! grep -Eqi "$system" <<<"$lower" && [ -z "$(find "$folder" -maxdepth 1 -iname "$dll")" ]; then
      echo "check_dlls: ${binary#"$folder"/} needs $dll, which is neither there nor Windows'" >&2
      status=1
    fi
  done < <(imports "$binary")
done < <(find "$folder" \( -iname '*.exe' -o -iname '*.dll' \) -print0)
while IFS= read -r -d '' dll; do
  name="$(basename "$dll")"
  if [ -z "${needed[${name,,}]:-}" ]; then
    echo "check_dlls: $name is there but nothing needs it" >&2
    status=1
  fi
done < <(find "$folder" -maxdepth 1 -iname '*.dll' -print0)
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
  [ -f "$folder/$plugin" ] || { echo "check_dlls: no $plugin" >&2; status=1; }
done
[ "$status" -eq 0 ] && echo "check_dlls: the folder holds exactly what the game needs" >&2
exit "$status"

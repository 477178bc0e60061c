#!/bin/sh
# Installs the build into a scratch prefix and checks what a desktop reads from it: the
# desktop entry and the software-centre data validate and share one id, the icon is there at
# every size, the manual page is there, and the installed program answers --version.
# Usage: check_install.sh BUILD_DIR SCRATCH_DIR APPLICATION_ID VERSION
set -u
build="$1"
prefix="$2"
id="$3"
version="$4"
failed=0
fail() {
  echo "install check: $1" >&2
  failed=1
}

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || exit 1
share="$prefix/share"

desktop="$share/applications/$id.desktop"
metainfo="$share/metainfo/$id.metainfo.xml"
if [ -f "$desktop" ]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
  grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
else
  fail "no desktop entry $desktop"
fi
if [ -f "$metainfo" ]; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
  grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
else
  fail "no metainfo $metainfo"
fi
[ "$(ls "$share/applications" "$share/metainfo" | grep -c "$id")" -eq 2 ] ||
  fail "stray files next to the desktop entry or the metainfo"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() {
  od -An -tu1 -j16 -N8 "$1" |
    awk '{ printf "%dx%d", $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}
for size in 16 22 24 32 48 64 128 256; do
  icon="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  if [ ! -f "$icon" ]; then
    fail "no icon $icon"
  elif [ "$(png_size "$icon")" != "${size}x${size}" ]; then
    fail "$icon is $(png_size "$icon"), not ${size}x${size}"
  fi
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$id.svg" 2>/dev/null ||
  fail "no scalable icon"

[ -s "$share/man/man6/kelvane.6.gz" ] || fail "no manual page"
gzip -dc "$share/man/man6/kelvane.6.gz" | grep -q '^\.TH KELVANE 6' || fail "the manual page is not kelvane(6)"

said="$(env -i PATH=/usr/bin:/bin "$prefix/bin/kelvane" --version)" ||
  fail "the installed program fails --version"
[ "$said" = "Kelvane $version" ] || fail "the installed program says '$said' to --version"

[ "$failed" -eq 0 ] && echo "install check: $id installed and valid"
exit "$failed"

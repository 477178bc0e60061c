#!/usr/bin/env bash
# The Windows zip is reproducible: the game built again from this tree in a scratch folder,
# under another time zone, locale and umask, packs into the same bytes. Names the members that
# differ otherwise. Run by scripts/windows.sh, with its environment; the arguments after FOLDER
# (the zip's top folder) are the build's own settings.
# Usage: tests/support/rebuild.sh WHAT ZIP QT_PREFIX FOLDER CMAKE-ARGUMENT...
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/../.."
source scripts/packages.sh
source scripts/cross_qt.sh
what="$1"
zip="$2"
qt="$3"
folder="$4"
shift 4

# Copies the tree's own files (a checkout's, or a source release's but for what its builds
# wrote) into DEST.
kelvane_copy_tree() {
  local dest="$1"
  mkdir "$dest"
  if [ -e .git ]; then
    git ls-files -z --cached --others --exclude-standard |
      tar --null -T - --ignore-failed-read -cf - | tar -xf - -C "$dest"
  else
    tar --exclude='./build*' --exclude=./dist -cf - . | tar -xf - -C "$dest"
  fi
}

# Passes when the two zips are the same bytes; otherwise names the members that differ.
# Usage: kelvane_same_zip WHAT ZIP AGAIN.zip
kelvane_same_zip() {
  local what="$1" zip="$2" again="$3"
  if cmp -s "$zip" "$again"; then
    echo "$what rebuild: the zip is the same bytes when built again elsewhere" >&2
    return 0
  fi
  echo "$what rebuild: FAILED: the zip differs when built again elsewhere; members that differ:" >&2
  python3 - "$zip" "$again" <<'PY' >&2
import sys, zipfile
a, b = (zipfile.ZipFile(p) for p in sys.argv[1:3])
for name in sorted(set(a.namelist()) | set(b.namelist())):
    if name not in a.namelist() or name not in b.namelist() or a.read(name) != b.read(name):
        print("  " + name)
PY
  return 1
}

scratch="$(mktemp -d "${TMPDIR:-/tmp}/kelvane-rebuild-$what.XXXXXX")"
[ -n "${KELVANE_KEEP_SCRATCH:-}" ] || trap 'rm -rf "$scratch"' EXIT
tree="$scratch/kelvane-elsewhere"
kelvane_copy_tree "$tree"
(
  cd "$tree"
  umask 077
  export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8
  kelvane_cross_build build "$qt" -DKELVANE_TESTS=OFF -DKELVANE_BENCHMARKS=OFF "$@" >/dev/null
  packaging/stage.sh build stage "$folder" again.zip
)
kelvane_same_zip "$what" "$zip" "$tree/again.zip"

# Sourced by the rebuild checks (tests/windows/rebuild.sh, tests/web/rebuild.sh): a copy of
# this tree elsewhere, and a zip compared with the one built there.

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

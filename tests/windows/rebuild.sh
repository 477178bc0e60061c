#!/usr/bin/env bash
# The Windows zip is reproducible: the game built again from this tree in a scratch folder,
# under another time zone, locale and umask, packs into the same bytes. Names the members that
# differ otherwise.
# Usage: tests/windows/rebuild.sh ZIP QT_PREFIX
set -euo pipefail
cd "$(dirname "$0")/../.."
zip="$1"
qt="$2"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/kelvane-winrebuild.XXXXXX")"
[ -n "${KELVANE_KEEP_SCRATCH:-}" ] || trap 'rm -rf "$scratch"' EXIT
tree="$scratch/kelvane-elsewhere"
mkdir "$tree"
if [ -e .git ]; then
  git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf - | tar -xf - -C "$tree"
else
  # A source release: everything but what its builds wrote.
  tar --exclude='./build*' --exclude=./dist -cf - . | tar -xf - -C "$tree"
fi
(
  cd "$tree"
  umask 077
  export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8
  cmake -S . -B build-tools -DCMAKE_BUILD_TYPE=Release -DKELVANE_TESTS=OFF \
    -DKELVANE_BENCHMARKS=OFF >/dev/null
  cmake --build build-tools -j "$(nproc)" --target kelvane_artbake >/dev/null
  cmake -S . -B build -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DKELVANE_HOST_TOOLS="$tree/build-tools/tools" \
    -DKELVANE_TESTS=OFF -DKELVANE_BENCHMARKS=OFF -DCMAKE_INSTALL_BINDIR=. \
    -DKELVANE_QT_SOURCE_VERSION="$(sed -n 's/^KELVANE_QT_SOURCE_VERSION:STRING=//p' \
      "$OLDPWD/build-windows/CMakeCache.txt")" >/dev/null
  cmake --build build -j "$(nproc)" >/dev/null
  packaging/windows/stage.sh build stage again.zip
)
if cmp -s "$zip" "$tree/again.zip"; then
  echo "windows rebuild: the zip is the same bytes when built again elsewhere" >&2
  exit 0
fi
echo "windows rebuild: FAILED: the zip differs when built again elsewhere; members that differ:" >&2
python3 - "$zip" "$tree/again.zip" <<'PY' >&2
import sys, zipfile
a, b = (zipfile.ZipFile(p) for p in sys.argv[1:3])
for name in sorted(set(a.namelist()) | set(b.namelist())):
    if name not in a.namelist() or name not in b.namelist() or a.read(name) != b.read(name):
        print("  " + name)
PY
exit 1

#!/usr/bin/env bash
# Builds Kelvane's web page on Debian: a page of the browser's own elements over a small
# WebAssembly module of the game's core (web/, built with Debian's emscripten), no toolkit in
# the page. The native tools that draw the pictures and icons come from a native build
# (build-host-tools/, made here when missing). Writes
#   build-web/site/kelvane/          the page and everything it loads, from its own origin;
#   dist/kelvane-<version>-web.zip   that folder under kelvane/: unpack it anywhere a web
#                                    server serves; the same bytes from every build of one
#                                    commit;
# and dist/SHA256SUMS. With --test it then runs the browser tests on the site folder
# (tests/web/run.sh) and checks that the zip comes out the same when built again elsewhere.
# With --serve it serves the built page on 127.0.0.1 until interrupted.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
umask 022
mode=build
case "${1:-}" in
  --test) mode="test" ;;
  --serve) mode=serve ;;
  "") ;;
  *) echo "usage: scripts/web.sh [--test | --serve]" >&2; exit 2 ;;
esac
source scripts/packages.sh
kelvane_install_packages "${KELVANE_WEB_PACKAGES[@]}"
kelvane_source_date_epoch

# The artwork baker and the picture writer, built natively.
tools=build-host-tools
if [ ! -x "$tools/tools/kelvane_artbake" ] || [ ! -x "$tools/tools/kelvane_contactsheet" ] ||
   [ -n "$(find art tools -newer "$tools/tools/kelvane_contactsheet" -type f -print -quit)" ]; then
  kelvane_configure "$tools" -DCMAKE_BUILD_TYPE=Release -DKELVANE_TESTS=OFF -DKELVANE_BENCHMARKS=OFF
  cmake --build "$tools" -j "$(nproc)" --target kelvane_artbake kelvane_contactsheet
fi

site=build-web/site/kelvane
# Debian's python3, whose modules (PIL) the build uses, whatever python3 comes first on PATH.
/usr/bin/python3 web/build.py . build-web "$tools" "$site"
node web/smoke.mjs "$site"

version="$(sed -n 's/^project(kelvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
mkdir -p dist
zip="kelvane-${version}-web.zip"
/usr/bin/python3 packaging/makezip.py "$site" kelvane "dist/$zip"
kelvane_write_sums
echo "kelvane: built dist/$zip" >&2

case "$mode" in
  test)
    tests/web/run.sh "$PWD/$site"
    # The same zip from a copy of the tree built elsewhere, at another time, in another zone,
    # locale and umask.
    scratch="$(mktemp -d "${TMPDIR:-/tmp}/kelvane-rebuild-web.XXXXXX")"
    trap 'rm -rf "$scratch"' EXIT
    git ls-files -z --cached --others --exclude-standard |
      tar --null -T - --ignore-failed-read -cf - | tar -xf - -C "$scratch"
    (
      cd "$scratch"
      umask 077
      export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8
      /usr/bin/python3 web/build.py . build-web "$OLDPWD/$tools" build-web/site/kelvane >/dev/null 2>&1
      /usr/bin/python3 packaging/makezip.py build-web/site/kelvane kelvane again.zip
    )
    if cmp -s "dist/$zip" "$scratch/again.zip"; then
      echo "web rebuild: the zip is the same bytes when built again elsewhere" >&2
    else
      echo "web rebuild: FAILED: the zip differs when built again elsewhere" >&2
      /usr/bin/python3 - "dist/$zip" "$scratch/again.zip" <<'PY' >&2
import sys, zipfile
a, b = (zipfile.ZipFile(p) for p in sys.argv[1:3])
for name in sorted(set(a.namelist()) | set(b.namelist())):
    if name not in a.namelist() or name not in b.namelist() or a.read(name) != b.read(name):
        print("  " + name)
PY
      exit 1
    fi
    ;;
  serve)
    port="${KELVANE_PORT:-8080}"
    exec /usr/bin/python3 packaging/web/serve.py "$site" "$port"
    ;;
esac

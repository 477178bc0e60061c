#!/usr/bin/env bash
# After scripts/package.sh: builds the package a second time from the source release, unpacked
# in a scratch folder without git, under another time zone, locale and umask, and fails unless
# that gives the same .deb byte for byte, naming the files inside that differ.
# A tree with uncommitted changes is copied instead (all but git and what git ignores), as the
# release holds only the last commit; so is a source release's tree.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
kelvane_install_packages "${KELVANE_PACKAGE_PACKAGES[@]}" "${KELVANE_TEST_PACKAGES[@]}"

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-package/CMakeCache.txt)"
package="kelvane_${version}_$(dpkg --print-architecture).deb"
release="dist/kelvane-${version}.tar.xz"
[ -f "dist/$package" ] || { echo "rebuild check: no dist/$package; run scripts/package.sh first" >&2; exit 1; }

scratch="$(mktemp -d "${TMPDIR:-/tmp}/kelvane-rebuild.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
tree="$scratch/kelvane-${version}"
if [ -e .git ] && [ -n "$(git status --porcelain)" ]; then
  echo "rebuild check: uncommitted changes; rebuilding from a copy of the working tree" >&2
  mkdir "$tree"
  git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf - | tar -xf - -C "$tree"
  # The date the first build took, which a release would record.
  cp build-package/source-date-epoch "$tree/SOURCE_DATE_EPOCH"
elif [ -e .git ]; then
  tar -xJf "$release" -C "$scratch"
else
  # A source release itself: everything but what its builds wrote.
  mkdir "$tree"
  tar --exclude='./build*' --exclude=./dist --exclude=./shots -cf - . | tar -xf - -C "$tree"
fi

# The other locale is the one the first build did not have.
if [ "$(locale charmap 2>/dev/null)" = UTF-8 ]; then locale=POSIX; else locale=C.UTF-8; fi
echo "rebuild check: building again in $tree (TZ=XST-14, LC_ALL=$locale, umask 027)"
(
  cd "$tree"
  umask 027
  env -u SOURCE_DATE_EPOCH TZ=XST-14 LC_ALL="$locale" LANGUAGE=fr scripts/package.sh
) >"$scratch/rebuild.log" 2>&1 || {
  tail -n 40 "$scratch/rebuild.log" >&2
  echo "rebuild check: the second build failed (last lines above)" >&2
  exit 1
}

first="dist/$package"
second="$tree/dist/$package"
if cmp -s "$first" "$second"; then
  echo "rebuild check: same package, sha256 $(sha256sum <"$first" | cut -d' ' -f1)"
  exit 0
fi

echo "rebuild check: the second build gives a different $package" >&2
sha256sum "$first" "$second" >&2
# Name the files inside that differ, then let diffoscope say how.
for build in 1 2; do
  deb="$first"
  [ "$build" = 1 ] || deb="$second"
  dpkg-deb -R "$deb" "$scratch/build-$build"
  dpkg-deb --fsys-tarfile "$deb" | tar -tv >"$scratch/members-$build"
done
(cd "$scratch" && diff -rq build-1 build-2) |
  sed -E 's|^Files build-1/(.*) and build-2/.* differ$|rebuild check: differs: \1|
          s|^Only in build-([12])(/.*)?: (.*)$|rebuild check: only in build \1: \2/\3|' >&2 || true
if ! (cd "$scratch" && diff members-1 members-2) >"$scratch/members.diff"; then
  echo "rebuild check: the archive members' names, modes, owners, sizes or times differ:" >&2
  cat "$scratch/members.diff" >&2
fi
diffoscope --text - --max-text-report-size 20000 "$first" "$second" >&2 || true
exit 1

#!/usr/bin/env bash
# Builds the Debian package dist/kelvane_<version>_<arch>.deb from a Release build of the game
# alone (build-package/, the program in /usr/games as Debian wants) and checks it with
# lintian, which must find no error. In a git checkout it also writes the source release
# dist/kelvane-<version>.tar.xz, the last commit's files; then dist/SHA256SUMS of every release
# file in dist/ (the Windows command's too).
# Both are reproducible: every time stamp is SOURCE_DATE_EPOCH, by default the last commit's
# date, or in a source release (no git) the date in its SOURCE_DATE_EPOCH file.
set -euo pipefail
cd "$(dirname "$0")/.."
# The package's files and folders take their modes from the files CPack packs: build them with
# the mode mask Debian's package builds use, whatever the caller's.
umask 022
source scripts/packages.sh
kelvane_install_packages "${KELVANE_PACKAGE_PACKAGES[@]}"

kelvane_source_date_epoch

kelvane_build build-package -DCMAKE_BUILD_TYPE=Release -DKELVANE_TESTS=OFF \
  -DKELVANE_BENCHMARKS=OFF -DCMAKE_INSTALL_BINDIR=games
mkdir -p dist
# CPack stamps the archive members with SOURCE_DATE_EPOCH, owned by root, in name order.
(cd build-package && cpack -G DEB)

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-package/CMakeCache.txt)"
package="kelvane_${version}_$(dpkg --print-architecture).deb"
lintian --fail-on error "dist/$package"
written=("$package")

if [ -e .git ]; then
  release="kelvane-${version}.tar.xz"
  if [ -n "$(git status --porcelain)" ]; then
    echo "kelvane: note: $release holds the last commit, without the uncommitted changes the package was built with" >&2
  fi
  # git stamps every member with the commit's time and root's ownership, in the commit's order;
  # the release carries its date, as it has no git history. One xz thread packs the same way.
  git -c tar.umask=0022 -c core.autocrlf=false archive --format=tar \
    --prefix="kelvane-${version}/" \
    --add-virtual-file="kelvane-${version}/SOURCE_DATE_EPOCH:${SOURCE_DATE_EPOCH}"$'\n' HEAD |
    xz --threads=1 -6 --check=crc64 >"dist/$release.part"
  mv "dist/$release.part" "dist/$release"
  written+=("$release")
fi
kelvane_write_sums
for file in "${written[@]}"; do
  echo "kelvane: built dist/$file"
done

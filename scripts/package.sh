#!/usr/bin/env bash
# Builds the Debian package dist/kelvane_<version>_<arch>.deb from a Release build of the game
# alone (build-package/, the program in /usr/games as Debian wants) and checks it with
# lintian, which must find no error.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
kelvane_install_packages "${KELVANE_PACKAGE_PACKAGES[@]}"

kelvane_build build-package -DCMAKE_BUILD_TYPE=Release -DKELVANE_TESTS=OFF \
  -DKELVANE_BENCHMARKS=OFF -DCMAKE_INSTALL_BINDIR=games
mkdir -p dist
(cd build-package && cpack -G DEB)

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-package/CMakeCache.txt)"
package="dist/kelvane_${version}_$(dpkg --print-architecture).deb"
lintian --fail-on error "$package"
echo "kelvane: built $package"

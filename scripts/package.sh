#!/usr/bin/env bash
# Builds the Debian package dist/kelvane_<version>_<arch>.deb from the Release build and
# checks it with lintian, which must find no error.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
kelvane_install_packages "${KELVANE_PACKAGE_PACKAGES[@]}"

kelvane_build build -DCMAKE_BUILD_TYPE=Release
mkdir -p dist
(cd build && cpack -G DEB)
rm -rf dist/_CPack_Packages

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)"
package="dist/kelvane_${version}_$(dpkg --print-architecture).deb"
# Root may run lintian; it only says so.
lintian --fail-on error --suppress-tags running-with-root-privileges "$package"
echo "kelvane: built $package"

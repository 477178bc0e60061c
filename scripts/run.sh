#!/usr/bin/env bash
# Builds Kelvane in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
kelvane_install_packages
kelvane_build build -DCMAKE_BUILD_TYPE=Release
exec build/kelvane

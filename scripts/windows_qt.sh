# Sourced by windows.sh: Qt 6 for 64-bit Windows, built once from Debian's own qtbase source
# with the MinGW-w64 cross compiler, with only what the game and its tests need.
#
# The result is cached outside the tree, in $KELVANE_CACHE (default ~/.cache/kelvane), in a
# folder named after a key of this recipe, Debian's qt6-base version and the compiler's
# version: a change to any of them builds a new Qt, and an unchanged one is reused. The build
# happens beside the cache and is moved into place only when it is complete, so a killed run
# leaves nothing that a later run would take for a finished Qt.

KELVANE_CACHE="${KELVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kelvane}"

# What Qt's configure is given, besides the paths. Part of the cache key.
KELVANE_QT_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
  # Core, Gui, Widgets and Test, the windows and offscreen platforms, accessibility.
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_testlib=ON -DFEATURE_accessibility=ON
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF
  # No OpenGL, not even the dynamic kind that FEATURE_opengl=OFF alone leaves on; no Vulkan.
  -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF
  # Debian's trimmed source lacks the Wacom headers that tablet events need.
  -DFEATURE_tabletevent=OFF
  # The windows platform plugin does not link without Direct2D in 6.4.
  -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF
  # The game reads raw pixels from its resources: no JPEG, GIF or icon image plugins.
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_sql_sqlite=OFF -DFEATURE_system_zlib=OFF
)

# Adds a deb-src entry of our own for Debian's archive, once, so that apt-get source works.
kelvane_qt_source_entry() {
  local list=/etc/apt/sources.list.d/kelvane-deb-src.sources
  if apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Version:'; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "kelvane: Debian's source entries are needed for Qt's source; as root, add $list" >&2
    exit 1
  fi
  local codename
  codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  cat > "$list" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  apt-get update -q >&2
}

# Prints the folder of the cached Qt for Windows, building it first if it is not there. Called
# as qt="$(kelvane_windows_qt)", where errors do not end a script by themselves: each step
# that can fail returns.
kelvane_windows_qt() {
  kelvane_qt_source_entry
  local qt_version compiler recipe key
  qt_version="$(apt-cache showsrc qt6-base | sed -n 's/^Version: //p' | sort -V | tail -1)"
  compiler="$(x86_64-w64-mingw32-g++-posix --version | head -1)"
  recipe="$(printf '%s\n' "${KELVANE_QT_OPTIONS[@]}"; cat packaging/windows/mingw-w64.cmake)"
  key="$(printf '%s\n%s\n%s\n' "$qt_version" "$compiler" "$recipe" | sha256sum | cut -c1-12)"
  local prefix="$KELVANE_CACHE/qt-${qt_version%%+*}-win64-$key"
  if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    return 0
  fi

  # The unpacked source is kept until the build is done, marked complete once unpacked.
  local source="$KELVANE_CACHE/.source-$qt_version"
  if [ ! -f "$source/.unpacked" ]; then
    rm -rf "$source"
    mkdir -p "$source"
    (cd "$source" && apt-get source -q --download-only "qt6-base=$qt_version" >&2 \
      && dpkg-source -x --no-check ./qt6-base_*.dsc src >&2) || return 1
    touch "$source/.unpacked"
  fi
  local work="$KELVANE_CACHE/.building-$key"
  rm -rf "$work"
  mkdir -p "$work"
  echo "kelvane: building Qt $qt_version for Windows into $prefix (20 to 40 minutes on two cores; once)" >&2
  local toolchain="$PWD/packaging/windows/mingw-w64.cmake"
  cmake -G Ninja -S "$source/src" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DCMAKE_INSTALL_PREFIX="$work/install" \
    "${KELVANE_QT_OPTIONS[@]}" > "$work/configure.log" 2>&1 \
    || { tail -40 "$work/configure.log" >&2; echo "kelvane: Qt's configure failed; see $work/configure.log" >&2; return 1; }
  # Progress: one line for each tenth of the build, the whole log kept beside it.
  if ! NINJA_STATUS='[%f/%t] ' ninja -C "$work/build" -j "$(nproc)" 2>&1 | tee "$work/build.log" \
      | awk -F'[][/]' '/^\[[0-9]+\/[0-9]+\]/ { p = int($2 * 10 / $3); if (p > shown) { shown = p; printf "kelvane: Qt for Windows %d%% (%s of %s steps)\n", p * 10, $2, $3 > "/dev/stderr" } }'
  then
    tail -40 "$work/build.log" >&2
    echo "kelvane: Qt's build failed; see $work/build.log" >&2
    return 1
  fi
  if grep -q 'FAILED:' "$work/build.log"; then
    grep -A20 'FAILED:' "$work/build.log" | head -60 >&2
    return 1
  fi
  ninja -C "$work/build" install > "$work/install.log" 2>&1 ||
    { tail -20 "$work/install.log" >&2; return 1; }
  # The licences Qt comes under travel with the program that ships its libraries.
  cp -r "$source/src/LICENSES" "$work/install/LICENSES" || return 1
  cp "$source/src/debian/copyright" "$work/install/LICENSES/debian-copyright" || return 1
  touch "$work/install/.complete" || return 1
  rm -rf "$prefix"
  mv "$work/install" "$prefix" || return 1
  rm -rf "$work" "$source"
  echo "$prefix"
}

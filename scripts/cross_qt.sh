# Sourced by windows_qt.sh: Qt built once for another platform from Debian's own
# qtbase source, with the Linux Qt's moc, rcc and uic as its host tools, and the game built
# against it.
#
# Each result is cached outside the tree, in $KELVANE_CACHE (default ~/.cache/kelvane), in a
# folder named after a key of its recipe, Debian's qt6-base version and the compiler's version:
# a change to any of them builds a new Qt, and an unchanged one is reused. The build happens
# beside the cache and is moved into place only when it is complete, so a killed run leaves
# nothing that a later run would take for a finished Qt. The unpacked source is shared by the
# builds and kept, marked complete once unpacked.

KELVANE_CACHE="${KELVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kelvane}"

# Parts of Qt that neither the game nor its tests use, left out of both builds: whole widgets
# and dialogs, document formats and calendars. Part of each build's cache key.
KELVANE_QT_TRIM=(
  -DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF
  -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_colordialog=OFF
  -DFEATURE_filedialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_wizard=OFF
  -DFEATURE_textbrowser=OFF -DFEATURE_columnview=OFF -DFEATURE_undoview=OFF
  -DFEATURE_keysequenceedit=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF
  -DFEATURE_splashscreen=OFF -DFEATURE_progressdialog=OFF
  -DFEATURE_errormessage=OFF -DFEATURE_commandlinkbutton=OFF -DFEATURE_fontcombobox=OFF
  -DFEATURE_toolbox=OFF -DFEATURE_tablewidget=OFF -DFEATURE_treewidget=OFF
  -DFEATURE_datawidgetmapper=OFF -DFEATURE_syntaxhighlighter=OFF
  -DFEATURE_pdf=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF -DFEATURE_islamiccivilcalendar=OFF
  -DFEATURE_jalalicalendar=OFF
)

# Debian's qt6-base version: the newest source apt knows.
kelvane_qt_source_version() {
  apt-cache showsrc qt6-base | sed -n 's/^Version: //p' | sort -V | tail -1
}

# Prints the folder of Qt's unpacked source, fetching it first if it is not there.
kelvane_qt_source() {
  kelvane_deb_src_entries qt6-base || return 1
  local version source
  version="$(kelvane_qt_source_version)" || return 1
  source="$KELVANE_CACHE/.source-$version"
  if [ ! -f "$source/.unpacked" ]; then
    rm -rf "$source"
    mkdir -p "$source"
    (cd "$source" && apt-get source -q --download-only "qt6-base=$version" >&2 \
      && dpkg-source -x --no-check ./qt6-base_*.dsc src >&2) || return 1
    touch "$source/.unpacked"
  fi
  echo "$source/src"
}

# kelvane_cross_qt NAME LABEL COMPILER-VERSION RECIPE-TEXT [PATCH] -- CMAKE-ARGUMENT...
# Prints the folder of the cached Qt NAME (qt-<version>-NAME-<key>), building it first if it is
# not there. PATCH, a file, is applied to a copy of the source for this build alone; RECIPE-TEXT
# should hold it, so that a change to it builds a new Qt. Called as qt="$(kelvane_cross_qt ...)",
# where errors do not end a script by themselves: each step that can fail returns.
kelvane_cross_qt() {
  local name="$1" label="$2" compiler="$3" recipe="$4" patch=""
  if [ "$5" != -- ]; then
    patch="$5"
    shift
  fi
  shift 5
  local src qt_version key
  src="$(kelvane_qt_source)" || return 1
  qt_version="$(kelvane_qt_source_version)" || return 1
  key="$(printf '%s\n%s\n%s\n%s\n' "$qt_version" "$compiler" "$recipe" "$* ${KELVANE_QT_TRIM[*]}" | sha256sum | cut -c1-12)"
  local prefix="$KELVANE_CACHE/qt-${qt_version%%+*}-$name-$key"
  if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    return 0
  fi
  local work="$KELVANE_CACHE/.building-$name-$key"
  rm -rf "$work"
  mkdir -p "$work"
  echo "kelvane: building Qt $qt_version for $label into $prefix (about 20 minutes on two idle cores; once)" >&2
  if [ -n "$patch" ]; then
    cp -a "$src" "$work/src" && patch -s -d "$work/src" -p1 <"$patch" || return 1
    src="$work/src"
  fi
  cmake -G Ninja -S "$src" -B "$work/build" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DCMAKE_INSTALL_PREFIX="$work/install" "$@" "${KELVANE_QT_TRIM[@]}" > "$work/configure.log" 2>&1 \
    || { tail -40 "$work/configure.log" >&2; echo "kelvane: Qt's configure failed; see $work/configure.log" >&2; return 1; }
  # Progress: one line for each tenth of the build, the whole log kept beside it.
  if ! NINJA_STATUS='[%f/%t] ' ninja -C "$work/build" -j "$(nproc)" 2>&1 | tee "$work/build.log" \
      | awk -F'[][/]' -v label="$label" '/^\[[0-9]+\/[0-9]+\]/ { p = int($2 * 10 / $3); if (p > shown) { shown = p; printf "kelvane: Qt for %s %d%% (%s of %s steps)\n", label, p * 10, $2, $3 > "/dev/stderr" } }'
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
  # The licences Qt comes under travel with the program that ships it.
  cp -r "$src/LICENSES" "$work/install/LICENSES" || return 1
  cp "$src/debian/copyright" "$work/install/LICENSES/debian-copyright" || return 1
  touch "$work/install/.complete" || return 1
  rm -rf "$prefix"
  mv "$work/install" "$prefix" || return 1
  rm -rf "$work"
  echo "$prefix"
}

# kelvane_cross_build DIR QT_PREFIX CMAKE-ARGUMENT...
# Builds the game in DIR against the cross Qt in QT_PREFIX. The artwork baker runs during that
# build, so it is built first, for this machine, in build-host-tools/.
kelvane_cross_build() {
  local dir="$1" qt="$2"
  shift 2
  kelvane_configure build-host-tools -DCMAKE_BUILD_TYPE=Release -DKELVANE_TESTS=OFF \
    -DKELVANE_BENCHMARKS=OFF
  cmake --build build-host-tools -j "$(nproc)" --target kelvane_artbake
  local toolchain="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
  # CMake keeps a build's toolchain for good: a build made against another Qt (one from
  # before a change to its recipe) starts again, rather than go on with that Qt.
  if [ -f "$dir/CMakeCache.txt" ] &&
    ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$toolchain" "$dir/CMakeCache.txt"; then
    echo "kelvane: $dir was built against another Qt; building it again" >&2
    rm -rf "$dir"
  fi
  kelvane_configure "$dir" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DKELVANE_HOST_TOOLS="$PWD/build-host-tools/tools" \
    -DCMAKE_INSTALL_BINDIR=. "$@"
  cmake --build "$dir" -j "$(nproc)"
}

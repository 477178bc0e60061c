# Sourced by web.sh: Qt 6 for WebAssembly, built once from Debian's own qtbase source with
# Debian's emscripten, static and without threads, with only what the game needs, and cached
# (cross_qt.sh).
source scripts/cross_qt.sh

# What Qt's configure is given, besides the paths. Part of the cache key.
KELVANE_WEB_QT_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=OFF
  -DQT_QMAKE_TARGET_MKSPEC=wasm-emscripten
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
  # One thread: no SharedArrayBuffer, so no cross-origin isolation asked of the server.
  -DFEATURE_thread=OFF
  # Core, Gui and Widgets. The wasm platform paints through WebGL, so OpenGL stays.
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_accessibility=ON -DFEATURE_testlib=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_zstd=OFF
  # The game reads raw pixels from its resources: no JPEG, GIF or icon image plugins.
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
  -DFEATURE_sql_sqlite=OFF
  # Small to download: compiled for size, and no MIME database (the game asks no file its type).
  -DFEATURE_optimize_size=ON -DFEATURE_mimetype_database=OFF
  # Not in the shared trim: the Windows style plugin needs the input dialog.
  -DFEATURE_inputdialog=OFF
)

# Debian's emscripten as Qt's build and the game's expect it. Qt's CMake asks the SDK's own
# emcc for its version, at $EMSDK followed by the EMSCRIPTEN_ROOT that $EMSDK/.emscripten
# names: a small folder of our own holds such a file and a link to Debian's emcc. Links at -O2
# and above run acorn, from Debian's module folder, which this node does not search.
kelvane_emscripten_env() {
  local emsdk="$KELVANE_CACHE/emsdk"
  mkdir -p "$emsdk/emscripten"
  echo "EMSCRIPTEN_ROOT = '/emscripten'" >"$emsdk/.emscripten"
  ln -sf /usr/bin/emcc "$emsdk/emscripten/emcc"
  export EMSDK="$emsdk"
  export NODE_PATH=/usr/share/nodejs
  KELVANE_EMSCRIPTEN_TOOLCHAIN=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
}

# Prints the folder of the cached Qt for WebAssembly, building it first if it is not there.
kelvane_web_qt() {
  kelvane_emscripten_env
  local patch="$PWD/packaging/web/qt-fonts.patch"
  kelvane_cross_qt wasm WebAssembly "$(emcc --version 2>/dev/null | sed -n 1p)" "$(cat "$patch")" \
    "$patch" -- \
    -DCMAKE_TOOLCHAIN_FILE="$KELVANE_EMSCRIPTEN_TOOLCHAIN" "${KELVANE_WEB_QT_OPTIONS[@]}"
}

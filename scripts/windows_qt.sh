# Sourced by windows.sh: Qt 6 for 64-bit Windows, built once from Debian's own qtbase source
# with the MinGW-w64 cross compiler, with only what the game and its tests need, and cached
# (cross_qt.sh).
source scripts/cross_qt.sh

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

# Prints the folder of the cached Qt for Windows, building it first if it is not there.
kelvane_windows_qt() {
  local toolchain="$PWD/packaging/windows/mingw-w64.cmake"
  kelvane_cross_qt win64 Windows "$(x86_64-w64-mingw32-g++-posix --version | head -1)" \
    "$(cat "$toolchain")" -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${KELVANE_QT_OPTIONS[@]}"
}

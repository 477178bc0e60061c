# Sourced by run.sh and test.sh: makes sure the system packages the build needs are there.
# As root it installs what is missing; otherwise it prints the apt-get line and stops.

KELVANE_PACKAGES=(
  cmake make g++
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev
  qt6-l10n-tools qt6-tools-dev
  fonts-liberation
  libgtest-dev libgmock-dev libbenchmark-dev
  libx11-dev libxdamage-dev libxtst-dev xvfb
)
# Only the test command needs these: checks of the installed desktop files and the program,
# the fonts the package recommends, so that every language is measured with its glyphs, the
# explanation of a package that a second build does not reproduce, and the Wayland rig (a
# headless compositor, its key, screenshot and pointer tools, Qt's Wayland plugin).
KELVANE_TEST_PACKAGES=(desktop-file-utils appstream binutils fonts-noto-cjk fonts-dejavu-core
  diffoscope-minimal sway wtype grim qt6-wayland libwayland-dev libwayland-bin pkgconf)
# Only the package command needs these: CPack's Debian tools and lintian.
KELVANE_PACKAGE_PACKAGES=(dpkg-dev file binutils lintian)

# Extra package names given as arguments are installed along with the build's own.
kelvane_install_packages() {
  local missing=()
  local package
  for package in "${KELVANE_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  if [ "${#missing[@]}" -eq 0 ]; then
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "kelvane: missing system packages; install them as root with:" >&2
    echo "  apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  echo "kelvane: installing ${missing[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# sway refuses to run as root: as root, the Wayland rig runs the compositor and the game as
# this unprivileged user, made once.
KELVANE_RIG_USER=kelvane-rig
kelvane_rig_user() {
  if [ "$(id -u)" -eq 0 ] && ! id "$KELVANE_RIG_USER" >/dev/null 2>&1; then
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
      "$KELVANE_RIG_USER"
  fi
}

# Configures a build directory once, with the given settings.
kelvane_configure() {
  local dir="$1"
  shift
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" "$@"
  fi
}

# Configures a build directory once; later calls only rebuild what changed.
kelvane_build() {
  kelvane_configure "$@"
  cmake --build "$1" -j "$(nproc)"
}

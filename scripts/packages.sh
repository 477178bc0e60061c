# Sourced by every script here: makes sure the system packages the build needs are there.
# As root it installs what is missing; otherwise it prints the apt-get line and stops.
# Also the steps the scripts share: configuring and building a build folder, the release date,
# the checksums.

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
# headless compositor, its key, screenshot and pointer tools, Qt's Wayland plugin), and the X11
# window managers the result window is checked under (openbox, KDE's KWin with its Breeze
# title bars, GNOME's mutter, the last two on a D-Bus session of their own).
KELVANE_TEST_PACKAGES=(desktop-file-utils appstream binutils fonts-noto-cjk fonts-dejavu-core
  diffoscope-minimal sway wtype grim qt6-wayland libwayland-dev libwayland-bin pkgconf
  openbox kwin-x11 kwin-style-breeze mutter dbus-daemon)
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

# Configures a build directory once, with the given settings. A folder keeps the settings it was
# first configured with: run.sh, test.sh and screenshot.sh all share build/ as a Release build,
# so a build/ configured otherwise by hand stays so (delete it, or change its settings with
# cmake -D..., to change that).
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

# Only the Windows command needs these: the MinGW-w64 cross compiler, Debian's source tools for
# Qt's source, Ninja for Qt's build, NSIS for the installer, Python for the zip; its tests run
# the Windows programs under Wine on an Xvfb of their own, driven with xdotool.
KELVANE_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix dpkg-dev xz-utils perl ninja-build nsis
  python3 wine wine64 xvfb xdotool x11-utils fonts-noto-cjk fonts-dejavu-core)

# SOURCE_DATE_EPOCH for what the release commands write: the last commit's date, or in a source
# release (no git) the date in its SOURCE_DATE_EPOCH file; exported.
kelvane_source_date_epoch() {
  if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    if [ -e .git ]; then
      SOURCE_DATE_EPOCH="$(git log -1 --format=%ct)"
    elif [ -f SOURCE_DATE_EPOCH ]; then
      SOURCE_DATE_EPOCH="$(cat SOURCE_DATE_EPOCH)"
    else
      echo "kelvane: neither a git checkout nor a source release (no SOURCE_DATE_EPOCH file); set SOURCE_DATE_EPOCH" >&2
      exit 1
    fi
  fi
  if ! [[ "$SOURCE_DATE_EPOCH" =~ ^[0-9]+$ ]]; then
    echo "kelvane: SOURCE_DATE_EPOCH is not a number of seconds: '$SOURCE_DATE_EPOCH'" >&2
    exit 1
  fi
  export SOURCE_DATE_EPOCH
}

# dist/SHA256SUMS: every release file in dist/, whichever command wrote it.
kelvane_write_sums() {
  (cd dist && find . -maxdepth 1 -type f -name 'kelvane*' ! -name '*.part' -printf '%f\n' |
    LC_ALL=C sort | xargs -r sha256sum -- >SHA256SUMS)
}

# deb-src twins of the deb entries for RELEASE in the given deb822 .sources files, on stdout:
# one stanza per entry, its fields copied as they stand (continuation lines too, such as an
# inline key), Types made deb-src; disabled stanzas and entries of other suites skipped.
kelvane_deb_src_from_sources() {
  local release="$1"
  shift
  awk -v release="$release" '
    function flush() {
      if (fields != "" && binary && enabled && ours) printf "%s\n\n", fields
      fields = ""; binary = 0; enabled = 1; ours = 0
    }
    BEGIN { enabled = 1 }
    FNR == 1 { flush() }
    /^[ \t]*$/ { flush(); next }
    /^#/ { next }
    {
      line = $0
      name = tolower($1)
      if (name == "types:") {
        for (i = 2; i <= NF; i++) if ($i == "deb") binary = 1
        line = "Types: deb-src"
      } else if (name == "enabled:" && tolower($2) == "no") {
        enabled = 0
      } else if (name == "suites:") {
        ours = NF > 1
        for (i = 2; i <= NF; i++) if ($i != release && index($i, release "-") != 1) ours = 0
      }
      fields = fields (fields == "" ? "" : "\n") line
    }
    END { flush() }' "$@"
}

# The same for one-line lists: deb [options] URI SUITE COMPONENT... becomes deb-src with the
# same options, URI, suite and components.
kelvane_deb_src_from_lists() {
  local release="$1"
  shift
  awk -v release="$release" '
    $1 == "deb" {
      i = 2
      if (substr($2, 1, 1) == "[") { while ($i !~ /\]$/ && i < NF) i++; i++ }
      suite = $(i + 1)
      if (suite == release || index(suite, release "-") == 1) { sub(/^deb/, "deb-src"); print }
    }' "$@"
}

# Makes `apt-get source PACKAGE` work on a machine that has only binary entries: adds deb-src
# twins of the machine's own deb entries for this release, whichever mirror or proxy they
# name, then updates apt's lists. Nothing is done when PACKAGE's source is already known.
# Third-party archives (other suites) are left alone: they need not carry sources.
kelvane_deb_src_entries() {
  local package="$1"
  if apt-cache showsrc "$package" 2>/dev/null | grep -q '^Version:'; then
    return 0
  fi
  local base=/etc/apt/sources.list.d/kelvane-deb-src
  if [ "$(id -u)" -ne 0 ]; then
    echo "kelvane: $package's source needs deb-src entries; as root, they are added as $base.*" >&2
    return 1
  fi
  local release sources=() lists=() file
  release="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && [ "$file" != "$base.sources" ] && sources+=("$file")
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] && [ "$file" != "$base.list" ] && lists+=("$file")
  done
  rm -f "$base.sources" "$base.list"
  if [ "${#sources[@]}" -gt 0 ]; then
    kelvane_deb_src_from_sources "$release" "${sources[@]}" >"$base.sources" || return 1
  fi
  if [ "${#lists[@]}" -gt 0 ]; then
    kelvane_deb_src_from_lists "$release" "${lists[@]}" >"$base.list" || return 1
  fi
  [ -s "$base.sources" ] || rm -f "$base.sources"
  [ -s "$base.list" ] || rm -f "$base.list"
  if [ ! -e "$base.sources" ] && [ ! -e "$base.list" ]; then
    echo "kelvane: apt's sources have no deb entry for $release to take a deb-src entry from" >&2
    return 1
  fi
  apt-get update -q >&2 || return 1
  if ! apt-cache showsrc "$package" 2>/dev/null | grep -q '^Version:'; then
    echo "kelvane: apt knows no source of $package even with $base.*" >&2
    return 1
  fi
}

# Only the browser command needs these: Debian's emscripten (with the acorn module its
# optimising link runs) for the game's core, Python with PIL to make the page and repack its
# pictures, brotli for the precompressed copies; its tests drive Debian's headless Chromium
# through ChromeDriver with Selenium and compare pixels with PIL, and play in Firefox ESR (over
# WebDriver BiDi, with python3-websocket) and in WebKitGTK's MiniBrowser (through
# WebKitWebDriver), in windows on an Xvfb under openbox, keys through xdotool; the page's
# accessibility tree is read on AT-SPI (its bus launcher, python3-gi's Atspi) under a private
# session bus, and Orca reads it aloud to a speech server of the tests' own; names in scripts
# the windows' texts never need are drawn with the fonts a player's browser has (Devanagari,
# Thai, emoji, CJK). axe-core comes from the npm registry, through the machine's own npm, into
# the build folder.
KELVANE_WEB_PACKAGES=(emscripten node-acorn python3 python3-pil brotli fonts-liberation
  fonts-noto-cjk fonts-lohit-deva fonts-tlwg-garuda-ttf fonts-noto-color-emoji chromium
  chromium-driver python3-selenium firefox-esr webkit2gtk-driver python3-websocket xvfb openbox
  xdotool at-spi2-core python3-gi gir1.2-atspi-2.0 dbus-daemon orca)

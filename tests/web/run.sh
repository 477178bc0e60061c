#!/usr/bin/env bash
# The browser build tested:
#   1. its test programs that need no window system, under node (ctest in build-web);
#   2. the page in Debian's headless Chromium, served from 127.0.0.1 (play.py), against the
#      pictures the Linux build draws (kelvane_contactsheet --pictures, built natively);
#   3. a storm of random clicks, taps and keys over the page, title bars included, on the
#      tests' build of the game, which lets the page read its windows' states (storm.py);
#   4. the page on phones, in Chromium's phone emulation with touch (phone.py, on the tests'
#      build): fitted to the page upright and on its side, games by taps, a phone turned in
#      the middle of a game, and an offline start after one visit;
#   5. the page as a screen reader finds it: the accessibility mirror read from Chromium's
#      tree over the DevTools protocol, whole games by its elements, each over its control, on
#      a phone too (reader.py), and read on AT-SPI from Chromium and Firefox (atspi.py);
#   6. the game in Firefox ESR and WebKitGTK, each in a window on an Xvfb: a two-player game by
#      mouse, a one-player game by keys and a two-player game through the engine's
#      accessibility tree, to Quit's page (engines.py);
#   7. a new release replacing the old one for a returning player, under three hosts' caching,
#      and updates broken by the network or the host, which leave the old release whole
#      (update.py); the page's Content-Security-Policy refusing what it must in all three
#      engines (policy.py), while every test above fails on any breach of it (page.py);
#   8. the page's download, gzip-compressed as a server sends it: at most 4.5 MB;
#   9. the start-up benchmark: first paint of the setup window against a bare Qt form built
#      the same way, side by side in one browser (reported, not judged).
# Usage: tests/web/run.sh SITE_FOLDER
set -euo pipefail
cd "$(dirname "$0")/../.."
site="$1"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/kelvane-web.XXXXXX")"
[ -n "${KELVANE_KEEP_SCRATCH:-}" ] || trap 'rm -rf "$scratch"' EXIT

echo "web tests: the test programs under node" >&2
ctest --test-dir build-web --output-on-failure -j "$(nproc)"

echo "web tests: the page in Chromium" >&2
cmake --build build-host-tools -j "$(nproc)" --target kelvane_contactsheet
QT_QPA_PLATFORM=offscreen build-host-tools/tools/kelvane_contactsheet --pictures "$scratch/pictures"
shots="${KELVANE_WEB_SHOTS:-$scratch/shots}"
/usr/bin/python3 tests/web/play.py "$site" "$scratch/pictures" "$shots"

echo "web tests: a storm of input over the page" >&2
cmake --build build-web -j "$(nproc)" --target kelvane_watched
cp -r "$site" "$scratch/watched"
for file in kelvane.js kelvane.wasm; do
  cp "build-web/watched/$file" "$(find "$scratch/watched" -name "$file")"
  # The tests' build has no precompressed copies: the player's would be served in its place.
  rm -f "$scratch/watched/$file.gz" "$scratch/watched/$file.br"
done
# A release of its own: its worker keeps these files.
/usr/bin/python3 packaging/web/seal.py "$scratch/watched"
/usr/bin/python3 tests/web/storm.py "$scratch/watched" "${KELVANE_WEB_STORM_SEEDS:-3}" \
  "${KELVANE_WEB_STORM_EVENTS:-1000}"

echo "web tests: the page on phones" >&2
/usr/bin/python3 tests/web/phone.py "$scratch/watched" "$shots/phone"

echo "web tests: the page as a screen reader finds it (Chromium's tree, AT-SPI)" >&2
/usr/bin/python3 tests/web/reader.py "$scratch/watched" "$shots/reader"
/usr/bin/python3 tests/web/atspi.py "$site"

echo "web tests: the game in Firefox and WebKit" >&2
/usr/bin/python3 tests/web/engines.py "$site" "$scratch/pictures" "$shots/engines"

echo "web tests: a new release replacing the old one, whole, on any host" >&2
/usr/bin/python3 tests/web/update.py "$site"

echo "web tests: the page's Content-Security-Policy in Chromium, Firefox and WebKit" >&2
/usr/bin/python3 tests/web/policy.py "$site"

echo "web tests: the download" >&2
/usr/bin/python3 tests/web/size.py "$site" 4500000

echo "web tests: first paint against a bare Qt form (reported, not judged)" >&2
/usr/bin/python3 tests/web/bench.py "$site" build-web/bench 9
echo "web tests: all passed" >&2

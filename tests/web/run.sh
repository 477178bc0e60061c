#!/usr/bin/env bash
# The browser build tested, each test against the page in SITE_FOLDER served from 127.0.0.1:
#   1. the rules' and the core's pure tests compiled with em++ and run under node;
#   2. the page in Debian's headless Chromium at 1280 x 900 (play.py): games by mouse and by
#      keys, the windows' places and texts as designed (ui/*.ui), every picture pixel for pixel
#      the Linux build's (kelvane_contactsheet --pictures, built natively), typed names, German
#      and Arabic;
#   3. a storm of random clicks, taps and keys over the page (storm.py);
#   4. the page as a screen reader finds it: Chromium's accessibility tree over the DevTools
#      protocol (reader.py), and AT-SPI from Chromium and Firefox (atspi.py);
#   5. the game in Firefox ESR and WebKitGTK by mouse, by keys and through their accessibility
#      trees (engines.py);
#   6. axe-core's audit of every state in all three engines, English and Arabic (axe.py);
#   7. phones and tablets, releases, the page's policy and what a first visit downloads
#      (phone.py, update.py, policy.py, size.py);
#   8. alone on the machine: Orca itself reading the page aloud in Chromium and Firefox, games
#      played by keys (tests/orca/page.py), 300 games in one tab (memory judged, a tap's
#      response reported, response_memory.py) and the start-up benchmarks (reported, not
#      judged).
# 2 to 7 run side by side, each with its own server, browsers and displays; a failed one's
# output is printed whole.
# Usage: tests/web/run.sh SITE_FOLDER
set -euo pipefail
cd "$(dirname "$0")/../.."
site="$1"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/kelvane-web.XXXXXX")"
[ -n "${KELVANE_KEEP_SCRATCH:-}" ] || trap 'rm -rf "$scratch"' EXIT
started=$SECONDS

# A window manager and X input for Firefox's window to take the keyboard, as on a desktop;
# fonts for the scripts players type that the windows' own texts never need (Devanagari,
# Thai, emoji): the names are drawn with the browser's fonts, as on a player's machine.
source scripts/packages.sh
kelvane_install_packages fonts-lohit-deva fonts-tlwg-garuda-ttf fonts-noto-color-emoji openbox xdotool

# axe-core, from npm into the build folder (never into the tree).
npm_dir="build-web/npm"
if ! node -e "process.exit(require('./$npm_dir/node_modules/axe-core/package.json').version.startsWith('4.') ? 0 : 1)" \
    2>/dev/null; then
  echo "web tests: axe-core from npm" >&2
  mkdir -p "$npm_dir"
  npm install --prefix "$npm_dir" --no-audit --no-fund --no-save --loglevel=error axe-core@4 >&2
fi
export KELVANE_AXE="$PWD/$npm_dir/node_modules/axe-core/axe.min.js"

echo "web tests: the rules' and the core's tests compiled with em++, under node" >&2
tests/web/core_under_node.sh build-web

echo "web tests: the Linux build's pictures" >&2
cmake --build build-host-tools -j "$(nproc)" --target kelvane_contactsheet
QT_QPA_PLATFORM=offscreen build-host-tools/tools/kelvane_contactsheet --pictures "$scratch/pictures"
shots="${KELVANE_WEB_SHOTS:-$scratch/shots}"
mkdir -p "$shots" "$scratch/logs"

names=()
pids=()
run() {
  local name="$1"
  shift
  names+=("$name")
  ( local began=$SECONDS
    # A test that hangs fails loudly instead of holding the run.
    if timeout --kill-after=10 "${KELVANE_WEB_TEST_TIMEOUT:-600}" "$@" >"$scratch/logs/$name" 2>&1; then
      echo "web tests: $name passed ($((SECONDS - began)) s)" >&2
    else
      echo "web tests: $name FAILED ($((SECONDS - began)) s)" >&2
      exit 1
    fi ) &
  pids+=($!)
}
python=/usr/bin/python3
echo "web tests: the page in Chromium, Firefox and WebKit, side by side" >&2
run play "$python" tests/web/play.py "$site" "$scratch/pictures" "$shots/play"
run storm "$python" tests/web/storm.py "$site" "${KELVANE_WEB_STORM_SEEDS:-3}" "${KELVANE_WEB_STORM_EVENTS:-500}"
run reader "$python" tests/web/reader.py "$site" "$shots/reader"
run atspi "$python" tests/web/atspi.py "$site"
run engines "$python" tests/web/engines.py "$site" "$scratch/pictures" "$shots/engines"
run axe "$python" tests/web/axe.py "$site"
run phone "$python" tests/web/phone.py "$site" "$shots/phone"
run update "$python" tests/web/update.py "$site"
run policy "$python" tests/web/policy.py "$site"
run size "$python" tests/web/size.py "$site"
failed=()
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    failed+=("${names[$i]}")
  fi
done
for name in "${names[@]}"; do
  if [[ " ${failed[*]} " == *" $name "* ]]; then
    echo "---- web tests: $name failed; it said:" >&2
    cat "$scratch/logs/$name" >&2
  else
    cat "$scratch/logs/$name"
  fi
done
if [ "${#failed[@]}" -ne 0 ]; then
  echo "web tests: failed: ${failed[*]}" >&2
  exit 1
fi

# Alone on the machine, for what Orca says follows the timing of the events it hears: Orca on
# a display, buses and HOME of its own over Chromium and Firefox. The page's clock is fixed, so
# a fault of the page fails every run alike; a run that Orca's timing alone upset is run once
# more, and both are printed.
echo "web tests: Orca reading the page in Chromium and Firefox" >&2
if ! timeout --kill-after=10 600 "$python" tests/orca/page.py "$site" >"$scratch/logs/orca" 2>&1; then
  cat "$scratch/logs/orca" >&2
  echo "web tests: Orca's run failed; once more" >&2
  timeout --kill-after=10 600 "$python" tests/orca/page.py "$site"
else
  cat "$scratch/logs/orca"
fi

# Alone on the machine: a tap's response is timed, and the benchmarks.
echo "web tests: 300 games in one tab (memory judged) and a tap's response (reported)" >&2
"$python" tests/web/response_memory.py "$site"
echo "web tests: first paint against a static copy of the setup window (reported)" >&2
"$python" tests/web/bench.py "$site" 9
echo "web tests: the start on a phone's means and on slow 4G (reported)" >&2
"$python" tests/web/phone_bench.py "$site" 5
echo "web tests: all passed ($((SECONDS - started)) s)" >&2

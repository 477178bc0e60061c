# Sourced by the Windows tests: an Xvfb and a Wine prefix of their own, and the steps that
# drive a Windows program through the X server. Without a window manager Wine gives every
# window an X window of its own, named by its caption, so xdotool sees them as on Linux.

wine_rig_start() {
  WINE_SCRATCH="$(mktemp -d "${TMPDIR:-/tmp}/kelvane-wine.XXXXXX")"
  export WINE_SCRATCH
  export WINEPREFIX="$WINE_SCRATCH/prefix"
  export WINEDEBUG=-all
  # No Mono or Gecko: Wine would offer to download them.
  export WINEDLLOVERRIDES="mscoree,mshtml="
  local n
  for n in $(seq 81 120); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
      break
    fi
  done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  WINE_XVFB=$!
  export DISPLAY=":$n"
  trap wine_rig_stop EXIT
  local tries=0
  until xdpyinfo >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || { echo "windows tests: Xvfb did not start" >&2; return 1; }
    sleep 0.1
  done
  local started=$SECONDS
  wineboot -i >/dev/null 2>&1
  # wineboot can return while the new prefix is still being set up in the background: let that
  # finish (the server ends with its last program) rather than kill it below, which would leave
  # the set-up to the first program the tests time.
  wineserver -w
  # Windows smooths text with ClearType unless told not to; a new Wine prefix does not, and
  # then loses the one-pixel stems of small text (a capital I vanishes).
  local desktop='HKCU\Control Panel\Desktop'
  wine reg add "$desktop" /v FontSmoothing /t REG_SZ /d 2 /f >/dev/null 2>&1
  wine reg add "$desktop" /v FontSmoothingType /t REG_DWORD /d 2 /f >/dev/null 2>&1
  wine reg add "$desktop" /v FontSmoothingOrientation /t REG_DWORD /d 1 /f >/dev/null 2>&1
  wineserver -k
  # One Wine server for all the programs the tests start, and Wine's own services started now,
  # with nothing of the tests' output: started by a test program, they would hold its output
  # open after it ended.
  wineserver -p
  wine cmd /c exit </dev/null >/dev/null 2>&1
  ln -s "$WINEPREFIX/drive_c" "$WINE_SCRATCH/drive_c"
  echo "windows tests: the Wine prefix was ready after $((SECONDS - started)) s" >&2
}

wine_rig_stop() {
  wineserver -k 2>/dev/null || true
  kill "$WINE_XVFB" 2>/dev/null || true
  wait "$WINE_XVFB" 2>/dev/null || true
  rm -rf "$WINE_SCRATCH"
}

# A Windows program started by the tests: its output goes to a log of its own, which a failure
# prints. Sets WINE_PROGRAM_PID and WINE_PROGRAM_LOG.
wine_start() {
  WINE_PROGRAM_LOG="$(mktemp "$WINE_SCRATCH/wine-program.XXXXXX")"
  WINEDEBUG=err+all,fixme-all wine "$@" >"$WINE_PROGRAM_LOG" 2>&1 &
  WINE_PROGRAM_PID=$!
  WINE_PROGRAM_STARTED=$SECONDS
}

# What a failed wait saw: every X window with its caption, map state and size, whether the
# program is still running, and what Wine printed.
rig_report() {
  echo "windows tests: the X windows:" >&2
  local id
  for id in $(xdotool search --name '' 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | awk -v id="$id" '
      /xwininfo: Window id/ {sub(/.*Window id: [^ ]+ /, ""); name=$0}
      /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
      /^  Width/ {w=$2} /^  Height/ {h=$2} /Map State/ {m=$3}
      END {if (name != "(has no name)") printf "  %s %s %s %dx%d at (%d, %d)\n", id, name, m, w, h, x, y}' >&2
  done
  if [ -n "${WINE_PROGRAM_PID:-}" ]; then
    if kill -0 "$WINE_PROGRAM_PID" 2>/dev/null; then
      echo "windows tests: the program is still running, $((SECONDS - WINE_PROGRAM_STARTED)) s after it was started" >&2
    else
      echo "windows tests: the program is no longer running" >&2
    fi
    echo "windows tests: what Wine printed ($WINE_PROGRAM_LOG):" >&2
    tail -40 "$WINE_PROGRAM_LOG" >&2 || true
  fi
  echo "windows tests: the load: $(cat /proc/loadavg)" >&2
}

fail() {
  echo "windows tests: FAILED: $*" >&2
  rig_report
  if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
    import -window root "${TMPDIR:-/tmp}/kelvane-wine-failure.png" 2>/dev/null &&
      echo "windows tests: the screen at the failure: ${TMPDIR:-/tmp}/kelvane-wine-failure.png" >&2
  fi
  exit 1
}

# A command for the start-up benchmark that becomes the Windows program under Wine, keeping
# its process (the benchmark knows the window by its process).
bench_wrap() {
  printf '#!/bin/sh\nexec wine "%s"\n' "$1"
}

# The visible windows captioned $1, one id a line.
windows_named() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true
}

# "x y width height" of window $1 on the screen.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /^  Width/ {w=$2} /^  Height/ {h=$2} END {print x, y, w, h}'
}

# How long a wait for a Windows program's window lasts. A program's first start in a new prefix
# on a busy machine can take over a minute; a failure only waits longer.
WINE_WAIT_SECONDS=${KELVANE_WINE_WAIT_SECONDS:-150}

# Waits until a visible window captioned $1 with the client size $2 x $3 is there; prints
# its id.
wait_window() {
  local caption="$1" width="$2" height="$3" id deadline=$((SECONDS + WINE_WAIT_SECONDS))
  while [ "$SECONDS" -lt "$deadline" ]; do
    for id in $(windows_named "$caption"); do
      read -r _ _ w h <<<"$(window_geometry "$id")"
      if [ "$w" = "$width" ] && [ "$h" = "$height" ]; then
        echo "$id"
        return 0
      fi
    done
    sleep 0.1
  done
  return 1
}

# Waits until window $1 is no longer visible.
wait_gone() {
  local deadline=$((SECONDS + WINE_WAIT_SECONDS))
  while xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# Clicks at ($2, $3) of window $1's client area.
click_in() {
  read -r x y _ _ <<<"$(window_geometry "$1")"
  xdotool mousemove --sync $((x + $2)) $((y + $3)) click 1
  sleep 0.2
}

#!/usr/bin/env bash
# The Windows game under Wine, played through the X server as a player would: the setup
# window at its place, a one-player game by mouse and one by number keys, each to its result,
# whose window keeps the grid in view and ignores a close request; Play Again back to the
# setup window; Quit ending the program with status 0.
# Usage: tests/windows/play.sh KELVANE.EXE (within wine_rig_start's rig)
set -euo pipefail
exe="$1"
source "$(dirname "$0")/lib.sh"

# Client sizes of the three windows, and places in their own coordinates.
SETUP=(425 321)
GAME=(377 281)
RESULT=(353 81)
START=(369 284)
PLAY_AGAIN=(117 60)
QUIT=(237 60)
GRID_BOTTOM=245

wine_start "$exe"
game_pid=$WINE_PROGRAM_PID

setup=$(wait_window Kelvane "${SETUP[@]}") || fail "the setup window did not appear"
echo "play: the setup window appeared $((SECONDS - WINE_PROGRAM_STARTED)) s after the start" >&2
read -r x y _ _ <<<"$(window_geometry "$setup")"
# Windows puts a window's frame at the designed place; its client area lies within the frame.
[ "$x" -ge 97 ] && [ "$x" -le 105 ] && [ "$y" -ge 65 ] && [ "$y" -le 100 ] ||
  fail "the setup window's client area is at ($x, $y), not within its frame at (97, 65)"
echo "play: setup window ${SETUP[0]} x ${SETUP[1]} at ($x, $y)" >&2

# The result window of the game in window $1, once a move has ended it; none yet otherwise.
result_window() {
  local id
  for caption in Congratulations "Game Draw"; do
    for id in $(windows_named "$caption"); do
      echo "$id"
      return 0
    done
  done
}

# Checks the result window $2 keeps the grid of game window $1 in view and ignores a close.
check_result() {
  local game="$1" result="$2"
  read -r _ gy _ _ <<<"$(window_geometry "$game")"
  read -r _ ry rw rh <<<"$(window_geometry "$result")"
  [ "$rw" = "${RESULT[0]}" ] && [ "$rh" = "${RESULT[1]}" ] || fail "result window is $rw x $rh"
  # Whatever frame Wine gives the result window stays below the grid: its client area is
  # at least a title bar lower than the grid's bottom.
  [ "$ry" -ge $((gy + GRID_BOTTOM)) ] ||
    fail "the result window (client at y $ry) covers the grid (bottom at y $((gy + GRID_BOTTOM)))"
  echo "play: result window at y $ry, grid bottom at y $((gy + GRID_BOTTOM))" >&2
  # Alt+F4, Windows' close: the result window stays, only its buttons close it.
  xdotool windowfocus --sync "$result" key alt+F4
  sleep 1
  xwininfo -id "$result" | grep -q IsViewable || fail "the result window closed on Alt+F4"
}

for round in mouse keys; do
  click_in "$setup" "${START[@]}"
  game=$(wait_window Kelvane "${GAME[@]}") || fail "the game window did not appear ($round)"
  result=""
  for pass in 1 2 3; do
    for cell in 0 1 2 3 4 5 6 7 8; do
      if [ "$round" = mouse ]; then
        click_in "$game" $((136 + 37 + 77 * (cell % 3))) $((16 + 37 + 77 * (cell / 3)))
      else
        # The number keys in the keypad's layout: 7 8 9 is the top row.
        xdotool windowfocus --sync "$game" key $((7 - 3 * (cell / 3) + cell % 3))
        sleep 0.2
      fi
      result=$(result_window)
      [ -z "$result" ] || break 2
    done
  done
  [ -n "$result" ] || fail "no result after every cell was played ($round)"
  echo "play: a one-player game played to its result by $round" >&2
  check_result "$game" "$result"
  if [ "$round" = mouse ]; then
    click_in "$result" "${PLAY_AGAIN[@]}"
    wait_gone "$result" || fail "Play Again left the result window up"
    wait_gone "$game" || fail "Play Again left the game window up"
    setup=$(wait_window Kelvane "${SETUP[@]}") || fail "Play Again did not return to setup"
  else
    click_in "$result" "${QUIT[@]}"
  fi
done

status=0
wait "$game_pid" || status=$?
[ "$status" -eq 0 ] || fail "Quit ended the program with status $status"
echo "play: Quit ended the program with status 0" >&2

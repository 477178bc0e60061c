#!/usr/bin/env bash
# The page's copy of the game's decisions is the same C++ as the desktop's: the pure tests of
# the rules and the core, compiled by the page's compiler (Debian's em++) and run under node,
# pass as they do natively.
# Usage: tests/web/core_under_node.sh BUILD_FOLDER
set -euo pipefail
cd "$(dirname "$0")/../.."
out="$1/core-tests"
mkdir -p "$out"
gtest=/usr/src/googletest/googletest
# One thread in the page: GoogleTest without its threads, the tests' watchdog left to ctest's
# time limit there (tests/test_opponent.cpp). The rules refuse an unreachable board by
# throwing, which their tests catch.
em++ -std=c++20 -O1 -I. -I"$gtest/include" -I"$gtest" -DGTEST_HAS_PTHREAD=0 \
  "$gtest/src/gtest-all.cc" "$gtest/src/gtest_main.cc" rules/*.cpp core/*.cpp \
  tests/test_board.cpp tests/test_random.cpp tests/test_opponent.cpp tests/test_rules_game.cpp \
  tests/test_core.cpp \
  -sDISABLE_EXCEPTION_CATCHING=0 -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1 \
  -o "$out/tests.js"
# This emscripten's loader reads its module with fs, not the fetch node 20 offers.
node --no-experimental-fetch "$out/tests.js"

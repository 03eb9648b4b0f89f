#!/usr/bin/env bash
# Start-up benchmark (not a test): the time from exec to the first screen of
# TQR_Win mapped, against an empty Qt main window with the same font started
# the same way in the same run, on a private Xvfb display (1600x1000).
# Builds TQR_Win (release, build/) and the floor program first.
# Usage: scripts/startup_bench.sh [runs]
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
RUNS=${1:-7}
# A private X display and the tool that sees a window mapped on it.
source scripts/setup.sh
tqr_setup xvfb x11-utils || exit 1
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTQR_TESTS=OFF > /dev/null || exit 1
cmake --build build -j 3 --target TQR_Win pxn_win_help || exit 1
FLOOR="$ROOT/build/bench/empty_window"
mkdir -p "$ROOT/build/bench"
# shellcheck disable=SC2046
c++ -O2 -fPIC -std=c++17 "$ROOT/scripts/bench/empty_window.cpp" -o "$FLOOR" \
    $(pkg-config --cflags --libs Qt6Widgets) || exit 1
# A display of our own: Xvfb picks a free number itself and writes it to fd 3,
# so two benchmarks started together never share (or kill) one display.
DISPLAY_FILE="$ROOT/build/bench/display"
: > "$DISPLAY_FILE"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3> "$DISPLAY_FILE" > /dev/null 2>&1 &
XVFB=$!
trap 'kill "$XVFB" 2> /dev/null' EXIT
for _ in $(seq 100); do [ -s "$DISPLAY_FILE" ] && break; sleep 0.1; done
DISPLAY_NUMBER=$(tr -dc '0-9' < "$DISPLAY_FILE")
[ -n "$DISPLAY_NUMBER" ] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$DISPLAY_NUMBER" python3 "$ROOT/scripts/startup_bench.py" "$ROOT/build/bin/TQR_Win" "$FLOOR" "$RUNS"

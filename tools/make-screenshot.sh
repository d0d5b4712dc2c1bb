#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's picture of the toy in play, the same every time: the real
# program under a private X server with openbox, a fixed clock (so the same
# presses draw the same shapes) and key presses and clicks from xdotool.
#   tools/make-screenshot.sh [program] [output.png]
# Needs Xvfb, openbox, xdotool, xprop, xwd and netpbm (scripts/install-deps.sh).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$repo/build/shell/tapstorm}")
output=$(realpath -m "${2:-$repo/docs/tapstorm-in-play.png}")
[[ -x $program ]] || { echo "no program at $program: build first (make build)" >&2; exit 1; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tapstorm-screenshot.XXXXXX")
source "$repo/tools/private-xserver.sh"

WaitFor() {
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

StartXServer 1024x768
mkdir -m 700 "$scratch/home"
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/config XDG_RUNTIME_DIR=$scratch/home

openbox 2>/dev/null &
pids=("$!" "${pids[@]}")
WaitFor sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || { echo "openbox did not start" >&2; exit 1; }

(cd "$repo" && TAPSTORM_CLOCK=1700000000 QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy exec "$program" 2>/dev/null) &
pids=("$!" "${pids[@]}")
window=$(timeout 10 xdotool search --sync --name 'Untitled - Tapstorm' | head -n 1)
xdotool windowfocus --sync "$window"
sleep 1
xdotool mousemove 700 500
xdotool key --delay 120 T a p 7 s
xdotool click --delay 150 1
xdotool key --delay 120 m 3 o
xdotool click --delay 150 3
xdotool key --delay 120 r 9
sleep 1

mkdir -p "$(dirname "$output")"
xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng -compression 9 >"$output"
echo "wrote $output"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures, the same every time: the real program under a
# private X server with openbox, a fixed clock (so the same presses draw the
# same shapes), a private session bus and key presses and clicks from xdotool.
#   tools/make-screenshot.sh [program] [folder]
# writes, into docs/ unless a folder is given:
#   tapstorm-in-play.png     a dozen shapes, with the Options menu open
#   tapstorm-child-lock.png  the child lock with its start note
#   tapstorm-show-key.png    "Show the Key Pressed": the letters typed
#   tapstorm-bedtime.png     "Bedtime": a dozen dimmed shapes on the night blue
# Needs Xvfb, openbox, xdotool, xprop, xwd, dbus and netpbm (scripts/install-deps.sh).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$repo/build/shell/tapstorm}")
folder=$(realpath -m "${2:-$repo/docs}")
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
export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/home
# Nothing of the desktop this runs on may show: its buses, its settings, its language.
export LANGUAGE=C LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP
dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 3>"$scratch/bus" 4>"$scratch/buspid"
pids+=("$(cat "$scratch/buspid")")
# The system bus is the private one too: no logind there, so the lock's note
# says the power keys still work, the same on every machine.
export DBUS_SESSION_BUS_ADDRESS=$(cat "$scratch/bus") DBUS_SYSTEM_BUS_ADDRESS=$(cat "$scratch/bus")

openbox 2>/dev/null &
pids=("$!" "${pids[@]}")
WaitFor sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || { echo "openbox did not start" >&2; exit 1; }

# StartToy NAME ARGUMENTS...: the program with a fresh settings folder, from the
# repository root, so it plays the repository's sounds (silently).
StartToy() {
  local name=$1
  shift
  export XDG_CONFIG_HOME=$scratch/config-$name
  (cd "$repo" && TAPSTORM_CLOCK=1700000000 TAPSTORM_LOCK_TIMINGS=600000,1000 QT_QPA_PLATFORM=xcb \
    SDL_AUDIODRIVER=dummy exec "$program" "$@" 2>/dev/null) &
  toy=$!
  pids=("$toy" "${pids[@]}")
}

StopToy() {
  kill "$toy" 2>/dev/null || true
  wait "$toy" 2>/dev/null || true
  pids=("${pids[@]:1}")
}

FocusWindow() {
  local window
  window=$(timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -n 1)
  xdotool windowfocus --sync "$window"
  sleep 1
}

# The open menu: a top-level window of the program's named plainly "Tapstorm".
MenuWindow() {
  xwininfo -root -children | awk '/"Tapstorm": \("tapstorm" "Tapstorm"\)/ {print $1; exit}'
}

# Snap FILE [WINDOW]: the whole screen. Xvfb's root image leaves a popup menu
# black, so a WINDOW given is captured on its own and pasted in where it sits.
Snap() {
  mkdir -p "$folder"
  xwd -root -silent | xwdtopnm 2>/dev/null >"$scratch/screen.pnm"
  if [[ -n ${2:-} ]]; then
    local x y
    x=$(xwininfo -id "$2" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$2" | awk '/Absolute upper-left Y/ {print $4}')
    xwd -id "$2" -silent | xwdtopnm 2>/dev/null >"$scratch/window.pnm"
    pnmpaste -replace "$scratch/window.pnm" "$x" "$y" "$scratch/screen.pnm" >"$scratch/pasted.pnm"
    mv "$scratch/pasted.pnm" "$scratch/screen.pnm"
  fi
  pnmtopng -compression 9 "$scratch/screen.pnm" >"$folder/$1"
  echo "wrote $folder/$1"
}

# A dozen presses and clicks, the same for every picture that shows play.
DozenPresses() {
  xdotool mousemove 700 500
  xdotool key --delay 120 T a p 7 s
  xdotool click --delay 150 1
  xdotool key --delay 120 m 3 o
  xdotool click --delay 150 3
  xdotool key --delay 120 r 9
}

# The dozen presses, then the Options menu opened with its key.
StartToy in-play
FocusWindow 'Untitled - Tapstorm'
DozenPresses
xdotool key alt+o
sleep 1
Snap tapstorm-in-play.png "$(MenuWindow)"
StopToy

# The lock just started: its note stays up (TAPSTORM_LOCK_TIMINGS) while keys draw.
StartToy child-lock --child-lock
FocusWindow '^Tapstorm$'
xdotool mousemove 300 600
xdotool key --delay 120 b a b y 1
xdotool click --delay 150 1
sleep 1
Snap tapstorm-child-lock.png
StopToy

# Show the Key Pressed: each letter and digit key draws its own character.
StartToy show-key --show-key
FocusWindow 'Untitled - Tapstorm'
xdotool key --delay 150 T a p s t o r m 1 2 3 4
sleep 1
Snap tapstorm-show-key.png
StopToy

# Bedtime: the in-play presses again, so its shapes show dimmed on the night blue.
StartToy bedtime --bedtime
FocusWindow 'Untitled - Tapstorm'
DozenPresses
sleep 1
Snap tapstorm-bedtime.png
StopToy

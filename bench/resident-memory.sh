#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Resident memory of the real program at play: on a private X server of each
# size, the toy starts with the options given, takes 200 key presses and a few
# seconds of fading, and its VmRSS (now) and VmHWM (its peak) are read.
#   bench/resident-memory.sh [program]
# prints one line per screen size and option set. Needs Xvfb and xdotool
# (scripts/install-deps.sh).
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
program=$(realpath "${1:-$repo/build/shell/tapstorm}")
[[ -x $program ]] || { echo "no program at $program: build first (make build)" >&2; exit 1; }
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tapstorm-memory.XXXXXX")
source "$repo/tools/private-xserver.sh"

declare -A option_sets=(
  ["all off"]=""
  ["all on"]="--show-key --speak --draw-on-move --clear-every 30 --bold --fade --bedtime --volume loud --play-time 30"
)

Measure() {
  local size=$1 name=$2 toy window
  StartXServer "$size"
  # shellcheck disable=SC2086 # the option set is a list of words
  (cd "$repo" && HOME=$scratch XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch QT_QPA_PLATFORM=xcb \
    SDL_AUDIODRIVER=dummy exec "$program" ${option_sets[$name]} 2>/dev/null) &
  toy=$!
  pids=("$toy" "${pids[@]}")
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "Tapstorm" | head -n 1)
  xdotool windowfocus --sync "$window"
  sleep 2  # the spoken names are made a moment after start-up
  for _ in $(seq 20); do xdotool type --delay 5 "abcdefghij"; done
  sleep 3
  printf '%-10s %-8s %s %s\n' "$size" "$name" \
    "$(awk '/^VmRSS/ {printf "rss=%.1fMB", $2 / 1024}' "/proc/$toy/status")" \
    "$(awk '/^VmHWM/ {printf "peak=%.1fMB", $2 / 1024}' "/proc/$toy/status")"
  kill "$toy" 2>/dev/null || true
  wait "$toy" 2>/dev/null || true
  kill "${pids[1]}" 2>/dev/null || true
  wait "${pids[1]}" 2>/dev/null || true
  pids=("${pids[@]:2}")
}

for size in 1920x1080 3840x2160; do
  for name in "all off" "all on"; do Measure "$size" "$name"; done
done

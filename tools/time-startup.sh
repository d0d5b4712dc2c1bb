#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time of the built program, from starting the process to its first
# paint reaching the (offscreen) screen, in each language given; the runs
# alternate between the languages, and each line gives the median.
#   tools/time-startup.sh [RUNS] [LANGUAGE...]     defaults: 20 runs, C and de
set -euo pipefail

program=${TAPSTORM_PROGRAM:-build/shell/tapstorm}
runs=${1:-20}
shift || true
languages=("$@")
[[ ${#languages[@]} -gt 0 ]] || languages=(C de)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

# Milliseconds until Qt reports the main window's first flush.
OneRun() {
  local language=$1 start line elapsed=""
  start=$(date +%s%N)
  coproc RUN { exec env HOME="$home" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
    LC_ALL=C.UTF-8 LANGUAGE="$language" QT_LOGGING_RULES="qt.widgets.painting=true" "$program" 2>&1; }
  local pid=$RUN_PID
  while IFS= read -r line <&"${RUN[0]}"; do
    if [[ $line == *"Flushing QRegion"* ]]; then
      elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
      break
    fi
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "${elapsed:-failed}"
}

declare -A times
for ((i = 0; i < runs; i++)); do
  for language in "${languages[@]}"; do times[$language]+="$(OneRun "$language") "; done
done
for language in "${languages[@]}"; do
  sorted=$(tr ' ' '\n' <<<"${times[$language]}" | grep -v '^$' | sort -n)
  count=$(wc -l <<<"$sorted")
  echo "LANGUAGE=$language: median $(sed -n "$(( (count + 1) / 2 ))p" <<<"$sorted") ms," \
    "min $(head -n1 <<<"$sorted") ms, max $(tail -n1 <<<"$sorted") ms over $count runs"
done

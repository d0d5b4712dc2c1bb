#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every shipped sound plays at about the same loudness: each RMS level lies
# within 3 dB of every other, and no peak reaches full scale.
# Usage: loudness.sh <sounds folder>
set -euo pipefail
folder=$1
status=0
levels=()
for f in "$folder"/*; do
  read -r peak rms < <(sox "$f" -n stats 2>&1 |
    awk '/^Pk lev dB/ { p = $4 } /^RMS lev dB/ { r = $4 } END { print p, r }')
  printf '%-16s peak %6s dBFS  RMS %6s dBFS\n' "$(basename "$f")" "$peak" "$rms"
  if awk -v p="$peak" 'BEGIN { exit !(p >= -0.1) }'; then
    echo "  clips: its peak reaches full scale"; status=1
  fi
  levels+=("$rms")
done
[[ ${#levels[@]} -ge 2 ]] || { echo "fewer than two sounds in $folder"; exit 1; }
spread=$(printf '%s\n' "${levels[@]}" | sort -g | sed -n '1p;$p' | paste -sd' ' |
  awk '{ print $2 - $1 }')
echo "RMS spread: $spread dB"
if awk -v s="$spread" 'BEGIN { exit !(s > 3) }'; then
  echo "the loudest and the quietest sound differ by more than 3 dB"; status=1
fi
exit $status

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the cheerful sounds Tapstorm ships in sounds/, all synthesised here with
# SoX (Debian's sox and libsox-fmt-all, brought by scripts/install-deps.sh).
# Usage: tools/make-sounds.sh [output folder]   (default: the repository's sounds/)
# The files are committed; run this again only to change them.
set -euo pipefail

out=${1:-"$(cd "$(dirname "$0")/.." && pwd)/sounds"}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# -R: repeatable output; mono 16-bit at 22.05 kHz keeps the files small.
generate() { sox -R -n -r 22050 -b 16 -c 1 "$@"; }
# Every sound is brought to one loudness (an RMS level of -16 dBFS), so none
# startles the child and none is lost under the others. At that level every
# peak stays clear of clipping; the chime only after its strike is softened.
target_rms=-16
rms() { sox "$1" -n stats 2>&1 | awk '/^RMS lev dB/ { print $4 }'; }
# finish <input> <output> [output options]: level to the target loudness and encode.
finish() {
  local in=$1 out=$2; shift 2
  sox -R "$in" "$@" "$out" gain "$(awk -v t="$target_rms" -v r="$(rms "$in")" 'BEGIN { print t - r }')"
}

# A spring: a falling tone wobbling ever slower.
generate "$work/boing.wav" synth 0.8 sine 330-110 synth 0.8 sine fmod 14-4 fade q 0.005 0.8 0.6
finish "$work/boing.wav" "$out/boing.wav"

# A kick drum: a fast pitch drop with a short tail.
generate "$work/drum.wav" synth 0.4 sine 180/45 fade q 0.001 0.4 0.35
finish "$work/drum.wav" "$out/drum.wav"

# A rubber horn: two detuned squares, softened.
generate "$work/honk.wav" synth 0.45 square 330 square 336 remix - vol 0.4 lowpass 1800 tremolo 18 30 fade q 0.01 0.45 0.15
finish "$work/honk.wav" "$out/honk.wav"

# A cork popping: a very short falling blip.
generate "$work/pop.wav" synth 0.1 sine 1500/220 fade q 0.002 0.1 0.07
finish "$work/pop.wav" "$out/pop.ogg"

# A chime: a major chord of plucked bells ringing out, its strike softened so
# that its long ring can be as loud as the other sounds.
generate "$work/chime.wav" synth 1.4 pluck C6 pluck E6 pluck G6 remix - fade q 0.002 1.4 1.2 \
  compand 0,0.2 6:-24,-24,0,-12 0 -90 0.005
finish "$work/chime.wav" "$out/chime.ogg"

# A twinkle: four plucked notes climbing.
notes=(C5 E5 G5 C6)
for i in "${!notes[@]}"; do
  generate "$work/note$i.wav" synth 0.16 pluck "${notes[$i]}" fade q 0.002 0.16 0.1
done
sox "$work"/note{0,1,2,3}.wav "$work/twinkle.wav"
finish "$work/twinkle.wav" "$out/twinkle.ogg"

# A slide whistle going up, with a little flutter.
generate "$work/whistle.wav" synth 0.7 sine 700/1900 tremolo 7 35 fade q 0.03 0.7 0.15
finish "$work/whistle.wav" "$out/whistle.mp3" -C 96

# Bubbles: three rising bloops.
generate "$work/bloop.wav" synth 0.14 sine 280/1100 fade q 0.005 0.14 0.05 pad 0 0.04
sox "$work/bloop.wav" "$work/bloop.wav" "$work/bloop.wav" "$work/bubbles.wav"
finish "$work/bubbles.wav" "$out/bubbles.flac"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program, started as the menu starts it (by its Exec=, in the
# home folder, with the package's share folder among the XDG data folders)
# under a private X server: one key press must play one of the shipped sounds.
# SDL's disk driver writes what the program plays to a file.
source "$(dirname "$0")/common.sh"

exec_line=$(EntryValue Exec)
program=$root$exec_line
folder=$root/usr/share/tapstorm
[[ -x $program ]] || Fail "Exec= names no installed program: $exec_line"
[[ -n $(ls -A "$folder/sounds") ]] || Fail "no shipped sounds in /usr/share/tapstorm"

source "$(dirname "$0")/../../tools/private-xserver.sh"
StartXServer 800x600

audio=$scratch/played.raw
# Frames from the first to the last non-zero one of raw 44.1 kHz 16-bit stereo,
# and the silent frames after it.
Frames='{ if ($1 != 0 || $2 != 0) { if (!first) first = NR; last = NR } }
        END { print (first ? last - first + 1 : 0), NR - last }'
PlayedFrames() {
  if [[ -f $audio ]]; then od -An -v -td2 -w4 "$audio" | awk "$Frames"; else echo 0 0; fi
}
mkdir -m 700 "$scratch/home"
(cd "$scratch/home" && HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/config XDG_RUNTIME_DIR=$scratch/home \
  XDG_DATA_HOME=$scratch/home/data XDG_DATA_DIRS=$root/usr/share \
  TAPSTORM_CLOCK=1700000000 QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$audio exec "$program") &
pids=("$!" "${pids[@]}")

window=$(timeout 10 xdotool search --sync --name 'Untitled - Tapstorm' | head -n 1) || Fail "no window"
xdotool windowfocus --sync "$window"
sleep 0.5
read -r before _ < <(PlayedFrames)
((before == 0)) || Fail "sound before any press"
xdotool key a

# The disk driver writes in real time: wait until the sound has ended (a third
# of a second of silence after it) or five seconds have passed.
for _ in $(seq 50); do
  sleep 0.1
  read -r played silence < <(PlayedFrames)
  ((played > 0 && silence > 14700)) && break
done
((played > 0)) || Fail "a press played nothing"

# It is one of the shipped sounds, not the desktop's alert for a file that is no
# sound: as long as one of them decoded at the same rate, give or take a tenth
# (the two resamplers ring out differently). The alert is far from all of them.
best=
best_frames=0
for sound in "$folder"/sounds/*; do
  read -r frames _ < <(sox "$sound" -t raw -r 44100 -e signed -b 16 -c 2 - 2>/dev/null | od -An -v -td2 -w4 | awk "$Frames")
  if [[ -z $best ]] || ((${frames#-} > 0 && (played - frames) ** 2 < (played - best_frames) ** 2)); then
    best=$sound
    best_frames=$frames
  fi
done
((best_frames > 0 && 10 * (played - best_frames) < best_frames && 10 * (best_frames - played) < best_frames)) ||
  Fail "a press played $played frames, the length of none of the shipped sounds"
echo "a press played $(basename "$best"): $played frames, the file $best_frames"

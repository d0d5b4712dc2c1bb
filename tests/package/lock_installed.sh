#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program started as the menu's "Play with Child Lock" starts it,
# under a private X server: the toy runs under its supervisor, a crashed toy is
# locked again, and SIGTERM to the program started ends both.
source "$(dirname "$0")/common.sh"

action_exec=$(sed -n '/^\[Desktop Action child-lock\]/,/^\[/p' "$entry" | sed -n 's/^Exec=//p' | head -n 1)
[[ $action_exec == *" --child-lock" ]] || Fail "the child-lock action starts no lock: $action_exec"
program=$root${action_exec% --child-lock}
[[ -x $program ]] || Fail "the child-lock action names no installed program: $action_exec"
letters_exec=$(sed -n '/^\[Desktop Action letters-child-lock\]/,/^\[/p' "$entry" | sed -n 's/^Exec=//p' | head -n 1)
[[ $letters_exec == "$action_exec --show-key --speak" ]] ||
  Fail "the letters action is not the locked toy with the key shown and spoken: $letters_exec"

source "$(dirname "$0")/../../tools/private-xserver.sh"
StartXServer 800x600

# A core dump would only slow the restart down.
ulimit -c 0
mkdir -m 700 "$scratch/home"
(cd "$scratch" && HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/config XDG_RUNTIME_DIR=$scratch/home \
  QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy exec "$program" --child-lock 2>"$scratch/errors") &
supervisor=$!
pids=("$supervisor" "${pids[@]}")

# The supervisor's one child once it shows a window, other than $1; waits up to 5 s.
WaitForToy() {
  local toy
  for _ in $(seq 50); do
    toy=$(awk 'NF == 1 { print $1 }' "/proc/$supervisor/task/$supervisor/children" 2>/dev/null || true)
    if [[ -n $toy && $toy != "${1:-}" ]] && xdotool search --pid "$toy" >/dev/null 2>&1; then
      echo "$toy"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

first=$(WaitForToy) || Fail "no locked toy under a supervisor"
kill -SEGV "$first"
second=$(WaitForToy "$first") || Fail "the crashed toy was not started again"
grep -q "starting it again" "$scratch/errors" || Fail "the restart was not reported: $(cat "$scratch/errors")"

kill -TERM "$supervisor"
status=0
wait "$supervisor" || status=$?
((status == 0)) || Fail "SIGTERM ended the supervisor with status $status"
! kill -0 "$second" 2>/dev/null || Fail "the toy outlived its supervisor"
echo "the locked toy came back after SIGSEGV and ended with its supervisor"

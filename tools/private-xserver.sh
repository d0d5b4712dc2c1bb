# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts that run the program on an X server of their own.
# Needs $scratch, a folder of the script's own. Everything whose pid goes into
# `pids` (newest first, so the program goes before its server) is stopped,
# and $scratch removed, when the script exits.
pids=()
StopStarted() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap StopStarted EXIT

# StartXServer WIDTHxHEIGHT: Xvfb on a free display, exported as DISPLAY.
StartXServer() {
  # -displayfd writes the free display's number once the server is ready.
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -nolisten unix -noreset 3>"$scratch/display" 2>/dev/null &
  pids+=($!)
  local tries
  for tries in $(seq 100); do
    [[ -s $scratch/display ]] && break
    sleep 0.1
  done
  [[ -s $scratch/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=:$(head -n 1 "$scratch/display")
}

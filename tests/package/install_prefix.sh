#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install --prefix` to a folder whose name a launcher must be told
# about (a space, a dollar): the desktop entry it writes is valid, its Exec=,
# read back as a launcher reads it, names the installed program, and it sets no
# Path= (the toy finds the sounds installed under share/tapstorm by itself).
set -euo pipefail

Fail() {
  echo "FAIL: $*" >&2
  exit 1
}

build=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tapstorm-prefix.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/play room \$HOME"
cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/org.tapstorm.Tapstorm.desktop
desktop-file-validate "$entry" || Fail "desktop entry"

# A string value's escapes: \s space, \\ backslash (the others never occur here).
Unescape() {
  local value=$1 out= i
  for ((i = 0; i < ${#value}; i++)); do
    if [[ ${value:i:1} == '\' ]]; then
      ((i++))
      case ${value:i:1} in s) out+=' ' ;; *) out+=${value:i:1} ;; esac
    else
      out+=${value:i:1}
    fi
  done
  printf '%s' "$out"
}
# Exec='s first argument: quoted with " (inside it \ escapes " ` $ \), or up to a space.
ExecProgram() {
  local line=$1 out= i
  if [[ ${line:0:1} != '"' ]]; then
    printf '%s' "${line%% *}"
    return
  fi
  for ((i = 1; i < ${#line}; i++)); do
    case ${line:i:1} in
      '\') ((i++)); out+=${line:i:1} ;;
      '"') break ;;
      *) out+=${line:i:1} ;;
    esac
  done
  printf '%s' "$out"
}

! grep -q '^Path=' "$entry" || Fail "the entry sets $(grep '^Path=' "$entry")"
[[ -n $(ls -A "$prefix/share/tapstorm/sounds") ]] || Fail "no sounds installed under $prefix/share/tapstorm"
# Found from the program's own folder, wherever the prefix.
[[ -x $prefix/libexec/tapstorm/tapstorm-speech ]] || Fail "no speech helper in $prefix/libexec/tapstorm"
mapfile -t execs < <(sed -n 's/^Exec=//p' "$entry")
[[ ${#execs[@]} -eq 3 ]] || Fail "expected the entry's Exec= and its two child-lock actions'"
for exec_line in "${execs[@]}"; do
  program=$(ExecProgram "$(Unescape "$exec_line")")
  [[ $program == "$prefix/games/tapstorm" && -x $program ]] || Fail "Exec= names '$program'"
done
[[ ${execs[1]} == *' --child-lock' ]] || Fail "the action does not start the child lock: ${execs[1]}"
[[ ${execs[2]} == *' --child-lock --show-key --speak' ]] || Fail "the letters action: ${execs[2]}"
echo "entry for '$prefix' checked"

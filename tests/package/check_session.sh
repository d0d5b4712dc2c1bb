#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The session package as a distribution checks it: lintian without errors, it
# depends on the toy, cage and Xwayland and recommends nothing of its own, installs the one session file (beside
# the copyright and changelog every package carries) and that file is valid
# apart from DesktopNames, a session key desktop-file-validate does not know.
source "$(dirname "$0")/package.sh"
deb=$deb_folder/tapstorm-session_${version}_all.deb
[[ -f $deb ]] || Fail "no package $deb"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tapstorm-session.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

LintianClean "$deb"

depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends == "tapstorm (= $version), cage, xwayland" ]] || Fail "Depends: $depends"
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ -z $recommends ]] || Fail "Recommends: $recommends"

entry=usr/share/wayland-sessions/tapstorm-session.desktop
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort)
expected=$(printf '%s\n' usr/share/doc/tapstorm-session/changelog.gz usr/share/doc/tapstorm-session/copyright "$entry")
[[ $files == "$expected" ]] || Fail "the package holds: $files"

dpkg-deb -x "$deb" "$scratch"
complaints=$(desktop-file-validate "$scratch/$entry" | grep -v 'key "DesktopNames" in group "Desktop Entry"' || true)
[[ -z $complaints ]] || Fail "session file: $complaints"
Value() { sed -n "s/^$1=//p" "$scratch/$entry"; }
[[ $(Value Name) == "Tapstorm (child lock)" ]] || Fail "Name=$(Value Name)"
[[ $(Value Exec) == "env XDG_CURRENT_DESKTOP=Tapstorm-Kiosk cage -- /usr/games/tapstorm --child-lock" ]] ||
  Fail "Exec=$(Value Exec)"
[[ $(Value TryExec) == /usr/games/tapstorm ]] || Fail "TryExec=$(Value TryExec)"
[[ $(Value DesktopNames) == Tapstorm-Kiosk ]] || Fail "DesktopNames=$(Value DesktopNames)"
echo "checked $(basename "$deb"): lintian, depends, recommends, contents, session file"

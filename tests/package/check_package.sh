#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package as a distribution checks it: lintian without errors, a valid
# desktop entry and AppStream metadata, the icon at every theme size, a speech
# helper that speaks, and a manual page that documents every option the
# installed program's --help lists.
source "$(dirname "$0")/common.sh"

LintianClean "$deb"

# Without Qt's Wayland plugin the toy runs through Xwayland, where the lock leaves screens bare.
depends=$(dpkg-deb -f "$deb" Depends)
grep -qE '(^|, )qt6-wayland(,|$| )' <<<"$depends" || Fail "Depends: $depends"

desktop-file-validate "$entry" || Fail "desktop entry"
[[ $(EntryValue Exec) == /usr/games/tapstorm ]] || Fail "Exec= is '$(EntryValue Exec)'"
[[ -z $(EntryValue Path) ]] || Fail "Path= is '$(EntryValue Path)'; the toy finds its sounds without it"
grep -qx 'Exec=/usr/games/tapstorm --child-lock' "$entry" || Fail "no child-lock action"
metainfo=$root/usr/share/metainfo/org.tapstorm.Tapstorm.metainfo.xml
appstreamcli validate --no-net "$metainfo" || Fail "metainfo"
# Without --no-net the validator follows every address the metadata gives.
appstreamcli validate "$metainfo" || Fail "metainfo, addresses followed"

# Each PNG's size is in its header: width and height, 4 bytes each, from byte 16.
for size in ${TAPSTORM_ICON_SIZES:?}; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/org.tapstorm.Tapstorm.png
  [[ -f $png ]] || Fail "no ${size} px icon"
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
  [[ "$width $height" == "$size $size" ]] || Fail "${size} px icon is ${width} x ${height}"
done
[[ -s $root/usr/share/icons/hicolor/scalable/apps/org.tapstorm.Tapstorm.svg ]] || Fail "no scalable icon"

# The speech helper sits where the program looks for it, and speaks with the system's espeak-ng data.
helper=$root/usr/libexec/tapstorm/tapstorm-speech
[[ -x $helper ]] || Fail "no speech helper in /usr/libexec/tapstorm"
greeting=$("$helper" en-US | head -c 200 | head -n 2 | tr '\n' '|') || true
[[ $greeting == 'tapstorm-speech 1|voice gmw/en-US '*'|' ]] || Fail "the speech helper says '$greeting'"

# Every option the help lists appears in the manual page as a bold term.
page=$root/usr/share/man/man6/tapstorm.6.gz
[[ -f $page ]] || Fail "no manual page"
help=$("$root/usr/games/tapstorm" --help) || Fail "--help"
mapfile -t options < <(grep -E '^ +-' <<<"$help" | grep -oE '(^| )--?[A-Za-z][-A-Za-z]*' | tr -d ' ')
[[ ${#options[@]} -ge 2 ]] || Fail "no options found in --help"
for option in "${options[@]}"; do
  zcat "$page" | grep -qF "\\fB${option}\\fR" || Fail "the manual page does not document $option"
done
echo "checked $(basename "$deb"): lintian, depends, desktop entry, metainfo, ${TAPSTORM_ICON_SIZES// /, } px icons, options ${options[*]}"

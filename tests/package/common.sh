# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the checks of the toy's package: find it and unpack it into a scratch root.
#   common.sh is sourced with $1 = folder holding the package, $2 = version.
source "$(dirname "${BASH_SOURCE[0]}")/package.sh"

debs=("$deb_folder"/tapstorm_"$version"_*.deb)
[[ -f ${debs[0]} ]] || Fail "no package tapstorm_${version}_*.deb in $deb_folder"
deb=${debs[0]}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tapstorm-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
dpkg-deb -x "$deb" "$root"

entry=$root/usr/share/applications/org.tapstorm.Tapstorm.desktop
[[ -f $entry ]] || Fail "no desktop entry"

# The value of a key in the entry's main group.
EntryValue() {
  sed -n '/^\[Desktop Entry\]/,/^\[/p' "$entry" | sed -n "s/^$1=//p" | head -n 1
}

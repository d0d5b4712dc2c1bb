# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by every package check: failing with a reason, the two arguments, and
# lintian as a distribution runs it.
#   package.sh is sourced with $1 = folder holding the packages, $2 = version.
set -euo pipefail

Fail() {
  echo "FAIL: $*" >&2
  exit 1
}

deb_folder=$1
version=$2

# lintian reports no error for the package file $1.
LintianClean() {
  local options=(--fail-on error)
  [[ $(id -u) -eq 0 ]] && options+=(--allow-root)
  lintian "${options[@]}" "$1" || Fail "lintian reports errors in $(basename "$1")"
}

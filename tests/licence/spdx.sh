#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source and build file names its licence in an SPDX line near its top.
# Usage: spdx.sh <source folder>
set -euo pipefail
cd "$1"
git rev-parse --git-dir >/dev/null 2>&1 || { echo "not a git checkout: nothing to check"; exit 0; }
missing=()
while IFS= read -r file; do
  head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || missing+=("$file")
done < <(git ls-files -- '*.cpp' '*.h' '*.cmake' '*.sh' '*.supp' '*.in' '*.scd' '*CMakeLists.txt' Makefile .ci/run)
if ((${#missing[@]})); then
  printf 'no SPDX line: %s\n' "${missing[@]}"
  exit 1
fi
echo "every source file names its licence"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings every Debian package Tapstorm needs to build, test, run and benchmark.
# Does nothing when all of them are already present.
set -euo pipefail

packages=(
  build-essential cmake pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev libvulkan-dev libxkbcommon-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libsdl2-mixer-dev libespeak-ng-dev espeak-ng-data
  libgtest-dev libbenchmark-dev
  fonts-urw-base35 fontconfig
  sound-theme-freedesktop
  xvfb xdotool x11-apps x11-utils libx11-dev xterm
  sox libsox-fmt-all opus-tools
  openbox wmctrl x11-xserver-utils libxcb1-dev libxcb-xinput-dev libxi-dev libxtst-dev xinput xauth
  sway cage xwayland wtype grim qt6-wayland qt6-wayland-dev qt6-base-private-dev wayland-protocols libwayland-dev
  dbus
  dpkg-dev fakeroot lintian desktop-file-utils appstream scdoc librsvg2-bin netpbm
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the catalogue finds its sounds.

#include <string>

// The folder a scan lists: `sounds` in the working directory when there is a
// folder (or a link to one) of that name; otherwise the first existing folder
// of $XDG_DATA_HOME/tapstorm/sounds (default ~/.local/share/tapstorm/sounds,
// the user's own) and then each $XDG_DATA_DIRS entry's tapstorm/sounds (default
// /usr/local/share and /usr/share, where the toy is installed). Relative
// values of the XDG variables are ignored, as the XDG base directory rules
// ask. Returns "sounds" when no folder exists anywhere, so the scan finds
// nothing, as it always has.
std::string SoundFolder();

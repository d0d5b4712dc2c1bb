// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The soft tone that marks the end of play time: made here rather than read
// from the sound folder, so it sounds the same whatever the folder holds.

#include "audiooutput.h"

#include <memory>

// A gentle bell-like tone, about a second and a half long, well below full
// scale (its peak is a quarter of full scale), that starts and ends in silence.
std::shared_ptr<const SoundClip> EndTone();

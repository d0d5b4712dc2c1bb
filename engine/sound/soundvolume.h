// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How loud the toy plays everything it plays, applied to the mixed samples.

#include <cstdint>
#include <span>

enum class SoundVolume { Quiet, Normal, Loud };

// Quiet is 10 dB down (x 0.316228). Loud doubles the samples (+6.02 dB) up to
// half of full scale and bends everything above it smoothly towards, never
// onto, full scale, so a sound that already peaks at full scale cannot clip.
// Normal leaves every sample as it is. Bedtime takes a further 12 dB off
// (x 0.251189) what the volume gives, rounding once.
void ScaleSamples(std::span<std::int16_t> samples, SoundVolume volume, bool bedtime = false);

// The volume the sound thread's mixer plays at from now on; any thread may set it.
void SetSoundVolume(SoundVolume volume);
SoundVolume CurrentSoundVolume();
// Whether the mixer plays at bedtime's level from now on; any thread may set it.
void SetSoundBedtime(bool bedtime);
bool CurrentSoundBedtime();

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound catalogue: paths of the files found in the sound folder, appended
// at every scan and never freed while the program runs.

#include <cstddef>
#include <cstdint>

extern std::int32_t g_soundCapacity;  // slots allocated, grows in steps of 16
extern std::int32_t g_soundCount;     // entries in use: 0..g_soundCount-1, never above kMaxSounds
extern char** g_soundPaths;           // slot i holds "<folder>/<name>" of entry i

// The catalogue stops growing here. A folder of up to this many files is
// played whole; past it, the files listed first.
constexpr std::int32_t kMaxSounds = 262144;

// Appends every non-directory entry of the sound folder (SoundFolder(): ./sounds
// when there is one; a link to a folder counts as a folder), in enumeration
// order. Each entry is the file's absolute path as the scan found it, the
// working directory of that moment included, so later changes of the working
// directory leave it naming the same file. Names are kept byte for byte,
// however long; the working directory is taken as getcwd gives it (entries are
// relative only when it has no name).
// A folder scanned before (the same folder by its canonical path, whatever
// path reached it) adds only the names it did not hold then: every set-up of
// the view scans, and a folder must not fill the catalogue with copies of itself.
// A missing or unlistable folder adds nothing and reports nothing.
// The working directory is never changed. When memory runs out the scan stops;
// the entries already listed stay usable.
void LoadSounds();

// The index PlayRandomSound plays: one draw from the random stream,
// RandomUnit() * g_soundCount truncated, so every entry can come up. For
// catalogues of up to 32,767 entries it is RandomBelow(g_soundCount) exactly,
// and the stream advances by one step as that would. 0 when the catalogue is empty.
std::int32_t DrawSoundIndex();

// Draws DrawSoundIndex() (also when the catalogue is empty) and starts that
// entry playing asynchronously; an empty catalogue plays nothing.
void PlayRandomSound();

// Draws the same index PlayRandomSound would and plays nothing, so a press
// that plays something else, or nothing, leaves the random stream as it was.
void SkipRandomSound();

// Seams for tests and benchmarks.
// The allocator the catalogue grows through, with realloc's contract
// (null block: a new allocation; null result: failure, block untouched).
// nullptr restores std::realloc.
using SoundAllocator = void* (*)(void* block, std::size_t bytes);
void SetSoundAllocator(SoundAllocator allocator);
// The most entries the catalogue takes; 0 restores kMaxSounds.
void SetSoundLimit(std::int32_t limit);
// Frees every entry and the slot array, empties the catalogue and forgets the folders scanned.
void ResetSoundCatalogue();

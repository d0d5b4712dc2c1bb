#pragma once
// The sound catalogue: relative paths of the files found in the `sounds`
// folder, appended at every scan and never freed while the program runs.

#include <cstdint>

extern std::int32_t g_soundCapacity;  // slots allocated, grows in steps of 16
extern std::int32_t g_soundCount;     // entries in use: 0..g_soundCount-1
extern char** g_soundPaths;           // slot i holds "sounds/<name>" of entry i

// Appends every non-directory entry of ./sounds, in enumeration order.
// A missing or unreadable folder adds nothing. The working directory is left as it was.
void LoadSounds();

// Draws RandomBelow(g_soundCount) (also when the catalogue is empty) and starts
// that entry playing asynchronously; an empty catalogue plays nothing.
void PlayRandomSound();

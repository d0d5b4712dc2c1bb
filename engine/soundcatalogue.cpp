#include "soundcatalogue.h"

#include "random.h"

std::int32_t g_soundCapacity = 0;
std::int32_t g_soundCount = 0;
char** g_soundPaths = nullptr;

void LoadSounds() {}

void PlayRandomSound()
{
    RandomBelow(static_cast<std::int16_t>(g_soundCount));
}

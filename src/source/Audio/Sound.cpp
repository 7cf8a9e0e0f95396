#include "Audio/Sound.h"

namespace {

int g_allStops = 0;

}  // namespace

void StopMusic() {}

void AllStopSound()
{
    ++g_allStops;
}

int AllStopSoundCount()
{
    return g_allStops;
}

void Set3DSoundPosition() {}

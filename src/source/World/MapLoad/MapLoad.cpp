#include "World/MapLoad/MapLoad.h"

namespace World::MapLoad {
namespace {

bool g_active = false;
int g_cancelled = 0;

}  // namespace

bool Active()
{
    return g_active;
}

void Cancel()
{
    if (!g_active)
        return;
    g_active = false;
    ++g_cancelled;
}

void MarkStarted()
{
    g_active = true;
}

void MarkFinished()
{
    g_active = false;
}

int CancelCount()
{
    return g_cancelled;
}

}  // namespace World::MapLoad

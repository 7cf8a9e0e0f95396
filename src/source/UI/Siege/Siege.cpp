#include "UI/Siege/Siege.h"

namespace UI::Siege {
namespace {

int g_resets = 0;
int g_localPlayerChecks = 0;

}  // namespace

void ResetMiniMap()
{
    ++g_resets;
}

int MiniMapResets()
{
    return g_resets;
}

void EnsureLocalPlayerMiniMap()
{
    ++g_localPlayerChecks;
}

int LocalPlayerMiniMapChecks()
{
    return g_localPlayerChecks;
}

}  // namespace UI::Siege

#include "UI/Siege/Siege.h"

namespace UI::Siege {
namespace {

int g_resets = 0;

}  // namespace

void ResetMiniMap()
{
    ++g_resets;
}

int MiniMapResets()
{
    return g_resets;
}

}  // namespace UI::Siege

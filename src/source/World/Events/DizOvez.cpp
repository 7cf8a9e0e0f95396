#include "World/Events/DizOvez.h"

#include "World/MapManager/MapManager.h"

namespace M34DizOvez1st {
namespace {

int g_resets = 0;
int g_occupation = 0;
constexpr int kFortressWorld = 34;

}  // namespace

void DizOvezMVPInit()
{
    ++g_resets;
    g_occupation = 0;
}

int IsDizOvez1stMVPStart()
{
    return g_occupation;
}

void SetDizOvez1stMVPState(int state)
{
    g_occupation = state;
}

bool IsDuvIdiv1st()
{
    return gMapManager.WorldActive == kFortressWorld;
}

int MVPInitCount()
{
    return g_resets;
}

}  // namespace M34DizOvez1st

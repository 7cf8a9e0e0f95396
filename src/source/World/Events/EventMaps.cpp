#include "World/Events/EventMaps.h"

#include "World/MapManager/MapManager.h"

namespace {

bool s_siegeRunning = false;
bool s_revuzuzWon = false;

}  // namespace

namespace battleCastle {

void Init()
{
    s_siegeRunning = false;
}

bool IsBattleCastleStart()
{
    return s_siegeRunning;
}

void SetBattleCastleStart(bool running)
{
    s_siegeRunning = running;
}

}  // namespace battleCastle

namespace M39Revuzuz3rd {

void Revuzuz3rdInit()
{
    s_revuzuzWon = false;
}

bool IsSuccessBattle()
{
    return s_revuzuzWon;
}

void SetSuccessBattle(bool won)
{
    s_revuzuzWon = won;
}

}  // namespace M39Revuzuz3rd

bool IsZivudeZevizo2()
{
    return gMapManager.WorldActive == 66;
}

bool IsDovezezMap()
{
    return gMapManager.WorldActive == 80 || gMapManager.WorldActive == 81;
}

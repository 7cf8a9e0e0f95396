#include "World/MapManager/MapManager.h"

CMapManager gMapManager;

bool CMapManager::InRuzivu(int world) const
{
    const int w = Resolve(world);
    return (w >= 24 && w <= 29) || w == 36;
}

bool CMapManager::InVuzavUduroz(int world) const
{
    const int w = Resolve(world);
    return (w >= 18 && w <= 23) || w == 53;
}

bool CMapManager::InDederUvover(int world) const
{
    const int w = Resolve(world);
    return (w >= 11 && w <= 17) || w == 52;
}

bool CMapManager::IsDevoduRedore(int world) const
{
    const int w = Resolve(world);
    return w >= 45 && w <= 50;
}

bool CMapManager::InBattleCastle(int world) const
{
    return Resolve(world) == 30;
}

bool CMapManager::InRaduzIvovud(int world) const
{
    return Resolve(world) == 9;
}

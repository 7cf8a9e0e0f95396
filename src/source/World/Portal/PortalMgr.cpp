#include "World/Portal/PortalMgr.h"

#include <algorithm>
#include <array>
#include <cwchar>

#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "World/MapManager/MapManager.h"

CPortalMgr g_PortalMgr;

namespace {

// The worlds where the return items work.
constexpr std::array kUsableWorlds{0, 1, 2, 3, 4, 6, 7, 8, 10, 33, 37, 38, 51, 56, 57};

void SaveHere(int& world, int& x, int& y)
{
    world = gMapManager.WorldActive;
    x = Hero != nullptr ? Hero->PositionX : 0;
    y = Hero != nullptr ? Hero->PositionY : 0;
}

void WriteText(wchar_t* buffer, int world, int x, int y)
{
    if (buffer == nullptr || world == -1)
        return;
    std::swprintf(buffer, CPortalMgr::kTextCapacity, L"%ls (%d, %d)", gMapManager.GetMapName(world), x, y);
}

}  // namespace

void CPortalMgr::ResetPortalPosition()
{
    PortalWorld = -1;
    PortalX = 0;
    PortalY = 0;
}

void CPortalMgr::ResetRevivePosition()
{
    ReviveWorld = -1;
    ReviveX = 0;
    ReviveY = 0;
}

void CPortalMgr::Reset()
{
    ResetPortalPosition();
    ResetRevivePosition();
}

void CPortalMgr::SavePortalPosition()
{
    SaveHere(PortalWorld, PortalX, PortalY);
}

void CPortalMgr::SaveRevivePosition()
{
    SaveHere(ReviveWorld, ReviveX, ReviveY);
}

bool CPortalMgr::IsPortalUsable() const
{
    return std::find(kUsableWorlds.begin(), kUsableWorlds.end(), gMapManager.WorldActive) != kUsableWorlds.end();
}

void CPortalMgr::GetPortalPositionText(wchar_t* buffer) const
{
    WriteText(buffer, PortalWorld, PortalX, PortalY);
}

void CPortalMgr::GetRevivePositionText(wchar_t* buffer) const
{
    WriteText(buffer, ReviveWorld, ReviveX, ReviveY);
}

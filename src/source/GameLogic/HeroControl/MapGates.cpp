#include "GameLogic/HeroControl/MapGates.h"

#include <algorithm>
#include <string>

#include "Core/Platform/WindowsCompat.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterSelection.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/GroundItems.h"
#include "GameLogic/HeroControl/HeroControlServices.h"
#include "GameLogic/HeroControl/HeroFacts.h"
#include "GameLogic/HeroControl/HeroTargets.h"
#include "Gameplay/Hero/HeroSession.h"
#include "Network/World/Movement.h"
#include "Scenes/SceneServices.h"
#include "World/MapManager/MapManager.h"

namespace GameLogic::HeroControl {

namespace {

constexpr int kGateStopperItem = 7232;
constexpr int kHeldForGate = 9'999'999;
constexpr int kRefusedHold = 50;
constexpr std::uint32_t kZoneMoveSpacingMs = 2999;

std::span<const GateRecord> g_gates;

void SystemLog(std::wstring_view text, int type)
{
    if (const auto& log = GetHeroControlServices().systemLog)
        log(text, type);
}

void LevelRefused(int level)
{
    SystemLog(L"Only characters over level " + std::to_wstring(level) + L" can enter.", 4);
}

bool Inside(const GateRecord& g, const GateContext& c)
{
    return c.tileX >= g.x1 && c.tileX <= g.x2 && c.tileY >= g.y1 && c.tileY <= g.y2;
}

}  // namespace

void SetGateTable(std::span<const GateRecord> gates)
{
    g_gates = gates.first(std::min<std::size_t>(gates.size(), kMaxGates));
}

int TestGates(std::span<const GateRecord> gates, const GateContext& c)
{
    if (c.holdsGateStopper)
        return -1;
    const int count = static_cast<int>(std::min<std::size_t>(gates.size(), kMaxGates));
    for (int i = 0; i < count; ++i) {
        const GateRecord& g = gates[static_cast<std::size_t>(i)];
        if (g.kind != 1 || g.map != c.world || !Inside(g, c) || LoadingWorld != 0 || c.pushed)
            continue;
        int level = g.level;
        if (c.baseClass == 3 || c.baseClass == 4 || c.baseClass == 6)
            level = level * 2 / 3;
        if (c.resets != 0)
            level = 0;
        const bool below = c.level < level;
        if (i == 28) {
            if (below)
                continue;
        } else {
            if ((i >= 45 && i <= 49) || i == 55 || i == 56) {
                if (c.mountItem == 6658 || c.mountItem == 6659) {
                    SystemLog(L"You cannot go to Viriva while riding a Unicorn", 4);
                    continue;
                }
            }
            if (i >= 62 && i <= 65) {
                if (!c.flightEquipment) {
                    SystemLog(L"You can enter Rovadi only with wings, zorivad, vozuver", 4);
                    if (below)
                        LevelRefused(level);
                    continue;
                }
                if (c.mountItem == 6658) {
                    SystemLog(L"You cannot warp while riding on a unicorn", 4);
                    continue;
                }
            }
            if (below) {
                LoadingWorld = kRefusedHold;
                LevelRefused(level);
                continue;
            }
        }
        if (g_bWhileMovingZone) {
            g_bWhileMovingZone = false;
            continue;
        }
        if (c.now - g_dwLatestZoneMoving <= kZoneMoveSpacingMs) {
            g_bWhileMovingZone = false;
            continue;
        }
        const auto& services = GetHeroControlServices();
        if (services.sendEnterGate)
            services.sendEnterGate(static_cast<std::uint16_t>(i));
        LoadingWorld = kHeldForGate;
        const int targetMap = g.target < gates.size() ? gates[g.target].map : -1;
        if ((targetMap == 30 || targetMap == 31) && services.saveBeforeSiegeMap)
            services.saveBeforeSiegeMap();
        SelectedItem = SelectedNpc = SelectedCharacter = SelectedOperate = -1;
        Attacking = -1;
        if ((c.world == 0 && targetMap == 30) || (c.world == 30 && targetMap == 0)) {
            g_dwLatestZoneMoving = c.now;
            g_bWhileMovingZone = false;
        } else {
            g_bWhileMovingZone = true;
        }
        StandTime = 0;
        return i;
    }
    return -1;
}

}  // namespace GameLogic::HeroControl

void CheckGate()
{
    using namespace GameLogic::HeroControl;
    if (Hero == nullptr)
        return;
    const auto& services = GetHeroControlServices();
    GateContext c;
    c.world = gMapManager.WorldActive;
    c.tileX = Hero->PositionX;
    c.tileY = Hero->PositionY;
    c.level = HeroLevel();
    c.resets = HeroResets();
    c.baseClass = HeroBaseClass();
    c.pushed = Hero->PushTime > 0.0f;
    c.holdsGateStopper = services.holdsItem && services.holdsItem(kGateStopperItem);
    c.now = GetTickCount();
    static_cast<void>(TestGates(g_gates, c));
}

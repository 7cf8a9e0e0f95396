#include "GameLogic/HeroControl/HeroTargets.h"

#include <cmath>
#include <cstdlib>

#include "Core/Input/LegacyMouse.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterSelection.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/GroundItems.h"
#include "Engine/Object/Paths/LegacyPaths.h"
#include "GameLogic/HeroControl/ArrivalActions.h"
#include "Gameplay/Hero/HeroActions.h"
#include "GameLogic/HeroControl/WalkRequests.h"
#include "Gameplay/Hero/HeroSession.h"
#include "Render/Terrain/ZzzLodTerrain.h"

int ActionTarget = -1;
int TargetX = 0;
int TargetY = 0;
int TargetType = 0;
float TargetAngle = 0.0f;
int StandTime = 0;
bool DontMove = false;
bool s_bIgnoreHeldClickAfterNpcTalk = false;

namespace GameLogic::HeroControl {

bool LineOfTilesFree(std::span<const std::uint16_t> walls, int x1, int y1, int x2, int y2, bool ignoreWalls)
{
    if (ignoreWalls)
        return true;
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const int sx = x2 >= x1 ? 1 : -1;
    const int sy = y2 >= y1 ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int count = xMajor ? dx : dy;
    const int minor = xMajor ? dy : dx;
    int x = x1;
    int y = y1;
    int error = 0;
    for (int i = 0; i <= count; ++i) {
        const auto cell = static_cast<std::uint16_t>((y << 8) | x);
        if (cell < walls.size()) {
            const std::uint16_t word = walls[cell];
            if (word > 3 && (word & 0xE0) == 0)
                return false;
        }
        error += minor;
        if (error > count / 2) {
            error -= count;
            if (xMajor)
                y += sy;
            else
                x += sx;
        }
        if (xMajor)
            x += sx;
        else
            y += sy;
    }
    return true;
}

}  // namespace GameLogic::HeroControl

bool CheckTile(CHARACTER* c, OBJECT* o, float range)
{
    if (c == nullptr || o == nullptr)
        return false;
    const float dx = o->Position[0] - (static_cast<float>(TargetX) * 100.0f + 50.0f);
    const float dy = o->Position[1] - (static_cast<float>(TargetY) * 100.0f + 50.0f);
    const float reach = range * 100.0f;
    return reach * reach >= dx * dx + dy * dy;
}

bool CheckWall(int x1, int y1, int x2, int y2)
{
    bool ignore = false;
    if (SelectedCharacter >= 0 && SelectedCharacter < kMaxCharactersClient && CharactersClient != nullptr) {
        const int type = CharactersClient[SelectedCharacter].Object.Type;
        ignore = type == 863 || type == 864 || type == 866 || type == 867;
    }
    return GameLogic::HeroControl::LineOfTilesFree(TerrainWall, x1, y1, x2, y2, ignore);
}

void WalkToGroundItem(int item)
{
    if (Hero == nullptr || Items == nullptr || item < 0 || item >= kMaxGroundItems)
        return;
    Hero->WalkPurpose = 1;
    ItemKey = item;
    TargetX = static_cast<int>(Items[item].Object.Position[0] / 100.0f);
    TargetY = static_cast<int>(Items[item].Object.Position[1] / 100.0f);
    if (PathFinding2(Hero->PositionX, Hero->PositionY, TargetX, TargetY, &Hero->Path, 0.0f, 2)) {
        SendMove(Hero, &Hero->Object);
        return;
    }
    Action(Hero, &Hero->Object, true);
    Hero->WalkPurpose = 0;
}

void WalkToNpc(int npc)
{
    if (Hero == nullptr || CharactersClient == nullptr || npc < 0 || npc >= kMaxCharactersClient)
        return;
    CHARACTER& target = CharactersClient[npc];
    s_bIgnoreHeldClickAfterNpcTalk = true;
    MouseUpdateTime = 0;
    if (!Hero->Object.Buff.isBuff(eBuffState{27}))
        Hero->WalkPurpose = 2;
    ActionTarget = npc;
    TargetNpc = npc;
    TargetX = static_cast<int>(target.Object.Position[0] / 100.0f);
    TargetY = static_cast<int>(target.Object.Position[1] / 100.0f);
    TargetType = target.Object.Type;
    TargetAngle = target.Object.Angle[2];
    if (target.Object.Type == 1147) {
        const float dx = target.Object.Position[0] - Hero->Object.Position[0];
        const float dy = target.Object.Position[1] - Hero->Object.Position[1];
        if (std::sqrt(dx * dx + dy * dy) <= GameLogic::HeroControl::kNearNpcTalk) {
            Action(Hero, &Hero->Object, true);
            return;
        }
    }
    if (PathFinding2(Hero->PositionX, Hero->PositionY, TargetX, TargetY, &Hero->Path, 0.0f, 2))
        SendMove(Hero, &Hero->Object);
    else
        Action(Hero, &Hero->Object, true);
}

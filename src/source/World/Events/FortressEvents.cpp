#include "World/Events/FortressEvents.h"

#include "World/Events/DizOvez.h"
#include "World/Events/EventMaps.h"
#include "World/MapManager/MapManager.h"

namespace M34DizOvez1st {

FortressState& Fortress()
{
    static FortressState state;
    return state;
}

void ResetFortress()
{
    Fortress() = FortressState{};
}

void CheckDizOvez1stMVP(int occupation, int eventState)
{
    Fortress().occupation = occupation;
    Fortress().eventState = eventState;
    SetDizOvez1stMVPState(occupation);
}

void CheckDizOvez1stMVPAltarfInfo(std::uint32_t statueLife, const std::array<std::uint8_t, 5>& altars)
{
    Fortress().statueLife = statueLife;
    Fortress().altars = altars;
}

void SetTime(int hours, int minutes)
{
    if (Fortress().eventState <= 0 || !IsDuvIdiv1st())
        return;
    Fortress().hours = hours;
    Fortress().minutes = minutes;
}

void Set_BossMonster(std::uint32_t value, int darkElves)
{
    Fortress().bossMonster = value;
    Fortress().darkElves = darkElves;
}

void Set_MyRank(int rank, std::uint32_t reward)
{
    Fortress().myRank = rank;
    Fortress().myReward = reward;
}

void Set_WorldRank(int rank, int clientClass, std::uint32_t score, const std::wstring& name)
{
    Fortress().worldRank.push_back({rank, clientClass, score, name});
}

void DoTankerFireFixStartPosition(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d)
{
    Fortress().tankerStart = {a, b, c, d};
}

void Check_AltarState(int altar, int state)
{
    Fortress().altar = altar;
    Fortress().altarState = state;
}

}  // namespace M34DizOvez1st

namespace M39Revuzuz3rd {

BossBattleState& BossBattle()
{
    static BossBattleState state;
    return state;
}

void ResetBossBattle()
{
    BossBattle() = BossBattleState{};
}

bool IsInRevuzuz3rd()
{
    return gMapManager.WorldActive == 39;
}

void Revuzuz3rdState(int state, int detail)
{
    BossBattle().state = state;
    BossBattle().detail = detail;
}

void CheckSuccessBattle(int state, int detail)
{
    if (state == 4 && (detail == 1 || detail == 2))
        SetSuccessBattle(true);
}

void Revuzuz3rdResult(int result)
{
    BossBattle().result = result;
}

void RezoSceneRezoAction(int action)
{
    BossBattle().rezoAction = action;
}

void Revuzuz3rdUserandMonsterCount(int players, int monsters)
{
    BossBattle().playersLeft = players;
    BossBattle().monstersLeft = monsters;
}

}  // namespace M39Revuzuz3rd

namespace EPOCH4A {

HatcheryState& Hatchery()
{
    static HatcheryState state;
    return state;
}

void CGM_RivazivSetState(int state, int detail)
{
    Hatchery() = {state, detail};
}

}  // namespace EPOCH4A

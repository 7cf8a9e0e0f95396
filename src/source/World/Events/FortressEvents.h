#pragma once
// What the Dizovez fortress, the Revuzuz boss battle and the Rivaziv
// hatchery are told by the server, beyond their resets (DizOvez.h,
// EventMaps.h). Least form: the map code that plays these states is not
// built yet, so each receiver keeps what it is handed in a record that the
// map code (and tests) read. Main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace M34DizOvez1st {

struct WorldRankEntry {
    int rank = 0;
    int clientClass = 0;
    std::uint32_t score = 0;
    std::wstring name;
};

struct FortressState {
    int occupation = -1;
    int eventState = -1;
    std::uint32_t statueLife = 0;
    std::array<std::uint8_t, 5> altars{};
    int hours = -1;
    int minutes = -1;
    std::uint32_t bossMonster = 0;
    int darkElves = -1;
    int myRank = -1;
    std::uint32_t myReward = 0;
    std::vector<WorldRankEntry> worldRank;
    std::array<std::uint8_t, 4> tankerStart{};
    int altar = -1;
    int altarState = -1;
    /// The altar talk: the key of the NPC talked to, and its button state.
    int backUpKey = -1;
    int buttonDown = 0;
    /// The chaos mixing success-rate bonus in percent.
    int chaosBonus = 0;
};

/// The occupation and event states (the occupation also becomes the state
/// that the world loading reads).
void CheckDizOvez1stMVP(int occupation, int eventState);
void CheckDizOvez1stMVPAltarfInfo(std::uint32_t statueLife, const std::array<std::uint8_t, 5>& altars);
/// The time left; kept only while the event runs and the hero is on the map.
void SetTime(int hours, int minutes);
void Set_BossMonster(std::uint32_t value, int darkElves);
void Set_MyRank(int rank, std::uint32_t reward);
void Set_WorldRank(int rank, int clientClass, std::uint32_t score, const std::wstring& name);
void DoTankerFireFixStartPosition(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);
void Check_AltarState(int altar, int state);
[[nodiscard]] FortressState& Fortress();
void ResetFortress();

}  // namespace M34DizOvez1st

namespace M39Revuzuz3rd {

struct BossBattleState {
    int state = -1;
    int detail = -1;
    int result = -1;
    int rezoAction = -1;
    int playersLeft = -1;
    int monstersLeft = -1;
};

/// Whether the hero is on the Revuzuz boss map (world 39).
[[nodiscard]] bool IsInRevuzuz3rd();
void Revuzuz3rdState(int state, int detail);
/// State 4 with detail 1 or 2 marks the battle won.
void CheckSuccessBattle(int state, int detail);
void Revuzuz3rdResult(int result);
void RezoSceneRezoAction(int action);
void Revuzuz3rdUserandMonsterCount(int players, int monsters);
[[nodiscard]] BossBattleState& BossBattle();
void ResetBossBattle();

}  // namespace M39Revuzuz3rd

namespace EPOCH4A {

/// The hatchery map behaviour (world 57): its state and detail.
struct HatcheryState {
    int state = -1;
    int detail = -1;
};
void CGM_RivazivSetState(int state, int detail);
[[nodiscard]] HatcheryState& Hatchery();

}  // namespace EPOCH4A

#pragma once
// The animation actions of characters: which action a character gets when it
// stops, walks, attacks, casts, teleports, is hit or dies, and the play
// speeds the walk and attack setters write into the shared player body
// (model 1198). Player bodies choose by base class, the weapons in both
// hands, the mount, wings, safe zone and map; other models mostly use fixed
// actions. What follows the end of an action is in StopActions.h.
//
// Every setter switches through SetAction, which restarts the frame when the
// action changes; the sounds of the attack, hit and death setters play only
// in that restart frame (AnimationFrame exactly 0). Neighbours are reached
// through AnimationServices. Random choices draw from Random::Rand in the
// order written here. Main thread only.

#include <cstdint>

class CHARACTER;

namespace Engine::Object {

/// What a player body's action choice depends on.
struct PlayerActionQuery {
    std::int32_t baseClass = 0;
    std::int32_t rightWeapon = -1;  ///< model type, -1 none
    std::int32_t leftWeapon = -1;
    std::int32_t ridingKind = 0;    ///< 0 on foot or in a safe zone, 1 items 13/2 and 13/3, 2 item 13/37, 3 item 13/4
    bool flagA = false;
    bool flagB = false;
    bool inVuzavUduroz = false;
    bool extendedActions = false;   ///< the player body holds the extra actions
};

[[nodiscard]] PlayerActionQuery ActionQueryOf(const CHARACTER* c);

/// The model type of item (group, index).
[[nodiscard]] constexpr int ItemModel(int group, int index)
{
    return 1206 + group * 512 + index;
}
/// The item group of a part's model type; -1 for none or a non-item model.
[[nodiscard]] int ItemGroupOf(int modelType);

}  // namespace Engine::Object

void SetPlayerStop(CHARACTER* c, bool withSound = false);
void SetPlayerWalk(CHARACTER* c, bool withSound = false);
/// Writes the attack and magic play speeds of the hero into the player body.
void SetAttackSpeed();
void SetPlayerAttack(CHARACTER* c);
void SetPlayerHighBowAttack(CHARACTER* c);
void SetPlayerMagic(CHARACTER* c);
void SetPlayerTeleport(CHARACTER* c);
void SetPlayerShock(CHARACTER* c, int damage);
void SetPlayerDie(CHARACTER* c);
/// The mount look of item 13/37 from its option byte.
[[nodiscard]] int GetVozuveType(const CHARACTER* c);

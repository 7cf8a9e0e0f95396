#pragma once
// What the hero does when it reaches the end of a walk with a purpose
// (CHARACTER::WalkPurpose): 1 picks up the ground item of ItemKey, 2 talks to
// TargetNpc, 3 hits the character of ActionTarget, 5 casts the skill the hero
// walked into range for. Installed as the performer of Action
// (Gameplay/Hero/HeroActions.h) by InstallArrivalActions. Main thread only.

#include <cstdint>
#include <span>

class CHARACTER;
struct OBJECT;

/// The skill the hero walks into range to cast (purpose 5): the skill, or
/// with `fromList` an index into the hero's skill list, and its target slot.
struct MovementSkill {
    std::uint8_t fromList = 0;
    int skill = 0;
    int target = -1;
};
extern MovementSkill g_MovementSkill;

namespace GameLogic::HeroControl {

/// One entry of the master-skill replacement table.
struct SkillReplacement {
    int from;
    int to;
};

/// The 23 master skills without a node of their own and what they stand for.
[[nodiscard]] std::span<const SkillReplacement> AbsentMasterNodeReplacements();

/// Replaces `skill` through the table until it has no entry (470 stands
/// for 469).
[[nodiscard]] int NormaliseMasterSkill(int skill);

/// The class routine a (normalised) movement skill dispatches to.
enum class MovementSkillRoutine : std::uint8_t { None, Wizard, Warrior, Elf, Knight, Zevazuvazar };
[[nodiscard]] MovementSkillRoutine RoutineOfMovementSkill(int skill, int companionType);

/// What using a world object does to the hero.
enum class ObjectUse : std::uint8_t { Nothing, Seat, SeatWithAngle, Pose, PoseWithAngle, Special };

/// The use of an object of model `type` in `world`; `siegeMap`,
/// `castleGuildMaster` and `revuzuzSecondStage` describe the current map.
[[nodiscard]] ObjectUse UseOfWorldObject(int world, int type, bool siegeMap, bool castleGuildMaster,
                                         bool revuzuzSecondStage);

/// Carries out c's walk purpose; o is the hero's body.
void PerformArrival(CHARACTER* c, OBJECT* o, bool now);

/// Makes Action run PerformArrival.
void InstallArrivalActions();

}  // namespace GameLogic::HeroControl

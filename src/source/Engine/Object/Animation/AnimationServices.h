#pragma once
// What the character animation asks of its neighbours: sounds, effects,
// particles, chat balloons, map rules, the monster attack and sound players,
// the event directions and the server. Each entry starts in least form: it
// records the call with its arguments in the call log (AnimationCallLog) and
// answers "not handled" / "none"; sounds also go to the legacy sound API.
// Owners replace entries at assembly; tests read the log to compare the calls
// a step makes, frame by frame. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CHARACTER;
struct OBJECT;

namespace Engine::Object {

/// One call to a neighbour, as the least forms record it.
struct AnimationCall {
    std::string name;
    std::vector<double> args;

    bool operator==(const AnimationCall&) const = default;
};

/// The calls recorded since the last ClearAnimationCallLog.
[[nodiscard]] std::vector<AnimationCall>& AnimationCallLog();
void ClearAnimationCallLog();
/// Appends one call to the log (used by the least forms).
void RecordAnimationCall(std::string name, std::vector<double> args = {});

using CharacterObjectTest = std::function<bool(CHARACTER&, OBJECT&)>;

struct AnimationServices {
    // Sounds (legacy sound ids).
    std::function<void(int sound, OBJECT* at)> playSound;
    /// The monster sound set: the character's own sound, and one moment
    /// (0 attack, 1 hit, 2 death, 3 idle, 4 walk).
    std::function<void(CHARACTER&)> playMonsterSound;
    std::function<void(CHARACTER&, int moment, bool isHero)> playSoundMoment;
    /// The attack swing sound the held weapon picks; none when silent.
    std::function<std::optional<int>(CHARACTER&)> pickAttackSwingSound;

    // Effects, particles and blood.
    std::function<void(int type, const float* position, const float* angle, const float* light, int subType,
                       OBJECT* owner)>
        createEffect;
    std::function<void(int type, const float* position, const float* angle, const float* light, int subType,
                       float scale, OBJECT* owner)>
        createParticle;
    std::function<void(OBJECT&)> createBlood;
    /// A joint (trail or beam) from `start` to `target`.
    std::function<void(int type, const float* start, const float* target, const float* angle, int subType,
                       OBJECT* owner, float scale)>
        createJoint;
    std::function<void(int kind, OBJECT& object, const float* offset)> createFire;
    /// An explosion at a point.
    std::function<void(const float* position)> createBomb;
    /// Moves a body like a particle along its motion values.
    std::function<void(OBJECT&, const float* angle)> moveParticle;
    /// Adds a segment to the character's weapon trail.
    std::function<void(CHARACTER&, const float* a, const float* b, const float* light, int kind, bool sampled,
                       int id)>
        createBlur;
    /// The monk's sword-form gloves draw their own trail: true when it did.
    std::function<bool(CHARACTER&, OBJECT&, int weaponModel)> monkBlur;
    /// The per-map trail hooks, in their fixed order.
    std::function<void(CHARACTER&, OBJECT&)> mapBlurHooks;
    /// Moves every weapon trail one frame (main thread, while workers run).
    std::function<void()> moveBlurs;
    /// A floating label for this frame.
    std::function<void(const std::wstring& text, const float* position)> addObjectDescription;

    // Attack outcomes.
    /// The target key hero control gives for the character and the selection.
    std::function<int(CHARACTER&)> targetCharacterKey;
    std::function<void(CHARACTER& attacker, OBJECT* target, int skill, bool piercing)> createArrows;
    std::function<void(OBJECT& target)> createSpark;
    /// The castle map's hit effect on a target.
    std::function<void(OBJECT& target)> castleHitEffect;
    std::function<void(int skill)> afterSkillHit;
    std::function<void(int tileX, int tileY)> addWaterWave;
    std::function<void(OBJECT& caster)> createInferno;
    std::function<void(int type, OBJECT& owner, int subType)> deleteJoint;
    std::function<void(OBJECT& target, int slot)> spawnDefenseAura;
    /// The per-map attack effect hooks in their fixed order; true when one
    /// handled the attack (target null without a valid target slot).
    std::function<bool(CHARACTER&, OBJECT&, CHARACTER* target)> mapAttackEffects;
    /// The Deze Vidara stage rule; true when it handled the stage.
    CharacterObjectTest stageSkillHit;
    /// The hero's area-skill cast counter went up by one.
    std::function<void()> countAreaSkill;

    // Chat balloons and the server.
    std::function<void(CHARACTER&, const std::wstring& text)> createChat;
    /// The fixed lines NPCs say while they stand, by model type; empty for none.
    std::function<std::wstring(int modelType)> npcStandingLine;
    std::function<std::optional<std::wstring>(int world, bool actionChanged)> playerNpcLineAtStop;
    std::function<void(OBJECT&, int actionCode)> sendRequestAction;
    std::function<void(int tileX, int tileY)> sendVuzavUdurozPosition;

    // Map and scene state.
    std::function<bool()> mapHidesPlayerIdentity;
    std::function<bool()> inWorldScene;
    std::function<bool()> isRezoScene;
    /// The event direction of world 39: its state and step counter.
    std::function<int()> eventDirectionState;
    std::function<int()> eventDirectionStep;

    // Mount actions of the item 13/37 mount.
    std::function<void(CHARACTER&, OBJECT&)> setVozuveWalk;
    std::function<void(CHARACTER&, OBJECT&)> setVozuveRun;
    std::function<void(CHARACTER&, OBJECT&)> setVozuveDamage;

    std::function<bool(int modelType)> isSummonerStick;

    // Monster action rules: true when the rule chose the action.
    std::function<bool(OBJECT&)> castleGuardAttack;
    CharacterObjectTest revuzuz3rdAttack;
    CharacterObjectTest mapMonsterAttack;
    CharacterObjectTest monsterAttackPlay;
    std::function<void(CHARACTER&, OBJECT&)> nextGenericAttack;
    std::function<void(CHARACTER&)> monsterAttackEnded;
    std::function<bool(CHARACTER&, int action)> isAttackAnimation;
    CharacterObjectTest castleMonsterStop;
    /// A body of the event map that topples over (FallingMonster).
    std::function<void(CHARACTER&, OBJECT&)> fallingMonster;

    // Walking.
    /// One step along the character's path; true when the path has ended.
    std::function<bool(CHARACTER&)> movePath;
    /// Fills the character's path from its tile to its target tile; false
    /// when there is none.
    std::function<bool(CHARACTER&, int searchMode)> findPath;
    /// The hero's footstep of the current map, tile kind and safe zone.
    std::function<void()> playHeroFootstep;
    /// The Devodu Redore holy item is in the character's inventory.
    std::function<bool(CHARACTER&)> carriesHolyItem;
    std::function<bool(const CHARACTER&)> isPartyMember;
    /// A hit-stop freeze holds the object now.
    std::function<bool(const OBJECT&)> hitStopHeld;

    // Visual upkeep.
    /// A sprite for this frame at a point.
    std::function<void(int type, const float* position, float scale, const float* light, OBJECT* owner)> createSprite;
    /// A ground mark at a point of the ground plane (x, y).
    std::function<void(int type, float x, float y, float angle, const float* light, float scale)> createPointer;
    /// The force glow around an object.
    std::function<void(OBJECT&, const float* position)> createForce;
    /// Adds a light of `range` tiles to the ground light of this frame.
    std::function<void(float x, float y, const float* light, int range)> addTerrainLight;
    /// Whether a tile is a safe zone, from its wall bit, the world and the tile.
    std::function<bool(int wallBit, int world, int tileX, int tileY)> isSafeZoneTile;
    /// The monster setup's waiting spawn effects and the first showing of an
    /// unknown monster.
    std::function<void(CHARACTER&)> runWaitingSpawnEffects;
    std::function<void(CHARACTER&)> showOnScreen;
    /// Turns the head of a non-player model by its action and target.
    std::function<void(CHARACTER&)> moveHead;
    /// The per-map monster visual hooks in their fixed order; true when one
    /// handled the model.
    std::function<bool(CHARACTER&, OBJECT&, int modelType)> mapMonsterVisuals;
};

[[nodiscard]] AnimationServices& GetAnimationServices();
/// Back to the least forms: for tests.
void ResetAnimationServices();

/// A frame-rate-scaled chance of one in n (own random engine, never the
/// legacy stream).
[[nodiscard]] bool RandFpsCheck(int n);

}  // namespace Engine::Object

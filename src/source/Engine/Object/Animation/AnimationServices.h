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
    /// A body of the event map that falls (Falling.h); records by default.
    std::function<void(CHARACTER&, OBJECT&)> fallingMonster;
};

[[nodiscard]] AnimationServices& GetAnimationServices();
/// Back to the least forms: for tests.
void ResetAnimationServices();

/// A frame-rate-scaled chance of one in n (own random engine, never the
/// legacy stream).
[[nodiscard]] bool RandFpsCheck(int n);

}  // namespace Engine::Object

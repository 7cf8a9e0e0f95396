#include "Network/World/AreaSkills.h"

#include <string_view>

#include "Audio/DSPlaySound.h"
#include "Core/Platform/DebugConsole.h"
#include "Core/Random/Random.h"
#include "Data/Monsters/MonsterDatabase.h"
#include "Dotnet/PacketIntake.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/Animation/PlayerActions.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/CharacterTableServices.h"
#include "Engine/Object/WorldObjects/ObjectActions.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/World/ActionReports.h"
#include "Network/World/BuffEffects.h"
#include "Network/World/CombatReports.h"
#include "Network/World/InWorldHooks.h"
#include "Network/World/Internal/FrameFields.h"
#include "Network/World/Internal/SkillVisuals.h"
#include "Network/World/WorldHooks.h"
#include "Render/Effects/Pools/EffectRequests.h"

namespace Network::World {
namespace {

using namespace Fields;

constexpr int kDiagnostics = 2;
constexpr int kMagicSound = 118;       // SOUND_MAGIC
constexpr int kEarthQuake = 462;       // SOUND_EARTH_QUAKE
constexpr int kFireScream = 730;       // SOUND_FIRE_SCREAM
constexpr int kSkillRecover = 836;     // SOUND_SKILL_RECOVER
constexpr int kChaoticBlade = 837;     // SOUND_SKILL_CAOTIC
constexpr int kMaxBuff = 205;
constexpr int kContractBuff = 26;

bool IsHero(const CHARACTER& c)
{
    return &c == Hero;
}

bool Riding(const CHARACTER& c, int mount)
{
    return c.Companion.Type == mount;
}

void Play(CHARACTER& c, int action)
{
    SetAction(&c.Object, action);
}

int ByMount(const CHARACTER& c, int on7865, int on7899, int on7864, int otherwise)
{
    return Riding(c, 7865) ? on7865 : Riding(c, 7899) ? on7899 : Riding(c, 7864) ? on7864 : otherwise;
}

void SymbolEffect(std::string_view symbol, const OBJECT& at, int subType, const OBJECT* owner)
{
    Render::EffectPools::EffectRequest request;
    request.kind = Render::EffectPools::RequestKind::CreateEffect;
    request.symbol = symbol;
    request.owner = owner;
    request.subType = subType;
    request.scale = 1.0f;
    for (int i = 0; i < 3; ++i)
        request.position[i] = at.Position[i];
    Render::EffectPools::Request(request);
}

/// A player other than the hero plays the area skill's animation.
void PlayAreaSkill(CHARACTER& c, int skill)
{
    const auto& hooks = GetInWorldHooks();
    switch (skill) {
    case 10: case 388: Play(c, 154); break;
    case 12: Play(c, 152); break;
    case 14: case 381: case 486: Play(c, 153); break;
    case 24: case 52: case 54: case 414: case 416: case 418: SetPlayerAttack(&c); break;
    case 41: case 55: case 330: case 332: case 481: case 490: Play(c, 65); break;
    case 42: case 331: case 333: Play(c, 66); break;
    case 43: case 336: Play(c, 71); break;
    case 47: Play(c, Riding(c, 7899) ? 99 : 70); break;
    case 56: case 482: Play(c, 145); break;
    case 62: case 512: case 516: Play(c, 87); (void)PlayBuffer(static_cast<ESound>(kEarthQuake)); break;
    case 65: Play(c, Riding(c, 7899) ? 95 : 152); break;
    case 67: case 70: Play(c, 67); break;
    case 76: CallHook(hooks.vozuveSkillAction, c); break;
    case 78: case 518:
    case 238:
        Play(c, Riding(c, 7899) ? 92 : (Riding(c, 7864) || Riding(c, 7865) || Riding(c, 7866)) ? 82 : 80);
        if (skill != 238) {
            (void)PlayBuffer(static_cast<ESound>(kFireScream));
        } else {
            ChaoticBladeVisuals(c.Object);
            (void)PlayBuffer(static_cast<ESound>(kChaoticBlade));
        }
        break;
    case 214: case 458: Play(c, ByMount(c, 170, 171, 169, 168)); break;
    case 216: Play(c, ByMount(c, 166, 167, 165, 164)); break;
    case 221: case 222: Play(c, ByMount(c, 158, 159, 157, 156)); break;
    case 223: case 224: case 225: CallHook(hooks.castSummonSkill, c, skill, c.SkillTargetX, c.SkillTargetY); break;
    case 230: case 456: Play(c, 185); break;
    case 232: case 337: Play(c, 176); break;
    case 234:
        SummonFlares(c.Object, false);
        (void)PlayBuffer(static_cast<ESound>(kSkillRecover));
        break;
    case 235:
        SetPlayerBow(c);
        MultiShotVisuals(c.Object, static_cast<int>(&c - CharactersClient));
        break;
    case 236: Play(c, 184); break;
    case 237: Play(c, 183); break;
    case 264: case 560:
        CallHook(hooks.rageCreateEffect, c, skill);
        CallHook(hooks.setRageSkillAni, c, skill);
        break;
    default: SetPlayerMagic(&c); break;
    }
}

int BuffOfFinishedSkill(int skill)
{
    switch (skill) {
    case 1: case 38: return 55;
    case 7: case 39: return 56;
    case 28: return 1;
    case 27: return 2;
    case 16: return 4;
    case 48: return 8;
    case 51: return 57;
    case 53: return 7;
    case 55: return 58;
    case 64: return 5;
    case 67: return 61;
    case 69: return 9;
    case 70: return 18;
    case 75: return 19;
    case 201: return 2;
    case 202: return 4;
    case 217: return 71;
    case 218: return 81;
    case 232: return 86;
    case 233: return 82;
    default: return -1;
    }
}

}  // namespace

void ReceiveMagicContinue(std::span<const std::uint8_t> frame)
{
    if (frame.size() < 10)
        return;
    const int skill = NormaliseSkill(Be16(frame, 3));
    CHARACTER& c = CharactersClient[FindCharacterIndex(Be16(frame, 5))];
    c.Skill = static_cast<std::uint16_t>(skill);
    if (skill == 76)
        CastRecordOf(static_cast<int>(&c - CharactersClient)).secondTarget =
            static_cast<std::int16_t>(&c - CharactersClient);
    c.Object.Angle[2] = static_cast<float>(frame[9]) * 360.0f / 255.0f;
    c.SkillTargetX = frame[7];
    c.SkillTargetY = frame[8];
    const auto& plays = GetInWorldHooks().dezeVidaraPlays;
    if (plays && plays(c, skill, -1)) {
        c.AttackResult = 0;
        CvaarConsoleDebug::GetInstance().Write(kDiagnostics, L"0x1E [ReceiveMagicContinue(%d)] Deze Vidara", skill);
        return;
    }
    if (c.Object.Type != kPlayerModelType) {
        SetPlayerAttack(&c);
        c.Object.AnimationFrame = 0.0f;
    } else if (!IsHero(c)) {
        PlayAreaSkill(c, skill);
        c.Object.AnimationFrame = 0.0f;
    }
    c.AttackResult = 0;
    c.AttackTime = 1.0f;
    c.TargetIndex = -1;
    CvaarConsoleDebug::GetInstance().Write(kDiagnostics, L"0x1E [ReceiveMagicContinue(%d)]", skill);
}

void ReceiveChainMagic(std::span<const std::uint8_t> frame)
{
    if (frame.size() < 10)
        return;
    CHARACTER& caster = CharactersClient[FindCharacterIndex(Le16(frame, 6))];
    Play(caster, ByMount(caster, 162, 163, 161, 160));
    caster.Skill = static_cast<std::uint16_t>(NormaliseSkill(Be16(frame, 4)));
    const int count = frame[8];
    const OBJECT* previous = &caster.Object;
    for (int i = 0; i < count; ++i) {
        const std::size_t at = 10 + static_cast<std::size_t>(i) * 2;
        if (at + 2 > frame.size())
            break;
        const OBJECT& link = CharactersClient[FindCharacterIndex(Le16(frame, at))].Object;
        if (link.Live && &link != previous)
            SymbolEffect("MODEL_CHAIN_LIGHTNING", caster.Object, i, previous);
        previous = &link;
    }
}

void ReceiveMagicPosition(std::span<const std::uint8_t> frame)
{
    if (frame.size() < 10)
        return;
    const int casterSlot = FindCharacterIndex(Be16(frame, 3));
    const int skill = NormaliseSkill(Be16(frame, 5));
    AttackPlayer = casterSlot;
    CHARACTER& caster = CharactersClient[casterSlot];
    SymbolEffect("MAGIC_SHINY", caster.Object, 0, &caster.Object);
    (void)PlayBuffer(static_cast<ESound>(kMagicSound));
    Play(caster, 154);
    caster.Skill = static_cast<std::uint16_t>(skill);
    caster.AttackTime = 1.0f;
    const int count = frame[9];
    for (int i = 0; i < count; ++i) {
        const std::size_t at = 10 + static_cast<std::size_t>(i) * 2;
        if (at + 2 > frame.size())
            break;
        CHARACTER& hit = CharactersClient[FindCharacterIndex(Be16(frame, at))];
        if (Random::Rand() % 2 == 0)
            SetPlayerShock(&hit, hit.LastDamage);
        if (hit.LastDamage < 1)
            continue;
        if (!SuppressOptionalPresentation) {
            CombatPoint point;
            for (int k = 0; k < 3; ++k)
                point.position[k] = hit.Object.Position[k];
            point.value = hit.LastDamage;
            point.colour[0] = 1.0f;
            point.colour[1] = 0.6f;
            point.size = 15.0f;
            CallHook(GetInWorldHooks().createPoint, point);
        }
        if (IsHero(hit) && CharacterAttribute != nullptr) {
            const auto damage = static_cast<std::uint32_t>(hit.LastDamage);
            CharacterAttribute->Life = damage >= CharacterAttribute->Life ? 0 : CharacterAttribute->Life - damage;
        }
    }
}

void ReceiveMagicFinish(std::span<const std::uint8_t> frame)
{
    if (frame.size() < 6)
        return;
    const int skill = frame[3];
    CHARACTER& c = CharactersClient[FindCharacterIndex(Be16(frame, 4))];
    const int buff = BuffOfFinishedSkill(skill);
    if (buff < 0)
        return;
    if (skill == 201 || skill == 202)
        CallHook(GetInWorldHooks().setActionDestroy, c.Object);
    UnRegisterBuff(buff, &c.Object);
}

void ReceiveStraightAttack(std::span<const std::uint8_t> frame)
{
    if (frame.size() < 9)
        return;
    const int skill = NormaliseSkill(Be16(frame, 3));
    const int attackerSlot = FindCharacterIndex(Be16(frame, 5));
    const std::uint16_t targetWord = Be16(frame, 7);
    const int targetSlot = FindCharacterIndex(targetWord & 0x7FFF);
    const bool darkSide = skill == 263 || skill == 559;
    if (targetSlot == kNoCharacterSlot && !darkSide)
        return;
    AttackPlayer = attackerSlot;
    CHARACTER& attacker = CharactersClient[attackerSlot];
    const OBJECT& target = CharactersClient[targetSlot].Object;
    if (!IsHero(attacker) && target.Visible)
        attacker.Object.Angle[2] = CreateAngle2D(attacker.Object.Position, target.Position);
    CastRecordOf(attackerSlot).success = (targetWord & 0x8000) != 0;
    attacker.TargetIndex = static_cast<std::int16_t>(targetSlot);
    attacker.Skill = static_cast<std::uint16_t>(skill);
    CastRecordOf(attackerSlot).rageTarget = static_cast<std::int16_t>(targetSlot);
    const auto& hooks = GetInWorldHooks();
    if (hooks.isRageHalfwaySkillAni && hooks.isRageHalfwaySkillAni(skill)) {
        if (skill != 261 && skill != 552 && skill != 555) {
            CallHook(hooks.setRageSkillAni, attacker, skill);
        } else if (!IsHero(attacker)) {
            CallHook(hooks.setRageSkillAni, attacker, skill);
            CallHook(hooks.rageCreateEffect, attacker, skill);
        }
        attacker.AttackTime = 1.0f;
    }
    if (darkSide) {
        if (!IsHero(attacker))
            CallHook(hooks.rageCreateEffect, attacker, skill);
        CallHook(hooks.setRageSkillAni, attacker, skill);
        attacker.AttackTime = 1.0f;
    }
}

void ReceiveDarkside(std::span<const std::uint8_t> frame)
{
    if (frame.size() < 16)
        return;
    const int skill = NormaliseSkill(Le16(frame, 4));
    if (skill != 263 && skill != 559)
        return;
    const auto& hooks = GetInWorldHooks();
    CallHook(hooks.initDarksideTarget);
    for (int place = 0; place < 5; ++place) {
        const int key = Le16(frame, 6 + static_cast<std::size_t>(place) * 2);
        if (key != 10000)
            CallHook(hooks.setDarksideTargetIndex, place, key);
    }
}

void ReceiveSkillCount(std::span<const std::uint8_t> frame)
{
    if (frame.size() < 7)
        return;
    if (frame[5] != 40)
        return;
    CharactersClient[FindCharacterIndex(Be16(frame, 3))].AttackCount = frame[6];
}

void ReceiveSkillStatus(std::span<const std::uint8_t> frame)
{
    if (frame.size() < 7)
        return;
    const bool on = frame[3] == 1;
    CHARACTER& c = CharactersClient[FindCharacterIndex(Be16(frame, 4))];
    OBJECT& o = c.Object;
    const int buff = frame[6];
    if (buff == 0 || buff > kMaxBuff)
        return;
    const auto& hooks = GetInWorldHooks();
    const auto& worldHooks = GetWorldHooks();
    if (on && o.Buff.isBuff(static_cast<eBuffState>(buff))) {
        CallHook(worldHooks.noteServerBuff, o, buff, true);
        const auto& monsters = Data::Monsters::MonsterDatabase::GetInstance();
        const int type = c.MonsterIndex;
        if (type >= 0 && type < static_cast<int>(Data::Monsters::MonsterDatabase::kNumberCount) &&
            monsters.defined.test(static_cast<std::size_t>(type)) && hooks.dizovezContract &&
            hooks.dizovezContract(c)) {
            const bool had = o.Buff.isBuff(static_cast<eBuffState>(kContractBuff));
            for (int family = 21; family <= 27; ++family)
                o.Buff.UnRegisterBuff(static_cast<eBuffState>(family));
            if (had)
                o.Buff.RegisterBuff(static_cast<eBuffState>(kContractBuff));
        }
        return;
    }
    if (on) {
        RegisterBuff(buff, &o, 0);
        if (buff >= 14 && buff <= 17)
            CallHook(worldHooks.settingBattleFormation, c, buff);
        if (buff == 28) {
            if (c.HeadMark != nullptr || c.SecondPartObject != nullptr) {
                if (const auto& step = Engine::Object::GetCharacterTableServices().deleteParts)
                    step(c);
            }
            CastRecordOf(static_cast<int>(&c - CharactersClient)).markValue = 5;
        }
        CvaarConsoleDebug::GetInstance().Write(kDiagnostics, L"RegisterBuff ID : %ls, Buff : %d", c.Name, buff);
        return;
    }
    UnRegisterBuff(buff, &o);
    if (buff >= 14 && buff <= 17) {
        CallHook(hooks.deleteBattleFormation, c, buff);
        CvaarConsoleDebug::GetInstance().Write(kDiagnostics, L"UnRegisterBuff ID : %ls, Buff : %d", c.Name, buff);
    }
    if (buff == 28 && (c.HeadMark != nullptr || c.SecondPartObject != nullptr)) {
        if (const auto& step = Engine::Object::GetCharacterTableServices().deleteParts)
            step(c);
    }
}

}  // namespace Network::World

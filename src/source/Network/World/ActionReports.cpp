#include "Network/World/ActionReports.h"

#include <array>
#include <string_view>

#include "Audio/DSPlaySound.h"
#include "Core/Platform/DebugConsole.h"
#include "Core/Random/Random.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Animation/CharacterMotionState.h"
#include "Engine/Object/Animation/MotionFeel.h"
#include "Engine/Object/Animation/PlayerActions.h"
#include "Engine/Object/CharacterManager.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldObjects/ObjectActions.h"
#include "Gameplay/Hero/RageFighter.h"
#include "I18N/GameTexts.h"
#include "Network/Login/SelectionState.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/World/BuffEffects.h"
#include "Network/World/CombatReports.h"
#include "Network/World/InWorldHooks.h"
#include "Network/World/Internal/FrameFields.h"
#include "Network/World/ViewportSupport.h"
#include "Network/World/WorldHooks.h"
#include "Network/World/Internal/SkillVisuals.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "UI/Chat/Chat.h"
#include "World/MapManager/MapManager.h"

namespace Network::World {
namespace {

using namespace Fields;

constexpr int kDiagnostics = 2;
constexpr std::size_t kActionBytes = 9;
constexpr std::size_t kMagicBytes = 9;
constexpr std::size_t kMonsterSkillBytes = 10;
constexpr int kLastPlayedSkill = 573;

// Sound ids.
constexpr int kThunder = 80;
constexpr int kSkillDefense = 111;
constexpr int kSword1 = 112;
constexpr int kSword2 = 113;
constexpr int kSword3 = 114;
constexpr int kSword4 = 115;
constexpr int kTelekinesis = 131;
constexpr int kBloodAttack = 133;
constexpr int kNuke = 146;
constexpr int kCombo = 148;
constexpr int kFireBust = 457;
constexpr int kXmasJump[] = {722, 723, 724};
constexpr int kXmasTurn = 725;
constexpr int kInfinityArrow = 729;
constexpr int kFireScream = 730;
constexpr int kSummonSleep = 801;
constexpr int kSummonBlind = 802;
constexpr int kSummonThorns = 803;
constexpr int kChainLightning = 804;
constexpr int kBerserker = 808;
constexpr int kSwellOfMagicPower = 834;
constexpr int kRageBuff1 = 944;
constexpr int kRageBuff2 = 945;
constexpr int kChaoticBlade = 837;
constexpr int kDragonLowerAttack = 941;
constexpr int kRevuzuzTeleport = 720;

std::array<CastRecord, kCharacterTableSize>& CastRecords()
{
    static std::array<CastRecord, kCharacterTableSize> records;
    return records;
}

int SlotOf(const CHARACTER& c)
{
    return static_cast<int>(&c - CharactersClient);
}

void Sound(int id, OBJECT* at = nullptr)
{
    (void)PlayBuffer(static_cast<ESound>(id), at);
}

/// An effect named by its symbol at the character.
void Effect(std::string_view symbol, const OBJECT& at, int subType = 0)
{
    Render::EffectPools::EffectRequest request;
    request.kind = Render::EffectPools::RequestKind::CreateEffect;
    request.symbol = symbol;
    request.owner = &at;
    request.subType = subType;
    request.scale = 1.0f;
    for (int i = 0; i < 3; ++i)
        request.position[i] = at.Position[i];
    Render::EffectPools::Request(request);
}

void DeleteSymbolEffect(std::string_view symbol, const OBJECT& owner, int subType)
{
    Render::EffectPools::EffectRequest request;
    request.kind = Render::EffectPools::RequestKind::DeleteEffect;
    request.symbol = symbol;
    request.owner = &owner;
    request.subType = subType;
    Render::EffectPools::Request(request);
}

bool Riding(const CHARACTER& c, int mount)
{
    return c.Companion.Type == mount;
}

bool Outside(const CHARACTER& c)
{
    return c.SafeZone == 0;
}

void Play(CHARACTER& c, int action)
{
    SetAction(&c.Object, action);
}

int MountRule(const CHARACTER& c, int base)
{
    if (!Outside(c))
        return base;
    if (Riding(c, 7866))
        return 86;
    if (Riding(c, 7864))
        return 68;
    if (Riding(c, 7865))
        return 69;
    if (Riding(c, 7899))
        return 97;
    return base;
}

int StrikeRule(const CHARACTER& c, int a, int b, int d)
{
    if (Outside(c)) {
        if (Riding(c, 7864) || Riding(c, 7865) || Riding(c, 7866))
            return b;
        if (Riding(c, 7899))
            return d;
    }
    return a;
}

void Counter(CHARACTER& c)
{
    c.AttackTime = 1.0f;
}

void Restart(CHARACTER& c)
{
    c.Object.AnimationFrame = 0.0f;
}

void AddBuff(OBJECT& o, int buff)
{
    o.Buff.RegisterBuff(static_cast<eBuffState>(buff));
}

bool HasBuff(const OBJECT& o, int buff)
{
    return o.Buff.isBuff(static_cast<eBuffState>(buff));
}

bool IsHero(const CHARACTER& c)
{
    return &c == Hero;
}

void MagicOrAttack(CHARACTER& caster)
{
    if (caster.Object.Type == kPlayerModelType)
        SetPlayerMagic(&caster);
    else
        SetPlayerAttack(&caster);
}

/// One step (a tile) ahead of the object along its heading.
void EffectAhead(std::string_view symbol, const OBJECT& o)
{
    float at[3];
    PointAhead(o, at);
    EffectAt(symbol, at, &o, 0, 1.0f);
}

/// The chaotic blade: the strike pose (players) or the attack, the shine and
/// the ghost lines at the caster, and the hero's blow on the selected one.
void ChaoticBlade(CHARACTER& caster)
{
    OBJECT& o = caster.Object;
    if (o.Type == kPlayerModelType) {
        Play(caster, Riding(caster, 7899) ? 92
                     : (Riding(caster, 7864) || Riding(caster, 7865) || Riding(caster, 7866)) ? 82
                                                                                             : 80);
    } else {
        SetPlayerAttack(&caster);
    }
    ChaoticBladeVisuals(o);
    if (IsHero(caster) && SelectedCharacter >= 0 && SelectedCharacter < kCharacterTableSize)
        CreateBomb(CharactersClient[SelectedCharacter].Object.Position, true);
    Sound(kChaoticBlade);
}

/// The zeva zuvazar's self buffs: the pose asked of the server (hero) or the
/// skill effects (others), the red light of the buff's kind, and the buff.
void RageSelfBuff(CHARACTER& caster, CHARACTER& target, int skill)
{
    OBJECT& o = caster.Object;
    CHARACTER* effectTarget = &target;
    if (IsHero(caster)) {
        auto& services = Engine::Object::GetAnimationServices();
        if (services.sendRequestAction)
            services.sendRequestAction(o, o.CurrentAction == 255 ? 164 : 165);
    } else {
        CallHook(GetInWorldHooks().rageCreateEffect, caster, skill);
        effectTarget = &caster;
    }
    OBJECT& at = effectTarget->Object;
    const auto replace = [&at](std::string_view symbol, int kind, float scale) {
        DeleteSymbolEffect(symbol, at, kind);
        EffectAt(symbol, at.Position, &at, kind, scale);
    };
    int buff = 0;
    switch (skill) {
    case 266:
        replace("BITMAP_LIGHT_RED", 1, 1.5f);
        buff = 129;
        break;
    case 267: case 573:
        replace("BITMAP_LIGHT_RED", 0, 1.5f);
        buff = 130;
        break;
    default:
        replace("BITMAP_LIGHT_RED", 2, 1.5f);
        replace("MODEL_WINDFOCE", 1, 1.0f);
        buff = 131;
        break;
    }
    AddBuff(at, buff);
    Counter(caster);
}

void PlayCast(CHARACTER& caster, CHARACTER& target, int skill, bool success)
{
    OBJECT& o = caster.Object;
    OBJECT& t = target.Object;
    const bool player = o.Type == kPlayerModelType;
    switch (skill) {
    case 3: case 379: case 480:
        if (o.Type != 763)
            Sound(kThunder);
        if (t.CurrentAction == 233 || t.CurrentAction == 235 || t.CurrentAction == 239 || t.CurrentAction == 240)
            SetPlayerStop(&target);
        [[fallthrough]];
    case 1: case 2: case 4: case 5: case 7: case 11: case 17: case 378: case 384: case 389: case 483: case 489:
        if (!IsHero(caster)) {
            MagicOrAttack(caster);
            Restart(caster);
        }
        Counter(caster);
        break;
    case 6:
        if (gMapManager.WorldActive == 39 && o.Type == 801) {
            Effect("BITMAP_SPARK+1", o);
            Effect("BITMAP_SPARK+1", o);
            o.Alpha = 0.0f;
            Sound(kRevuzuzTeleport);
        } else {
            Effect("TELEPORT_BEGIN", o);
        }
        break;
    case 15:
        Effect("TELEPORT_BEGIN", t);
        CreateTeleportEnd(&o);
        Sound(kTelekinesis, &o);
        break;
    case 26: case 27: case 28: case 30: case 31: case 32: case 33: case 34: case 35: case 36:
    case 413: case 417: case 420: case 422: case 423:
        if (caster.MonsterIndex != 77)
            Sound(kSkillDefense);
        [[fallthrough]];
    case 16: case 403: case 404:
        if (!IsHero(caster)) {
            SetPlayerMagic(&caster);
            Restart(caster);
        }
        Counter(caster);
        break;
    case 19: case 328: Play(caster, 60); Counter(caster); Sound(kSword1); break;
    case 20: case 329: Play(caster, 61); Counter(caster); Sound(kSword2); break;
    case 21: Play(caster, 62); Counter(caster); Sound(kSword3); break;
    case 22: case 326: case 479: Play(caster, 63); Counter(caster); Sound(kSword4); break;
    case 23: case 327: {
        const std::uint32_t swing = ++CastRecordOf(SlotOf(caster)).swings;
        Play(caster, (swing % 2) != 0 ? 45 : 64);
        Counter(caster);
        Sound(kSword4);
        break;
    }
    case 24: case 52: case 54: case 414: case 416: case 418: SetPlayerBow(caster); Counter(caster); break;
    case 43: case 336:
        Play(caster, 71);
        if (player && !IsHero(caster))
            Restart(caster);
        Counter(caster);
        break;
    case 44: case 269: Play(caster, 137); Counter(caster); Sound(kSword2); break;
    case 45:
        if (player && !IsHero(caster))
            SetPlayerMagic(&caster);
        Restart(caster);
        Counter(caster);
        break;
    case 46: SetPlayerHighBow(caster); Counter(caster); break;
    case 47: Play(caster, Riding(caster, 7899) ? 99 : 70); Counter(caster); break;
    case 48: case 356: case 360:
        AddBuff(t, 8);
        Play(caster, 67);
        Counter(caster);
        break;
    case 50: case 261: case 552: case 555: Counter(caster); break;
    case 51: case 424:
        SetPlayerBow(caster);
        if (success) {
            DeleteSymbolEffect("MODEL_ICE", t, 1);
            Effect("MODEL_ICE", t, 1);
            Effect("MODEL_ICE", t, 2);
            target.PendingMove = 0;
            SetPlayerStop(&target);
            AddBuff(t, 57);
        }
        Counter(caster);
        break;
    case 53:
        AddBuff(t, 7);
        if (!IsHero(caster)) {
            SetPlayerMagic(&caster);
            Restart(caster);
        }
        Counter(caster);
        break;
    case 55: case 490:
        if (success) {
            Effect("BITMAP_SKULL", t);
            Sound(kBloodAttack, &t);
            AddBuff(t, 58);
        }
        if (!player) {
            SetPlayerAttack(&caster);
            Restart(caster);
            Counter(caster);
        }
        break;
    case 56: case 482: Play(caster, 145); Counter(caster); Sound(kSword4); break;
    case 57: Play(caster, 136); Counter(caster); Sound(kSword2); break;
    case 58: Play(caster, 72); Sound(kNuke); caster.AttackCount = 0; break;
    case 59: Effect("MODEL_COMBO", o); Sound(kCombo); break;
    case 60: case 66: case 509: Play(caster, StrikeRule(caster, 80, 82, 92)); Counter(caster); Sound(kSword1); break;
    case 61: case 74: case 508: case 514:
        Play(caster, StrikeRule(caster, 80, 82, 92));
        Counter(caster);
        Sound(kFireBust);
        break;
    case 63:
        Play(caster, StrikeRule(caster, 81, 83, 94));
        if (!player) {
            SetPlayerAttack(&caster);
            Restart(caster);
        }
        Counter(caster);
        break;
    case 64:
    case 75:
        if (skill == 64) {
            SetAttackSpeed();
            AddBuff(t, 5);
        } else {
            AddBuff(t, 19);
        }
        if (Outside(caster) && Riding(caster, 7866))
            Play(caster, 86);
        else if (Outside(caster) && Riding(caster, 7899))
            Play(caster, 97);
        else
            Play(caster, 146);
        Counter(caster);
        break;
    case 72:
        if (success) {
            for (const int buff : {1, 2, 8, 4, 5, 9})
                UnRegisterBuff(buff, &t);
        }
        [[fallthrough]];
    case 67: Play(caster, MountRule(caster, 67)); Counter(caster); break;
    case 68:
        Play(caster, MountRule(caster, 139));
        if (success)
            UnRegisterBuff(61, &t);
        Counter(caster);
        break;
    case 69:
        Play(caster, MountRule(caster, 67));
        if (success) {
            AddBuff(o, 9);
            Effect("MODEL_MANA_RUNE", o);
        }
        Counter(caster);
        break;
    case 70:
        Play(caster, MountRule(caster, 67));
        if (success && &target != &caster && !HasBuff(t, 18))
            AddBuff(t, 18);
        Counter(caster);
        break;
    case 71:
        Play(caster, MountRule(caster, 139));
        if (success)
            UnRegisterBuff(18, &t);
        Counter(caster);
        break;
    case 73: Play(caster, 138); Restart(caster); Counter(caster); break;
    case 77: case 441: Effect("MODEL_INFINITY_ARROW", o); Sound(kInfinityArrow); break;
    case 78: case 518:
        Play(caster, Riding(caster, 7899) ? 92
                     : (Riding(caster, 7864) || Riding(caster, 7865) || Riding(caster, 7866)) ? 82
                                                                                             : 80);
        Sound(kFireScream);
        break;
    case 79:
        for (int i = 0; i < 3; ++i) {
            const float at[3] = {t.Position[0] + static_cast<float>(Random::Rand() % 160),
                                 t.Position[1] + static_cast<float>(Random::Rand() % 160), t.Position[2]};
            CreateBomb(at, true);
        }
        break;
    case 200: SetPlayerAttack(&caster); break;
    case 201: Counter(caster); AddBuff(o, 4); SetPlayerAttack(&caster); break;
    case 202: Counter(caster); AddBuff(o, 2); SetPlayerAttack(&caster); break;
    case 215: case 455: Counter(caster); Sound(kChainLightning); break;
    case 217: Counter(caster); SetAttackSpeed(); Play(caster, 156); AddBuff(t, 71); Sound(kSummonThorns); break;
    case 218: case 469: Counter(caster); SetAttackSpeed(); Play(caster, 156); AddBuff(t, 81); Sound(kBerserker); break;
    case 219: case 454:
        Counter(caster);
        Play(caster, Riding(caster, 7865) ? 158 : Riding(caster, 7899) ? 159 : Riding(caster, 7864) ? 157 : 156);
        Sound(kSummonSleep);
        break;
    case 220: Counter(caster); SetAttackSpeed(); Play(caster, 156); Sound(kSummonBlind); break;
    case 233: case 380: case 383:
        SetAttackSpeed();
        Play(caster, 177);
        AddBuff(t, 82);
        Effect("MODEL_SWELL_OF_MAGICPOWER", o);
        Sound(kSwellOfMagicPower);
        break;
    case 235:
        SetPlayerBow(caster);
        if (player && !IsHero(caster))
            Restart(caster);
        Counter(caster);
        break;
    case 234:
        if (!IsHero(caster)) {
            Play(caster, 246);
            EffectAhead("BITMAP_IMPACT", o);
            Counter(caster);
        }
        SummonFlares(t, true);
        break;
    case 238: ChaoticBlade(caster); break;
    case 239: Play(caster, 7); Engine::Object::MotionStateOf(caster).falling = false; break;
    case 260: case 551: case 554:
        CallHook(GetInWorldHooks().setRageSkillAni, caster, skill);
        Counter(caster);
        CastRecordOf(SlotOf(caster)).rageTarget = static_cast<std::int16_t>(SlotOf(target));
        if (!IsHero(caster))
            CallHook(GetInWorldHooks().rageCreateEffect, caster, skill);
        break;
    case 262: case 265: case 558:
        Counter(caster);
        if (!IsHero(caster))
            CallHook(GetInWorldHooks().rageCreateEffect, caster, skill);
        break;
    case 263: case 559:
        if (!IsHero(caster))
            Gameplay::Hero::GetRageFighter().CountDarksideHit();
        break;
    case 264: case 560: {
        auto& rage = Gameplay::Hero::GetRageFighter();
        if (rage.SetLowerEffect())
            EffectAt("MODEL_VOLCANO_OF_MONK", t.Position, &t, rage.LowerEffectCount(), 0.8f);
        EffectAt("MODEL_TARGETMON_EFFECT", t.Position, &t, 0, 1.0f);
        StopBuffer(static_cast<ESound>(kDragonLowerAttack), 1);
        Sound(kDragonLowerAttack);
        break;
    }
    case 266: case 267: case 268: case 569: case 572: case 573: RageSelfBuff(caster, target, skill); break;
    default: break;
    }
}

}  // namespace

CastRecord& CastRecordOf(int slot)
{
    static CastRecord scratch;
    if (slot < 0 || slot >= kCharacterTableSize)
        return scratch;
    return CastRecords()[static_cast<std::size_t>(slot)];
}

void ResetCastRecords()
{
    CastRecords().fill(CastRecord{});
}

void SetPlayerBow(CHARACTER& c)
{
    if (gCharacterManager.GetBaseClass(c.Class) != 2 || c.Object.Type != kPlayerModelType || !Outside(c))
        return;
    SetAttackSpeed();
    const bool wings = c.Wing.Type != -1;
    const bool lowMount = Riding(c, 7864) || Riding(c, 7865);
    switch (gCharacterManager.GetEquipedBowType(&c)) {
    case 1: Play(c, Riding(c, 7899) ? 101 : lowMount ? 58 : wings ? 52 : 50); break;
    case 2: Play(c, Riding(c, 7899) ? 98 : lowMount ? 59 : wings ? 53 : 51); break;
    default: break;
    }
}

void SetPlayerHighBow(CHARACTER& c)
{
    const bool wings = c.Wing.Type != -1;
    const bool lowMount = Riding(c, 7864) || Riding(c, 7865);
    switch (gCharacterManager.GetEquipedBowType(&c)) {
    case 1: Play(c, Riding(c, 7899) || lowMount ? 134 : wings ? 132 : 130); break;
    case 2: Play(c, lowMount || (Riding(c, 7899) && Outside(c)) ? 135 : wings ? 133 : 131); break;
    default: break;
    }
}

void ReceiveAction(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kActionBytes)
        return;
    const int actorSlot = FindCharacterIndex(Be16(frame, 3));
    const int direction = frame[5];
    const int action = frame[6];
    const int targetKey = Be16(frame, 7);
    const int targetSlot = targetKey != 0 ? FindCharacterIndex(targetKey) : kNoCharacterSlot;
    CHARACTER& c = CharactersClient[actorSlot];
    OBJECT& o = c.Object;
    if (Outside(c) && Riding(c, 7866))
        return;
    const bool stop = action == 122 || action == 123;
    const float heading = DirectionAngle(direction);
    if (!stop || IsHero(c))
        o.Angle[2] = heading;
    c.PendingMove = 0;
    SetTileCentre(o, c.PositionX, c.PositionY);
    Engine::Characters::ForgetFlightPivotShift(&c);

    const auto& hooks = GetInWorldHooks();
    const int base = gCharacterManager.GetBaseClass(c.Class);
    if (action == 18) {
        const bool extended = hooks.extendedPlayerActions && hooks.extendedPlayerActions();
        const bool deze = base == 7 && c.Companion.Type == -1 && extended && c.Weapons[1].Type >= 4278 &&
                          c.Weapons[1].Type <= 4789;
        Play(c, deze ? 301 : 186);
        Sound(kSkillDefense);
    } else if (action == 120 || action == 121) {
        SetPlayerAttack(&c);
        c.Skill = 0;
        o.AnimationFrame = 0.0f;
        c.AttackTime = 1.0f;
        c.LastAttackEffectFrame = -1;
        c.NoTargetAttack = targetKey == 0 ? 1 : 0;
        c.TargetIndex = static_cast<std::int16_t>(targetSlot == kNoCharacterSlot ? -1 : targetSlot);
        if (IsMonster(&c)) {
            if (targetKey == HeroKey)
                CallHook(hooks.helperAddAttacker, static_cast<int>(c.Key));
            else
                CallHook(GetWorldHooks().helperAddTarget, static_cast<int>(c.Key));
        }
        AttackPlayer = actorSlot;
    } else if (stop) {
        SetPlayerStop(&c);
        if (!IsHero(c))
            CallHook(hooks.standingTurn, c, heading);
    } else if (action == 126) {
        Play(c, 5);
    } else if (action >= 128 && action <= 145) {
        static constexpr int kPairs[18][2] = {{235, 233}, {240, 239}, {238, 237}, {188, 187}, {190, 189},
                                              {192, 191}, {198, 197}, {196, 195}, {200, 199}, {202, 201},
                                              {194, 193}, {204, 203}, {206, 205}, {208, 207}, {210, 209},
                                              {212, 211}, {214, 213}, {216, 215}};
        const bool first = base == 2 || base == 5 || base == 7;
        Play(c, kPairs[action - 128][first ? 0 : 1]);
    } else if (action >= 146 && action <= 155) {
        static constexpr int kPoses[10] = {217, 218, 228, 219, 220, 221, 222, 223, 224, 225};
        Play(c, kPoses[action - 146]);
    } else if (action == 156 || action == 157) {
        Play(c, action == 156 ? 241 : 242);
        c.AttackCount = 0;
    } else if (action >= 158 && action <= 160) {
        Play(c, 243);
        CallHook(hooks.xmasEffect, c, action - 158);
        c.AttackCount = 0;
        Sound(kXmasJump[action - 158]);
    } else if (action >= 161 && action <= 163) {
        Play(c, 244);
        CallHook(hooks.xmasEffect, c, action - 161);
        c.AttackCount = 0;
        Sound(kXmasTurn);
    } else if (action == 164) {
        Play(c, 255);
        Sound(kRageBuff1);
    } else if (action == 165) {
        Play(c, 256);
        Sound(kRageBuff2);
    } else {
        Play(c, action);
    }
    CvaarConsoleDebug::GetInstance().Write(kDiagnostics, L"0x18 [ReceiveAction(%d)]", direction);
}

void ReceiveMagic(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kMagicBytes)
        return;
    const int skill = NormaliseSkill(Be16(frame, 3));
    const int casterKey = Be16(frame, 5);
    const std::uint16_t targetWord = Be16(frame, 7);
    const bool success = (targetWord & 0x8000) != 0;
    switch (skill) {
    case 27: case 28: case 417: case 420: case 422: case 423:
        if (!success) {
            if (casterKey == HeroKey)
                UI::Chat::PostSystem(I18N::Game::StongerEffectHasTakenPlace, 3);
            return;
        }
        break;
    default: break;
    }
    const int casterSlot = FindCharacterIndex(casterKey);
    const int targetSlot = FindCharacterIndex(targetWord & 0x7FFF);
    if (targetSlot == kNoCharacterSlot)
        return;
    AttackPlayer = casterSlot;
    CHARACTER& caster = CharactersClient[casterSlot];
    CHARACTER& target = CharactersClient[targetSlot];
    if (skill != 59) {
        if (!IsHero(caster) && skill != 6 && skill != 15 && target.Object.Visible)
            caster.Object.Angle[2] = CreateAngle2D(caster.Object.Position, target.Object.Position);
        caster.TargetIndex = static_cast<std::int16_t>(targetSlot);
        CastRecord& record = CastRecordOf(casterSlot);
        record.success = success;
        if (skill == 76)
            record.secondTarget = static_cast<std::int16_t>(targetSlot);
        caster.Skill = static_cast<std::uint16_t>(skill);
    }
    const auto& plays = GetInWorldHooks().dezeVidaraPlays;
    if ((plays && plays(caster, skill, targetSlot)) || skill > kLastPlayedSkill)
        return;
    PlayCast(caster, target, skill, success);
}

void ReceiveMonsterSkill(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kMonsterSkillBytes)
        return;
    const int skill = Be16(frame, 3);
    const int monsterKey = Le16(frame, 6);
    const std::uint16_t targetWord = Le16(frame, 8);
    const int monsterSlot = FindCharacterIndex(monsterKey);
    const int targetSlot = FindCharacterIndex(targetWord & 0x7FFF);
    if (targetSlot == kNoCharacterSlot)
        return;
    AttackPlayer = monsterSlot;
    CHARACTER& monster = CharactersClient[monsterSlot];
    CastRecord& record = CastRecordOf(monsterSlot);
    record.success = (targetWord & 0x8000) != 0;
    record.monsterSkill = static_cast<std::uint16_t>(skill);
    monster.TargetIndex = static_cast<std::int16_t>(targetSlot);
    if (skill >= 1 && skill <= 77) {
        monster.Object.Angle[2] = CreateAngle2D(monster.Object.Position, CharactersClient[targetSlot].Object.Position);
        SetPlayerAttack(&monster);
        Restart(monster);
        Counter(monster);
    }
    CvaarConsoleDebug::GetInstance().Write(
        kDiagnostics, L"0x69 [ReceiveMonsterSkill(Skill : %d | SKey : %d |TKey : %d)]", skill, monsterKey,
        static_cast<int>(targetWord));
}

}  // namespace Network::World

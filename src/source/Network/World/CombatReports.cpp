#include "Network/World/CombatReports.h"

#include <array>
#include <cmath>
#include <cwchar>
#include <string>
#include <utility>

#include "Audio/DSPlaySound.h"
#include "Core/Input/LegacyMouse.h"
#include "Core/Platform/DebugConsole.h"
#include "Core/Random/Random.h"
#include "Dotnet/PacketIntake.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/Animation/CharacterMotionState.h"
#include "Engine/Object/Animation/PlayerActions.h"
#include "Engine/Object/CharacterAppearance.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterManager.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/GroundItems.h"
#include "I18N/GameTexts.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/World/HeroState.h"
#include "Network/World/InWorldHooks.h"
#include "Network/World/Internal/FrameFields.h"
#include "Network/World/Movement.h"
#include "Network/World/ViewportSupport.h"
#include "Network/World/WorldHooks.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "UI/CharacterWindows/SummonLife.h"
#include "UI/Chat/Chat.h"
#include "UI/Hud/HotKeys.h"
#include "UI/Windows/Windows.h"
#include "World/MapLoad/MapLoad.h"
#include "World/MapManager/MapManager.h"

int AttackPlayer = 0;

namespace Network::World {
namespace {

using namespace Fields;

constexpr int kDiagnostics = 2;
constexpr int kSystemLine = 3;
constexpr int kSteadyMonster = 275;
constexpr int kGuardBuff = 4;
constexpr int kCapsuleEffect = 317;    // MODEL_MAGIC_CAPSULE2
constexpr int kArrivalEffect = 32142;  // BITMAP_MAGIC+2
constexpr int kChaosFalling = 96;      // SOUND_CHAOS_FALLING
constexpr std::uint16_t kPitTile = 8;
constexpr std::uint16_t kEdgeTile = 0x20;
constexpr unsigned kTempleWindow = 33;
constexpr unsigned kZivudezevizoFrame = 69;
constexpr unsigned kVevuvuTimer = 73;

using Colour = std::array<float, 3>;

constexpr std::array<std::pair<int, int>, 23> kAbsentMasterNodeReplacements = {{
    {339, 336}, {340, 337}, {342, 339}, {343, 340}, {363, 360}, {390, 2},   {391, 39},  {392, 40},
    {393, 391}, {394, 390}, {406, 404}, {459, 221}, {460, 222}, {472, 470}, {519, 65},  {520, 518},
    {522, 517}, {523, 238}, {561, 560}, {562, 558}, {563, 559}, {564, 265}, {566, 564},
}};

CHARACTER& CharacterOfKey(int key)
{
    return CharactersClient[FindCharacterIndex(key)];
}

void Point(const float position[3], float lift, int value, const Colour& colour, float size)
{
    CombatPoint point;
    point.position[0] = position[0];
    point.position[1] = position[1];
    point.position[2] = position[2] + lift;
    point.value = value;
    for (int i = 0; i < 3; ++i)
        point.colour[i] = colour[static_cast<std::size_t>(i)];
    point.size = size;
    CallHook(GetInWorldHooks().createPoint, point);
}

void LowerHeroNumbers(std::uint32_t damage, int shieldDamage)
{
    if (CharacterAttribute == nullptr)
        return;
    CHARACTER_MACHINE& a = *CharacterAttribute;
    a.Life = damage >= a.Life ? 0 : a.Life - damage;
    if (shieldDamage > 0) {
        const auto shield = static_cast<std::uint32_t>(shieldDamage);
        a.Shield = shield >= a.Shield ? 0 : a.Shield - shield;
    }
}

// A hero under the guard buff shows a capsule when the attacker faces it.
void GuardCapsule(OBJECT& heroObject)
{
    if (!heroObject.Buff.isBuff(static_cast<eBuffState>(kGuardBuff)) || heroObject.Type != kPlayerModelType)
        return;
    if (AttackPlayer < 0 || AttackPlayer >= kMaxCharactersClient)
        return;
    const OBJECT& attacker = CharactersClient[AttackPlayer].Object;
    const float heading = CreateAngle2D(attacker.Position, heroObject.Position);
    if (std::fabs(heading - attacker.Angle[2]) < 10.0f)
        CreateEffect(kCapsuleEffect, heroObject.Position, &heroObject, 0, 1.0f);
}

void MaybeFlinch(CHARACTER& c, std::uint32_t damage)
{
    if (c.MonsterIndex != kSteadyMonster && Random::Rand() % 2 == 0)
        SetPlayerShock(&c, static_cast<int>(damage));
}

void TypeLook(int type, bool onHero, Colour& colour, float& size)
{
    size = 15.0f;
    switch (type) {
    case 0: colour = onHero ? Colour{1.0f, 0.0f, 0.0f} : Colour{1.0f, 0.6f, 0.0f}; break;
    case 1: colour = {0.0f, 1.0f, 1.0f}; size = 50.0f; break;
    case 2: colour = {0.0f, 1.0f, 0.6f}; size = 50.0f; break;
    case 3: colour = {0.0f, 0.6f, 1.0f}; size = 50.0f; break;
    case 4: colour = {1.0f, 0.0f, 1.0f}; break;
    case 5: colour = {0.0f, 1.0f, 0.0f}; break;
    case 6: colour = {0.7f, 0.4f, 1.0f}; break;
    default: colour = {1.0f, 1.0f, 1.0f}; break;
    }
}

Colour Less(const Colour& colour, float amount)
{
    return {colour[0] - amount, colour[1] - amount, colour[2] - amount};
}

void ShowHitPoints(const float position[3], int value, const Colour& colour, float size, const HitKind& kind)
{
    if (kind.strongHit) {
        Point(position, 0.0f, value, Less(colour, 0.4f), 50.0f);
        Point(position, 10.0f, value, Less(colour, 0.2f), 55.0f);
        Point(position, 20.0f, value, colour, 60.0f);
        Point(position, 0.0f, value, colour, 50.0f);
    } else if (kind.doubleHit) {
        Point(position, 0.0f, value, Less(colour, 0.4f), size);
        Point(position, 10.0f, value, Less(colour, 0.2f), size + 5.0f);
        Point(position, 0.0f, value, colour, size);
    } else {
        Point(position, 0.0f, value, colour, size);
    }
}

void PostFormatted(const wchar_t* format, long long value, std::size_t limit)
{
    std::wstring line(limit + 1, L'\0');
    const int written = std::swprintf(line.data(), line.size(), format, static_cast<int>(value));
    line.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    UI::Chat::PostSystem(line, kSystemLine);
}

bool MasterExperienceActive()
{
    return CharacterAttribute != nullptr &&
           gCharacterManager.IsMasterExperienceActive(CharacterAttribute->Class, CharacterAttribute->Level);
}

void ShowAndApplyGain(std::uint64_t gain, bool master)
{
    if (CharacterAttribute == nullptr)
        return;
    CHARACTER_MACHINE& a = *CharacterAttribute;
    MASTER_LEVEL_DATA& m = Master_Level_Data;
    const std::uint64_t old = master ? static_cast<std::uint64_t>(m.PreviousThreshold) : a.Experience;
    CallHook(GetInWorldHooks().showExperienceGain, old, gain, master);
    if (master) {
        m.PreviousThreshold = ApplyMasterExperienceGain(m.PreviousThreshold, GetMasterLowerBound(m.MasterLevel),
                                                        m.NextThreshold, gain);
    } else {
        a.Experience = ApplyExperienceGain(a.Experience, LevelStartExperience(a.Level), a.NextExperience, gain);
    }
}

void HeroFinishesKill(int slot, int damage)
{
    if (Hero == nullptr)
        return;
    Hero->AttackResult = 2;
    Hero->PendingDamage = damage;
    Hero->TargetIndex = static_cast<std::int16_t>(slot);
}

void StopWorldSounds()
{
    if (!gMapManager.InVuzavUduroz()) {
        StopBuffer(static_cast<ESound>(153), 1);
        StopBuffer(static_cast<ESound>(158), 1);
    }
    if (!gMapManager.IsVizaroGuardian()) {
        for (int sound = 896; sound <= 899; ++sound)
            StopBuffer(static_cast<ESound>(sound), 1);
    }
}

void CloseRevival()
{
    if (Hero != nullptr)
        CallHook(GetWorldHooks().createDarkSpirit, *Hero);
    SummonLife = 0;
    CallHook(GetInWorldHooks().refreshGuildTeam);
    UI::Hud::ShowMapName();
    CallHook(GetWorldHooks().factionGroundMark);
    const int world = gMapManager.WorldActive;
    if (world >= 65 && world <= 68) {
        UI::Windows::Hide(kVevuvuTimer);
    } else if (world >= 69 && world <= 72) {
        UI::Windows::Hide(kZivudezevizoFrame);
    } else {
        UI::Windows::Hide(kVevuvuTimer);
        UI::Windows::Hide(kZivudezevizoFrame);
    }
    UI::Windows::HideAll();
    CvaarConsoleDebug::GetInstance().Write(kDiagnostics, L"0x04 [ReceiveRevival]");
}

void FinishRevivalAfterLoad(CHARACTER& hero, int previousWorld)
{
    if ((gMapManager.HidesPlayerIdentity(previousWorld) && previousWorld != gMapManager.WorldActive) ||
        gMapManager.HidesPlayerIdentity())
        SetCharacterClass(&hero);
    StopWorldSounds();
    hero.Object.Position[2] = HeroGroundHeight(hero.Object);
    CloseRevival();
}

// The revival's experience field comes in either byte order: a reading is
// taken only when it lies in the level's range.
template <typename T>
bool Acceptable(T value, T floor, T next)
{
    return value >= floor && value <= next;
}

}  // namespace

int NormaliseSkill(int skill)
{
    if (skill == 470)
        skill = 469;
    for (std::size_t step = 0; step < kAbsentMasterNodeReplacements.size(); ++step) {
        bool replaced = false;
        for (const auto& [from, to] : kAbsentMasterNodeReplacements) {
            if (from == skill) {
                skill = to == 470 ? 469 : to;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            break;
    }
    return skill;
}

std::int64_t GetMasterLowerBound(std::int16_t masterLevel)
{
    if (masterLevel == 0)
        return 0;
    const std::int64_t m = masterLevel;
    const std::int64_t total = 10 * (m + 400) * (m + 400) * (m + 409) + 1000 * (m + 145) * (m + 145) * (m + 154) -
                               3'892'250'000LL;
    return total / 2;
}

std::uint64_t ApplyExperienceGain(std::uint64_t current, std::uint64_t floor, std::uint64_t next,
                                  std::uint64_t gain)
{
    const std::uint64_t ceiling = next > floor ? next : floor;
    const std::uint64_t start = current < floor ? floor : (current > ceiling ? ceiling : current);
    return gain >= ceiling - start ? ceiling : start + gain;
}

std::int64_t ApplyMasterExperienceGain(std::int64_t current, std::int64_t floor, std::int64_t next,
                                       std::uint64_t gain)
{
    const std::int64_t ceiling = next > floor ? next : floor;
    const std::int64_t start = current < floor ? floor : (current > ceiling ? ceiling : current);
    const auto room = static_cast<std::uint64_t>(ceiling - start);
    return gain >= room ? ceiling : start + static_cast<std::int64_t>(gain);
}

void ReceiveAttackDamageExtended(std::span<const std::uint8_t> frame)
{
    if (!Holds(frame, 16))
        return;
    const std::uint8_t bits = frame[3];
    HitKind kind;
    kind.type = bits & 0x0F;
    kind.repeated = (bits & 0x10) != 0;
    kind.seriesEnd = (bits & 0x20) != 0;
    kind.doubleHit = (bits & 0x40) != 0;
    kind.strongHit = (bits & 0x80) != 0;
    const std::uint16_t word = Le16(frame, 4);
    const int key = word & 0x7FFF;
    const bool plainHit = (word & 0x8000) != 0;
    const std::uint32_t damage = Le32(frame, 8);
    const auto shieldDamage = static_cast<std::int32_t>(Le32(frame, 12));
    CHARACTER& c = CharacterOfKey(key);
    CvaarConsoleDebug::GetInstance().Write(kDiagnostics, L"0x15 [ReceiveAttackDamageExtended(%d %u)]",
                                           AttackPlayer, damage);
    if (IsMonster(&c))
        CallHook(GetWorldHooks().helperAddTarget, key);
    c.LifeFraction = frame[6] == 255 ? -1.0f : static_cast<float>(frame[6]) / 250.0f;
    c.ShieldFraction = frame[7] == 255 ? -1.0f : static_cast<float>(frame[7]) / 250.0f;
    CallHook(GetInWorldHooks().noteHit, key);
    if (gMapManager.InVuzavUduroz())
        ReceiveAttackDamageCastle(c, c.Object, plainHit, key, damage, shieldDamage, kind);
    else
        ReceiveAttackDamage(c, c.Object, plainHit, key, damage, shieldDamage, kind);
}

void ReceiveAttackDamage(CHARACTER& c, OBJECT& o, bool plainHit, int key, std::uint32_t damage, int shieldDamage,
                         const HitKind& kind)
{
    const bool show = !SuppressOptionalPresentation;
    const bool onHero = key == HeroKey;
    const int value = static_cast<int>(damage);
    if (plainHit) {
        SetPlayerShock(&c, value);
        if (show)
            Point(o.Position, 0.0f, value, {1.0f, 0.0f, 0.0f}, 15.0f);
        if (onHero)
            LowerHeroNumbers(damage, shieldDamage);
    } else {
        if (onHero) {
            LowerHeroNumbers(damage, shieldDamage);
            GuardCapsule(o);
        } else {
            MaybeFlinch(c, damage);
        }
        const bool series = kind.repeated || kind.seriesEnd;
        if (damage == 0) {
            const Colour colour = onHero ? Colour{1.0f, 1.0f, 1.0f} : Colour{0.5f, 0.5f, 0.5f};
            if (!series && show)
                Point(o.Position, 0.0f, -1, colour, 15.0f);
        } else {
            Colour colour;
            float size = 15.0f;
            TypeLook(kind.type, onHero, colour, size);
            if (kind.strongHit)
                size = 50.0f;
            const auto& hitStop = GetInWorldHooks().hitStop;
            if (!onHero && Hero != nullptr && hitStop) {
                hitStop(o, 50);
                if ((kind.type >= 1 && kind.type <= 3) || kind.doubleHit || kind.strongHit)
                    hitStop(Hero->Object, 60);
            }
            if (!series && show)
                ShowHitPoints(o.Position, value, colour, size, kind);
        }
        if (series) {
            CallHook(GetInWorldHooks().setRepeatedly, value, kind.type, kind.doubleHit, kind.seriesEnd);
            if (kind.seriesEnd)
                CallHook(GetInWorldHooks().showRepeatedSeries, key, o);
        }
    }
    if (shieldDamage > 0 && show)
        Point(o.Position, 25.0f, shieldDamage, {0.8f, 1.0f, 0.0f}, 15.0f);
    c.LastDamage = value;
    CvaarConsoleDebug::GetInstance().Write(kDiagnostics, L"0x15 [ReceiveAttackDamage(%d %d)]", AttackPlayer, value);
}

void ReceiveAttackDamageCastle(CHARACTER& c, OBJECT& o, bool plainHit, int key, std::uint32_t damage,
                               int shieldDamage, const HitKind& kind)
{
    const bool onHero = key == HeroKey;
    const std::int64_t total = static_cast<std::int64_t>(damage) + shieldDamage;
    int value = -2;
    float size = 0.8f;
    Colour colour{0.95f, 0.7f, 0.15f};
    if (total <= 0) {
        value = -1;
        colour = onHero ? Colour{1.0f, 1.0f, 1.0f} : Colour{0.5f, 0.5f, 0.5f};
    } else if (total < 1000) {
        colour = {1.0f, 0.0f, 0.0f};
    } else if (total >= 3000) {
        size = 1.5f;
    }
    if (plainHit) {
        SetPlayerShock(&c, static_cast<int>(damage));
        colour = {1.0f, 0.0f, 0.0f};
        if (onHero)
            LowerHeroNumbers(damage, shieldDamage);
    } else {
        if (onHero) {
            LowerHeroNumbers(damage, shieldDamage);
            GuardCapsule(o);
        } else {
            MaybeFlinch(c, damage);
        }
        if (kind.type == 4)
            colour = {1.0f, 0.0f, 1.0f};
    }
    if (!SuppressOptionalPresentation)
        Point(o.Position, 0.0f, value, colour, size);
    c.LastDamage = static_cast<int>(damage);
}

void ReceiveDamage(std::span<const std::uint8_t> frame)
{
    if (!Holds(frame, 8))
        return;
    LowerHeroNumbers(Be16(frame, 4), Be16(frame, 6));
}

void ReceiveDie(std::span<const std::uint8_t> frame)
{
    if (!Holds(frame, 9))
        return;
    const int key = Be16(frame, 3);
    const int skill = NormaliseSkill(Be16(frame, 5));
    const int killerKey = Be16(frame, 7);
    CHARACTER& c = CharacterOfKey(key);
    OBJECT& o = c.Object;
    c.DeathTime = 1.0f;
    c.PendingMove = 0;
    c.DeathKind = static_cast<std::uint16_t>(skill);
    const bool onHero = &c == Hero;
    if (gMapManager.InDederUvover() || gMapManager.InVuzavUduroz()) {
        FallingStartCharacter(c, o);
    } else {
        if (onHero)
            CallHook(GetInWorldHooks().saveRevivePosition);
        auto& fall = Engine::Object::MotionStateOf(c);
        if (skill == 40 || skill == 59) {
            // The body is thrown away from the killer.
            fall.falling = true;
            fall.distance = 0.0f;
            fall.spin[2] = 0.0f;
            fall.gravity = 0.0f;
            c.AttackCount = 0;
            fall.speed = static_cast<float>(10 + Random::Rand() % 5) * 0.1f;
            fall.verticalSpeed = static_cast<float>(40 + Random::Rand() % 15);
            for (int i = 0; i < 3; ++i)
                fall.launchPoint[i] = o.Position[i];
            const OBJECT& killer = CharacterOfKey(killerKey).Object;
            o.Angle[2] = CreateAngle2D(o.Position, killer.Position);
            for (int i = 0; i < 3; ++i)
                o.HeadAngle[i] = o.Angle[i];
        } else {
            fall.falling = false;
        }
    }
    if (onHero)
        CallHook(GetInWorldHooks().helperStop);
    CvaarConsoleDebug::GetInstance().Write(kDiagnostics, L"0x17 [ReceiveDie(%d)]", key);
}

void FallingStartCharacter(CHARACTER& c, OBJECT& o)
{
    auto& fall = Engine::Object::MotionStateOf(c);
    fall.falling = false;
    const auto tile = [](float v) { return ((static_cast<int>(v / 100.0f) % 256) + 256) % 256; };
    const int x = tile(o.Position[0]);
    const int y = tile(o.Position[1]);
    const auto flags = [y](int cellX) {
        return TerrainWall[static_cast<std::size_t>(y * 256 + ((cellX + 256) % 256))];
    };
    const auto startFall = [&] {
        fall.falling = true;
        fall.distance = 0.0f;
        fall.driftStep = static_cast<float>(10 + Random::Rand() % 10);
        for (int i = 0; i < 3; ++i)
            fall.launchPoint[i] = o.Position[i];
    };
    if (gMapManager.InVuzavUduroz() && (flags(x) & kPitTile) != 0) {
        startFall();
        fall.spin[2] = 0.0f;
        fall.verticalSpeed = 0.0f;
        fall.gravity = 1.0f;
        fall.speed -= static_cast<float>(3 + Random::Rand() % 3);
        (void)PlayBuffer(static_cast<ESound>(kChaosFalling));
    } else if ((flags(x) & kEdgeTile) != 0) {
        startFall();
        fall.speed = static_cast<float>(20 + Random::Rand() % 20);
        const float a = static_cast<float>(85 + Random::Rand() % 10);
        if ((flags(x + 1) & kPitTile) != 0) {
            fall.launchAngle[0] = 0.0f;
            fall.launchAngle[1] = 0.0f;
            fall.launchAngle[2] = -a;
        } else if ((flags(x - 1) & kPitTile) != 0) {
            fall.launchAngle[0] = 0.0f;
            fall.launchAngle[1] = 0.0f;
            fall.launchAngle[2] = a;
        }
        o.Angle[2] = fall.launchAngle[2];
        fall.spin[2] = static_cast<float>(8 + Random::Rand() % 6);
        fall.verticalSpeed = static_cast<float>(13 - Random::Rand() % 2);
        fall.gravity = 5.0f;
    }
    if (&c == Hero)
        CallHook(GetInWorldHooks().clearMatchInfo);
}

void ReceiveDieExp(std::span<const std::uint8_t> frame)
{
    if (!Holds(frame, 9))
        return;
    const std::uint16_t word = Be16(frame, 3);
    const int slot = FindCharacterIndex(word & 0x7FFF);
    const std::uint16_t gain = Be16(frame, 5);
    const int damage = Be16(frame, 7);
    CHARACTER& c = CharactersClient[slot];
    if ((word & 0x8000) != 0)
        SetPlayerDie(&c);
    else
        HeroFinishesKill(slot, damage);
    // The killing blow shows even in a flooded drain.
    Point(c.Object.Position, 0.0f, damage, {1.0f, 0.6f, 0.0f}, 15.0f);
    c.PendingMove = 0;
    c.DeathTime = 1.0f;
    const bool master = MasterExperienceActive();
    ShowAndApplyGain(gain, master);
    if (gain != 0)
        PostFormatted(master ? I18N::Game::MasterEXPAchievementD : I18N::Game::ObtainedDExp, gain, 100);
}

void ReceiveDieExpLarge(std::span<const std::uint8_t> frame)
{
    if (!Holds(frame, 16))
        return;
    const int result = frame[3];
    const std::uint32_t gain = Le32(frame, 4);
    const auto damage = static_cast<std::int32_t>(Le32(frame, 8));
    const int slot = FindCharacterIndex(Le16(frame, 12));
    const int killer = Le16(frame, 14);
    CHARACTER& c = CharactersClient[slot];
    if (killer == HeroKey)
        HeroFinishesKill(slot, damage);
    else
        SetPlayerDie(&c);
    if (damage != 0)
        Point(c.Object.Position, 0.0f, damage, {1.0f, 0.6f, 0.0f}, 15.0f);
    c.DeathTime = 1.0f;
    c.PendingMove = 0;
    switch (result) {
    case 32: UI::Chat::PostSystem(I18N::Game::YouAlreadyReachedMaximumMasterLevel, kSystemLine); return;
    case 33:
        UI::Chat::PostSystem(I18N::Game::YouNeedToKillStrongerMonstersToGainMasterExperience, kSystemLine);
        return;
    case 16: UI::Chat::PostSystem(I18N::Game::YouAlreadyReachedMaximumLevel, kSystemLine); return;
    default: break;
    }
    if (gain == 0)
        return;
    const bool master = result == 2;
    ShowAndApplyGain(gain, master);
    PostFormatted(master ? I18N::Game::MasterEXPAchievementD : I18N::Game::ObtainedDExp, gain, 100);
}

void ReceiveRevival(std::span<const std::uint8_t> frame)
{
    if (!Holds(frame, 36) || CharacterAttribute == nullptr || CharacterMachine == nullptr)
        return;
    if (HeroIndex < 0 || HeroIndex >= kMaxCharactersClient)
        return;
    CHARACTER_MACHINE& a = *CharacterAttribute;
    MouseLButton = false;
    CHARACTER& hero = CharactersClient[HeroIndex];
    hero.Object.Live = false;

    a.Life = Le32(frame, 8);
    a.Mana = Le32(frame, 12);
    a.Shield = Le32(frame, 16);
    a.SkillMana = Le32(frame, 20);

    const std::uint64_t little = Le64(frame, 24);
    const std::uint64_t big = Be64(frame, 24);
    if (MasterExperienceActive()) {
        MASTER_LEVEL_DATA& m = Master_Level_Data;
        const std::int64_t floor = GetMasterLowerBound(m.MasterLevel);
        const auto v = static_cast<std::int64_t>(little);
        const auto w = static_cast<std::int64_t>(big);
        const bool vOk = v >= 0 && Acceptable(v, floor, m.NextThreshold);
        const bool wOk = w >= 0 && Acceptable(w, floor, m.NextThreshold);
        std::int64_t value = vOk ? v : (wOk ? w : m.PreviousThreshold);
        const std::int64_t ceiling = m.NextThreshold > floor ? m.NextThreshold : floor;
        value = value < floor ? floor : (value > ceiling ? ceiling : value);
        m.PreviousThreshold = value;
    } else {
        const std::uint64_t floor = LevelStartExperience(a.Level);
        const bool vOk = Acceptable(little, floor, a.NextExperience);
        const bool wOk = Acceptable(big, floor, a.NextExperience);
        std::uint64_t value = vOk ? little : (wOk ? big : a.Experience);
        const std::uint64_t ceiling = a.NextExperience > floor ? a.NextExperience : floor;
        value = value < floor ? floor : (value > ceiling ? ceiling : value);
        a.Experience = value;
    }
    CharacterMachine->Gold = Le32(frame, 32);

    for (CHARACTER& c : Engine::Object::CharacterSlots())
        c.Object.Live = false;

    // Re-creation resets the standing the server does not send again.
    const std::uint8_t pk = hero.PkLevel;
    const std::int16_t guildMark = hero.GuildMarkIndex;
    std::uint8_t markBytes[3];
    for (int i = 0; i < 3; ++i)
        markBytes[i] = hero.GuildMarkBytes[i];
    CreateCharacterPointer(&hero, kPlayerModelType, frame[4], frame[5], DirectionAngle(frame[7]));
    hero.PkLevel = pk;
    hero.GuildMarkIndex = guildMark;
    for (int i = 0; i < 3; ++i)
        hero.GuildMarkBytes[i] = markBytes[i];
    hero.Key = static_cast<std::int16_t>(HeroKey);
    hero.Class = a.Class;
    Hero = &hero;
    SetCharacterClass(&hero);
    SetPlayerStop(&hero, true);
    CreateEffect(kArrivalEffect, hero.Object.Position, &hero.Object);

    ClearItems();
    ClearCharacters(HeroKey);
    const auto& hooks = GetInWorldHooks();
    CallHook(hooks.removeShopTitlesExceptHero);
    const int map = frame[6];
    if (gMapManager.IsDevoduRedore() && !gMapManager.IsDevoduRedore(map)) {
        CallHook(hooks.resetTemple);
        UI::Windows::Hide(kTempleWindow);
    }
    gMapManager.SetServerStage(0);
    if (!gMapManager.IsServerMapLoaded(map)) {
        CallHook(hooks.resetInvasionCounter);
        const int previousWorld = gMapManager.WorldActive;
        gMapManager.WorldActive = map;
        CHARACTER* heroSlot = &hero;
        ::World::MapLoad::Begin(::World::MapLoad::PackOf(map), gMapManager.LoadWorldSteps(map),
                                [heroSlot, previousWorld] { FinishRevivalAfterLoad(*heroSlot, previousWorld); });
        return;
    }
    CloseRevival();
}

}  // namespace Network::World

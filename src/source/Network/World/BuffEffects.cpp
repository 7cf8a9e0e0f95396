#include "Network/World/BuffEffects.h"

#include <array>
#include <cwchar>
#include <initializer_list>
#include <string>
#include <string_view>

#include "Core/Platform/DebugConsole.h"
#include "Data/Buffs/BuffDatabase.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/ClassTypes.h"
#include "I18N/GameTexts.h"
#include "Network/Protocol/PacketDebugRing.h"
#include "Network/World/WorldHooks.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "UI/Chat/Chat.h"
#include "UI/Windows/Windows.h"
#include "World/MapManager/MapManager.h"

namespace Network::World {
namespace {

using Render::EffectPools::RequestKind;

constexpr int kSystemLine = 3;
constexpr std::size_t kMessageChars = 64;
constexpr std::size_t kBuffStateBytes = 17;

bool IsHeroObject(const OBJECT& object)
{
    return Hero != nullptr && &Hero->Object == &object;
}

bool IsCastleObject(const OBJECT& object)
{
    return object.Type >= 1142 && object.Type <= 1146;
}

bool IsPlayerModel(const OBJECT& object)
{
    return object.Type == kPlayerModelType;
}

// The set keeps a state present or absent: one add, and a removal takes
// every registration away.
void AddToSet(OBJECT& object, int buff)
{
    const auto state = static_cast<eBuffState>(buff);
    if (!object.Buff.isBuff(state))
        object.Buff.RegisterBuff(state);
}

void RemoveFromSet(OBJECT& object, int buff)
{
    const auto state = static_cast<eBuffState>(buff);
    while (object.Buff.isBuff(state))
        object.Buff.UnRegisterBuff(state);
}

void Note(OBJECT& object, int buff, bool on)
{
    if (const auto& hook = GetWorldHooks().noteServerBuff)
        hook(object, buff, on);
}

// --- visuals --------------------------------------------------------------

void Send(RequestKind kind, std::string_view symbol, const OBJECT* owner, const float* position, int subType,
          float scale)
{
    Render::EffectPools::EffectRequest request;
    request.kind = kind;
    request.symbol = symbol;
    request.owner = owner;
    request.subType = subType;
    request.scale = scale;
    if (position != nullptr) {
        for (int i = 0; i < 3; ++i)
            request.position[i] = position[i];
    }
    Render::EffectPools::Request(request);
}

void Effect(OBJECT& object, std::string_view symbol, int subType, float scale = 1.0f)
{
    Send(RequestKind::CreateEffect, symbol, &object, object.Position, subType, scale);
}

void Replace(OBJECT& object, std::string_view symbol, int subType, float scale = 1.0f)
{
    Send(RequestKind::DeleteEffect, symbol, &object, nullptr, subType, 0.0f);
    Effect(object, symbol, subType, scale);
}

void ReplaceAll(OBJECT& object, std::string_view symbol, int subType)
{
    Send(RequestKind::DeleteEffect, symbol, &object, nullptr, -1, 0.0f);
    Effect(object, symbol, subType);
}

void Remove(OBJECT& object, std::string_view symbol, int subType)
{
    Send(RequestKind::DeleteEffect, symbol, &object, nullptr, subType, 0.0f);
}

void Joint(OBJECT& object, std::string_view symbol, int subType, float scale, int count = 1)
{
    for (int i = 0; i < count; ++i)
        Send(RequestKind::CreateJoint, symbol, &object, object.Position, subType, scale);
}

void RemoveJoint(OBJECT& object, std::string_view symbol, int subType)
{
    Send(RequestKind::DeleteJoint, symbol, &object, nullptr, subType, 0.0f);
}

void RemoveFirstParticle(std::string_view symbol)
{
    Send(RequestKind::DeleteParticle, symbol, nullptr, nullptr, -1, 0.0f);
}

// --- logical effects --------------------------------------------------------

void Rebuild(HeroRebuild rebuild)
{
    if (const auto& hook = GetWorldHooks().rebuildHero)
        hook(rebuild);
}

void StartTimer(int buff, std::uint32_t durationSeconds)
{
    if (const auto& hook = GetWorldHooks().startBuffTimer)
        hook(buff, durationSeconds * 1000u);
}

void StopTimer(int buff)
{
    if (const auto& hook = GetWorldHooks().stopBuffTimer)
        hook(buff);
}

void Post(const wchar_t* format, int value)
{
    std::array<wchar_t, kMessageChars + 1> text{};
    std::swprintf(text.data(), text.size(), format, value);
    UI::Chat::PostSystem(text.data(), kSystemLine);
}

bool InRanges(int buff, std::initializer_list<std::pair<int, int>> ranges)
{
    for (const auto& [low, high] : ranges) {
        if (buff >= low && buff <= high)
            return true;
    }
    return false;
}

// Buffs whose logical effect is the timer alone.
bool TimerOnly(int buff)
{
    return InRanges(buff, {{29, 31}, {35, 35}, {38, 44}, {48, 49}, {78, 79}, {87, 90}, {99, 104}, {112, 115},
                           {119, 119}, {121, 121}});
}

bool MagicBaseClass()
{
    const int base = Engine::Object::GetBaseClass(CharacterAttribute != nullptr ? CharacterAttribute->Class : 0);
    return base == 0 || base == 3 || base == 5;
}

}  // namespace

int BuffClassOf(int buff)
{
    if (buff < 0 || buff > kHighestBuff)
        return 2;
    const auto definition = Data::Buffs::BuffDatabase::GetInstance().Find(buff);
    if (!definition)
        return 2;
    return definition->kind == 1 ? 1 : 0;
}

bool CheckExceptionBuff(int buff, OBJECT& object, bool removing)
{
    const bool castle = IsCastleObject(object);
    if (removing) {
        if (buff == 11 && castle) {
            RemoveFromSet(object, 21);
            return false;
        }
        if (buff == 12) {
            for (int ended : {55, 56, 57, 58, 61, 72, 86, 8, 1, 2, 7, 18, 19, 4, 5, 25})
                RemoveFromSet(object, ended);
        }
        return true;
    }
    if (castle) {
        switch (buff) {
        case 11: AddToSet(object, 21); return false;
        case 12: AddToSet(object, 25); return false;
        case 13: AddToSet(object, 22); return false;
        case 14: AddToSet(object, 23); return false;
        case 15: AddToSet(object, 24); return false;
        default: break;
        }
    }
    switch (buff) {
    case 14:
    case 15:
        // The siege side family is reduced to 14.
        for (int side : {14, 15, 16, 17})
            RemoveFromSet(object, side);
        AddToSet(object, 14);
        return false;
    case 16:
    case 17:
        RemoveFromSet(object, 14);
        return true;
    default:
        return true;
    }
}

void InsertBuffPhysicalEffect(int buff, OBJECT& object)
{
    switch (buff) {
    case 4:
        if (IsPlayerModel(object)) {
            RemoveJoint(object, "MODEL_SPEARSKILL", 0);
            Joint(object, "MODEL_SPEARSKILL", 0, 50.0f, 5);
        }
        break;
    case 7: Replace(object, "BITMAP_LIGHT", 2); break;
    case 8: Replace(object, "BITMAP_LIGHT", 1); break;
    case 34:
        if (IsPlayerModel(object)) {
            ReplaceAll(object, "MODEL_DEVODUREDORE_PRODECTION_SKILL", 0);
            ReplaceAll(object, "MODEL_SHIELD_CRASH", 1);
            ReplaceAll(object, "BITMAP_SHOCK_WAVE", 10);
        }
        break;
    case 57:
        Replace(object, "MODEL_ICE", 1);
        Effect(object, "MODEL_ICE", 2);
        break;
    case 58: Replace(object, "BITMAP_SKULL", 0); break;
    case 61:
        Remove(object, "BITMAP_SKULL", 5);
        Joint(object, "MODEL_SPEARSKILL", 8, 30.0f, 3);
        break;
    case 71: Joint(object, "BITMAP_FLARE", 43, 50.0f); break;
    case 72: Effect(object, "MODEL_ZODUD_BUFFSKILL_EFFECT", 4); break;
    case 73: Effect(object, "MODEL_ZODUD_BUFFSKILL_EFFECT", 3); break;
    case 74: Effect(object, "MODEL_LIGHTNING_SHOCK", 0); break;
    case 75: Effect(object, "MODEL_RIVAZIV_BOSS_MAGIC", 0); break;
    case 76:
    case 77:
        Send(RequestKind::StatDownLightsCreate, {}, &object, object.Position, buff, 1.0f);
        break;
    case 81:
        for (int kind = 0; kind < 4; ++kind)
            Replace(object, "BITMAP_ORORA", kind);
        Replace(object, "BITMAP_SPARK+2", 2);
        Replace(object, "BITMAP_SPARK+2", 3);
        ReplaceAll(object, "BITMAP_LIGHT_MARKS", 0);
        break;
    case 83: Effect(object, "BITMAP_FIRE_CURSEDLICH", 2); break;
    case 84: Replace(object, "BITMAP_JOINT_THUNDER", 0); break;
    case 85: Effect(object, "MODEL_LIGHTNING_SHOCK", 2); break;
    case 86: Send(RequestKind::CreateEffect, "MODEL_ICE", nullptr, object.Position, 0, 1.0f); break;
    case 105:
        Effect(object, "MODEL_CHANGE_UP_EFF", 2);
        Effect(object, "MODEL_CHANGE_UP_CYLINDER", 2);
        Effect(object, "MODEL_INFINITY_ARROW3", 1);
        break;
    case 113:
        RemoveFirstParticle("BITMAP_AG_ADDITION_EFFECT");
        for (int round = 0; round < 5; ++round) {
            for (int kind = 0; kind < 3; ++kind)
                Send(RequestKind::CreateParticle, "BITMAP_AG_ADDITION_EFFECT", &object, object.Position, kind, 1.0f);
        }
        break;
    case 114: ReplaceAll(object, "MODEL_EFFECT_SD_AURA", 0); break;
    case 129: Replace(object, "BITMAP_LIGHT_RED", 1, 1.5f); break;
    case 130: Replace(object, "BITMAP_LIGHT_RED", 0, 1.5f); break;
    case 131: Replace(object, "BITMAP_LIGHT_RED", 2, 1.5f); break;
    default: break;
    }
}

void ClearBuffPhysicalEffect(int buff, OBJECT& object)
{
    switch (buff) {
    case 4:
        if (IsPlayerModel(object))
            RemoveJoint(object, "MODEL_SPEARSKILL", 0);
        break;
    case 7: Remove(object, "BITMAP_LIGHT", 2); break;
    case 8: Remove(object, "BITMAP_LIGHT", 1); break;
    case 12:
        Remove(object, "BITMAP_LIGHT", 2);
        Remove(object, "BITMAP_LIGHT", 1);
        Remove(object, "BITMAP_SKULL", 0);
        RemoveJoint(object, "MODEL_SPEARSKILL", 0);
        break;
    case 34:
        if (object.Buff.isBuff(34))
            Remove(object, "MODEL_DEVODUREDORE_PRODECTION_SKILL", -1);
        break;
    case 58: Remove(object, "BITMAP_SKULL", 0); break;
    case 61: Remove(object, "BITMAP_SKULL", 5); break;
    case 65:
        if (object.Buff.isBuff(65))
            Remove(object, "MODEL_DEVODUREDORE_RESTRAINT_SKILL", -1);
        break;
    case 71: RemoveJoint(object, "BITMAP_FLARE", 43); break;
    case 72: Remove(object, "MODEL_ZODUD_BUFFSKILL_EFFECT", 4); break;
    case 73: Remove(object, "MODEL_ZODUD_BUFFSKILL_EFFECT", 3); break;
    case 74: Remove(object, "MODEL_LIGHTNING_SHOCK", 0); break;
    case 75: Remove(object, "MODEL_RIVAZIV_BOSS_MAGIC", 0); break;
    case 76:
    case 77:
        Send(RequestKind::StatDownLightsDelete, {}, &object, nullptr, buff, 0.0f);
        break;
    case 81:
        for (int kind = 0; kind < 4; ++kind)
            Remove(object, "BITMAP_ORORA", kind);
        Remove(object, "BITMAP_SPARK+2", 2);
        Remove(object, "BITMAP_SPARK+2", 3);
        Remove(object, "BITMAP_LIGHT_MARKS", -1);
        break;
    case 82: Remove(object, "MODEL_SWELL_OF_MAGICPOWER_BUFF_EFF", 0); break;
    case 105: Remove(object, "BITMAP_JOINT_THUNDER", 0); break;
    case 113: RemoveFirstParticle("BITMAP_AG_ADDITION_EFFECT"); break;
    case 114: Remove(object, "MODEL_EFFECT_SD_AURA", -1); break;
    case 129: Remove(object, "BITMAP_LIGHT_RED", 1); break;
    case 130: Remove(object, "BITMAP_LIGHT_RED", 0); break;
    case 131: Remove(object, "BITMAP_LIGHT_RED", 2); break;
    default: break;
    }
}

void InsertBuffLogicalEffect(int buff, OBJECT& object, std::uint32_t durationSeconds)
{
    if (!IsHeroObject(object))
        return;
    if (buff == 98) {
        UI::Windows::HideAll();
        UI::Windows::Hide(55);
        UI::Windows::Hide(58);
        UI::Windows::Show(65);
        UI::Windows::Show(66);
        return;
    }
    const bool timed = TimerOnly(buff) || InRanges(buff, {{36, 37}, {45, 47}, {50, 54}, {80, 80}, {82, 82}, {91, 97}});
    if (!timed)
        return;
    StartTimer(buff, durationSeconds);
    switch (buff) {
    case 36: case 46: case 80: Rebuild(HeroRebuild::Damage); break;
    case 37: case 45: Rebuild(HeroRebuild::Defense); break;
    case 47: case 82: Rebuild(HeroRebuild::MagicDamage); break;
    case 50: case 51: case 52: case 53: case 54: Rebuild(HeroRebuild::All); break;
    case 91:
        UI::Chat::PostSystem(I18N::Game::TheAttackAndDefensePowerHaveIncreased, kSystemLine);
        Rebuild(HeroRebuild::Damage);
        Rebuild(HeroRebuild::Defense);
        break;
    case 92: Post(I18N::Game::MaximumLifeHasBeenIncreasedOfD, 500); break;
    case 93: Post(I18N::Game::MaximumManaHasIncreasedOfD, 500); break;
    case 94:
        Post(I18N::Game::AttackPowerHasIncreasedOfD, 30);
        Rebuild(HeroRebuild::Damage);
        break;
    case 95:
        Post(I18N::Game::DefenseHasIncreasedOfD, 100);
        Rebuild(HeroRebuild::Defense);
        break;
    case 96: Post(I18N::Game::AttackSpeedHasIncreasedOfD, 15); break;
    case 97: Post(I18N::Game::AGRecoverySpeedHasIncreasedOfD, 10); break;
    default: break;
    }
}

void ClearBuffLogicalEffect(int buff, OBJECT& object)
{
    if (!IsHeroObject(object))
        return;
    if (buff == 98) {
        UI::Windows::Hide(65);
        UI::Windows::Hide(66);
        UI::Windows::Show(55);
        UI::Windows::Show(58);
        return;
    }
    const bool timed = TimerOnly(buff) || InRanges(buff, {{36, 37}, {45, 47}, {50, 54}, {80, 80}, {82, 82}, {91, 97}});
    if (!timed)
        return;
    StopTimer(buff);
    switch (buff) {
    case 36: Rebuild(MagicBaseClass() ? HeroRebuild::MagicDamage : HeroRebuild::Damage); break;
    case 46: case 80: case 94: Rebuild(HeroRebuild::Damage); break;
    case 37: case 45: case 95: Rebuild(HeroRebuild::Defense); break;
    case 47: case 82: Rebuild(HeroRebuild::MagicDamage); break;
    case 50: case 51: case 52: case 53: case 54: Rebuild(HeroRebuild::All); break;
    case 91:
        Rebuild(HeroRebuild::Damage);
        Rebuild(HeroRebuild::Defense);
        break;
    default: break;
    }
}

void RegisterBuff(int buff, OBJECT* object, std::uint32_t durationSeconds)
{
    if (object == nullptr)
        return;
    if (gMapManager.InVuzavUduroz() && !IsHeroObject(*object))
        return;
    if (BuffClassOf(buff) == 2) {
        if (CheckExceptionBuff(buff, *object, false)) {
            AddToSet(*object, buff);
            Note(*object, buff, true);
        }
        return;
    }
    InsertBuffPhysicalEffect(buff, *object);
    if (CheckExceptionBuff(buff, *object, false)) {
        AddToSet(*object, buff);
        Note(*object, buff, true);
        InsertBuffLogicalEffect(buff, *object, durationSeconds);
    }
}

void UnRegisterBuff(int buff, OBJECT* object)
{
    if (object == nullptr)
        return;
    Note(*object, buff, false);
    if (BuffClassOf(buff) == 2) {
        if (CheckExceptionBuff(buff, *object, true))
            RemoveFromSet(*object, buff);
        return;
    }
    ClearBuffPhysicalEffect(buff, *object);
    if (CheckExceptionBuff(buff, *object, true)) {
        RemoveFromSet(*object, buff);
        ClearBuffLogicalEffect(buff, *object);
    }
}

void ReceiveBuffState(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kBuffStateBytes) {
        LogSafeCastSizeMismatch("PMSG_BUFF_STATE", frame.size(), kBuffStateBytes);
        return;
    }
    const int buff = frame[16];
    if (buff == 0 || buff > kHighestBuff || Hero == nullptr)
        return;
    if (frame[8] != 0) {
        UnRegisterBuff(buff, &Hero->Object);
        return;
    }
    const std::uint32_t duration = static_cast<std::uint32_t>(frame[12]) | (static_cast<std::uint32_t>(frame[13]) << 8) |
                                   (static_cast<std::uint32_t>(frame[14]) << 16) |
                                   (static_cast<std::uint32_t>(frame[15]) << 24);
    RegisterBuff(buff, &Hero->Object, duration);
    if (buff == 3)
        UI::Chat::PostSystem(I18N::Game::DamageAndDefenseIncreasedWithABlessing, kSystemLine);
}

}  // namespace Network::World

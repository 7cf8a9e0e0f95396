#include "Network/World/ViewportCreate.h"

#include <algorithm>
#include <array>
#include <cwchar>

#include "Core/Platform/DebugConsole.h"
#include "Core/Random/Random.h"
#include "Engine/Object/CharacterAppearance.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/CharacterTableServices.h"
#include "Engine/Object/ClassTypes.h"
#include "Engine/Object/WorldObjects/ObjectActions.h"
#include "I18N/GameTexts.h"
#include "Network/Protocol/PacketDebugRing.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/World/BuffEffects.h"
#include "Network/World/ViewportSupport.h"
#include "Network/World/WorldHooks.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Render/Effects/Pools/Particles.h"
#include "Text/Utf8.h"
#include "World/MapManager/MapManager.h"

namespace Network::World {
namespace {

constexpr int kDiagnostics = 2;
constexpr std::size_t kPlayerFixedBytes = 54;
constexpr std::size_t kTransformFixedBytes = 47;
constexpr std::size_t kMaxEntryBuffs = 16;
constexpr std::size_t kMonsterFixedBytes = 10;
constexpr std::size_t kSummonFixedBytes = 20;
constexpr std::size_t kPreviewRecordBytes = 51;
constexpr std::size_t kPreviewFixedBytes = 35;
constexpr std::size_t kEquipmentBytes = 25;
constexpr int kArrivalEffect = 32142;     // BITMAP_MAGIC+2
constexpr int kRuzivuJoint = 32132;       // BITMAP_FLARE+1
constexpr int kMagicCircle = 284;         // MODEL_MAGIC_CIRCLE1
constexpr int kLightningParticle = 32066; // BITMAP_LIGHTNING+1
constexpr int kPreviewCountdown = 150;

CvaarConsoleDebug& Console()
{
    return CvaarConsoleDebug::GetInstance();
}

void RegisterEntryBuffs(CHARACTER& c, std::span<const std::uint8_t> buffs, bool formation, bool trace)
{
    for (const std::uint8_t buff : buffs) {
        RegisterBuff(buff, &c.Object, 0);
        if (formation) {
            if (const auto& hook = GetWorldHooks().settingBattleFormation)
                hook(c, buff);
        }
        if (trace)
            Console().Write(kDiagnostics, L"ID : %ls, Buff : %d", c.Name, static_cast<int>(buff));
    }
}

void ArriveWithCircle(CHARACTER& c)
{
    OBJECT& o = c.Object;
    CreateEffect(kMagicCircle, o.Position, &o);
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    CreateParticle(kLightningParticle, o.Position, o.Angle, zero, 2, 1.0f, &o);
}

void SetClass(CHARACTER& c, std::uint8_t serverClass)
{
    c.Class = Engine::Object::ChangeServerClassTypeToClientClassType(serverClass);
    const int skin = Engine::Object::GetSkinModelIndex(c.Class);
    c.Skin = static_cast<std::uint8_t>(skin < 0 ? 0 : skin);
}

void ApplyRestingState(CHARACTER& c, std::uint8_t state)
{
    const bool lowStance = [&] {
        const int base = Engine::Object::GetBaseClass(c.Class);
        return base == 2 || base == 5 || base == 7;
    }();
    switch (state & 0x07) {
    case 1: CreateTeleportEnd(&c.Object); break;
    case 2: SetAction(&c.Object, lowStance ? 235 : 233); break;
    case 3: SetAction(&c.Object, lowStance ? 240 : 239); break;
    case 4: SetAction(&c.Object, lowStance ? 238 : 237); break;
    default: break;
    }
}

}  // namespace

std::wstring DecodePacketName(std::span<const std::uint8_t> bytes)
{
    const std::size_t size = std::min<std::size_t>(bytes.size(), 10);
    std::size_t end = 0;
    while (end < size && bytes[end] != 0)
        ++end;
    std::wstring name = Text::Unicode::DecodeUtf8(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), end));
    if (name.size() > 10)
        name.resize(10);
    return name;
}

void SetCharacterName(CHARACTER& c, const std::wstring& name)
{
    c.ClearDisplayName();
    const std::size_t count = std::min<std::size_t>(name.size(), kCharacterNameLength - 1);
    std::copy_n(name.begin(), count, c.Name);
    c.Name[count] = L'\0';
}

TransformEntryLength TransformViewportEntryLength(std::span<const std::uint8_t> frame, std::size_t offset)
{
    if (offset > frame.size() || frame.size() - offset < kTransformFixedBytes)
        return {};
    const std::size_t buffs = frame[offset + kTransformFixedBytes - 1];
    if (buffs > kMaxEntryBuffs)
        return {};
    const std::size_t length = kTransformFixedBytes + buffs;
    if (frame.size() - offset < length)
        return {};
    return {length, true};
}

void ReceiveCreatePlayerViewportExtended(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kPlayerFixedBytes) {
        LogSafeCastSizeMismatch("PCREATE_CHARACTER_EXTENDED", frame.size(), kPlayerFixedBytes);
        return;
    }
    const std::size_t buffCount = frame[53];
    if (frame.size() < kPlayerFixedBytes + buffCount) {
        LogSafeCastSizeMismatch("PCREATE_CHARACTER_EXTENDED", frame.size(), kPlayerFixedBytes + buffCount);
        return;
    }
    const int rawKey = frame[4] | (frame[5] << 8);
    const int key = rawKey & 0x7FFF;
    const std::uint8_t x = frame[6];
    const std::uint8_t y = frame[7];
    CHARACTER* c = CreateCharacter(key, kPlayerModelType, x, y, 0.0f);
    OBJECT& o = c->Object;
    SetCharacterName(*c, DecodePacketName(frame.subspan(16, 10)));
    SetClass(*c, frame[26]);
    c->ViewportWords[0] = static_cast<std::uint16_t>(frame[12] | (frame[13] << 8));
    c->ViewportWords[1] = static_cast<std::uint16_t>(frame[14] | (frame[15] << 8));
    c->PkLevel = frame[10] & 0x0F;
    o.Kind = 1;
    o.Type = kPlayerModelType;
    o.Angle[2] = DirectionAngle(frame[10] >> 4);
    PlaceOnTile(*c, x, y, frame[8], frame[9]);
    ApplyRestingState(*c, frame[27]);
    Console().Write(kDiagnostics, L"(RCPV)ID : %ls | sX : %d | sY : %d | tX : %d | tY : %d", c->Name, x, y,
                    c->TargetX, c->TargetY);
    if ((rawKey & 0x8000) != 0) {
        SetTileCentre(o, x, y);
        CreateEffect(kArrivalEffect, o.Position, &o);
        o.Alpha = 0.0f;
    } else {
        PlanWalk(*c, frame[8], frame[9]);
    }
    if (gMapManager.InRuzivu())
        CreateJoint(kRuzivuJoint, o.Position, &o, 8, 20.0f);
    Engine::Object::ReadEquipmentExtended(*c, frame[27], frame.subspan(28, kEquipmentBytes), nullptr);
    RegisterEntryBuffs(*c, frame.subspan(kPlayerFixedBytes, buffCount), true, true);
    Console().Write(kDiagnostics, L"0x12 [ReceiveCreatePlayerViewportExtended]");
}

void ReceiveCreateTransformViewport(std::span<const std::uint8_t> frame)
{
    const int count = ViewportListCount(frame);
    if (count < 0)
        return;
    std::size_t offset = kViewportListHeaderBytes;
    for (int i = 0; i < count; ++i) {
        const TransformEntryLength entryLength = TransformViewportEntryLength(frame, offset);
        if (!entryLength.valid)
            return;
        const auto e = frame.subspan(offset, entryLength.length);
        offset += entryLength.length;

        const std::wstring name = DecodePacketName(e.subspan(6, 10));
        if (name.find(L"orvik") != std::wstring::npos)
            continue;
        const int rawKey = (e[0] << 8) | e[1];
        const int key = rawKey & 0x7FFF;
        const RememberedGuild guild = RememberGuild(key);
        const int type = (e[4] << 8) | e[5];
        const std::uint8_t x = e[2];
        const std::uint8_t y = e[3];

        CHARACTER* c = nullptr;
        {
            const PlayerTransformMark mark;
            c = CreateMonster(type, x, y, key);
        }
        if (c == nullptr)
            continue;
        if (const auto& deleteCloth = Engine::Object::GetCharacterTableServices().deleteCloth)
            deleteCloth(*c);
        RestoreGuild(*c, guild);
        SetClass(*c, e[19]);
        c->Object.Kind = 1;
        c->Transformed = 1;
        c->PkLevel = e[18] & 0x0F;
        Engine::Object::ReadEquipmentExtended(*c, e[20], e.subspan(21, kEquipmentBytes), nullptr);
        SetCharacterName(*c, name);
        RegisterEntryBuffs(*c, e.subspan(kTransformFixedBytes, e[46]), true, true);

        PlaceOnTile(*c, x, y, x, y);
        c->Object.Angle[2] = DirectionAngle(e[18] >> 4);
        if ((rawKey & 0x8000) != 0) {
            SetTileCentre(c->Object, x, y);
            c->Object.Alpha = 0.0f;
            ArriveWithCircle(*c);
        } else {
            PlanWalk(*c, e[16], e[17]);
        }
        if (c == Hero)
            SetCharacterClass(c);
        SetCharacterName(*c, name);
    }
    Console().Write(kDiagnostics, L"0x45 [ReceiveCreateTransformViewport(%d)]", count);
}

void ReceiveCreateMonsterViewport(std::span<const std::uint8_t> frame)
{
    const int count = ViewportListCount(frame);
    if (count < 0)
        return;
    std::size_t offset = kViewportListHeaderBytes;
    for (int i = 0; i < count; ++i) {
        const auto entry = NextBuffedEntry(frame, offset, kMonsterFixedBytes, 9);
        if (!entry)
            return;
        const auto e = *entry;
        const std::size_t buffs = e.size() - kMonsterFixedBytes;

        const int rawKey = (e[0] << 8) | e[1];
        const int key = rawKey & 0x7FFF;
        const int type = ((e[2] & 0x03) << 8) | e[3];
        CHARACTER* c = CreateMonster(type, e[4], e[5], key);
        Console().Write(kDiagnostics, L"0x13 [ReceiveCreateMonsterViewport(Type : %d | Key : %d)]", type, key);
        if (c == nullptr)
            return;
        if (IsMonster(c)) {
            if (const auto& hook = GetWorldHooks().helperAddTarget)
                hook(key);
        }
        RegisterEntryBuffs(*c, e.subspan(kMonsterFixedBytes, buffs), false, true);
        const int world = SpawnWorldOf(*c);
        c->Object.Angle[2] = MonsterFacing(*c, e[8] >> 4, world);
        c->ExtraFlags[0] = (e[2] & 0x80) != 0 ? 1 : 0;
        c->ExtraFlags[1] = static_cast<std::uint8_t>((e[2] >> 4) & 0x07);
        if (gMapManager.InBattleCastle()) {
            if (const auto& hook = GetWorldHooks().showGateOnArrival)
                hook(*c, e[4], e[5], false);
        }
        if ((rawKey & 0x8000) != 0) {
            if (const auto& hook = GetWorldHooks().monsterAppear)
                hook(*c, world);
        } else if ((rawKey & 0x4000) != 0) {
            if (const auto& hook = GetWorldHooks().monsterTeleport)
                hook(*c, world);
        }
        c->TargetX = e[6];
        c->TargetY = e[7];
        const int active = gMapManager.WorldActive;
        if (active < 65 || active > 68 || key == HeroKey)
            PlanWalk(*c, e[6], e[7]);
    }
}

void ReceiveCreateSummonViewport(std::span<const std::uint8_t> frame)
{
    const int count = ViewportListCount(frame);
    if (count < 0)
        return;
    std::size_t offset = kViewportListHeaderBytes;
    for (int i = 0; i < count; ++i) {
        const auto entry = NextBuffedEntry(frame, offset, kSummonFixedBytes, 19);
        if (!entry)
            return;
        const auto e = *entry;
        const std::size_t buffs = e.size() - kSummonFixedBytes;

        const int rawKey = (e[0] << 8) | e[1];
        const int key = rawKey & 0x7FFF;
        const int type = (e[2] << 8) | e[3];
        const bool appear = (rawKey & 0x8000) != 0;
        const std::uint8_t x = e[4];
        const std::uint8_t y = e[5];
        const std::wstring owner = DecodePacketName(e.subspan(9, 10));
        const bool magicStone = type >= 152 && type <= 158;
        CHARACTER* c = nullptr;
        if (magicStone) {
            std::array<char, 11> ownerBytes{};
            std::copy_n(e.begin() + 9, 10, ownerBytes.begin());
            c = CreateHellGate(ownerBytes.data(), key, type, x, y, appear ? 1 : 0);
        } else {
            c = CreateMonster(type, x, y, key);
        }
        if (c == nullptr)
            break;
        RegisterEntryBuffs(*c, e.subspan(kSummonFixedBytes, buffs), false, false);
        c->Object.Angle[2] = DirectionAngle(e[8] >> 4);
        PlaceOnTile(*c, x, y, x, y);
        c->Object.Kind = 1;
        c->PkLevel = e[8] & 0x0F;
        if (!magicStone) {
            std::array<wchar_t, kCharacterNameLength> text{};
            const std::wstring monsterName = c->Name;
            std::swprintf(text.data(), text.size(), I18N::Game::SummonedMonsterOwner, monsterName.c_str(),
                          owner.c_str());
            SetCharacterName(*c, text.data());
        }
        if (appear) {
            if (const auto& hook = GetWorldHooks().monsterAppear)
                hook(*c, SpawnWorldOf(*c));
            ArriveWithCircle(*c);
        } else {
            PlanWalk(*c, e[6], e[7]);
        }
    }
    Console().Write(kDiagnostics, L"0x1F [ReceiveCreateSummonViewport(%d)]", count);
}

void ReceivePreviewPort(std::span<const std::uint8_t> frame)
{
    const int count = ViewportListCount(frame);
    if (count < 0)
        return;
    std::size_t offset = kViewportListHeaderBytes;
    for (int i = 0; i < count; ++i) {
        const std::size_t remaining = frame.size() - offset;
        if (remaining < kPreviewRecordBytes) {
            LogSafeCastSizeMismatch("PRECEIVE_PREVIEW_PORT_EXTENDED", remaining, kPreviewRecordBytes);
            return;
        }
        const auto e = frame.subspan(offset, kPreviewRecordBytes);
        const std::size_t buffs = e[34];
        if (buffs > kMaxEntryBuffs)
            return;
        offset += kPreviewFixedBytes + buffs;
        const auto buffList = e.subspan(kPreviewFixedBytes, buffs);
        const int key = ((e[3] << 8) | e[4]) & 0x7FFF;
        const std::uint8_t x = e[5];
        const std::uint8_t y = e[6];
        if (e[0] == 1) {
            CHARACTER* c = CreateCharacter(key, kPlayerModelType, x, y, 0.0f);
            SetClass(*c, e[1]);
            c->PkLevel = 0;
            c->Object.Kind = 128;
            RegisterEntryBuffs(*c, buffList, false, false);
            PlaceOnTile(*c, x, y, x, y);
            c->Object.LifeTime = kPreviewCountdown;
            c->Object.Angle[2] = static_cast<float>(Random::Rand() % 360);
            Engine::Object::ChangeCharacterExt(*c, e.subspan(9, kEquipmentBytes), nullptr);
            SetCharacterName(*c, L"   ");
        } else if (e[0] == 2 || e[0] == 3) {
            CHARACTER* c = CreateMonster((e[1] << 8) | e[2], x, y, key);
            if (c == nullptr)
                continue;
            RegisterEntryBuffs(*c, buffList, false, false);
            c->Object.LifeTime = kPreviewCountdown;
            c->Object.Angle[2] = static_cast<float>(Random::Rand() % 360);
            if (gMapManager.InBattleCastle()) {
                if (const auto& hook = GetWorldHooks().showGateOnArrival)
                    hook(*c, x, y, true);
            }
        }
    }
}

}  // namespace Network::World

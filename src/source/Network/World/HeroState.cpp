#include "Network/World/HeroState.h"

#include <algorithm>
#include <cwchar>
#include <string>

#include "Audio/DSPlaySound.h"
#include "Core/Platform/DebugConsole.h"
#include "Core/Platform/ErrorReport.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterManager.h"
#include "Engine/Object/CharacterTable.h"
#include "Network/World/InWorldHooks.h"
#include "Network/World/Internal/FrameFields.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "Text/I18N/GameTexts.h"
#include "UI/CharacterWindows/SummonLife.h"
#include "UI/Chat/Chat.h"
#include "UI/Inventory/OwnItems.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "World/MapManager/MapManager.h"

namespace Network::World {

std::int32_t EnableUse = 0;

namespace {

using namespace Fields;

constexpr int kDiagnostics = 2;
constexpr int kFlare = 32131;       // BITMAP_FLARE
constexpr int kMagicBurst = 32141;  // BITMAP_MAGIC+1
constexpr int kLevelUpSound = 152;  // SOUND_LEVEL_UP
constexpr std::size_t kLongLevelUp = 32;
constexpr std::size_t kExtendedAddPoint = 24;

bool HasMachine()
{
    return CharacterAttribute != nullptr;
}

void InvalidateSkillRequirements()
{
    CallHook(GetInWorldHooks().invalidateSkillRequirements);
}

std::uint16_t* StatOf(int stat)
{
    CHARACTER_MACHINE& a = *CharacterAttribute;
    switch (stat) {
    case 0: return &a.Strength;
    case 1: return &a.Dexterity;
    case 2: return &a.Vitality;
    case 3: return &a.Energy;
    case 4: return &a.Leadership;
    default: return nullptr;
    }
}

void LevelUpBurst()
{
    if (Hero == nullptr)
        return;
    OBJECT& o = Hero->Object;
    if (gCharacterManager.IsMasterLevel(Hero->Class)) {
        CreateJoint(kFlare, o.Position, &o, 45, 80.0f);
        for (int i = 0; i < 19; ++i)
            CreateJoint(kFlare, o.Position, &o, 46, 80.0f);
    } else {
        for (int i = 0; i < 15; ++i)
            CreateJoint(kFlare, o.Position, &o, 0, 40.0f);
        CreateEffect(kMagicBurst, o.Position, &o);
    }
}

const wchar_t* PkText(int level, int& kind)
{
    switch (level) {
    case 1:
    case 2: kind = 3; return I18N::Game::Hero;
    case 3: kind = 4; return I18N::Game::Commoner;
    case 4: kind = 3; return I18N::Game::OutlawWarning;
    case 5: kind = 4; return I18N::Game::_1stStageOutlaw;
    case 6: kind = 4; return I18N::Game::_2ndStageOutlaw;
    default: return nullptr;
    }
}

}  // namespace

std::uint64_t LevelStartExperience(int level)
{
    if (level < 2)
        return 0;
    const auto l = static_cast<std::uint64_t>(level);
    std::uint64_t start = (l - 1) * (l - 1) * (10 * l + 80);
    if (level > 256)
        start += (l - 256) * (l - 256) * (1000 * l - 247000);
    return start;
}

void ReceiveLevelUp(std::span<const std::uint8_t> frame)
{
    const bool wide = frame.size() >= kLongLevelUp;
    if (!Holds(frame, wide ? kLongLevelUp : 24) || !HasMachine())
        return;
    CHARACTER_MACHINE& a = *CharacterAttribute;
    const int oldLevel = a.Level;
    a.Level = Le16(frame, 4);
    a.LevelUpPoint = Le16(frame, 6);
    if (wide) {
        a.LifeMax = Le32(frame, 8);
        a.ManaMax = Le32(frame, 12);
        a.ShieldMax = Le32(frame, 16);
        a.SkillManaMax = Le32(frame, 20);
        a.FruitAddPoint = Le16(frame, 24);
        a.FruitAddPointMax = Le16(frame, 26);
        a.FruitMinusPoint = Le16(frame, 28);
        a.FruitMinusPointMax = Le16(frame, 30);
    } else {
        a.LifeMax = Le16(frame, 8);
        a.ManaMax = Le16(frame, 10);
        a.ShieldMax = Le16(frame, 12);
        a.SkillManaMax = Le16(frame, 14);
        a.FruitAddPoint = Le16(frame, 16);
        a.FruitAddPointMax = Le16(frame, 18);
        a.FruitMinusPoint = Le16(frame, 20);
        a.FruitMinusPointMax = Le16(frame, 22);
    }
    a.Life = a.LifeMax;
    a.Mana = a.ManaMax;
    InvalidateSkillRequirements();

    if (a.Level < oldLevel) {
        // The next-level step makes the stored threshold the start.
        a.NextExperience = LevelStartExperience(a.Level);
        a.CalculateNextExperince();
        CvaarConsoleDebug::GetInstance().Write(
            kDiagnostics, L"0x05 [ReceiveLevelUp] level %d -> %d (no level-up effect)", oldLevel,
            static_cast<int>(a.Level));
        return;
    }
    a.CalculateNextExperince();
    LevelUpBurst();
    (void)PlayBuffer(static_cast<ESound>(kLevelUpSound));
    CallHook(GetInWorldHooks().levelCallout, false, static_cast<int>(a.Level));
    CvaarConsoleDebug::GetInstance().Write(kDiagnostics, L"0x05 [ReceiveLevelUp]");
}

void ReceiveAddPoint(std::span<const std::uint8_t> frame)
{
    if (!Holds(frame, 12) || !HasMachine())
        return;
    CHARACTER_MACHINE& a = *CharacterAttribute;
    if (frame[4] >= 16) {
        if (a.LevelUpPoint > 0)
            --a.LevelUpPoint;
        const int stat = frame[4] & 0x0F;
        if (std::uint16_t* value = StatOf(stat))
            ++*value;
        if (stat == 2)
            a.LifeMax = Le16(frame, 6);
        else if (stat == 3)
            a.ManaMax = Le16(frame, 6);
        a.ShieldMax = Le16(frame, 8);
        a.SkillManaMax = Le16(frame, 10);
    }
    a.CalculateAll();
}

void ReceiveAddPointExtended(std::span<const std::uint8_t> frame)
{
    if (!Holds(frame, 24) || !HasMachine())
        return;
    const std::uint16_t points = Le16(frame, 6);
    if (points == 0)
        return;
    CHARACTER_MACHINE& a = *CharacterAttribute;
    a.LevelUpPoint = a.LevelUpPoint > points ? a.LevelUpPoint - points : 0;
    if (std::uint16_t* value = StatOf(frame[4]))
        *value = static_cast<std::uint16_t>(*value + points);
    a.LifeMax = Le32(frame, 8);
    a.ManaMax = Le32(frame, 12);
    a.ShieldMax = Le32(frame, 16);
    a.SkillManaMax = Le32(frame, 20);
    a.CalculateAll();
}

void ReceiveSetPointsExtended(std::span<const std::uint8_t> frame)
{
    if (!Holds(frame, 24) || !HasMachine())
        return;
    for (int stat = 0; stat < 5; ++stat)
        *StatOf(stat) = static_cast<std::uint16_t>(Le32(frame, 4 + 4 * static_cast<std::size_t>(stat)));
    CharacterAttribute->CalculateAll();
    InvalidateSkillRequirements();
}

void ReceiveStatsExtended(std::span<const std::uint8_t> frame)
{
    if (!Holds(frame, 4) || !HasMachine())
        return;
    CHARACTER_MACHINE& a = *CharacterAttribute;
    const auto& hooks = GetInWorldHooks();
    switch (frame[3]) {
    case 255:
        if (!Holds(frame, 24))
            return;
        a.Life = Le32(frame, 4);
        a.Shield = Le32(frame, 8);
        a.Mana = Le32(frame, 12);
        a.SkillMana = Le32(frame, 16);
        a.AttackSpeed = Le16(frame, 20);
        a.MagicSpeed = Le16(frame, 22);
        return;
    case 254:
        if (!Holds(frame, 20))
            return;
        a.LifeMax = Le32(frame, 4);
        a.ShieldMax = Le32(frame, 8);
        a.ManaMax = Le32(frame, 12);
        a.SkillManaMax = Le32(frame, 16);
        if (gCharacterManager.IsMasterLevel(a.Class)) {
            Master_Level_Data.MaxLife = a.LifeMax;
            Master_Level_Data.MaxMana = a.ManaMax;
            Master_Level_Data.MaxShield = a.ShieldMax;
            Master_Level_Data.MaxSkillMana = a.SkillManaMax;
        }
        return;
    case 253:
        EnableUse = 0;
        CallHook(hooks.jewelUpgradeRefused);
        return;
    default: {
        const int slot = frame[3];
        tagITEM* item = UI::Inventory::FindMainInventoryItem(slot);
        if (item == nullptr)
            return;
        if (item->Durability <= 1)
            UI::Inventory::DeleteMainInventoryItem(slot);
        else
            --item->Durability;
        return;
    }
    }
}

void ReceivePK(std::span<const std::uint8_t> frame)
{
    if (!Holds(frame, 7))
        return;
    // The key is not checked: an unknown key writes the spare record.
    CHARACTER& c = CharactersClient[FindCharacterIndex(Be16(frame, 4))];
    const int level = frame[6];
    c.PkLevel = static_cast<std::uint8_t>(level);
    c.Outlaw = level > 5 ? 1 : 0;
    int kind = 3;
    const wchar_t* text = PkText(level, kind);
    if (text == nullptr)
        return;
    std::wstring line = std::wstring(c.Name) + L" : " + text;
    if (line.size() > 255)
        line.resize(255);
    UI::Chat::PostSystem(line, kind);
}

void ReceiveSummonLife(std::span<const std::uint8_t> frame)
{
    if (!Holds(frame, 5))
        return;
    SummonLife = frame[4];
}

void ReceiveSetAttribute(std::span<const std::uint8_t> frame)
{
    if (!Holds(frame, 7))
        return;
    const int form = frame[3];
    const std::uint8_t bits = frame[4];
    const bool set = frame[5] == 0;
    const int count = frame[6];
    g_ErrorReport.Write(L"Type:%d \r\n", form);
    if (form == 0) {
        if (gMapManager.InDederUvover() && bits == 8)
            CallHook(GetInWorldHooks().setActionObject, gMapManager.WorldActive);
        for (int i = 0; i < count; ++i) {
            const std::size_t at = 7 + static_cast<std::size_t>(i) * 4;
            if (!Holds(frame, at + 4))
                return;
            const int x = frame[at];
            const int y = frame[at + 1];
            const int width = frame[at + 2] - x + 1;
            const int height = frame[at + 3] - y + 1;
            g_ErrorReport.Write(L"count:%d, x:%d, y:%d \r\n", i, width, height);
            AddTerrainAttributeRange(x, y, width, height, bits, set);
        }
    } else if (form == 1) {
        for (int i = 0; i < count; ++i) {
            const std::size_t at = 7 + static_cast<std::size_t>(i) * 2;
            if (!Holds(frame, at + 2))
                return;
            const int x = frame[at];
            const int y = frame[at + 1];
            if (set) {
                g_ErrorReport.Write(L"AddTerrainAttribute - count:%d, x:%d, y:%d \r\n", i, x, y);
                AddTerrainAttribute(x, y, bits);
            } else {
                g_ErrorReport.Write(L"SubTerrainAttribute - count:%d, x:%d, y:%d \r\n", i, x, y);
                SubTerrainAttribute(x, y, bits);
            }
        }
    }
}

}  // namespace Network::World

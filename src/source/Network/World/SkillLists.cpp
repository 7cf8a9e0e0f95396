#include "Network/World/SkillLists.h"

#include <bit>
#include <cwchar>
#include <string>
#include <vector>

#include "Core/Platform/DebugConsole.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterManager.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/ClassTypes.h"
#include "I18N/GameTexts.h"
#include "Network/World/InWorldHooks.h"
#include "Network/World/Internal/FrameFields.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "UI/Chat/Chat.h"

namespace Network::World {

std::uint8_t HeroSkillCount = 0;
std::uint8_t HeroKindOneSkillCount = 0;

namespace {

using namespace Fields;

constexpr int kDiagnostics = 2;
constexpr int kSystemLine = 3;
constexpr int kFlare = 32131;  // BITMAP_FLARE
constexpr std::size_t kEntryBytes = 4;
constexpr std::size_t kListHead = 6;
constexpr int kListedSlots = 360;
constexpr int kMasterSkillSlots = 64;
constexpr std::size_t kMasterEntryBytes = 12;

void Log(const wchar_t* line)
{
    CvaarConsoleDebug::GetInstance().Write(kDiagnostics, L"%ls", line);
}

float FloatAt(Frame f, std::size_t at)
{
    return std::bit_cast<float>(Le32(f, at));
}

void SetSlot(CHARACTER_MACHINE& a, int slot, int skill, int level)
{
    a.Skill[slot] = skill;
    a.SkillLevel[slot] = static_cast<std::uint8_t>(level);
}

void Recount(const CHARACTER_MACHINE& a)
{
    int filled = 0;
    int kindOne = 0;
    const auto& skillKind = GetInWorldHooks().skillKind;
    for (int slot = 0; slot < kMaxHeroSkills; ++slot) {
        if (a.Skill[slot] == 0)
            continue;
        ++filled;
        if (skillKind && skillKind(a.Skill[slot]) == 1)
            ++kindOne;
    }
    HeroSkillCount = static_cast<std::uint8_t>(filled);
    HeroKindOneSkillCount = static_cast<std::uint8_t>(kindOne);
}

bool IsSkippedSkill(int skill)
{
    return skill >= 67 && skill <= 72;
}

void RepairCurrentSlot(const CHARACTER_MACHINE& a)
{
    if (Hero == nullptr)
        return;
    int slot = Hero->SkillSlot;
    if (slot < 0 || slot >= kMaxHeroSkills || slot >= HeroSkillCount || HeroSkillCount == 1 || a.Skill[slot] == 0)
        slot = 0;
    for (int step = 0; step < kMaxHeroSkills && IsSkippedSkill(a.Skill[slot]); ++step)
        slot = (slot + 1) % 256;
    Hero->SkillSlot = slot;
}

// A newer skill replaces the older one it grew from.
void DropReplacedSkill(CHARACTER_MACHINE& a)
{
    bool newer = false;
    int older = -1;
    for (int slot = 0; slot < kMaxHeroSkills; ++slot) {
        const int skill = a.Skill[slot];
        if (skill == 414 || skill == 418 || skill == 482)
            newer = true;
        if (skill == 24 || skill == 56)
            older = slot;
    }
    if (newer && older >= 0)
        SetSlot(a, older, 0, 0);
}

void StoreMaxima(Frame f, std::size_t at, bool wide)
{
    MASTER_LEVEL_DATA& m = Master_Level_Data;
    if (wide) {
        m.MaxLife = Le32(f, at);
        m.MaxMana = Le32(f, at + 4);
        m.MaxShield = Le32(f, at + 8);
        m.MaxSkillMana = Le32(f, at + 12);
    } else {
        m.MaxLife = Le16(f, at);
        m.MaxMana = Le16(f, at + 2);
        m.MaxShield = Le16(f, at + 4);
        m.MaxSkillMana = Le16(f, at + 6);
    }
}

}  // namespace

void ReceiveMagicList(std::span<const std::uint8_t> frame)
{
    if (!Holds(frame, kListHead) || CharacterAttribute == nullptr)
        return;
    CHARACTER_MACHINE& a = *CharacterAttribute;
    const int count = frame[4];
    const int kind = frame[5];
    const std::size_t whole = (frame.size() - kListHead) / kEntryBytes;
    const auto entry = [&](std::size_t i) { return kListHead + i * kEntryBytes; };
    if (count == 255 || count == 254) {
        if (whole == 0)
            return;
        const std::size_t at = entry(0);
        if (count == 255)
            SetSlot(a, frame[at], 0, 0);
        else
            SetSlot(a, frame[at], Le16(frame, at + 1), frame[at + 3]);
    } else if (kind == 2) {
        for (std::size_t i = 0; i < whole && i < static_cast<std::size_t>(count); ++i)
            SetSlot(a, frame[entry(i)], 0, 0);
    } else {
        if (kind == 0) {
            for (int slot = 0; slot < kListedSlots; ++slot)
                a.Skill[slot] = 0;
            for (std::uint8_t& level : a.SkillLevel)
                level = 0;
        }
        for (std::size_t i = 0; i < whole && i < static_cast<std::size_t>(count); ++i) {
            const std::size_t at = entry(i);
            SetSlot(a, frame[at], Le16(frame, at + 1), frame[at + 3]);
        }
        if (Engine::Object::GetBaseClass(a.Class) == 4) {
            for (int skill = 120; skill <= 123; ++skill)
                a.Skill[skill] = skill;
        }
    }
    Recount(a);
    RepairCurrentSlot(a);
    DropReplacedSkill(a);
    CallHook(GetInWorldHooks().invalidateSkillRequirements);
    Log(L"0x11 [ReceiveMagicList]");
}

void Receive_Master_Level_Exp(std::span<const std::uint8_t> frame)
{
    const bool wide = frame.size() > 39;
    if (!Holds(frame, wide ? 40 : 32))
        return;
    MASTER_LEVEL_DATA& m = Master_Level_Data;
    m.MasterLevel = static_cast<std::int16_t>(Le16(frame, 4));
    m.PreviousThreshold = static_cast<std::int64_t>(Be64(frame, 6));
    m.NextThreshold = static_cast<std::int64_t>(Be64(frame, 14));
    m.MasterPoint = Le16(frame, 22);
    StoreMaxima(frame, 24, wide);
    Log(L"0x50 [Receive_Master_Level_Exp]");
}

void Receive_Master_LevelUp(std::span<const std::uint8_t> frame)
{
    const bool wide = frame.size() > 27;
    if (!Holds(frame, wide ? 28 : 20))
        return;
    MASTER_LEVEL_DATA& m = Master_Level_Data;
    m.MasterLevel = static_cast<std::int16_t>(Le16(frame, 4));
    m.MasterPoint = Le16(frame, 8);
    StoreMaxima(frame, 12, wide);
    const auto next = static_cast<std::int32_t>(m.NextThreshold);
    const auto current = static_cast<std::int32_t>(m.PreviousThreshold);
    if (next != current) {
        std::wstring line(257, L'\0');
        const int written = std::swprintf(line.data(), line.size(), I18N::Game::MasterEXPAchievementD,
                                          static_cast<int>(static_cast<std::uint32_t>(next) -
                                                           static_cast<std::uint32_t>(current)));
        line.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
        UI::Chat::PostSystem(line, kSystemLine);
    }
    if (CharacterAttribute != nullptr)
        CharacterAttribute->CalulateMasterLevelNextExperience();
    if (Hero != nullptr && gCharacterManager.IsMasterLevel(Hero->Class)) {
        OBJECT& o = Hero->Object;
        CreateJoint(kFlare, o.Position, &o, 45, 80.0f);
        for (int i = 0; i < 19; ++i)
            CreateJoint(kFlare, o.Position, &o, 46, 80.0f);
    }
    CallHook(GetInWorldHooks().levelCallout, true, static_cast<int>(m.MasterLevel));
    Log(L"0x51 [Receive_Master_LevelUp]");
}

void Receive_Master_LevelGetSkill(std::span<const std::uint8_t> frame)
{
    if (!Holds(frame, 28) || CharacterAttribute == nullptr)
        return;
    CHARACTER_MACHINE& a = *CharacterAttribute;
    const auto& hooks = GetInWorldHooks();
    const int result = Le16(frame, 4);
    const auto skill = static_cast<std::int32_t>(Le32(frame, 12));
    if (result == 1 && skill >= 0) {
        const int level = static_cast<int>(Le32(frame, 16));
        const int base = hooks.masterSkillBaseSkill ? hooks.masterSkillBaseSkill(skill) : -1;
        if (base > 0) {
            for (int slot = 0; slot < kMaxHeroSkills; ++slot) {
                if (a.Skill[slot] == base) {
                    SetSlot(a, slot, 0, 0);
                    break;
                }
            }
        }
        int held = -1;
        for (int slot = 0; slot < kMaxHeroSkills && held < 0; ++slot)
            held = a.Skill[slot] == skill ? slot : -1;
        if (held >= 0) {
            a.SkillLevel[held] = static_cast<std::uint8_t>(level);
        } else {
            for (int slot = 0; slot < kMasterSkillSlots; ++slot) {
                if (a.Skill[slot] == 0) {
                    SetSlot(a, slot, skill, level);
                    break;
                }
            }
        }
        MasterSkillEntryView view;
        view.index = static_cast<std::int32_t>(Le32(frame, 8));
        view.level = level;
        view.current = FloatAt(frame, 20);
        view.next = FloatAt(frame, 24);
        CallHook(hooks.upgradeMasterSkill, view);
    }
    Master_Level_Data.MasterPoint = Le16(frame, 6);
    Log(L"0x52 [Receive_Master_LevelGetSkill]");
}

void Receive_Master_SetSkillList(std::span<const std::uint8_t> frame)
{
    if (!Holds(frame, 12) || CharacterAttribute == nullptr)
        return;
    CHARACTER_MACHINE& a = *CharacterAttribute;
    for (MasterSkillEntry& entry : a.MasterSkill)
        entry = MasterSkillEntry{};
    const std::uint32_t count = Le32(frame, 8);
    const std::size_t whole = (frame.size() - 12) / kMasterEntryBytes;
    std::vector<MasterSkillEntryView> list;
    for (std::size_t i = 0; i < whole && i < count; ++i) {
        const std::size_t at = 12 + i * kMasterEntryBytes;
        MasterSkillEntryView view;
        view.index = frame[at];
        view.level = frame[at + 1];
        view.current = FloatAt(frame, at + 4);
        view.next = FloatAt(frame, at + 8);
        list.push_back(view);
    }
    CallHook(GetInWorldHooks().replaceMasterSkills, list, static_cast<int>(a.Class));
    Log(L"0x53 [Receive_Master_SetSkillList]");
}

}  // namespace Network::World

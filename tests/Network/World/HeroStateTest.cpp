#include "Network/World/HeroState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/World/InWorldHooks.h"
#include "RecordingAudio.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "UI/CharacterWindows/SummonLife.h"
#include "UI/Chat/Chat.h"
#include "UI/Inventory/OwnItems.h"
#include "WorldTestSupport.h"

namespace {

using namespace vaar::test;
using Render::EffectPools::CountEffectRequests;
using Render::EffectPools::RequestKind;

std::vector<std::uint8_t> Le32(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

class HeroStateTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        HeroKey = 0x0040;
        Hero = CreateCharacter(HeroKey, kPlayerModelType, 10, 10, 0.0f);
        Hero->Object.Kind = 1;
        auto& hooks = Network::World::GetInWorldHooks();
        hooks.levelCallout = [this](bool master, int level) {
            callouts.push_back((master ? "master " : "level ") + std::to_string(level));
        };
        std::fill(TerrainWall.begin(), TerrainWall.end(), std::uint16_t{0});
    }

    void TearDown() override
    {
        Hero = nullptr;
        WorldTest::TearDown();
    }

    static std::vector<std::uint8_t> LevelUpFrame(int level, bool wide)
    {
        std::vector<std::uint8_t> body = {0x05};
        Append(body, Le16(level));
        Append(body, Le16(9));  // level-up points
        for (int value = 0; value < 4; ++value)
            Append(body, wide ? Le32(70000 + value) : Le16(700 + value));
        for (int value = 0; value < 4; ++value)
            Append(body, Le16(30 + value));
        return MakeFrame(0xC1, 0xF3, body);
    }

    [[nodiscard]] int Sounds(int id) const
    {
        return static_cast<int>(std::count(audio.calls.begin(), audio.calls.end(), "PlaySound " + std::to_string(id)));
    }

    RecordingAudio audio;
    std::vector<std::string> callouts;
};

TEST_F(HeroStateTest, LevelUpLayoutFollowsTheFrameLength)
{
    struct Case {
        const char* name;
        bool wide;
        std::size_t length;
        std::uint32_t lifeMax;
    };
    const Case cases[] = {{"short", false, 24, 700}, {"long", true, 32, 70000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterAttribute->Level = 10;
        const auto frame = LevelUpFrame(11, c.wide);
        ASSERT_EQ(frame.size(), c.length);
        Dispatch(frame);
        EXPECT_EQ(CharacterAttribute->Level, 11);
        EXPECT_EQ(CharacterAttribute->LevelUpPoint, 9u);
        EXPECT_EQ(CharacterAttribute->LifeMax, c.lifeMax);
        EXPECT_EQ(CharacterAttribute->Life, c.lifeMax);
        EXPECT_EQ(CharacterAttribute->ManaMax, c.lifeMax + 1);
        EXPECT_EQ(CharacterAttribute->SkillManaMax, c.lifeMax + 3);
        EXPECT_EQ(CharacterAttribute->FruitAddPoint, 30);
        EXPECT_EQ(CharacterAttribute->FruitMinusPointMax, 33);
    }
    // A 31-byte frame still reads the 16-bit layout.
    auto frame = LevelUpFrame(12, true);
    frame.resize(31);
    frame[1] = 31;
    Dispatch(frame);
    EXPECT_EQ(CharacterAttribute->Level, 12);
    EXPECT_EQ(CharacterAttribute->LifeMax, 70000u & 0xFFFF);
}

TEST_F(HeroStateTest, LowerLevelSetsTheStartExperienceWithoutTheBurst)
{
    CharacterAttribute->Level = 300;
    Dispatch(LevelUpFrame(299, false));

    // (299 - 1)^2 * (10 * 299 + 80) + (299 - 256)^2 * (1000 * 299 - 247000)
    EXPECT_EQ(CharacterAttribute->Experience, 368'776'280u);
    EXPECT_EQ(Network::World::LevelStartExperience(299), 368'776'280u);
    EXPECT_EQ(CountEffectRequests(RequestKind::CreateJoint), 0);
    EXPECT_EQ(Sounds(152), 0);
    EXPECT_TRUE(callouts.empty());
    EXPECT_EQ(log.Count("[core] [info] 0x05 [ReceiveLevelUp] level 300 -> 299 (no level-up effect)"), 1u);
}

TEST_F(HeroStateTest, SameOrHigherLevelPlaysTheBurst)
{
    for (const int level : {5, 6}) {
        CharacterAttribute->Level = 5;
        Render::EffectPools::ClearEffectRequests();
        audio.calls.clear();
        Dispatch(LevelUpFrame(level, false));
        EXPECT_EQ(CountEffectRequests(RequestKind::CreateJoint, 32131), 15);
        EXPECT_EQ(CountEffectRequests(RequestKind::CreateEffect, 32141), 1);
        EXPECT_EQ(Sounds(152), 1);
    }
    EXPECT_EQ(callouts, (std::vector<std::string>{"level 5", "level 6"}));
    EXPECT_EQ(Network::World::LevelStartExperience(1), 0u);
    EXPECT_EQ(Network::World::LevelStartExperience(2), 100u);
}

TEST_F(HeroStateTest, AddPointRaisesOnlyAddedStats)
{
    struct Case {
        const char* name;
        std::uint8_t what;
        int vitality;
        std::uint32_t points;
        std::uint32_t lifeMax;
    };
    const Case cases[] = {
        {"refused", 0x02, 20, 4, 100},
        {"stamina", 0x12, 21, 3, 555},
        {"beyond_command", 0x17, 20, 3, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterAttribute->Vitality = 20;
        CharacterAttribute->LevelUpPoint = 4;
        CharacterAttribute->LifeMax = 100;
        std::vector<std::uint8_t> body = {0x06, c.what, 0};
        Append(body, Le16(555));
        Append(body, Le16(60));
        Append(body, Le16(70));
        Dispatch(MakeFrame(0xC1, 0xF3, body));
        EXPECT_EQ(CharacterAttribute->Vitality, c.vitality);
        EXPECT_EQ(CharacterAttribute->LevelUpPoint, c.points);
        EXPECT_EQ(CharacterAttribute->LifeMax, c.lifeMax);
    }
}

TEST_F(HeroStateTest, AddPointExtendedNeverTakesPointsBelowZero)
{
    CharacterAttribute->LevelUpPoint = 3;
    CharacterAttribute->Energy = 40;
    std::vector<std::uint8_t> body = {0x06, 3, 0};
    Append(body, Le16(5));
    for (int value = 0; value < 4; ++value)
        Append(body, Le32(9000 + value));
    Dispatch(MakeFrame(0xC1, 0xF3, body));
    EXPECT_EQ(CharacterAttribute->LevelUpPoint, 0u);
    EXPECT_EQ(CharacterAttribute->Energy, 45);
    EXPECT_EQ(CharacterAttribute->ManaMax, 9001u);

    // No points: nothing at all.
    body[3] = 0;
    body[4] = 0;
    body[1] = 0;
    Dispatch(MakeFrame(0xC1, 0xF3, body));
    EXPECT_EQ(CharacterAttribute->Strength, 0);
    EXPECT_EQ(CharacterAttribute->ManaMax, 9001u);
}

TEST_F(HeroStateTest, SetPointsKeepsTheLowSixteenBits)
{
    std::vector<std::uint8_t> body = {0x32};
    for (std::uint32_t stat = 0; stat < 5; ++stat)
        Append(body, Le32(0x10000 + 100 + stat));
    Dispatch(MakeFrame(0xC1, 0xF3, body));
    EXPECT_EQ(CharacterAttribute->Strength, 100);
    EXPECT_EQ(CharacterAttribute->Dexterity, 101);
    EXPECT_EQ(CharacterAttribute->Vitality, 102);
    EXPECT_EQ(CharacterAttribute->Energy, 103);
    EXPECT_EQ(CharacterAttribute->Leadership, 104);
}

TEST_F(HeroStateTest, StatsCarryCurrentValuesMaximaAndItemUse)
{
    std::vector<std::uint8_t> current = {255};
    for (std::uint32_t value : {500u, 60u, 70u, 80u})
        Append(current, Le32(value));
    Append(current, Le16(11));
    Append(current, Le16(12));
    Dispatch(MakeFrame(0xC1, 0x26, current));
    EXPECT_EQ(CharacterAttribute->Life, 500u);
    EXPECT_EQ(CharacterAttribute->Shield, 60u);
    EXPECT_EQ(CharacterAttribute->Mana, 70u);
    EXPECT_EQ(CharacterAttribute->SkillMana, 80u);
    EXPECT_EQ(CharacterAttribute->AttackSpeed, 11);
    EXPECT_EQ(CharacterAttribute->MagicSpeed, 12);

    std::vector<std::uint8_t> maxima = {254};
    for (std::uint32_t value : {900u, 91u, 92u, 93u})
        Append(maxima, Le32(value));
    Dispatch(MakeFrame(0xC1, 0x26, maxima));
    EXPECT_EQ(CharacterAttribute->LifeMax, 900u);
    EXPECT_EQ(CharacterAttribute->ShieldMax, 91u);
    EXPECT_EQ(CharacterAttribute->ManaMax, 92u);
    EXPECT_EQ(CharacterAttribute->SkillManaMax, 93u);

    int refusals = 0;
    Network::World::GetInWorldHooks().jewelUpgradeRefused = [&] { ++refusals; };
    Network::World::EnableUse = 10;
    Dispatch(MakeFrame(0xC1, 0x26, {253}));
    EXPECT_EQ(Network::World::EnableUse, 0);
    EXPECT_EQ(refusals, 1);
}

TEST_F(HeroStateTest, UsedItemLosesDurabilityOrGoes)
{
    UI::Inventory::ClearAllItems();
    tagITEM potion;
    potion.Type = 7000;
    potion.Durability = 3;
    ASSERT_TRUE(UI::Inventory::InsertItem(12 + 7, potion));

    Dispatch(MakeFrame(0xC1, 0x26, {19}));
    ASSERT_NE(UI::Inventory::FindMainInventoryItem(19), nullptr);
    EXPECT_EQ(UI::Inventory::FindMainInventoryItem(19)->Durability, 2);

    Dispatch(MakeFrame(0xC1, 0x26, {20}));  // an empty slot
    UI::Inventory::FindMainInventoryItem(19)->Durability = 1;
    Dispatch(MakeFrame(0xC1, 0x26, {19}));
    EXPECT_EQ(UI::Inventory::FindMainInventoryItem(19), nullptr);
}

TEST_F(HeroStateTest, PkLevelSetsTheOutlawFlagAndItsLine)
{
    struct Case {
        const char* name;
        int level;
        bool outlaw;
        const wchar_t* line;  ///< null: no line
        int kind;
    };
    const Case cases[] = {
        {"none", 0, false, nullptr, 0},
        {"hero", 2, false, L"Pk : Hero", 3},
        {"commoner", 3, false, L"Pk : Commoner", 4},
        {"warning", 4, false, L"Pk : Outlaw Warning", 3},
        {"first_stage", 5, false, L"Pk : 1st Stage Outlaw", 4},
        {"second_stage", 6, true, L"Pk : 2nd Stage Outlaw", 4},
        {"beyond", 7, true, nullptr, 0},
    };
    CHARACTER* c = CreateCharacter(0x0123, kPlayerModelType, 3, 3, 0.0f);
    c->Name[0] = L'P';
    c->Name[1] = L'k';
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        UI::Chat::ClearSystemLines();
        std::vector<std::uint8_t> body = {0x08};
        Append(body, Be16(0x0123));
        body.push_back(static_cast<std::uint8_t>(t.level));
        Dispatch(MakeFrame(0xC1, 0xF3, body));
        EXPECT_EQ(c->PkLevel, t.level);
        EXPECT_EQ(c->Outlaw != 0, t.outlaw);
        if (t.line == nullptr) {
            EXPECT_TRUE(UI::Chat::SystemLines().empty());
        } else {
            ASSERT_EQ(UI::Chat::SystemLines().size(), 1u);
            EXPECT_EQ(UI::Chat::SystemLines()[0].text, t.line);
            EXPECT_EQ(UI::Chat::SystemLines()[0].messageType, t.kind);
        }
    }
}

TEST_F(HeroStateTest, PkOfAnUnknownKeyWritesTheSpareRecordAndStillPosts)
{
    std::vector<std::uint8_t> body = {0x08};
    Append(body, Be16(0x0555));
    body.push_back(3);
    Dispatch(MakeFrame(0xC1, 0xF3, body));
    EXPECT_EQ(CharactersClient[kNoCharacterSlot].PkLevel, 3);
    EXPECT_FALSE(CharactersClient[kNoCharacterSlot].Object.Live);
    EXPECT_EQ(UI::Chat::SystemLines().size(), 1u);
}

TEST_F(HeroStateTest, SummonLifeIsKept)
{
    Dispatch(MakeFrame(0xC1, 0xF3, {0x20, 64}));
    EXPECT_EQ(SummonLife, 64);
}

TEST_F(HeroStateTest, AttributeRectanglesAreInclusive)
{
    std::vector<std::uint8_t> body = {0, 0x04, 0, 1, 10, 20, 12, 20};
    Dispatch(MakeFrame(0xC1, 0x46, body));
    const auto at = [](int x, int y) { return TerrainWall[static_cast<std::size_t>(y * 256 + x)]; };
    for (int x = 10; x <= 12; ++x)
        EXPECT_EQ(at(x, 20), 0x04) << x;
    EXPECT_EQ(at(13, 20), 0);
    EXPECT_EQ(at(10, 21), 0);
    EXPECT_EQ(at(9, 20), 0);

    body[2] = 1;  // clear
    Dispatch(MakeFrame(0xC1, 0x46, body));
    EXPECT_EQ(at(11, 20), 0);
}

TEST_F(HeroStateTest, AttributeCellsSetAndClearWholeEntriesOnly)
{
    const auto at = [](int x, int y) { return TerrainWall[static_cast<std::size_t>(y * 256 + x)]; };
    // Three cells announced, two and a half present.
    Dispatch(MakeFrame(0xC1, 0x46, {1, 0x08, 0, 3, 5, 6, 7, 8, 9}));
    EXPECT_EQ(at(5, 6), 0x08);
    EXPECT_EQ(at(7, 8), 0x08);
    EXPECT_EQ(at(9, 0), 0);
    Dispatch(MakeFrame(0xC1, 0x46, {1, 0x08, 1, 1, 5, 6}));
    EXPECT_EQ(at(5, 6), 0);
    EXPECT_EQ(at(7, 8), 0x08);
    // Another form changes nothing.
    Dispatch(MakeFrame(0xC1, 0x46, {2, 0x08, 0, 1, 1, 1}));
    EXPECT_EQ(at(1, 1), 0);
}

}  // namespace

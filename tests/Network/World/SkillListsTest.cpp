#include "Network/World/SkillLists.h"

#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/World/InWorldHooks.h"
#include "UI/Chat/Chat.h"
#include "WorldTestSupport.h"

namespace {

using namespace vaar::test;
using Network::World::MasterSkillEntryView;

std::vector<std::uint8_t> Le32(std::uint32_t value)
{
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

std::vector<std::uint8_t> Be64(std::uint64_t value)
{
    std::vector<std::uint8_t> bytes;
    for (int shift = 56; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    return bytes;
}

struct Entry {
    int slot;
    int skill;
    int level;
};

class SkillListsTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        HeroKey = 0x0070;
        Hero = CreateCharacter(HeroKey, kPlayerModelType, 10, 10, 0.0f);
        auto& hooks = Network::World::GetInWorldHooks();
        hooks.skillKind = [](int skill) { return skill >= 200 ? 1 : 0; };
        hooks.levelCallout = [this](bool master, int level) { callouts.push_back(master ? level : -level); };
        hooks.upgradeMasterSkill = [this](const MasterSkillEntryView& v) { upgrades.push_back(v); };
        hooks.replaceMasterSkills = [this](const std::vector<MasterSkillEntryView>& list, int) { replaced = list; };
        Master_Level_Data = MASTER_LEVEL_DATA{};
    }

    void TearDown() override
    {
        Hero = nullptr;
        Master_Level_Data = MASTER_LEVEL_DATA{};
        WorldTest::TearDown();
    }

    static std::vector<std::uint8_t> ListFrame(int count, int kind, const std::vector<Entry>& entries)
    {
        std::vector<std::uint8_t> body = {0x11, static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(kind)};
        for (const Entry& e : entries) {
            body.push_back(static_cast<std::uint8_t>(e.slot));
            Append(body, Le16(e.skill));
            body.push_back(static_cast<std::uint8_t>(e.level));
        }
        return MakeFrame(0xC1, 0xF3, body);
    }

    static const std::int32_t* Skills() { return CharacterAttribute->Skill; }

    std::vector<int> callouts;
    std::vector<MasterSkillEntryView> upgrades;
    std::vector<MasterSkillEntryView> replaced;
};

TEST_F(SkillListsTest, WholeListReplacesAndCounts)
{
    CharacterAttribute->Skill[5] = 99;
    CharacterAttribute->Skill[400] = 98;  // beyond the cleared slots
    Dispatch(ListFrame(3, 0, {{0, 10, 1}, {1, 210, 2}, {2, 220, 3}}));
    EXPECT_EQ(Skills()[0], 10);
    EXPECT_EQ(Skills()[1], 210);
    EXPECT_EQ(CharacterAttribute->SkillLevel[2], 3);
    EXPECT_EQ(Skills()[5], 0);
    EXPECT_EQ(Skills()[400], 98);
    EXPECT_EQ(Network::World::HeroSkillCount, 4);
    EXPECT_EQ(Network::World::HeroKindOneSkillCount, 2);
    EXPECT_EQ(log.Count("[core] [info] 0x11 [ReceiveMagicList]"), 1u);
}

TEST_F(SkillListsTest, SingleEntryFormsAndRemovals)
{
    Dispatch(ListFrame(3, 1, {{3, 30, 1}, {4, 40, 1}, {5, 50, 1}}));
    Dispatch(ListFrame(2, 2, {{3, 0, 0}, {5, 0, 0}}));
    EXPECT_EQ(Skills()[3], 0);
    EXPECT_EQ(Skills()[4], 40);
    EXPECT_EQ(Skills()[5], 0);
    Dispatch(ListFrame(254, 1, {{7, 77, 4}}));
    EXPECT_EQ(Skills()[7], 77);
    EXPECT_EQ(CharacterAttribute->SkillLevel[7], 4);
    Dispatch(ListFrame(255, 1, {{7, 0, 0}}));
    EXPECT_EQ(Skills()[7], 0);
}

TEST_F(SkillListsTest, NewerSkillReplacesTheOlderOne)
{
    Dispatch(ListFrame(2, 1, {{3, 56, 1}, {9, 418, 1}}));
    EXPECT_EQ(Skills()[3], 0);
    EXPECT_EQ(Skills()[9], 418);
}

TEST_F(SkillListsTest, CurrentSlotSkipsTheSkippedSkills)
{
    Dispatch(ListFrame(3, 0, {{0, 10, 1}, {1, 70, 1}, {2, 20, 1}}));
    Hero->SkillSlot = 1;
    Dispatch(ListFrame(254, 1, {{1, 70, 1}}));
    EXPECT_EQ(Hero->SkillSlot, 2);
}

TEST_F(SkillListsTest, CountBeyondTheFrameAppliesWholeEntriesOnly)
{
    auto frame = ListFrame(4, 1, {{1, 11, 1}, {2, 12, 1}, {3, 13, 1}});
    frame.resize(frame.size() - 2);
    frame[1] = static_cast<std::uint8_t>(frame.size());
    Dispatch(frame);
    EXPECT_EQ(Skills()[1], 11);
    EXPECT_EQ(Skills()[2], 12);
    EXPECT_EQ(Skills()[3], 0);
}

TEST_F(SkillListsTest, MasterLevelMaximaFollowTheFrameLength)
{
    for (const bool wide : {false, true}) {
        std::vector<std::uint8_t> body = {0x50};
        Append(body, Le16(12));
        Append(body, Be64(5000));
        Append(body, Be64(9000));
        Append(body, Le16(7));
        for (std::uint32_t value : {100u, 200u, 300u, 400u})
            Append(body, wide ? Le32(value + 70000) : Le16(static_cast<int>(value)));
        if (!wide)
            body.resize(29, 0);  // a 32-byte frame
        const auto frame = MakeFrame(0xC1, 0xF3, body);
        ASSERT_EQ(frame.size(), wide ? 40u : 32u);
        Dispatch(frame);
        EXPECT_EQ(Master_Level_Data.MasterLevel, 12);
        EXPECT_EQ(Master_Level_Data.PreviousThreshold, 5000);
        EXPECT_EQ(Master_Level_Data.NextThreshold, 9000);
        EXPECT_EQ(Master_Level_Data.MasterPoint, 7);
        EXPECT_EQ(Master_Level_Data.MaxLife, wide ? 70100u : 100u);
        EXPECT_EQ(Master_Level_Data.MaxSkillMana, wide ? 70400u : 400u);
    }
}

TEST_F(SkillListsTest, MasterLevelUpPostsOnlyAnExperienceDifference)
{
    const auto levelUp = [](int level) {
        std::vector<std::uint8_t> body = {0x51};
        Append(body, Le16(level));
        Append(body, Le16(0));
        Append(body, Le16(3));
        Append(body, Le16(0));
        for (int value : {10, 20, 30, 40})
            Append(body, Le16(value));
        return MakeFrame(0xC1, 0xF3, body);
    };
    Master_Level_Data.PreviousThreshold = 100;
    Master_Level_Data.NextThreshold = 100;
    Dispatch(levelUp(2));
    EXPECT_TRUE(UI::Chat::SystemLines().empty());
    EXPECT_EQ(Master_Level_Data.MasterLevel, 2);
    EXPECT_EQ(Master_Level_Data.MasterPoint, 3);
    EXPECT_EQ(Master_Level_Data.MaxShield, 30u);

    const std::int64_t threshold = Master_Level_Data.NextThreshold;
    Master_Level_Data.PreviousThreshold = threshold - 250;
    Dispatch(levelUp(3));
    ASSERT_EQ(UI::Chat::SystemLines().size(), 1u);
    EXPECT_EQ(UI::Chat::SystemLines()[0].text, L"Master EXP achievement 250");
    EXPECT_EQ(Master_Level_Data.PreviousThreshold, threshold);
    EXPECT_EQ(callouts, (std::vector<int>{2, 3}));
}

TEST_F(SkillListsTest, LearnedMasterSkillTakesAFreeSlotOrRaisesItsLevel)
{
    Network::World::GetInWorldHooks().masterSkillBaseSkill = [](int skill) { return skill == 500 ? 30 : -1; };
    CharacterAttribute->Skill[0] = 30;
    CharacterAttribute->Skill[1] = 31;
    const auto learned = [](int result, int skill, int level) {
        std::vector<std::uint8_t> body = {0x52};
        Append(body, Le16(result));
        Append(body, Le16(9));
        Append(body, Le32(44));
        Append(body, Le32(static_cast<std::uint32_t>(skill)));
        Append(body, Le32(static_cast<std::uint32_t>(level)));
        Append(body, Le32(std::bit_cast<std::uint32_t>(1.5f)));
        Append(body, Le32(std::bit_cast<std::uint32_t>(2.5f)));
        return MakeFrame(0xC1, 0xF3, body);
    };
    Dispatch(learned(1, 500, 1));
    EXPECT_EQ(Skills()[0], 500);  // the base skill's slot was freed first
    EXPECT_EQ(Skills()[1], 31);
    Dispatch(learned(1, 500, 4));
    EXPECT_EQ(CharacterAttribute->SkillLevel[0], 4);
    Dispatch(learned(0, 600, 1));
    Dispatch(learned(1, -3, 1));
    EXPECT_EQ(Skills()[2], 0);
    ASSERT_EQ(upgrades.size(), 2u);
    EXPECT_EQ(upgrades[1].index, 44);
    EXPECT_FLOAT_EQ(upgrades[1].next, 2.5f);
    EXPECT_EQ(Master_Level_Data.MasterPoint, 9);
}

TEST_F(SkillListsTest, MasterSkillListKeepsPacketOrderAndWholeEntries)
{
    std::vector<std::uint8_t> body = {0x53, 0, 0, 0};
    Append(body, Le32(3));
    for (int i = 0; i < 3; ++i) {
        Append(body, {static_cast<std::uint8_t>(10 + i), static_cast<std::uint8_t>(i + 1), 0, 0});
        Append(body, Le32(std::bit_cast<std::uint32_t>(1.0f * static_cast<float>(i))));
        Append(body, Le32(std::bit_cast<std::uint32_t>(2.0f)));
    }
    body.resize(body.size() - 3);  // the third entry is cut
    auto frame = MakeFrame(0xC2, 0xF3, body);
    CharacterAttribute->MasterSkill[3].level = 9;
    Dispatch(frame);
    ASSERT_EQ(replaced.size(), 2u);
    EXPECT_EQ(replaced[0].index, 10);
    EXPECT_EQ(replaced[1].level, 2);
    EXPECT_FLOAT_EQ(replaced[1].current, 1.0f);
    EXPECT_EQ(CharacterAttribute->MasterSkill[3].level, 0);
}

}  // namespace

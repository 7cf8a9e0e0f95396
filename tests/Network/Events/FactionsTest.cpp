#include "Network/Events/Factions.h"

#include <gtest/gtest.h>

#include <array>

#include "Engine/Object/CharacterTable.h"
#include "EventTestSupport.h"
#include "Gameplay/CharacterStats/StrifeMaps.h"
#include "Network/Protocol/ProtocolState.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "UI/Npc/DudeAnswers.h"
#include "World/MapManager/MapManager.h"

namespace {

using namespace vaar::test;
using Render::EffectPools::CountEffectRequests;
using Render::EffectPools::RequestKind;

constexpr int kHeroKey = 0x0040;
constexpr int kStrifeWorld = 63;

class FactionsTest : public EventTest {
protected:
    void SetUp() override
    {
        EventTest::SetUp();
        HeroKey = kHeroKey;
        Hero = CreateCharacter(kHeroKey, kPlayerModelType, 10, 10, 0.0f);
        Hero->DudeInfluence = 1;
        const std::array<int, 1> strife{kStrifeWorld};
        Gameplay::CharacterStats::SetStrifeMaps(strife);
    }

    void TearDown() override
    {
        Gameplay::CharacterStats::SetStrifeMaps({});
        Hero = nullptr;
        EventTest::TearDown();
    }

    /// One 16-byte entry of the viewport list.
    static std::vector<std::uint8_t> Entry(int faction, int key, std::uint32_t title, std::uint32_t mark)
    {
        std::vector<std::uint8_t> e{static_cast<std::uint8_t>(faction)};
        Append(e, Be16(key | 0x8000));
        Append(e, {0, 0, 0, 0, 0});
        Append(e, vaar::test::Le32(title));
        Append(e, vaar::test::Le32(mark));
        return e;
    }

    static std::vector<std::uint8_t> Viewport(int count, const std::vector<std::vector<std::uint8_t>>& entries)
    {
        std::vector<std::uint8_t> body{0x05, 0x00, static_cast<std::uint8_t>(count)};
        for (const auto& e : entries)
            Append(body, e);
        return Frame(0xF8, body);
    }
};

}  // namespace

TEST_F(FactionsTest, AnswersReachTheDialogueWithinTheirRange)
{
    struct Case {
        const char* name;
        std::uint8_t sub;
        std::uint8_t result;
        bool reaches;
    };
    const Case cases[] = {{"join_0", 0x02, 0, true},   {"join_7", 0x02, 7, true},  {"join_8", 0x02, 8, false},
                          {"leave_3", 0x04, 3, true},  {"leave_4", 0x04, 4, false}};
    for (const Case& c : cases) {
        UI::Npc::ClearDudeAnswers();
        Dispatch(Frame(0xF8, {c.sub, c.result, 2}));
        ASSERT_EQ(UI::Npc::DudeAnswers().size(), c.reaches ? 1u : 0u) << c.name;
        if (c.reaches) {
            EXPECT_EQ(UI::Npc::DudeAnswers()[0].joining, c.sub == 0x02) << c.name;
            EXPECT_EQ(UI::Npc::DudeAnswers()[0].result, c.result) << c.name;
            if (c.sub == 0x02) {
                EXPECT_EQ(UI::Npc::DudeAnswers()[0].faction, 2) << c.name;
            }
        }
    }
}

TEST_F(FactionsTest, StrifeMapsMarkFriendAndFoe)
{
    CHARACTER* friendly = CreateCharacter(0x0101, kPlayerModelType, 12, 12, 0.0f);
    CHARACTER* enemy = CreateCharacter(0x0102, kPlayerModelType, 14, 14, 0.0f);
    struct Case {
        const char* name;
        int world;
        int ours;
        int theirs;
    };
    const Case cases[] = {{"strife_map", kStrifeWorld, 1, 1}, {"peaceful_map", 0, 0, 0}};
    for (const Case& c : cases) {
        Render::EffectPools::ClearEffectRequests();
        gMapManager.WorldActive = c.world;
        Dispatch(Viewport(2, {Entry(1, 0x0101, 261, 0x100), Entry(2, 0x0102, 3, 1)}));
        EXPECT_EQ(friendly->DudeInfluence, 1) << c.name;
        EXPECT_EQ(enemy->DudeInfluence, 2) << c.name;
        EXPECT_EQ(friendly->DudeRank, 5) << c.name;  // 261: the low byte
        EXPECT_EQ(Network::Events::FactionRecordOf(SlotOf(0x0101)).markVisible, 0) << c.name;
        EXPECT_EQ(Network::Events::FactionRecordOf(SlotOf(0x0102)).markVisible, 1) << c.name;
        EXPECT_EQ(CountEffectRequests(RequestKind::CreateEffect, 32143), c.ours) << c.name;
        EXPECT_EQ(CountEffectRequests(RequestKind::CreateEffect, 32144), c.theirs) << c.name;
    }
}

TEST_F(FactionsTest, ViewportListAppliesWholeEntriesOnly)
{
    CHARACTER* first = CreateCharacter(0x0101, kPlayerModelType, 12, 12, 0.0f);
    CHARACTER* second = CreateCharacter(0x0102, kPlayerModelType, 14, 14, 0.0f);
    auto frame = Viewport(5, {Entry(2, 0x0101, 1, 1), Entry(2, 0x0102, 1, 1)});
    frame.resize(frame.size() - 1);
    frame[1] = static_cast<std::uint8_t>(frame.size());
    Dispatch(frame);
    EXPECT_EQ(first->DudeInfluence, 2);
    EXPECT_EQ(second->DudeInfluence, 0);
}

TEST_F(FactionsTest, HeroStandingIsKept)
{
    std::vector<std::uint8_t> body{0x07, 2, 0, 0, 0};
    Append(body, vaar::test::Le32(17));
    Append(body, vaar::test::Le32(0x0203));
    Append(body, vaar::test::Le32(4500));
    Append(body, vaar::test::Le32(6000));
    Dispatch(Frame(0xF8, body));
    EXPECT_EQ(Hero->DudeInfluence, 2);
    EXPECT_EQ(Hero->DudeRank, 3);
    const auto& standing = Network::Events::HeroFactionStanding();
    EXPECT_EQ(standing.ranking, 17u);
    EXPECT_EQ(standing.contribution, 4500u);
    EXPECT_EQ(standing.nextContribution, 6000u);
}

TEST_F(FactionsTest, ShortStandingIsRefused)
{
    std::vector<std::uint8_t> body{0x07, 2};
    Dispatch(Frame(0xF8, Padded(body, 20)));
    EXPECT_EQ(Hero->DudeInfluence, 1);
    EXPECT_TRUE(Refused("PMSG_DUDE_STANDING"));
}

#include "Network/Events/SiegeBattle.h"

#include <gtest/gtest.h>

#include "Engine/Object/CharacterTable.h"
#include "EventTestSupport.h"
#include "GameLogic/Siege/CrownSwitches.h"
#include "GameLogic/Siege/GateSwitch.h"
#include "Gameplay/CharacterStats/CastleMark.h"
#include "Gameplay/Hero/HeroSession.h"
#include "Network/Login/SelectionState.h"
#include "UI/Hud/Hud.h"
#include "UI/Siege/SiegeState.h"
#include "World/Events/EventMaps.h"
#include "World/Events/SiegeFormations.h"

namespace {

using namespace vaar::test;

class SiegeBattleTest : public EventTest {
protected:
    void SetUp() override
    {
        EventTest::SetUp();
        Hero = CreateCharacter(0x0040, kPlayerModelType, 10, 10, 0.0f);
        UI::Siege::ResetView();
        UI::Notices::Clear();
        Delete_Switch();
        npcGateSwitch::ClearGateCalls();
        battleCastle::ClearFormationCalls();
        Network::Events::ResetSiegeBattle();
    }
    void TearDown() override
    {
        Delete_Switch();
        Attacking = -1;
        SelectedCharacter = -1;
        Hero = nullptr;
        EventTest::TearDown();
    }

    static std::vector<std::uint8_t> Sub(std::uint8_t code, std::uint8_t sub, std::vector<std::uint8_t> rest)
    {
        std::vector<std::uint8_t> body{sub};
        Append(body, rest);
        return Frame(code, body);
    }

    static std::vector<std::uint8_t> SwitchInfo(int key, int state, const std::string& guild,
                                                const std::string& player)
    {
        std::vector<std::uint8_t> rest = Be16(key);
        Append(rest, Le16(state));
        Append(rest, Padded(std::vector<std::uint8_t>(guild.begin(), guild.end()), 8));
        Append(rest, NameField(player));
        return Sub(0xB2, 0x20, rest);
    }
};

}  // namespace

TEST_F(SiegeBattleTest, SwitchRecordsAreMadeOnFirstUseAndFilledByKey)
{
    EXPECT_EQ(CrownSwitchRecord(0), nullptr);
    Dispatch(SwitchInfo(322, 1, "Oak", "Bram"));
    ASSERT_NE(CrownSwitchRecord(0), nullptr);
    EXPECT_EQ(CrownSwitchRecord(0)->state, 1);
    EXPECT_EQ(CrownSwitchRecord(0)->guild, L"Oak");
    EXPECT_EQ(CrownSwitchRecord(0)->player, L"Bram");
    EXPECT_TRUE(CrownSwitchRecord(1)->player.empty());
    Dispatch(SwitchInfo(323, 2, "Elm", "Cade"));
    EXPECT_EQ(CrownSwitchRecord(1)->player, L"Cade");

    struct Case {
        const char* name;
        int key;
        int emptied;
    };
    const Case cases[] = {{"second_switch", 323, 1}, {"first_switch", 322, 0}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> rest = Be16(c.key);
        Append(rest, Be16(0x0040));
        rest.push_back(0);
        Dispatch(Sub(0xB2, 0x14, rest));
        EXPECT_TRUE(CrownSwitchRecord(c.emptied)->player.empty()) << c.name;
        EXPECT_EQ(UI::Siege::View().crownNotices.back().notice, 0) << c.name;
    }
}

TEST_F(SiegeBattleTest, CrownNoticesByState)
{
    struct Case {
        const char* name;
        std::uint8_t sub;
        std::vector<std::uint8_t> rest;
        std::vector<int> notices;
    };
    std::vector<std::uint8_t> regist0{0, 0, 0, 0};
    Append(regist0, vaar::test::Le32(44));
    std::vector<std::uint8_t> regist9{9, 0, 0, 0};
    Append(regist9, vaar::test::Le32(44));
    const Case cases[] = {
        {"regist_count", 0x15, regist0, {3}},      {"regist_clears_and_shows_none", 0x15, regist9, {}},
        {"crown_state_0", 0x16, {0}, {8}},        {"crown_state_2", 0x16, {2}, {4}},
        {"crown_state_7", 0x16, {7}, {}},
    };
    for (const Case& c : cases) {
        UI::Siege::ShowCrownNotice(1, {}, {}, 0);  // an earlier notice
        const std::size_t before = UI::Siege::View().crownNotices.size();
        Dispatch(Sub(0xB2, c.sub, c.rest));
        std::vector<int> shown;
        const auto& notices = UI::Siege::View().crownNotices;
        const std::size_t from = c.sub == 0x15 ? 0 : before;
        for (std::size_t i = from; i < notices.size(); ++i)
            shown.push_back(notices[i].notice);
        EXPECT_EQ(shown, c.notices) << c.name;
    }
    std::vector<std::uint8_t> regist{0, 0, 0, 0};
    Append(regist, vaar::test::Le32(44));
    Dispatch(Sub(0xB2, 0x15, regist));
    EXPECT_EQ(UI::Siege::View().crownNotices.back().count, 44u);
}

TEST_F(SiegeBattleTest, CrownBuffFollowsTheCrownState)
{
    CHARACTER* crown = CreateCharacter(0x0300, 216, 40, 40, 0.0f);
    crown->MonsterIndex = 216;
    Dispatch(Sub(0xB2, 0x16, {0}));
    EXPECT_TRUE(crown->Object.Buff.isBuff(20));
    Dispatch(Sub(0xB2, 0x16, {1}));
    EXPECT_FALSE(crown->Object.Buff.isBuff(20));
}

TEST_F(SiegeBattleTest, GateOpeningStopsTheAttackOnThatGate)
{
    CHARACTER* gate = CreateCharacter(0x0200, 277, 50, 50, 0.0f);
    (void)gate;
    SelectedCharacter = SlotOf(0x0200);
    Attacking = 1;
    std::vector<std::uint8_t> rest{1};
    Append(rest, Be16(0x0200));
    Dispatch(Sub(0xB2, 0x13, rest));
    EXPECT_EQ(Attacking, -1);
    ASSERT_EQ(npcGateSwitch::GateCalls().size(), 1u);
    EXPECT_EQ(npcGateSwitch::GateCalls()[0].name, "GateOpen");

    Attacking = 1;
    rest[0] = 0;
    Dispatch(Sub(0xB2, 0x13, rest));
    EXPECT_EQ(Attacking, 1);
    EXPECT_EQ(npcGateSwitch::GateCalls().back().name, "GateClose");

    std::vector<std::uint8_t> talk{1};
    Append(talk, Be16(0x0201));
    Dispatch(Sub(0xB2, 0x11, talk));
    EXPECT_EQ(npcGateSwitch::GateCalls().back().args, std::vector<int>{0x0201});
    EXPECT_EQ(windows.back(), (std::pair<unsigned, bool>{27, true}));
}

TEST_F(SiegeBattleTest, RegimentSidesGiveFormations)
{
    struct Case {
        const char* name;
        int side;
        int buff;  ///< -1: no formation set
    };
    const Case cases[] = {{"side_0", 0, 0}, {"side_3", 3, 16}, {"side_4", 4, 17}, {"side_5", 5, -1}};
    for (const Case& c : cases) {
        battleCastle::ClearFormationCalls();
        Dispatch(Sub(0xB2, 0x19, {static_cast<std::uint8_t>(c.side)}));
        if (c.buff < 0) {
            EXPECT_TRUE(battleCastle::FormationCalls().empty()) << c.name;
        } else {
            ASSERT_EQ(battleCastle::FormationCalls().size(), 1u) << c.name;
            EXPECT_EQ(battleCastle::FormationCalls()[0].character, Hero) << c.name;
            EXPECT_EQ(battleCastle::FormationCalls()[0].buff, c.buff) << c.name;
        }
    }
}

TEST_F(SiegeBattleTest, SealProgressAndSiegeStart)
{
    std::vector<std::uint8_t> rest{1};
    Append(rest, Padded({'O', 'a', 'k'}, 8));
    Dispatch(Sub(0xB2, 0x18, rest));
    ASSERT_EQ(battleCastle::FormationCalls().size(), 1u);
    EXPECT_EQ(battleCastle::FormationCalls()[0].guild, L"Oak");
    ASSERT_EQ(UI::Notices::Current().size(), 1u);
    EXPECT_EQ(UI::Notices::Current()[0], L"Oak guild has registered the official seal successfully");

    Dispatch(Sub(0xB2, 0x17, {1}));
    EXPECT_TRUE(battleCastle::IsBattleCastleStart());
    EXPECT_TRUE(UI::Siege::View().battleSkillsActive);
    Dispatch(Sub(0xB2, 0x17, {0}));
    EXPECT_FALSE(battleCastle::IsBattleCastleStart());
}

TEST_F(SiegeBattleTest, KillCountGivesBackTheRememberedSkill)
{
    Hero->SkillSlot = 4;
    Dispatch(Sub(0xB8, 0x01, {0}));
    EXPECT_EQ(Hero->SkillSlot, 4);  // nothing remembered

    Network::Events::GetSiegeBattleState().rememberedSkillSlot = 9;
    Dispatch(Sub(0xB8, 0x01, {3}));
    EXPECT_EQ(Network::Events::GetSiegeBattleState().killCount, 3);
    EXPECT_EQ(Hero->SkillSlot, 4);
    Dispatch(Sub(0xB8, 0x01, {0}));
    EXPECT_EQ(Hero->SkillSlot, 9);
    EXPECT_EQ(Network::Events::GetSiegeBattleState().rememberedSkillSlot, 255);
}

TEST_F(SiegeBattleTest, MapDotsReplaceAddAndCutToWholeEntries)
{
    std::vector<std::uint8_t> members = {0};
    Append(members, vaar::test::Le32(3));
    Append(members, {10, 11, 12, 13, 14});  // the third pair is cut
    Dispatch(Frame(0xB6, members));
    ASSERT_EQ(UI::Siege::View().memberDots.size(), 2u);
    EXPECT_EQ(UI::Siege::View().memberDots[1].x, 12);

    std::vector<std::uint8_t> none = {0};
    Append(none, vaar::test::Le32(0));
    Dispatch(Frame(0xB6, none));
    EXPECT_TRUE(UI::Siege::View().memberDots.empty());

    std::vector<std::uint8_t> negative = {0};
    Append(negative, vaar::test::Le32(0xFFFFFFFF));
    Append(negative, {1, 2});
    Dispatch(Frame(0xB6, members));
    Dispatch(Frame(0xB6, negative));
    EXPECT_EQ(UI::Siege::View().memberDots.size(), 2u);

    Dispatch(Frame(0xBB, {0, 2, 0xFF, 5, 6, 1, 7, 8}));
    ASSERT_EQ(UI::Siege::View().npcDots.size(), 2u);
    EXPECT_EQ(UI::Siege::View().npcDots[0].kind, -1);
    EXPECT_EQ(UI::Siege::View().npcDots[1].y, 8);
}

TEST_F(SiegeBattleTest, CatapultsBuildTimesAndTheCastleMark)
{
    std::vector<std::uint8_t> state{1, 2};
    Append(state, Be16(0x0250));
    Dispatch(Sub(0xB7, 0x00, state));
    EXPECT_EQ(UI::Siege::View().catapultKey, 0x0250);
    EXPECT_EQ(UI::Siege::View().catapultKind, 2);

    std::vector<std::uint8_t> fire{1};
    Append(fire, Be16(0x0250));
    Append(fire, {7, 8, 9});
    Dispatch(Sub(0xB7, 0x01, fire));
    fire[0] = 0;
    Dispatch(Sub(0xB7, 0x01, fire));
    Dispatch(Sub(0xB7, 0x02, {4, 5, 6}));
    const auto& shots = UI::Siege::View().shots;
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].bytes, (std::array<std::uint8_t, 3>{7, 8, 9}));
    EXPECT_EQ(shots[1].key, -1);

    CHARACTER* tower = CreateCharacter(0x0260, 285, 60, 60, 0.0f);
    (void)tower;
    std::vector<std::uint8_t> build = Be16(0x0260);
    build.push_back(42);
    Dispatch(Sub(0xB9, 0x01, build));
    EXPECT_EQ(Network::Events::BuildTimeOf(SlotOf(0x0260)), 42);

    std::vector<std::uint8_t> mark(32, 0x00);
    mark[0] = 0xA5;
    mark[31] = 0x3C;
    Dispatch(Sub(0xB9, 0x02, mark));
    const auto& castle = Gameplay::CharacterStats::LastCastleMark();
    EXPECT_EQ(castle.bitmap, 31196);
    EXPECT_EQ(castle.colours[0], 0xA);
    EXPECT_EQ(castle.colours[1], 0x5);
    EXPECT_EQ(castle.colours[62], 0x3);
    EXPECT_EQ(castle.colours[63], 0xC);
}

#include "GameLogic/HeroControl/AttackRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using GameLogic::HeroControl::AttackAllowed;
using GameLogic::HeroControl::AttackView;

AttackView Player()
{
    AttackView v;
    v.targetKind = 1;
    v.world = 1;
    return v;
}

struct RuleCase {
    const char* name;
    std::function<void(AttackView&)> set;
    bool allowed;
};

class AttackRulesTest : public testing::TestWithParam<RuleCase> {};

TEST_P(AttackRulesTest, Decides)
{
    AttackView v = Player();
    GetParam().set(v);
    EXPECT_EQ(AttackAllowed(v), GetParam().allowed) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, AttackRulesTest,
    testing::Values(
        RuleCase{"PlainPlayer", [](AttackView&) {}, false},
        RuleCase{"Monster", [](AttackView& v) { v.targetKind = 2; }, true},
        RuleCase{"MonsterWithBuff98", [](AttackView& v) { v.targetKind = 2; v.heroBuff98 = true; }, false},
        RuleCase{"MonsterDuringGuildWarNeedsSoccer", [](AttackView& v) { v.targetKind = 2; v.guildWar = true; }, false},
        RuleCase{"Npc", [](AttackView& v) { v.targetKind = 4; }, false},
        RuleCase{"ItemOnCursor", [](AttackView& v) { v.targetKind = 2; v.itemOnCursor = true; }, false},
        RuleCase{"DyingTarget", [](AttackView& v) { v.targetKind = 2; v.targetDying = true; }, false},
        RuleCase{"Outlaw", [](AttackView& v) { v.targetPkLevel = 6; }, true},
        RuleCase{"ForcedAttack", [](AttackView& v) { v.ctrlHeld = true; }, true},
        RuleCase{"ForcedSparesAllies", [](AttackView& v) { v.ctrlHeld = true; v.protectedAlly = true; }, false},
        RuleCase{"HostileGuild", [](AttackView& v) { v.relation = 2; }, true},
        RuleCase{"DuelPlayer", [](AttackView& v) { v.duelRunning = true; v.duelPlayer = true; }, true},
        RuleCase{"DuelOutsider", [](AttackView& v) { v.duelRunning = true; v.targetPkLevel = 6; }, false},
        RuleCase{"World82SameGuild",
                 [](AttackView& v) { v.world = 82; v.heroHasGuild = v.targetHasGuild = v.sameGuildName = true; },
                 false},
        RuleCase{"World82OtherGuild", [](AttackView& v) { v.world = 82; v.heroHasGuild = v.targetHasGuild = true; },
                 true},
        RuleCase{"World82Allied", [](AttackView& v) { v.world = 82; v.relation = 1; }, false},
        RuleCase{"StrifeWithAlt", [](AttackView& v) { v.strifeMap = v.factionsDiffer = true; v.altHeld = true; },
                 false},
        RuleCase{"StrifeOtherFaction", [](AttackView& v) { v.strifeMap = v.factionsDiffer = true; }, true},
        RuleCase{"VuzavUduroz", [](AttackView& v) { v.inVuzavUduroz = true; }, true},
        RuleCase{"GuildWarEnemy", [](AttackView& v) { v.guildWar = true; v.targetWarTeam = 2; }, true},
        RuleCase{"TempleParty", [](AttackView& v) { v.inDevoduRedore = true; v.templePartyMember = true; }, false},
        RuleCase{"DevoduRedoreOther", [](AttackView& v) { v.inDevoduRedore = true; }, true}),
    [](const testing::TestParamInfo<RuleCase>& p) { return std::string(p.param.name); });

}  // namespace

#include "Engine/Object/CharacterSelection.h"
#include "Engine/Object/CharacterTable.h"
#include "GameLogic/HeroControl/HeroControlServices.h"
#include "Gameplay/Hero/DuelManager.h"
#include "Network/World/GuildWars.h"
#include "World/MapManager/MapManager.h"

namespace {

using GameLogic::HeroControl::GetHeroControlServices;
using GameLogic::HeroControl::ResetHeroControlServices;

class AttackRulesTableTest : public testing::Test {
protected:
    void SetUp() override
    {
        Engine::Object::ResetCharactersForTests();
        ResetHeroControlServices();
        gMapManager.WorldActive = 82;
        EnableGuildWar = false;
        Hero->Object.Kind = 1;
        CHARACTER& t = CharactersClient[4];
        t.Object.Kind = 1;
        t.Key = 0x1234;
        t.GuildMarkIndex = -1;
        Hero->GuildMarkIndex = -1;
        SelectedCharacter = 4;
        GetHeroControlServices().guildName = [](int index) -> std::wstring_view {
            return index == 1 ? L"Alpha" : index == 2 ? L"Beta" : L"Alpha";
        };
    }
    void TearDown() override
    {
        gMapManager.WorldActive = -1;
        SelectedCharacter = -1;
        ResetHeroControlServices();
    }
};

TEST_F(AttackRulesTableTest, World82ComparesGuildNamesNotIndexes)
{
    Hero->GuildMarkIndex = 1;
    CharactersClient[4].GuildMarkIndex = 3;  // another guild record of the same name
    EXPECT_FALSE(CheckAttack());
    CharactersClient[4].GuildMarkIndex = 2;
    EXPECT_TRUE(CheckAttack());
    CharactersClient[4].GuildRelationship = 4;
    EXPECT_FALSE(CheckAttack());
}

TEST_F(AttackRulesTableTest, NonAttackingGameMasterAttacksNobody)
{
    Hero->GmFlags = 0x08;
    CharactersClient[4].Object.Kind = 2;
    gMapManager.WorldActive = 1;
    EXPECT_FALSE(CheckAttack());
    Hero->GmFlags = 0;
    EXPECT_TRUE(CheckAttack());
}

TEST_F(AttackRulesTableTest, TargetKeyDuringDuelsOnlyForDuelPlayers)
{
    gMapManager.WorldActive = 1;
    g_DuelMgr.EnableDuel(true);
    EXPECT_EQ(getTargetCharacterKey(Hero, 4), 0xFFFFFFFFu);
    GetHeroControlServices().isDuelPlayer = [](const CHARACTER&) { return true; };
    EXPECT_EQ(getTargetCharacterKey(Hero, 4), 0x1234u);
    g_DuelMgr.EnableDuel(false);
    EXPECT_EQ(getTargetCharacterKey(&CharactersClient[4], 4), 0xFFFFFFFFu);
    EXPECT_EQ(getTargetCharacterKey(Hero, 1000), 0xFFFFFFFFu);
}

TEST_F(AttackRulesTableTest, PartyMembersAndGuildFellowsAreProtectedOutsideWars)
{
    gMapManager.WorldActive = 1;
    const CHARACTER& t = CharactersClient[4];
    EXPECT_FALSE(IsProtectedAlly(&t));
    GetHeroControlServices().isPartyMember = [](const CHARACTER&) { return true; };
    EXPECT_TRUE(IsProtectedAlly(&t));
    EnableGuildWar = true;
    EXPECT_FALSE(IsProtectedAlly(&t));
    EnableGuildWar = false;
    EXPECT_FALSE(IsProtectedAlly(Hero));
    EXPECT_FALSE(IsProtectedAlly(nullptr));
}

}  // namespace

namespace {

using GameLogic::HeroControl::VozuveAttackAllowed;

class VozuveRulesTest : public testing::TestWithParam<RuleCase> {};

TEST_P(VozuveRulesTest, Decides)
{
    AttackView v = Player();
    GetParam().set(v);
    EXPECT_EQ(VozuveAttackAllowed(v), GetParam().allowed) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, VozuveRulesTest,
    testing::Values(
        RuleCase{"PlainPlayer", [](AttackView&) {}, false},
        RuleCase{"MonsterDespiteBuff98", [](AttackView& v) { v.targetKind = 2; v.heroBuff98 = true; }, true},
        RuleCase{"DyingMonsterStillCounts", [](AttackView& v) { v.targetKind = 2; v.targetDying = true; }, true},
        RuleCase{"ItemOnCursor", [](AttackView& v) { v.targetKind = 2; v.itemOnCursor = true; }, false},
        RuleCase{"StrifeForcedOnPartyMember",
                 [](AttackView& v) { v.strifeMap = v.factionsDiffer = v.ctrlHeld = v.partyMember = true; }, true},
        RuleCase{"StrifeOtherGuild", [](AttackView& v) { v.strifeMap = v.factionsDiffer = true; }, true},
        RuleCase{"StrifeSameGuildWithoutCtrl",
                 [](AttackView& v) { v.strifeMap = v.factionsDiffer = v.sameGuildName = true; }, false},
        RuleCase{"Outlaw", [](AttackView& v) { v.targetPkLevel = 6; }, true},
        RuleCase{"GuildWarEnemy", [](AttackView& v) { v.guildWar = true; v.targetWarTeam = 2; }, true},
        RuleCase{"GuildWarOutlawIsNoTarget", [](AttackView& v) { v.guildWar = true; v.targetPkLevel = 6; }, false}),
    [](const testing::TestParamInfo<RuleCase>& p) { return std::string(p.param.name); });

TEST_F(AttackRulesTableTest, VozuveWithoutATargetOnlyInVuzavUduroz)
{
    EXPECT_FALSE(CheckAttack_Vozuve(nullptr));
}

TEST(SkillUseConditionTest, NothingWithoutTheSkillTable)
{
    OBJECT o;
    EXPECT_FALSE(CheckSkillUseCondition(&o, 1));
    EXPECT_FALSE(CheckSkillUseCondition(nullptr, 1));
}

}  // namespace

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

#include "GameLogic/HeroControl/AttackRequests.h"

#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/CharacterMachine.h"
#include "HeroControlFixture.h"

namespace {

using namespace GameLogic::HeroControl;

TEST(AttackRequestsTest, TargetedSkillsAreSpaced300Milliseconds)
{
    g_dwLatestMagicTick = 1000;
    EXPECT_FALSE(TargetedSkillDue(1, 1300));
    EXPECT_FALSE(TargetedSkillDue(1, 700));
    EXPECT_TRUE(TargetedSkillDue(1, 1301));
    EXPECT_TRUE(TargetedSkillDue(261, 1000));
    EXPECT_TRUE(TargetedSkillDue(40, 1001));
}

TEST(AttackRequestsTest, SendingATargetedSkillStartsThePause)
{
    std::vector<std::uint16_t> sent;
    GetHeroControlServices().sendTargetedSkill = [&](std::uint16_t skill, std::uint16_t) { sent.push_back(skill); };
    g_dwLatestMagicTick = -100'000;
    SendRequestMagic(5, 12);
    SendRequestMagic(5, 12);
    SendRequestMagic(261, 12);
    SendRequestMagic(261, 12);
    EXPECT_EQ(sent, (std::vector<std::uint16_t>{5, 261, 261}));
    ResetHeroControlServices();
}

TEST(AttackRequestsTest, AreaSkillSerialRunsOneToFiftyAndWraps)
{
    std::vector<std::uint8_t> serials;
    GetHeroControlServices().sendAreaSkill = [&](std::uint16_t, std::uint8_t, std::uint8_t, std::uint8_t,
                                                 std::uint16_t, std::uint8_t serial) { serials.push_back(serial); };
    g_byLastSkillSerialNumber = 0;
    std::uint8_t out = 0;
    for (int i = 0; i < 51; ++i)
        SendRequestMagicContinue(9, 1, 2, 3, 0, 0, 0xFFFF, &out);
    ASSERT_EQ(serials.size(), 51u);
    EXPECT_EQ(serials[0], 1);
    EXPECT_EQ(serials[49], 50);
    EXPECT_EQ(serials[50], 1);
    EXPECT_EQ(out, 1);
    SendRequestMagicContinue(9, 1, 2, 3, 0, 0, 0xFFFF, nullptr);
    EXPECT_EQ(serials.back(), 0);
    EXPECT_EQ(CurrentSkill, 9);
    ResetHeroControlServices();
}

TEST(AttackRequestsTest, SiegeSkillsOnlyWhileTheSiegeRuns)
{
    SetSiegeRunning(nullptr);
    EXPECT_FALSE(IsCanBCSkill(44));
    EXPECT_TRUE(IsCanBCSkill(1));
    SetSiegeRunning([] { return true; });
    EXPECT_TRUE(IsCanBCSkill(269));
    SetSiegeRunning(nullptr);
}

class AttackTest : public HeroControlFixture {};

TEST_F(AttackTest, RightPressHandsTheSlotSkillOnAndReportsNoSkillSentByDefault)
{
    ASSERT_NE(CharacterAttribute, nullptr);
    CharacterAttribute->Skill[3] = 472;
    Hero->SkillSlot = 3;
    MouseRButtonPush = true;
    MouseRButtonPress = 0;
    Attack(Hero);  // nothing installed: nothing is sent, nothing breaks
    EXPECT_FALSE(MouseRButtonPush);
    int handed = -1;
    GetHeroControlServices().executeSkill = [&](CHARACTER&, int skill, float) {
        handed = skill;
        return false;
    };
    MouseRButtonPush = true;
    Attack(Hero);
    EXPECT_EQ(handed, 469);  // master skills dispatch as their base skill
    handed = -1;
    Attack(Hero);  // no press this frame
    EXPECT_EQ(handed, -1);
}

TEST_F(AttackTest, TeleportWaitsForTheReleaseAndThenCasts)
{
    CharacterAttribute->Skill[2] = 40;
    Hero->SkillSlot = 2;
    int handed = -1;
    GetHeroControlServices().executeSkill = [&](CHARACTER&, int skill, float) {
        handed = skill;
        return true;
    };
    MouseRButtonPush = true;
    Attack(Hero);
    EXPECT_EQ(MouseRButtonPress, 1);
    EXPECT_EQ(handed, 58);
    handed = -1;
    MouseRButton = true;
    Attack(Hero);
    EXPECT_EQ(MouseRButtonPress, 2);
    EXPECT_EQ(handed, -1);
    MouseRButtonPop = true;
    Attack(Hero);
    EXPECT_EQ(MouseRButtonPress, 0);
    EXPECT_EQ(handed, 40);
}

TEST_F(AttackTest, FadingTeleportBlocksTheAttack)
{
    Hero->Object.TeleportState = 1;
    Hero->Object.Alpha = 0.15f;
    FPS_ANIMATION_FACTOR = 1.0f;
    int handed = 0;
    GetHeroControlServices().executeSkill = [&](CHARACTER&, int, float) { return ++handed > 0; };
    MouseRButtonPush = true;
    Attack(Hero);
    EXPECT_EQ(Hero->Object.TeleportState, 2);
    EXPECT_EQ(handed, 0);
}

}  // namespace

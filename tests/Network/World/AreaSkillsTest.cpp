#include "Network/World/AreaSkills.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/World/ActionReports.h"
#include "Network/World/InWorldHooks.h"
#include "RecordingAudio.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "WorldTestSupport.h"

namespace {

using namespace vaar::test;
using Render::EffectPools::CountEffectRequests;
using Render::EffectPools::RequestKind;

constexpr int kHeroKey = 0x00B0;
constexpr int kOtherKey = 0x00B1;

std::vector<Action_t> s_actions(314);

class AreaSkillsTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        AllocateModelSlots();
        Models[kPlayerModelType].NumActions = static_cast<std::int16_t>(s_actions.size());
        Models[kPlayerModelType].Actions = s_actions.data();
        HeroKey = kHeroKey;
        Hero = CreateCharacter(kHeroKey, kPlayerModelType, 20, 20, 0.0f);
        other = CreateCharacter(kOtherKey, kPlayerModelType, 22, 22, 0.0f);
        Network::World::GetInWorldHooks().createPoint = [this](const Network::World::CombatPoint& p) {
            points.push_back(p.value);
        };
    }

    void TearDown() override
    {
        Models[kPlayerModelType].NumActions = 0;
        Models[kPlayerModelType].Actions = nullptr;
        Hero = nullptr;
        WorldTest::TearDown();
    }

    static std::vector<std::uint8_t> AreaCast(int skill, int caster, int x, int y, int heading)
    {
        std::vector<std::uint8_t> body = Be16(skill);
        Append(body, Be16(caster));
        Append(body, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(heading)});
        return MakeFrame(0xC1, 0x1E, body);
    }

    RecordingAudio audio;
    CHARACTER* other = nullptr;
    std::vector<int> points;
};

TEST_F(AreaSkillsTest, HeroAreaCastPlaysNoAnimation)
{
    Hero->Object.CurrentAction = 3;
    Dispatch(AreaCast(12, kHeroKey, 40, 41, 64));
    EXPECT_EQ(Hero->Skill, 12);
    EXPECT_EQ(Hero->SkillTargetX, 40);
    EXPECT_EQ(Hero->SkillTargetY, 41);
    EXPECT_NEAR(Hero->Object.Angle[2], 64.0f * 360.0f / 255.0f, 0.001f);
    EXPECT_EQ(Hero->Object.CurrentAction, 3);
    EXPECT_EQ(Hero->TargetIndex, -1);

    Dispatch(AreaCast(12, kOtherKey, 40, 41, 0));
    EXPECT_EQ(other->Object.CurrentAction, 152);
    EXPECT_FLOAT_EQ(other->AttackTime, 1.0f);
}

TEST_F(AreaSkillsTest, ChainSkipsARepeatedLink)
{
    CreateCharacter(0x0301, kPlayerModelType, 25, 25, 0.0f);
    CreateCharacter(0x0302, kPlayerModelType, 26, 26, 0.0f);
    const auto chain = [](std::vector<int> links) {
        std::vector<std::uint8_t> body = {0x0A};
        Append(body, Be16(215));
        Append(body, Le16(kOtherKey));
        Append(body, {static_cast<std::uint8_t>(links.size()), 0});
        for (const int key : links)
            Append(body, Le16(key));
        return MakeFrame(0xC1, 0xBF, body);
    };
    Dispatch(chain({0x0301, 0x0302, kHeroKey}));
    EXPECT_EQ(CountEffectRequests(RequestKind::CreateEffect, "MODEL_CHAIN_LIGHTNING"), 3);
    Render::EffectPools::ClearEffectRequests();
    Dispatch(chain({0x0301, 0x0301, kHeroKey}));
    EXPECT_EQ(CountEffectRequests(RequestKind::CreateEffect, "MODEL_CHAIN_LIGHTNING"), 2);
    EXPECT_EQ(other->Skill, 215);
    EXPECT_EQ(other->Object.CurrentAction, 160);
}

TEST_F(AreaSkillsTest, AreaBlastShowsOnlyRealDamage)
{
    CharacterAttribute->Life = 100;
    Hero->LastDamage = 0;
    other->LastDamage = 30;
    std::vector<std::uint8_t> body = Be16(kOtherKey);
    Append(body, Be16(9));
    Append(body, {0, 0, 3});
    Append(body, Be16(kHeroKey));
    Append(body, Be16(kOtherKey));
    Append(body, Be16(kHeroKey));  // announced but cut below
    auto frame = MakeFrame(0xC1, 0x1A, body);
    frame.resize(frame.size() - 1);
    frame[1] = static_cast<std::uint8_t>(frame.size());
    Dispatch(frame);
    EXPECT_EQ(points, std::vector<int>{30});
    EXPECT_EQ(CharacterAttribute->Life, 100u);

    Hero->LastDamage = 40;
    Dispatch(MakeFrame(0xC1, 0x1A, {0, kOtherKey, 0, 9, 0, 0, 1, 0, kHeroKey}));
    EXPECT_EQ(CharacterAttribute->Life, 60u);
}

TEST_F(AreaSkillsTest, FinishedSkillEndsItsBuffAfterTheDestroyAction)
{
    std::vector<std::string> order;
    Network::World::GetInWorldHooks().setActionDestroy = [&](OBJECT& o) {
        order.push_back(o.Buff.isBuff(static_cast<eBuffState>(2)) ? "destroy with buff" : "destroy without buff");
    };
    other->Object.Buff.RegisterBuff(static_cast<eBuffState>(2));
    Dispatch(MakeFrame(0xC1, 0x1B, {201, 0, kOtherKey}));
    EXPECT_EQ(order, std::vector<std::string>{"destroy with buff"});
    EXPECT_FALSE(other->Object.Buff.isBuff(static_cast<eBuffState>(2)));

    other->Object.Buff.RegisterBuff(static_cast<eBuffState>(19));
    Dispatch(MakeFrame(0xC1, 0x1B, {75, 0, kOtherKey}));
    EXPECT_FALSE(other->Object.Buff.isBuff(static_cast<eBuffState>(19)));
}

TEST_F(AreaSkillsTest, SkillStatusSwitchesKnownBuffsOnly)
{
    Dispatch(MakeFrame(0xC1, 0x07, {1, 0, kOtherKey, 206}));
    EXPECT_EQ(other->Object.Buff.GetBuffSize(), 0u);
    Dispatch(MakeFrame(0xC1, 0x07, {1, 0, kOtherKey, 0}));
    EXPECT_EQ(other->Object.Buff.GetBuffSize(), 0u);

    DefineBuff(10);
    Dispatch(MakeFrame(0xC1, 0x07, {1, 0, kOtherKey, 10}));
    EXPECT_TRUE(other->Object.Buff.isBuff(static_cast<eBuffState>(10)));
    Dispatch(MakeFrame(0xC1, 0x07, {0, 0, kOtherKey, 10}));
    EXPECT_FALSE(other->Object.Buff.isBuff(static_cast<eBuffState>(10)));
}

TEST_F(AreaSkillsTest, ChargeCountOnlyForItsSkill)
{
    Dispatch(MakeFrame(0xC1, 0xBA, {0, kOtherKey, 41, 5}));
    EXPECT_EQ(other->AttackCount, 0);
    Dispatch(MakeFrame(0xC1, 0xBA, {0, kOtherKey, 40, 5}));
    EXPECT_EQ(other->AttackCount, 5);
}

}  // namespace

namespace {

int RequestsNamed(RequestKind kind, std::string_view symbol, int subType = -1)
{
    int n = 0;
    for (const auto& r : Render::EffectPools::EffectRequests())
        if (r.kind == kind && r.symbol == symbol && (subType < 0 || r.subType == subType))
            ++n;
    return n;
}

}  // namespace

TEST_F(AreaSkillsTest, AreaFlaresRiseAtTheCastersBones)
{
    const float bone[3][4] = {{1, 0, 0, -4}, {0, 1, 0, 3}, {0, 0, 1, 9}};
    Models[kPlayerModelType].NumBones = 1;
    Models[kPlayerModelType].Scale = 1.0f;
    ASSERT_NE(other->Object.BoneTransform, nullptr);
    std::memcpy(other->Object.BoneTransform[0], bone, sizeof(bone));
    Dispatch(AreaCast(234, kOtherKey, 30, 31, 0));
    EXPECT_EQ(RequestsNamed(RequestKind::CreateJoint, "BITMAP_FLARE", 47), 19);
    EXPECT_EQ(RequestsNamed(RequestKind::CreateEffect, "MODEL_SUMMON"), 1);
    EXPECT_EQ(RequestsNamed(RequestKind::CreateEffect, "BITMAP_TWLIGHT"), 3);
    EXPECT_EQ(RequestsNamed(RequestKind::CreateEffect, "BITMAP_FLARE", 3), 2);
    for (const auto& r : Render::EffectPools::EffectRequests()) {
        EXPECT_EQ(r.owner, &other->Object);
        if (r.kind == RequestKind::CreateEffect && r.symbol != "MODEL_SUMMON") {
            EXPECT_FLOAT_EQ(r.position[0], other->Object.Position[0] - 4.0f);
            EXPECT_FLOAT_EQ(r.position[1], other->Object.Position[1] + 3.0f);
        }
    }
    EXPECT_EQ(std::count(audio.calls.begin(), audio.calls.end(), "PlaySound 836"), 1);
    Models[kPlayerModelType].NumBones = 0;
}

TEST_F(AreaSkillsTest, AreaVisualsFollowTheCaster)
{
    struct Case {
        const char* name;
        int skill;
        int caster;
        int summons;
        int multiShots;
        int blades;
        int ghosts;
    };
    const Case cases[] = {{"flares_by_other", 234, kOtherKey, 1, 0, 0, 0},
                          {"flares_not_by_hero", 234, kHeroKey, 0, 0, 0, 0},
                          {"multi_shot_by_other", 235, kOtherKey, 0, 7, 1, 0},
                          {"chaotic_blade_by_other", 238, kOtherKey, 0, 0, 0, 8},
                          {"chaotic_blade_not_by_hero", 238, kHeroKey, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        Render::EffectPools::ClearEffectRequests();
        Dispatch(AreaCast(c.skill, c.caster, 30, 31, 64));
        EXPECT_EQ(RequestsNamed(RequestKind::CreateEffect, "MODEL_SUMMON"), c.summons) << c.name;
        const int shots = RequestsNamed(RequestKind::CreateEffect, "MODEL_MULTI_SHOT1") +
                          RequestsNamed(RequestKind::CreateEffect, "MODEL_MULTI_SHOT2") +
                          RequestsNamed(RequestKind::CreateEffect, "MODEL_MULTI_SHOT3");
        EXPECT_EQ(shots, c.multiShots) << c.name;
        EXPECT_EQ(RequestsNamed(RequestKind::CreateEffect, "MODEL_BLADE_SKILL", 1), c.blades) << c.name;
        EXPECT_EQ(RequestsNamed(RequestKind::CreateJoint, "BITMAP_2LINE_GHOST"), c.ghosts) << c.name;
    }
}

TEST_F(AreaSkillsTest, MultiShotBladeCarriesTheCastersSlot)
{
    Dispatch(AreaCast(235, kOtherKey, 30, 31, 64));
    const int slot = SlotOf(kOtherKey);
    int blades = 0;
    for (const auto& r : Render::EffectPools::EffectRequests()) {
        if (r.symbol == "MODEL_BLADE_SKILL") {
            ++blades;
            EXPECT_EQ(r.carried, slot);
        }
        if (r.symbol == "MODEL_MULTI_SHOT1") {
            // A quarter turn: one tile ahead along the heading.
            EXPECT_NEAR(r.position[0], other->Object.Position[0] + 100.0f, 1.0f);
            EXPECT_NEAR(r.position[1], other->Object.Position[1], 1.0f);
        }
    }
    EXPECT_EQ(blades, 1);
}

TEST_F(AreaSkillsTest, StraightAttackKeepsItsRageTargetApartFromTheSecondTarget)
{
    struct Case {
        const char* name;
        int skill;
        int targetKey;
        int rageTarget;  ///< slot expected
    };
    const Case cases[] = {{"dark_side_without_target", 263, 0x0777, kNoCharacterSlot},
                          {"halfway_skill_on_the_hero", 261, kHeroKey, SlotOf(kHeroKey)}};
    for (const Case& c : cases) {
        const int slot = SlotOf(kOtherKey);
        Network::World::CastRecordOf(slot).secondTarget = 5;
        std::vector<std::uint8_t> body = Be16(c.skill);
        Append(body, Be16(kOtherKey));
        Append(body, Be16(c.targetKey));
        Dispatch(MakeFrame(0xC1, 0x4A, body));
        EXPECT_EQ(Network::World::CastRecordOf(slot).rageTarget, c.rageTarget) << c.name;
        EXPECT_EQ(Network::World::CastRecordOf(slot).secondTarget, 5) << c.name;
    }
}

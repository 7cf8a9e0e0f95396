#include "Network/World/ActionReports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Object/CharacterTable.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/World/CombatReports.h"
#include "Network/World/InWorldHooks.h"
#include "RecordingAudio.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "UI/Chat/Chat.h"
#include "WorldTestSupport.h"

namespace {

using namespace vaar::test;
using Render::EffectPools::CountEffectRequests;
using Render::EffectPools::RequestKind;

constexpr int kHeroKey = 0x00A0;
constexpr int kOtherKey = 0x00A1;

std::vector<Action_t> s_actions(314);

class ActionReportsTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        AllocateModelSlots();
        Models[kPlayerModelType].NumActions = static_cast<std::int16_t>(s_actions.size());
        Models[kPlayerModelType].Actions = s_actions.data();
        Network::World::ResetCastRecords();
        HeroKey = kHeroKey;
        Hero = CreateCharacter(kHeroKey, kPlayerModelType, 20, 20, 0.0f);
        other = CreateCharacter(kOtherKey, kPlayerModelType, 22, 22, 0.0f);
        Network::World::GetInWorldHooks().standingTurn = [this](CHARACTER& c, float heading) {
            turns.push_back({c.Key, heading});
        };
    }

    void TearDown() override
    {
        Models[kPlayerModelType].NumActions = 0;
        Models[kPlayerModelType].Actions = nullptr;
        Hero = nullptr;
        WorldTest::TearDown();
    }

    static std::vector<std::uint8_t> Action(int key, int direction, int action, int target = 0)
    {
        std::vector<std::uint8_t> body = Be16(key);
        Append(body, {static_cast<std::uint8_t>(direction), static_cast<std::uint8_t>(action)});
        Append(body, Be16(target));
        return MakeFrame(0xC1, 0x18, body);
    }

    static std::vector<std::uint8_t> Magic(int skill, int caster, int targetWord)
    {
        std::vector<std::uint8_t> body = Be16(skill);
        Append(body, Be16(caster));
        Append(body, Be16(targetWord));
        return MakeFrame(0xC1, 0x19, body);
    }

    RecordingAudio audio;
    CHARACTER* other = nullptr;
    std::vector<std::pair<int, float>> turns;
};

TEST_F(ActionReportsTest, EmotePairsFollowTheBaseClass)
{
    struct Case {
        const char* name;
        int cls;
        int action;
        int played;
    };
    const Case cases[] = {
        {"summoner", 5, 129, 240}, {"rovu_zadar", 1, 129, 239}, {"elf_first", 2, 128, 235},
        {"pose", 1, 148, 228},     {"plain", 1, 30, 30},        {"rage_pose", 6, 164, 255},
    };
    for (const Case& c : cases) {
        other->Class = static_cast<std::uint8_t>(c.cls);
        other->Object.CurrentAction = 0;
        Dispatch(Action(kOtherKey, 3, c.action));
        EXPECT_EQ(other->Object.CurrentAction, c.played) << c.name;
        EXPECT_FLOAT_EQ(other->Object.Angle[2], 90.0f) << c.name;
        EXPECT_FLOAT_EQ(other->Object.Position[0], 2250.0f) << c.name;
    }
}

TEST_F(ActionReportsTest, StopTurnsOthersButSetsTheHeroAtOnce)
{
    other->Object.Angle[2] = 10.0f;
    Dispatch(Action(kOtherKey, 5, 122));
    EXPECT_FLOAT_EQ(other->Object.Angle[2], 10.0f);
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_FLOAT_EQ(turns[0].second, 180.0f);

    Dispatch(Action(kHeroKey, 5, 123));
    EXPECT_FLOAT_EQ(Hero->Object.Angle[2], 180.0f);
    EXPECT_EQ(turns.size(), 1u);
}

TEST_F(ActionReportsTest, AttackSetsTheTargetAndTheLastAttacker)
{
    Dispatch(Action(kOtherKey, 1, 120, kHeroKey));
    EXPECT_EQ(AttackPlayer, FindCharacterIndex(kOtherKey));
    EXPECT_EQ(other->TargetIndex, FindCharacterIndex(kHeroKey));
    EXPECT_FLOAT_EQ(other->AttackTime, 1.0f);
    EXPECT_EQ(other->NoTargetAttack, 0);
    Dispatch(Action(kOtherKey, 1, 121));
    EXPECT_EQ(other->TargetIndex, -1);
    EXPECT_EQ(other->NoTargetAttack, 1);
}

TEST_F(ActionReportsTest, GuardedSkillsNeedTheSuccessMark)
{
    other->Skill = 5;
    Dispatch(Magic(27, kHeroKey, kOtherKey));
    ASSERT_EQ(UI::Chat::SystemLines().size(), 1u);
    EXPECT_EQ(UI::Chat::SystemLines()[0].text, L"Stonger effect has taken place.");
    EXPECT_EQ(Hero->Skill, 0);

    UI::Chat::ClearSystemLines();
    Dispatch(Magic(27, kOtherKey, kHeroKey));
    EXPECT_TRUE(UI::Chat::SystemLines().empty());
    EXPECT_EQ(other->Skill, 5);

    Dispatch(Magic(27, kOtherKey, 0x8000 | kHeroKey));
    EXPECT_EQ(other->Skill, 27);
    EXPECT_TRUE(Network::World::CastRecordOf(FindCharacterIndex(kOtherKey)).success);
}

TEST_F(ActionReportsTest, ComboKeepsTheCurrentSkillAndTarget)
{
    other->Skill = 19;
    other->TargetIndex = 7;
    Dispatch(Magic(59, kOtherKey, kHeroKey));
    EXPECT_EQ(other->Skill, 19);
    EXPECT_EQ(other->TargetIndex, 7);
    EXPECT_EQ(CountEffectRequests(RequestKind::CreateEffect, "MODEL_COMBO"), 1);
}

TEST_F(ActionReportsTest, ReplacedSkillsPlayAsTheirReplacement)
{
    Dispatch(Magic(472, kOtherKey, kHeroKey));
    EXPECT_EQ(other->Skill, 469);
    EXPECT_EQ(other->Object.CurrentAction, 156);
    EXPECT_EQ(std::count(audio.calls.begin(), audio.calls.end(), "PlaySound 808"), 1);
}

TEST_F(ActionReportsTest, MountedStrikesFollowTheSafeZone)
{
    struct Case {
        const char* name;
        int mount;
        bool safe;
        int played;
    };
    const Case cases[] = {
        {"rider_in_safe_zone", 7866, true, 146}, {"rider_outside", 7866, false, 86},
        {"second_rider", 7899, false, 97},       {"on_foot", -1, false, 146},
    };
    for (const Case& c : cases) {
        other->Companion.Type = static_cast<std::int16_t>(c.mount);
        other->SafeZone = c.safe ? 1 : 0;
        other->Object.CurrentAction = 0;
        Dispatch(Magic(75, kOtherKey, kHeroKey));
        EXPECT_EQ(other->Object.CurrentAction, c.played) << c.name;
    }
}

TEST_F(ActionReportsTest, CastWithoutATargetEndsQuietly)
{
    Dispatch(Magic(19, kOtherKey, 0x0777));
    EXPECT_EQ(other->Skill, 0);
    EXPECT_TRUE(audio.calls.empty());
}

TEST_F(ActionReportsTest, MonsterSkillAttacksItsTarget)
{
    CHARACTER* monster = CreateCharacter(0x0300, kPlayerModelType, 24, 20, 0.0f);
    std::vector<std::uint8_t> body = Be16(12);
    body.push_back(0);
    Append(body, Le16(0x0300));
    Append(body, Le16(0x8000 | kHeroKey));
    Dispatch(MakeFrame(0xC1, 0x69, body));
    const int slot = FindCharacterIndex(0x0300);
    EXPECT_EQ(AttackPlayer, slot);
    EXPECT_EQ(monster->TargetIndex, FindCharacterIndex(kHeroKey));
    EXPECT_EQ(Network::World::CastRecordOf(slot).monsterSkill, 12);
    EXPECT_TRUE(Network::World::CastRecordOf(slot).success);
    EXPECT_FLOAT_EQ(monster->AttackTime, 1.0f);
    EXPECT_EQ(log.Count("[core] [info] 0x69 [ReceiveMonsterSkill(Skill : 12 | SKey : 768 |TKey : 32928)]"), 1u);
}

}  // namespace

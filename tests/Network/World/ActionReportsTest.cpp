#include "Network/World/ActionReports.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/CharacterTable.h"
#include "Gameplay/Hero/RageFighter.h"
#include "Network/Login/SelectionState.h"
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

namespace {

int RequestsNamed(RequestKind kind, std::string_view symbol, int subType = -1)
{
    int n = 0;
    for (const auto& r : Render::EffectPools::EffectRequests())
        if (r.kind == kind && r.symbol == symbol && (subType < 0 || r.subType == subType))
            ++n;
    return n;
}

struct RageCase {
    const char* name;
    int skill;
    bool heroCasts;
    int played;             ///< the caster's action after the cast; -1 unchanged
    float counter;          ///< the caster's attack step counter
    int rageAnimations;     ///< rage skill animation calls
    int rageEffects;        ///< rage skill effect calls
    int darksideHits;
    const char* light;      ///< the red light symbol, or null
    int lightKind;
    int buff;               ///< buff put into the effect target, 0 for none
    bool buffOnCaster;      ///< the caster is its own effect target
};

class RageCastTest : public ActionReportsTest, public testing::WithParamInterface<RageCase> {};

}  // namespace

TEST_P(RageCastTest, PlaysTheRageRow)
{
    const RageCase& c = GetParam();
    std::vector<std::pair<int, int>> animations;
    std::vector<std::pair<int, int>> effects;
    auto& hooks = Network::World::GetInWorldHooks();
    hooks.setRageSkillAni = [&](CHARACTER& who, int skill) { animations.push_back({who.Key, skill}); };
    hooks.rageCreateEffect = [&](CHARACTER& who, int skill) { effects.push_back({who.Key, skill}); };
    Gameplay::Hero::GetRageFighter().Reset();
    Engine::Object::ClearAnimationCallLog();
    CHARACTER* caster = c.heroCasts ? Hero : other;
    CHARACTER* target = c.heroCasts ? other : Hero;
    caster->Object.CurrentAction = 0;
    Dispatch(Magic(c.skill, caster->Key, target->Key | 0x8000));

    EXPECT_EQ(caster->Skill, c.skill);
    if (c.played >= 0) {
        EXPECT_EQ(caster->Object.CurrentAction, c.played);
    }
    EXPECT_EQ(caster->AttackTime, c.counter);
    EXPECT_EQ(static_cast<int>(animations.size()), c.rageAnimations);
    EXPECT_EQ(static_cast<int>(effects.size()), c.rageEffects);
    EXPECT_EQ(Gameplay::Hero::GetRageFighter().DarksideHits(), c.darksideHits);
    if (c.light != nullptr) {
        EXPECT_EQ(RequestsNamed(RequestKind::DeleteEffect, c.light, c.lightKind), 1);
        EXPECT_EQ(RequestsNamed(RequestKind::CreateEffect, c.light, c.lightKind), 1);
        const OBJECT* expectedOwner = c.buffOnCaster ? &caster->Object : &target->Object;
        for (const auto& r : Render::EffectPools::EffectRequests()) {
            if (r.symbol == c.light) {
                EXPECT_EQ(r.owner, expectedOwner);
            }
        }
    }
    if (c.buff != 0) {
        const OBJECT& holder = c.buffOnCaster ? caster->Object : target->Object;
        EXPECT_TRUE(holder.Buff.isBuff(static_cast<eBuffState>(c.buff)));
    }
    const auto& recorded = Engine::Object::AnimationCallLog();
    const bool askedPose = std::any_of(recorded.begin(), recorded.end(), [](const auto& call) {
        return call.name == "SendRequestAction";
    });
    EXPECT_EQ(askedPose, c.heroCasts && c.light != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RageCastTest,
    testing::Values(RageCase{"skill_animation_other", 260, false, -1, 1.0f, 1, 1, 0, nullptr, 0, 0, false},
                    RageCase{"skill_animation_hero", 551, true, -1, 1.0f, 1, 0, 0, nullptr, 0, 0, false},
                    RageCase{"halfway_skill_counter_only", 552, false, -1, 1.0f, 0, 0, 0, nullptr, 0, 0, false},
                    RageCase{"effects_other", 265, false, -1, 1.0f, 0, 1, 0, nullptr, 0, 0, false},
                    RageCase{"effects_hero_none", 558, true, -1, 1.0f, 0, 0, 0, nullptr, 0, 0, false},
                    RageCase{"darkside_other_counts", 263, false, -1, 0.0f, 0, 0, 1, nullptr, 0, 0, false},
                    RageCase{"darkside_hero_does_not", 559, true, -1, 0.0f, 0, 0, 0, nullptr, 0, 0, false},
                    RageCase{"self_buff_other", 266, false, -1, 1.0f, 0, 1, 0, "BITMAP_LIGHT_RED", 1, 129, true},
                    RageCase{"self_buff_hero_targets", 267, true, -1, 1.0f, 0, 0, 0, "BITMAP_LIGHT_RED", 0, 130,
                             false},
                    RageCase{"self_buff_573", 573, false, -1, 1.0f, 0, 1, 0, "BITMAP_LIGHT_RED", 0, 130, true},
                    RageCase{"wind_buff", 569, false, -1, 1.0f, 0, 1, 0, "BITMAP_LIGHT_RED", 2, 131, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ActionReportsTest, RageSkillTargetIsKeptForTheAnimation)
{
    Dispatch(Magic(554, kOtherKey, kHeroKey));
    EXPECT_EQ(Network::World::CastRecordOf(SlotOf(kOtherKey)).rageTarget, SlotOf(kHeroKey));
}

TEST_F(ActionReportsTest, HeroSelfBuffAsksForThePoseOfItsAction)
{
    struct Case {
        const char* name;
        int action;
        int pose;
    };
    const Case cases[] = {{"in_buff_pose", 255, 164}, {"other_action", 0, 165}};
    for (const Case& c : cases) {
        Engine::Object::ClearAnimationCallLog();
        Hero->Object.CurrentAction = static_cast<std::uint16_t>(c.action);
        Dispatch(Magic(268, kHeroKey, kOtherKey));
        const auto& recorded = Engine::Object::AnimationCallLog();
        const auto asked = std::find_if(recorded.begin(), recorded.end(), [](const auto& call) {
            return call.name == "SendRequestAction";
        });
        ASSERT_NE(asked, recorded.end()) << c.name;
        EXPECT_EQ(asked->args.at(1), c.pose) << c.name;
        EXPECT_EQ(RequestsNamed(RequestKind::CreateEffect, "MODEL_WINDFOCE", 1), 1) << c.name;
        Render::EffectPools::ClearEffectRequests();
    }
}

TEST_F(ActionReportsTest, DragonLowerRaisesTheVolcanoFourTimesOnly)
{
    Gameplay::Hero::GetRageFighter().Reset();
    for (int cast = 1; cast <= 6; ++cast) {
        audio.calls.clear();
        Render::EffectPools::ClearEffectRequests();
        Dispatch(Magic(cast % 2 ? 264 : 560, kOtherKey, kHeroKey));
        const int volcanoes = RequestsNamed(RequestKind::CreateEffect, "MODEL_VOLCANO_OF_MONK");
        EXPECT_EQ(volcanoes, cast <= 4 ? 1 : 0) << "cast " << cast;
        if (cast <= 4) {
            EXPECT_EQ(RequestsNamed(RequestKind::CreateEffect, "MODEL_VOLCANO_OF_MONK", cast), 1) << "cast " << cast;
        }
        EXPECT_EQ(RequestsNamed(RequestKind::CreateEffect, "MODEL_TARGETMON_EFFECT"), 1);
        for (const auto& r : Render::EffectPools::EffectRequests()) {
            EXPECT_EQ(r.owner, &Hero->Object);
        }
        const std::vector<std::string> sounds = {"StopSound 941 reset", "PlaySound 941"};
        EXPECT_EQ(audio.calls, sounds) << "cast " << cast;
    }
    EXPECT_EQ(Gameplay::Hero::GetRageFighter().LowerEffectCount(), 4);
}

TEST_F(ActionReportsTest, SummonFlaresAtTheTargetsBones)
{
    // One bone, 5/6/7 from the target's origin, in the characters' own poses.
    const float bone[3][4] = {{1, 0, 0, 5}, {0, 1, 0, 6}, {0, 0, 1, 7}};
    Models[kPlayerModelType].NumBones = 1;
    Models[kPlayerModelType].Scale = 1.0f;
    for (CHARACTER* c : {Hero, other}) {
        ASSERT_NE(c->Object.BoneTransform, nullptr);
        std::memcpy(c->Object.BoneTransform[0], bone, sizeof(bone));
    }
    struct Case {
        const char* name;
        int caster;
        int played;
        int impacts;
    };
    const Case cases[] = {{"other_caster", kOtherKey, 246, 1}, {"hero_caster", kHeroKey, 0, 0}};
    for (const Case& c : cases) {
        Render::EffectPools::ClearEffectRequests();
        CHARACTER& caster = CharactersClient[SlotOf(c.caster)];
        CHARACTER& target = c.caster == kHeroKey ? *other : *Hero;
        caster.Object.CurrentAction = 0;
        caster.AttackTime = 0.0f;
        Dispatch(Magic(234, c.caster, target.Key));
        EXPECT_EQ(caster.Object.CurrentAction, c.played) << c.name;
        EXPECT_EQ(RequestsNamed(RequestKind::CreateEffect, "BITMAP_IMPACT"), c.impacts) << c.name;
        EXPECT_EQ(RequestsNamed(RequestKind::CreateJoint, "BITMAP_FLARE", 47), 19) << c.name;
        EXPECT_EQ(RequestsNamed(RequestKind::CreateEffect, "MODEL_SUMMON"), 1) << c.name;
        EXPECT_EQ(RequestsNamed(RequestKind::CreateEffect, "BITMAP_FLARE", 3), 2) << c.name;
        for (int kind = 0; kind < 3; ++kind)
            EXPECT_EQ(RequestsNamed(RequestKind::CreateEffect, "BITMAP_TWLIGHT", kind), 1) << c.name;
        for (const auto& r : Render::EffectPools::EffectRequests()) {
            if (r.symbol == "BITMAP_TWLIGHT" || (r.symbol == "BITMAP_FLARE" && r.kind == RequestKind::CreateEffect)) {
                EXPECT_EQ(r.owner, &target.Object);
                EXPECT_FLOAT_EQ(r.position[0], target.Object.Position[0] + 5.0f);
                EXPECT_FLOAT_EQ(r.position[2], target.Object.Position[2] + 7.0f);
            }
        }
    }
    Models[kPlayerModelType].NumBones = 0;
}

TEST_F(ActionReportsTest, ChaoticBladeStrikesAndScattersGhostLines)
{
    struct Case {
        const char* name;
        int caster;
        int mount;
        int played;
        int bombs;
    };
    const Case cases[] = {{"other_on_foot", kOtherKey, -1, 80, 0},
                          {"other_low_mount", kOtherKey, 7865, 82, 0},
                          {"other_high_mount", kOtherKey, 7899, 92, 0},
                          {"hero_with_selection", kHeroKey, -1, 80, 1}};
    for (const Case& c : cases) {
        Render::EffectPools::ClearEffectRequests();
        audio.calls.clear();
        CHARACTER& caster = CharactersClient[SlotOf(c.caster)];
        caster.Companion.Type = static_cast<std::int16_t>(c.mount);
        SelectedCharacter = c.bombs ? SlotOf(kOtherKey) : -1;
        Dispatch(Magic(238, c.caster, c.caster == kHeroKey ? kOtherKey : kHeroKey));
        EXPECT_EQ(caster.Object.CurrentAction, c.played) << c.name;
        EXPECT_EQ(RequestsNamed(RequestKind::CreateEffect, "BITMAP_SHINY+6", 3), 5) << c.name;
        EXPECT_EQ(RequestsNamed(RequestKind::CreateJoint, "BITMAP_2LINE_GHOST"), 8) << c.name;
        for (const auto& r : Render::EffectPools::EffectRequests()) {
            if (r.symbol != "BITMAP_2LINE_GHOST")
                continue;
            EXPECT_FLOAT_EQ(r.scale, 20.0f);
            EXPECT_GE(r.position[0] - caster.Object.Position[0], -119.0f);
            EXPECT_LE(r.position[0] - caster.Object.Position[0], 120.0f);
            EXPECT_FLOAT_EQ(r.position[1], caster.Object.Position[1]);
            EXPECT_GE(r.position[2] - caster.Object.Position[2], 49.0f);
            EXPECT_LE(r.position[2] - caster.Object.Position[2], 108.0f);
        }
        EXPECT_EQ(CountEffectRequests(RequestKind::Bomb), c.bombs) << c.name;
        EXPECT_EQ(std::count(audio.calls.begin(), audio.calls.end(), "PlaySound 837"), 1) << c.name;
        caster.Companion.Type = -1;
    }
    SelectedCharacter = -1;
}

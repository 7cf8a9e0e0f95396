// The quest and NPC dialogue packets as one table: legacy quest states,
// prizes by class stage, quest lists, request and reward records, the
// complete answers and the NPC dialogue.

#include <gtest/gtest.h>

#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/ClassTypes.h"
#include "Gameplay/Quests/QuestState.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Npc/NpcDialogue.h"
#include "UI/Quest/QuestProgress.h"
#include "FeatureTestSupport.h"

namespace {

using namespace vaar::test;
using Bytes = std::vector<std::uint8_t>;
using Render::EffectPools::CountEffectRequests;
using Render::EffectPools::RequestKind;

/// A prize value whose class (its top five bits) is of `stage`.
int ValueOfStage(int stage)
{
    for (int value = 0; value < 256; value += 8) {
        if (Engine::Object::GetStepClass(Engine::Object::ChangeServerClassTypeToClientClassType(value >> 3)) == stage &&
            Engine::Object::ChangeServerClassTypeToClientClassType(value >> 3) != 0)
            return value;
    }
    return -1;
}

Bytes Prize(int key, int kind, int value)
{
    Bytes rest = Be16(key);
    rest.push_back(static_cast<std::uint8_t>(kind));
    rest.push_back(static_cast<std::uint8_t>(value));
    return Short(0xA3, rest);
}

Bytes F6(int sub, Bytes rest)
{
    rest.insert(rest.begin(), static_cast<std::uint8_t>(sub));
    return Short(0xF6, rest);
}

Bytes Indices(std::uint16_t count, std::vector<std::uint32_t> indices)
{
    Bytes rest{0, 0};
    Append(rest, Le16(count));
    for (const std::uint32_t index : indices)
        Append(rest, Le32(index));
    return rest;
}

/// A request and reward record of quest 0x10002 with one kill request
/// and a fixed and a random reward.
Bytes RequestReward(int sub)
{
    Bytes rest(148, 0);  // bytes 4..151
    rest[1] = 1;         // requests
    rest[2] = 2;         // rewards
    rest[3] = 1;         // random rewards granted
    const Bytes quest = Le32(0x10002);
    std::copy(quest.begin(), quest.end(), rest.begin() + 4);
    rest[8] = 1;  // kills
    rest[10] = 33;
    rest[12] = 5;  // required
    rest[16] = 2;  // current
    Bytes rewards(48, 0);
    rewards[0] = 2;    // zud
    rewards[4] = 100;
    rewards[24] = 33;  // random experience
    rewards[28] = 7;
    Append(rest, rewards);
    return F6(sub, rest);
}

class QuestsTest : public FeatureTest, public testing::WithParamInterface<FeatureCase> {};

TEST_P(QuestsTest, KeepsWhatTheFrameCarries)
{
    Run(GetParam());
}

const FeatureCase kCases[] = {
    {"HistoryKeepsTwoBitsAQuest", nullptr, {Short(0xA0, {6, 0b11100100, 0b00000010})},
     [](FeatureTest&) {
         EXPECT_EQ(g_csQuest.QuestCount(), 6);
         EXPECT_EQ(g_csQuest.QuestState(1), 1);
         EXPECT_EQ(g_csQuest.QuestState(3), 3);
         EXPECT_EQ(g_csQuest.QuestState(4), 2);
     }},
    {"HistoryShorterThanItsStatesIsDropped", nullptr, {Short(0xA0, {9, 0xFF, 0xFF})},
     [](FeatureTest& t) {
         EXPECT_EQ(g_csQuest.QuestCount(), 0);
         EXPECT_TRUE(t.Logged("ReceiveQuestHistory"));
     }},
    {"StateReplacesItsGroup", nullptr, {Short(0xA1, {5, 0b00001100})},
     [](FeatureTest&) { EXPECT_EQ(g_csQuest.QuestState(5), 3); }},
    {"ResultOtherThanDoneChangesNothing", nullptr, {Short(0xA2, {5, 1, 0xFF})},
     [](FeatureTest&) { EXPECT_EQ(g_csQuest.QuestState(5), 0); }},
    {"ResultDoneTakesTheNewByte", nullptr, {Short(0xA2, {5, 0, 0b00000100})},
     [](FeatureTest&) { EXPECT_EQ(g_csQuest.QuestState(5), 1); }},
    {"PrizeTwoHundredForAnotherPlayer", nullptr, {Prize(kFeatureOtherKey, 200, 4)},
     [](FeatureTest&) {
         EXPECT_EQ(CountEffectRequests(RequestKind::CreateJoint, "BITMAP_FLARE"), 15);
         EXPECT_EQ(CountEffectRequests(RequestKind::CreateEffect, "BITMAP_MAGIC+1"), 1);
         EXPECT_EQ(CharacterAttribute->LevelUpPoint, 0u);
     }},
    {"PrizeTwoHundredForTheHeroAddsPoints", nullptr, {Prize(kFeatureHeroKey, 200, 4)},
     [](FeatureTest&) { EXPECT_EQ(CharacterAttribute->LevelUpPoint, 4u); }},
    {"PrizeOfAKeyNotInViewDoesNothing", nullptr, {Prize(0x0333, 203, 0)},
     [](FeatureTest&) { EXPECT_TRUE(Render::EffectPools::EffectRequests().empty()); }},
    {"SecondStageNeedsASecondStageClass", nullptr, {Prize(kFeatureOtherKey, 201, ValueOfStage(1))},
     [](FeatureTest& t) {
         EXPECT_TRUE(Render::EffectPools::EffectRequests().empty());
         EXPECT_TRUE(t.feature.classChanges.empty());
     }},
    {"SecondStageChangesTheClass", nullptr, {Prize(kFeatureHeroKey, 201, ValueOfStage(2))},
     [](FeatureTest& t) {
         EXPECT_EQ(Engine::Object::GetStepClass(t.HeroRecord().Class), 2);
         EXPECT_EQ(CharacterAttribute->Class, t.HeroRecord().Class);
         EXPECT_EQ(CountEffectRequests(RequestKind::CreateJoint, "BITMAP_FLARE"), 30);
         EXPECT_EQ(t.feature.classChanges, std::vector<int>{kFeatureHeroKey});
     }},
    {"ThirdStageNeedsAThirdStageClass", nullptr,
     {Prize(kFeatureOtherKey, 204, ValueOfStage(2)), Prize(kFeatureOtherKey, 204, ValueOfStage(3))},
     [](FeatureTest& t) {
         EXPECT_EQ(Engine::Object::GetStepClass(t.Other().Class), 3);
         EXPECT_EQ(CountEffectRequests(RequestKind::CreateEffect, "MODEL_CHANGE_UP_EFF"), 1);
         EXPECT_EQ(t.feature.classChanges.size(), 1u);
     }},
    {"EtcListTakesWholeIndices", nullptr, {F6(0x03, Indices(3, {7, 8}))},
     [](FeatureTest&) { EXPECT_EQ(g_QuestMng.EtcQuests(), (std::vector<std::uint32_t>{7, 8})); }},
    {"NpcListReachesTheDialogue", nullptr, {F6(0x0A, Indices(1, {0x10002}))},
     [](FeatureTest&) { EXPECT_EQ(UI::Npc::State().quests, std::vector<std::uint32_t>{0x10002}); }},
    {"ProgressListOfZeroEmptiesTheList", [](FeatureTest&) { g_QuestMng.SetCurQuestIndexList(std::vector<std::uint32_t>{1, 2}); },
     {F6(0x1A, {0})},
     [](FeatureTest&) { EXPECT_TRUE(g_QuestMng.CurrentQuests().empty()); }},
    {"RequestRewardRecordIsRead", nullptr, {RequestReward(0x0C)},
     [](FeatureTest&) {
         const auto& record = g_QuestMng.RequestRewards().at(0x10002);
         ASSERT_EQ(record.requests.size(), 1u);
         EXPECT_EQ(record.requests[0].kind, 1);
         EXPECT_EQ(record.requests[0].index, 33);
         EXPECT_EQ(record.requests[0].required, 5u);
         ASSERT_EQ(record.rewards.size(), 2u);
         EXPECT_EQ(record.rewards[0].kind, 2);
         EXPECT_FALSE(record.rewards[0].random);
         EXPECT_EQ(record.rewards[1].kind, 1);
         EXPECT_TRUE(record.rewards[1].random);
         EXPECT_TRUE(g_QuestMng.RequestRewardWaiting(0x10002));
         EXPECT_EQ(g_QuestMng.CurrentProgress(), 0x10002u);
     }},
    {"ProgressRewardRefreshesTheList", nullptr, {RequestReward(0x1B)},
     [](FeatureTest&) { EXPECT_EQ(UI::Quest::State().rewardRefreshes, 1); }},
    {"CompletedQuestLeavesTheList",
     [](FeatureTest&) { g_QuestMng.SetCurQuestIndexList(std::vector<std::uint32_t>{4, 9}); },
     {F6(0x0D, [] {
          Bytes rest = Le32(9);
          rest.push_back(1);
          return rest;
      }())},
     [](FeatureTest&) { EXPECT_EQ(g_QuestMng.CurrentQuests(), std::vector<std::uint32_t>{4}); }},
    {"FullInventoryDisablesCompleting", nullptr,
     {F6(0x0D, [] {
          Bytes rest = Le32(9);
          rest.push_back(3);
          return rest;
      }())},
     [](FeatureTest&) {
         EXPECT_TRUE(UI::Quest::State().completeDisabled);
         EXPECT_EQ(FeatureTest::Lines(), (std::vector<std::wstring>{I18N::Game::InventoryIsFull,
                                                                    I18N::Game::TheSameItemThatYouWantToTrade}));
     }},
    {"ListReadySendsBothRequests", [](FeatureTest&) { g_QuestMng.SetQuestIndexByEtcList(std::vector<std::uint32_t>{3}); },
     {F6(0x20, {})},
     [](FeatureTest& t) {
         EXPECT_TRUE(g_QuestMng.EtcQuests().empty());
         EXPECT_EQ(t.feature.requests,
                   (std::vector<std::string>{"SendActiveQuestListRequest", "SendEventQuestStateListRequest"}));
     }},
    {"RewardAnswersUpToSix", nullptr, {Short(0xF8, {0x0A, 6}), Short(0xF8, {0x0A, 7})},
     [](FeatureTest&) { EXPECT_EQ(UI::Npc::State().rewardAnswers, std::vector<int>{6}); }},
    {"SecondDialogueStartChangesNothing", nullptr,
     {Short(0xF9, [] {
          Bytes rest{0x01};
          Append(rest, Le16(250));
          Append(rest, {0, 0});
          Append(rest, Le32(40));
          return rest;
      }()),
      Short(0xF9, [] {
          Bytes rest{0x01};
          Append(rest, Le16(251));
          Append(rest, {0, 0});
          Append(rest, Le32(90));
          return rest;
      }())},
     [](FeatureTest&) {
         EXPECT_EQ(g_QuestMng.Npc(), 250);
         EXPECT_EQ(UI::Npc::State().contribution, 40u);
     }},
    {"KillInfoIsKept", nullptr,
     {Short(0xA4, [] {
          Bytes rest(5, 0);
          for (int i = 0; i < 8; ++i)
              Append(rest, Le32(static_cast<std::uint32_t>(i + 1)));
          return rest;
      }())},
     [](FeatureTest&) { EXPECT_EQ(g_csQuest.KillInfo()[7], 8); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, QuestsTest, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace

// Lucky coins, stat fruits and the hunting helper's settings as one table:
// settings bytes (ranges, thresholds, condition words, names), fruit
// results per stat, and the helper's start, stop and cost line.

#include <gtest/gtest.h>

#include "Engine/Object/CharacterMachine.h"
#include "Gameplay/Helper/VaarHelper.h"
#include "Network/World/HeroState.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/EventEntry/LuckyCoin.h"
#include "UI/Helper/HelperConfigWindow.h"
#include "FeatureTestSupport.h"

namespace {

using namespace vaar::test;
using Bytes = std::vector<std::uint8_t>;
using UI::VaarHelper::StagedConfig;

/// A settings frame whose record bytes `at` take `values`.
Bytes Settings(std::vector<std::pair<std::size_t, std::uint8_t>> values, std::size_t record = 245)
{
    Bytes rest(1 + record, 0);  // byte 3 (not read), then the record from byte 4
    for (const auto& [at, value] : values)
        rest[1 + at] = value;
    return Short(0xAE, rest);
}

Bytes Fruit(int result, int points, int stat)
{
    Bytes rest{static_cast<std::uint8_t>(result)};
    Append(rest, Le16(points));
    rest.push_back(static_cast<std::uint8_t>(stat));
    return Short(0x2C, rest);
}

Bytes Status(std::uint32_t running, std::uint32_t spent, std::uint32_t stop)
{
    Bytes rest{0x51};
    Append(rest, Le32(running));
    Append(rest, Le32(spent));
    Append(rest, Le32(stop));
    return Short(0xBF, rest);
}

std::uint32_t g_zudBefore = 0;

class HelperSettingsTest : public FeatureTest, public testing::WithParamInterface<FeatureCase> {};

TEST_P(HelperSettingsTest, KeepsWhatTheFrameCarries)
{
    Run(GetParam());
}

const FeatureCase kCases[] = {
    {"RangesFromByteTwo", nullptr, {Settings({{2, 0x86}})},
     [](FeatureTest&) {
         EXPECT_EQ(UI::VaarHelper::LoadedConfigs(), 1);
         EXPECT_EQ(StagedConfig().huntingRange, 6);
         EXPECT_EQ(StagedConfig().pickupRange, 8);
     }},
    {"ThresholdsFromByteTwentyThree", nullptr, {Settings({{23, 0x64}, {24, 0x37}})},
     [](FeatureTest&) {
         EXPECT_EQ(StagedConfig().healPercent, 60);
         EXPECT_EQ(StagedConfig().potionPercent, 40);
         EXPECT_EQ(StagedConfig().partyHealPercent, 70);
     }},
    {"SlotOneOnDelayAttackingMeMoreThanFive", nullptr, {Settings({{26, 0xE8}})},
     [](FeatureTest&) {
         EXPECT_EQ(StagedConfig().conditions[1], 137u);
         EXPECT_EQ(StagedConfig().buffAllParty, 0);
         EXPECT_EQ(StagedConfig().useDarkSpirits, 0);
         EXPECT_EQ(StagedConfig().buffDuration, 0);
         EXPECT_EQ(StagedConfig().conditions[0], 0u);
     }},
    {"SlotTwoAlwaysWithinRangeMoreThanTwo", nullptr, {Settings({{27, 0x00}})},
     [](FeatureTest&) { EXPECT_EQ(StagedConfig().conditions[2], 20u); }},
    {"SkillsSecondsAndFlags", nullptr,
     {Settings({{3, 0xE7}, {4, 0x03}, {5, 12}, {9, 30}, {21, 0x34}, {22, 0x12}, {25, 0x81}, {28, 2}, {29, 0x09}, {1, 0x48}})},
     [](FeatureTest&) {
         EXPECT_EQ(StagedConfig().returnSeconds, 999);
         EXPECT_EQ(StagedConfig().skills[0], 12);
         EXPECT_EQ(StagedConfig().skillDelays[1], 30);
         EXPECT_EQ(StagedConfig().skills[5], 0x1234);
         EXPECT_EQ(StagedConfig().usePotion, 1);
         EXPECT_EQ(StagedConfig().preferPartyHeal, 1);
         EXPECT_EQ(StagedConfig().autoHeal, 0);
         EXPECT_EQ(StagedConfig().vudaRizoMode, 2);
         EXPECT_EQ(StagedConfig().pvpCounterattack, 1);
         EXPECT_EQ(StagedConfig().basicAttackFallback, 1);
         EXPECT_EQ(StagedConfig().pickJewel, 1);
         EXPECT_EQ(StagedConfig().pickZud, 1);
         EXPECT_EQ(StagedConfig().pickSetItem, 0);
     }},
    {"ExtraNamesFullFieldEmptyFieldAndDuplicates", nullptr,
     {[] {
         std::vector<std::pair<std::size_t, std::uint8_t>> values;
         const std::string full = "ABCDEFGHIJKLMNO";
         for (std::size_t i = 0; i < 15; ++i) {
             values.emplace_back(65 + i, static_cast<std::uint8_t>(full[i]));
             values.emplace_back(95 + i, static_cast<std::uint8_t>(full[i]));
         }
         values.emplace_back(110, 'Z');
         return Settings(values);
     }()},
     [](FeatureTest&) {
         EXPECT_EQ(StagedConfig().extraNames, (std::set<std::wstring>{L"ABCDEFGHIJKLMNO", L"Z"}));
     }},
    {"ShortSettingsAreReported", nullptr, {Settings({{2, 0x86}}, 244)},
     [](FeatureTest& t) {
         EXPECT_EQ(UI::VaarHelper::LoadedConfigs(), 0);
         EXPECT_TRUE(t.Logged("safe_cast<PRECEIVE_VAARHELPER_DATA>: received 244 bytes, expected at least 245"));
     }},
    {"FruitAddsToCommand", [](FeatureTest&) { CharacterAttribute->Leadership = 10; }, {Fruit(0, 3, 4)},
     [](FeatureTest& t) {
         EXPECT_EQ(CharacterAttribute->Leadership, 13);
         EXPECT_EQ(CharacterAttribute->FruitAddPoint, 3);
         EXPECT_EQ(t.feature.okBoxes, std::vector<std::wstring>{L"(Command fruit) 3 stat points have been added."});
         EXPECT_EQ(Network::World::EnableUse, 0);
     }},
    {"FruitRemovesStrength",
     [](FeatureTest&) {
         CharacterAttribute->Strength = 50;
         CharacterAttribute->LevelUpPoint = 1;
     },
     {Fruit(3, 5, 3)},
     [](FeatureTest& t) {
         EXPECT_EQ(CharacterAttribute->Strength, 45);
         EXPECT_EQ(CharacterAttribute->FruitMinusPoint, 5);
         EXPECT_EQ(CharacterAttribute->LevelUpPoint, 6u);
         EXPECT_EQ(t.feature.okBoxes.at(0), L"(STR fruit) 5 stat points have been removed.");
     }},
    {"FruitResultSixKeepsTheRemovedCount", [](FeatureTest&) { CharacterAttribute->Energy = 20; }, {Fruit(6, 2, 0)},
     [](FeatureTest&) {
         EXPECT_EQ(CharacterAttribute->Energy, 18);
         EXPECT_EQ(CharacterAttribute->FruitMinusPoint, 0);
     }},
    {"FruitOfUnknownStatOnlyReleasesTheLock", [](FeatureTest&) { Network::World::EnableUse = 7; }, {Fruit(3, 2, 7)},
     [](FeatureTest& t) {
         EXPECT_TRUE(t.feature.okBoxes.empty());
         EXPECT_EQ(Network::World::EnableUse, 0);
     }},
    {"FruitFailureShowsItsText", nullptr, {Fruit(38, 2, 1)},
     [](FeatureTest& t) {
         EXPECT_EQ(t.feature.okBoxes, std::vector<std::wstring>{I18N::Game::CannotBeDecreasedUnderTheDefaultStatValue});
     }},
    {"HelperStartsWithoutCostLine", nullptr, {Status(0, 5000, 0)},
     [](FeatureTest&) {
         EXPECT_TRUE(VAARHelper::CVaarHelper::Instance().IsRunning());
         EXPECT_TRUE(FeatureTest::Lines().empty());
     }},
    {"HelperCostAddsUp",
     [](FeatureTest&) { g_zudBefore = VAARHelper::CVaarHelper::Instance().ZudSpent(); },
     {Status(1, 300, 0), Status(1, 200, 0)},
     [](FeatureTest&) {
         EXPECT_EQ(VAARHelper::CVaarHelper::Instance().ZudSpent() - g_zudBefore, 500u);
         EXPECT_EQ(FeatureTest::Lines().size(), 2u);
     }},
    {"HelperStops", [](FeatureTest&) { VAARHelper::CVaarHelper::Instance().Start(); }, {Status(1, 300, 1)},
     [](FeatureTest&) { EXPECT_FALSE(VAARHelper::CVaarHelper::Instance().IsRunning()); }},
    {"ShortHelperStatusIsReported", nullptr, {Short(0xBF, {0x51, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
     [](FeatureTest& t) {
         EXPECT_FALSE(VAARHelper::CVaarHelper::Instance().IsRunning());
         EXPECT_TRUE(t.Logged("PRECEIVE_VAARHELPER_STATUS"));
     }},
    {"RegisteredCoinsIgnoreNegativeCounts", nullptr,
     {Short(0xBF, [] {
          Bytes rest{0x0B};
          Append(rest, Le32(9));
          return rest;
      }()),
      Short(0xBF, [] {
          Bytes rest{0x0B};
          Append(rest, Le32(0xFFFFFFFFu));
          return rest;
      }())},
     [](FeatureTest&) { EXPECT_EQ(UI::LuckyCoin::State().registrationCount, 9); }},
    {"RegistrationResultOneTakesTheCount", nullptr,
     {Short(0xBF, [] {
          Bytes rest{0x0C, 1, 0, 0, 0};
          Append(rest, Le32(14));
          return rest;
      }())},
     [](FeatureTest&) {
         EXPECT_FALSE(UI::LuckyCoin::State().registrationLocked);
         EXPECT_EQ(UI::LuckyCoin::State().registrationCount, 14);
     }},
    {"RegistrationLackingItems", nullptr, {Short(0xBF, {0x0C, 0, 0, 0, 0, 0, 0, 0, 0})},
     [](FeatureTest&) {
         ASSERT_EQ(UI::Dialogs::PendingConfirms().size(), 1u);
         EXPECT_EQ(UI::Dialogs::PendingConfirms()[0].lines[0].text, L"You are lack of Registration items.");
     }},
    {"ExchangeMade", nullptr, {Short(0xBF, {0x0D, 1})},
     [](FeatureTest&) {
         EXPECT_FALSE(UI::LuckyCoin::State().exchangeLocked);
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{I18N::Game::ExchangeHasBeenMade});
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, HelperSettingsTest, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace

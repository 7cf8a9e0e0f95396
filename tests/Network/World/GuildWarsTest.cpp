// The guild war packets as one table: declarations, challenges, the start
// with the enemy's teams, scores, and the end after which every team is
// reset.

#include <gtest/gtest.h>

#include "Network/World/GuildWars.h"
#include "Engine/Object/CharacterTable.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/Guild/GuildCache.h"
#include "FeatureTestSupport.h"

namespace {

using namespace vaar::test;
using Bytes = std::vector<std::uint8_t>;

Bytes Challenge(const std::string& name, int kind)
{
    Bytes rest = TextField(name, 8);
    rest.push_back(static_cast<std::uint8_t>(kind));
    return Short(0x61, rest);
}

Bytes Begin(const std::string& name, int soccer, int side)
{
    Bytes rest = TextField(name, 8);
    rest.push_back(static_cast<std::uint8_t>(soccer));
    rest.push_back(static_cast<std::uint8_t>(side));
    return Short(0x62, rest);
}

/// The hero in "Wolves" (record 0), the other player in "Bears" (record 1).
void TwoGuilds(FeatureTest& t)
{
    (void)g_GuildCache.MakeGuildMarkIndex(40);
    GuildMark[0].guildName = L"Wolves";
    (void)g_GuildCache.MakeGuildMarkIndex(41);
    GuildMark[1].guildName = L"Bears";
    t.HeroRecord().GuildMarkIndex = 0;
    t.Other().GuildMarkIndex = 1;
}

class GuildWarsTest : public FeatureTest, public testing::WithParamInterface<FeatureCase> {};

TEST_P(GuildWarsTest, KeepsWhatTheFrameCarries)
{
    Run(GetParam());
}

const FeatureCase kCases[] = {
    {"ChallengeOfKindTwoIsAGuildWar", nullptr, {Challenge("Bears", 2)},
     [](FeatureTest&) {
         ASSERT_EQ(UI::Dialogs::PendingConfirms().size(), 1u);
         const auto& lines = UI::Dialogs::PendingConfirms()[0].lines;
         EXPECT_EQ(lines[0].text, L"Bears guild challenges you");
         EXPECT_EQ(lines[1].text, I18N::Game::ToAGuildWar);
         EXPECT_EQ(GuildWarName, L"Bears");
     }},
    {"ChallengeOfKindOneIsSoccer", nullptr, {Challenge("Bears", 1)},
     [](FeatureTest&) {
         EXPECT_EQ(UI::Dialogs::PendingConfirms()[0].lines[1].text, I18N::Game::YouHaveBeenChallengedToBattleSoccer);
     }},
    {"DecliningSendsZeroAndForgetsTheName", nullptr, {Challenge("Bears", 0)},
     [](FeatureTest& t) {
         EXPECT_TRUE(UI::Dialogs::Answer(false));
         EXPECT_EQ(t.feature.requests, std::vector<std::string>{"SendGuildWarResponse 0"});
         EXPECT_TRUE(GuildWarName.empty());
     }},
    {"FailedDeclarationWithoutWarResets", [](FeatureTest&) { GuildWarName = L"Bears"; }, {Short(0x60, {2})},
     [](FeatureTest&) {
         EXPECT_TRUE(GuildWarName.empty());
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{I18N::Game::TheOpposingGuildMasterIsNotInTheGame});
     }},
    {"DeclaredWarKeepsTheName", [](FeatureTest&) { GuildWarName = L"Bears"; }, {Short(0x60, {1})},
     [](FeatureTest&) { EXPECT_EQ(GuildWarName, L"Bears"); }},
    {"StartMarksTheEnemyGuild", TwoGuilds, {Begin("Bears", 0, 1)},
     [](FeatureTest& t) {
         EXPECT_TRUE(EnableGuildWar);
         EXPECT_FALSE(EnableSoccer);
         EXPECT_EQ(GuildWarIndex, 1);
         EXPECT_EQ(t.Other().GuildWarSide, 2);
         EXPECT_EQ(t.HeroRecord().GuildWarSide, 1);
         EXPECT_EQ(t.feature.notices, std::vector<std::wstring>{L"A Guild War against Bears guild has started!"});
         EXPECT_EQ(t.feature.gestures, (std::vector<std::pair<int, int>>{{228, 148}}));
     }},
    {"StartAgainstAnUnknownMarkMarksNobody",
     [](FeatureTest& t) {
         TwoGuilds(t);
         GuildMark[1].guildName = L"Other";
     },
     {Begin("Bears", 1, 2)},
     [](FeatureTest& t) {
         EXPECT_EQ(GuildWarIndex, -1);
         EXPECT_TRUE(EnableSoccer);
         EXPECT_EQ(HeroSoccerTeam, 2);
         EXPECT_EQ(t.Other().GuildWarSide, 0);
     }},
    {"ScoreIsKept", nullptr, {Short(0x64, {3, 5})},
     [](FeatureTest&) {
         EXPECT_TRUE(EnableGuildWar);
         EXPECT_EQ(GuildWarScore[0], 3);
         EXPECT_EQ(GuildWarScore[1], 5);
     }},
    {"EndResetsEveryTeam", TwoGuilds, {Begin("Bears", 0, 0), Short(0x63, {1})},
     [](FeatureTest& t) {
         EXPECT_FALSE(EnableGuildWar);
         EXPECT_EQ(GuildWarIndex, -1);
         EXPECT_TRUE(GuildWarName.empty());
         EXPECT_EQ(t.Other().GuildWarSide, 0);
         EXPECT_EQ(t.HeroRecord().GuildWarSide, 1);
         EXPECT_EQ(t.feature.notices.back(), I18N::Game::YouHaveWonTheGuildWar);
         EXPECT_EQ(t.feature.gestures.back(), (std::pair<int, int>{207, 141}));
     }},
    {"EndOfUnknownOutcomeIsAnEmptyDefeat", nullptr, {Short(0x63, {9})},
     [](FeatureTest& t) {
         EXPECT_EQ(t.feature.notices, std::vector<std::wstring>{L""});
         EXPECT_EQ(t.feature.gestures, (std::vector<std::pair<int, int>>{{201, 137}}));
     }},
    {"TieHasNoGesture", nullptr, {Short(0x63, {6})},
     [](FeatureTest& t) {
         EXPECT_EQ(t.feature.notices, std::vector<std::wstring>{I18N::Game::Tied});
         EXPECT_TRUE(t.feature.gestures.empty());
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, GuildWarsTest, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace

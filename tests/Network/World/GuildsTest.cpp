// The guild packets as one table: invitations, member lists capped at 80
// with their server bytes, leaving and dissolving, the guild of visible
// players and their marks, appointments, relationships and unions.

#include <gtest/gtest.h>

#include "Engine/Object/CharacterTable.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/Guild/GuildCache.h"
#include "UI/Guild/GuildMembers.h"
#include "UI/Siege/Siege.h"
#include "World/MapManager/MapManager.h"
#include "FeatureTestSupport.h"

namespace {

using namespace vaar::test;
using Bytes = std::vector<std::uint8_t>;

Bytes MemberList(int count, int entries, std::uint8_t server = 0x83)
{
    Bytes rest{0, static_cast<std::uint8_t>(count), 0, 0};  // from byte 4
    Append(rest, Le32(static_cast<std::uint32_t>(-5)));
    rest.push_back(0);
    Append(rest, TextField("Wolves", 8));
    Append(rest, Bytes(3, 0));
    for (int i = 0; i < entries; ++i) {
        Append(rest, NameField("M" + std::to_string(i)));
        Append(rest, {static_cast<std::uint8_t>(i), server, 0x80});
    }
    return Long(0x52, rest);
}

Bytes GuildIds(std::uint32_t guildKey, int characterKey)
{
    Bytes rest{1};
    Append(rest, Le32(guildKey));
    Append(rest, {0x80, 1, 2});
    Append(rest, Be16(characterKey));
    Append(rest, Bytes(3, 0));
    return Long(0x65, rest);
}

Bytes GuildInfo(std::uint32_t guildKey, const std::string& unionName, const std::string& name)
{
    Bytes rest{0};
    Append(rest, Le32(guildKey));
    rest.push_back(0);
    Append(rest, TextField(unionName, 8));
    Append(rest, TextField(name, 8));
    Bytes mark(32, 0x12);
    Append(rest, mark);
    return Short(0x66, rest);
}

Bytes Relationship(int type, int request, int result, int key)
{
    Bytes rest{static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(request), static_cast<std::uint8_t>(result)};
    Append(rest, Be16(key));
    return Short(0xE6, rest);
}

void HeroInGuild(FeatureTest& t)
{
    const int record = g_GuildCache.MakeGuildMarkIndex(40);
    GuildMark[static_cast<std::size_t>(record)].unionName = L"Pack";
    GuildMark[static_cast<std::size_t>(record)].guildName = L"Wolves";
    t.HeroRecord().GuildMarkIndex = static_cast<std::int16_t>(record);
    t.HeroRecord().GuildStatus = 0x80;
}

int g_checksBefore = 0;

class GuildsTest : public FeatureTest, public testing::WithParamInterface<FeatureCase> {};

TEST_P(GuildsTest, KeepsWhatTheFrameCarries)
{
    Run(GetParam());
}

const FeatureCase kCases[] = {
    {"InvitationAnswersItsOwnInviter", nullptr,
     {Short(0x50, Be16(kFeatureOtherKey)), Short(0x50, Be16(0x0222))},
     [](FeatureTest& t) {
         EXPECT_EQ(GuildPlayerKey, 0x0222);
         ASSERT_EQ(UI::Dialogs::PendingConfirms().size(), 2u);
         EXPECT_EQ(UI::Dialogs::PendingConfirms()[0].lines[0].text, L"Obi");
         EXPECT_TRUE(UI::Dialogs::Answer(true));
         EXPECT_EQ(t.feature.requests, std::vector<std::string>{"SendGuildJoinResponse 1 129"});
     }},
    {"JoinResultTextsAsErrorLines", nullptr, {Short(0x51, {161}), Short(0x51, {8})},
     [](FeatureTest&) {
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{I18N::Game::TheGuildMasterHasNotJoinedTheDude});
     }},
    {"MemberListOfNinetyStoresEighty", nullptr, {MemberList(90, 90)},
     [](FeatureTest&) {
         EXPECT_EQ(g_nGuildMemberCount, 90);
         EXPECT_EQ(UI::Guild::State().members.size(), 80u);
         EXPECT_EQ(::GuildList[79].Name, L"M79");
         EXPECT_EQ(UI::Guild::State().guildName, L"Wolves");
         EXPECT_EQ(GuildTotalScore, 0);  // negative scores read as 0
     }},
    {"OnlineServerByteKeepsItsLowBits", nullptr, {MemberList(1, 1, 0x83)},
     [](FeatureTest&) { EXPECT_EQ(::GuildList[0].Server, 3); }},
    {"OfflineServerByteIsNone", nullptr, {MemberList(1, 1, 0x03)},
     [](FeatureTest&) { EXPECT_EQ(::GuildList[0].Server, 255); }},
    {"MemberListReadsOnlyWholeEntries", nullptr,
     {[] {
         Bytes frame = MemberList(3, 3);
         frame.resize(frame.size() - 1);
         frame[1] = static_cast<std::uint8_t>(frame.size() >> 8);
         frame[2] = static_cast<std::uint8_t>(frame.size());
         return frame;
     }()},
     [](FeatureTest&) { EXPECT_EQ(UI::Guild::State().members.size(), 2u); }},
    {"DissolvingFreesTheHeroMark", HeroInGuild, {Short(0x53, {4})},
     [](FeatureTest& t) {
         EXPECT_EQ(t.HeroRecord().GuildMarkIndex, -1);
         EXPECT_EQ(GuildMark[0].key, -1);
         EXPECT_EQ(t.HeroRecord().GuildStatus, 255);
         EXPECT_EQ(g_nGuildMemberCount, -1);
     }},
    {"LeavingKeepsTheMark", HeroInGuild, {Short(0x53, {1})},
     [](FeatureTest& t) {
         EXPECT_EQ(t.HeroRecord().GuildMarkIndex, 0);
         EXPECT_EQ(GuildMark[0].key, 40);
         EXPECT_EQ(t.HeroRecord().GuildStatus, 255);
     }},
    {"WithdrawnMemberAsksForTheList", nullptr, {Short(0x53, {5})},
     [](FeatureTest& t) { EXPECT_EQ(t.feature.requests, std::vector<std::string>{"SendGuildListRequest"}); }},
    {"DeletedGuildLeavesTheCharacter", [](FeatureTest& t) { t.Other().GuildMarkIndex = 3; },
     {Short(0x5D, Be16(0x8000 | kFeatureOtherKey))},
     [](FeatureTest& t) {
         EXPECT_EQ(t.Other().GuildMarkIndex, -1);
         EXPECT_EQ(t.Other().GuildStatus, 255);
     }},
    {"UnknownGuildIsAskedForOnceThenFilled", nullptr,
     {GuildIds(77, kFeatureOtherKey), GuildInfo(77, "Union", "Bears")},
     [](FeatureTest& t) {
         EXPECT_EQ(t.feature.requests, std::vector<std::string>{"SendGuildInfoRequest 77"});
         EXPECT_EQ(t.Other().GuildMarkIndex, 0);
         EXPECT_EQ(t.Other().GuildStatus, 0x80);
         EXPECT_EQ(GuildMark[0].guildName, L"Bears");
         EXPECT_EQ(GuildMark[0].unionName, L"Union");
         EXPECT_EQ(GuildMark[0].mark[0], 1);
         EXPECT_EQ(GuildMark[0].mark[1], 2);
     }},
    {"KnownGuildIsNotAskedFor", [](FeatureTest&) { (void)g_GuildCache.MakeGuildMarkIndex(77); },
     {GuildIds(77, kFeatureOtherKey)},
     [](FeatureTest& t) {
         EXPECT_TRUE(t.feature.requests.empty());
         EXPECT_EQ(t.Other().GuildMarkIndex, 0);
     }},
    {"SiegeMapChecksTheMiniMapPerEntry",
     [](FeatureTest&) {
         gMapManager.WorldActive = 30;
         g_checksBefore = UI::Siege::LocalPlayerMiniMapChecks();
     },
     {GuildIds(77, kFeatureOtherKey)},
     [](FeatureTest&) { EXPECT_EQ(UI::Siege::LocalPlayerMiniMapChecks() - g_checksBefore, 1); }},
    {"AppointmentOfUnknownKind", nullptr, {Short(0xE1, {5, 1})},
     [](FeatureTest&) { EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{L"Invalid GuildAssign"}); }},
    {"UnionWithdrawalEmptiesTheHeroUnion", HeroInGuild, {Relationship(1, 2, 1, kFeatureHeroKey)},
     [](FeatureTest&) {
         EXPECT_TRUE(GuildMark[0].unionName.empty());
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{L"Guild alliance withdrawal is successful."});
     }},
    {"UnionJoinKeepsTheHeroUnion", HeroInGuild, {Relationship(1, 1, 1, kFeatureHeroKey)},
     [](FeatureTest&) { EXPECT_EQ(GuildMark[0].unionName, L"Pack"); }},
    {"ShortRelationshipResultIsInvalid", nullptr, {Short(0xE6, {1, 2, 1, 0})},
     [](FeatureTest& t) {
         EXPECT_TRUE(t.Logged("NET: Invalid E6 guild relationship result packet dropped (7 bytes)"));
         EXPECT_TRUE(FeatureTest::Lines().empty());
     }},
    {"UnknownRelationshipCodesAreLogged", nullptr, {Relationship(1, 1, 2, 5)},
     [](FeatureTest& t) {
         EXPECT_TRUE(t.Logged("NET: E6 guild relationship result with unknown codes ignored (type 1, request 1, "
                              "result 0x02)"));
         EXPECT_TRUE(FeatureTest::Lines().empty());
     }},
    {"RelationshipRequestReachesTheWindow", nullptr, {Short(0xE5, {2, 1, 0x01, 0x23})},
     [](FeatureTest&) {
         ASSERT_EQ(UI::Guild::State().requests.size(), 1u);
         EXPECT_EQ(UI::Guild::State().requests[0].senderKey, 0x0123);
     }},
    {"UnionListResultZeroOnlyClears",
     [](FeatureTest&) { UI::Guild::AddAllianceGuild({}, L"Old", 1); },
     {Long(0xE9, {3, 0, 0, 0})},
     [](FeatureTest&) { EXPECT_EQ(UI::Guild::AllianceGuildCount(), 0); }},
    {"UnionListAddsItsGuilds", nullptr,
     {Long(0xE9, [] {
          Bytes rest{1, 1, 0, 0};
          rest.push_back(6);
          Append(rest, Bytes(32, 0xF0));
          Append(rest, TextField("Owls", 8));
          return rest;
      }())},
     [](FeatureTest&) {
         ASSERT_EQ(UI::Guild::AllianceGuildCount(), 1);
         EXPECT_EQ(UI::Guild::State().alliances[0].name, L"Owls");
         EXPECT_EQ(UI::Guild::State().alliances[0].count, 6);
         EXPECT_EQ(UI::Guild::State().alliances[0].mark[0], 15);
         EXPECT_EQ(UI::Guild::State().alliances[0].mark[1], 0);
     }},
    {"RemovedFromALargeUnionAsksAgain",
     [](FeatureTest&) {
         for (int i = 0; i < 3; ++i)
             UI::Guild::AddAllianceGuild({}, L"G", 1);
     },
     {Short(0xEB, {1, 1, 0, 0})},
     [](FeatureTest& t) {
         EXPECT_EQ(t.feature.requests, std::vector<std::string>{"SendRequestAllianceList"});
         EXPECT_EQ(UI::Guild::AllianceGuildCount(), 0);
     }},
    {"RemovalFailurePostsFailed", nullptr, {Short(0xEB, {1, 0, 0, 0})},
     [](FeatureTest&) { EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{I18N::Game::Failed}); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, GuildsTest, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace

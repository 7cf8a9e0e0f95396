// The party packets as one table: invitations answered for the latest
// inviter, result texts, member lists capped at five and cleared beyond
// their count, life levels, leaving and pick-up notices.

#include <gtest/gtest.h>

#include "Gameplay/CharacterStats/PartyList.h"
#include "Gameplay/Hero/HeroSession.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "FeatureTestSupport.h"

namespace {

using namespace vaar::test;
using Bytes = std::vector<std::uint8_t>;

Bytes Member(const std::string& name, int number, int map, int x, int y, std::uint32_t life, std::uint32_t maxLife)
{
    Bytes entry = TextField(name, 10);
    Append(entry, {static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(map), static_cast<std::uint8_t>(x),
                   static_cast<std::uint8_t>(y), 0, 0});
    Append(entry, Le32(life));
    Append(entry, Le32(maxLife));
    return entry;
}

Bytes List(int count, int entries)
{
    Bytes rest{0, static_cast<std::uint8_t>(count)};
    for (int i = 0; i < entries; ++i)
        Append(rest, Member("Member" + std::to_string(i), 10 + i, 3, 100 + i, 50, 90, 100));
    return Short(0x42, rest);
}

Bytes PickUp(int key, std::uint32_t bits, int level)
{
    Bytes rest = Be16(key);
    Append(rest, {0, 0, 0});
    Append(rest, Le32(bits));
    rest.push_back(static_cast<std::uint8_t>(level));
    return Short(0x47, rest);
}

class PartyTest : public FeatureTest, public testing::WithParamInterface<FeatureCase> {};

TEST_P(PartyTest, KeepsWhatTheFrameCarries)
{
    Run(GetParam());
}

const FeatureCase kCases[] = {
    {"TwoInvitationsBothAnswerTheLatestInviter", nullptr,
     {Short(0x40, Be16(kFeatureOtherKey)), Short(0x40, Be16(0x0123))},
     [](FeatureTest& t) {
         ASSERT_EQ(UI::Dialogs::PendingConfirms().size(), 2u);
         EXPECT_EQ(UI::Dialogs::PendingConfirms()[0].lines[0].text, L"Obi");
         EXPECT_EQ(UI::Dialogs::PendingConfirms()[0].key, "party-invite");
         EXPECT_EQ(UI::Dialogs::PendingConfirms()[1].lines[0].text, L"");  // not in view
         EXPECT_TRUE(UI::Dialogs::Answer(true));
         EXPECT_TRUE(UI::Dialogs::Answer(false));
         EXPECT_EQ(t.feature.requests,
                   (std::vector<std::string>{"SendPartyInviteResponse 1 291", "SendPartyInviteResponse 0 291"}));
     }},
    {"ResultCodeNamesItsText", nullptr, {Short(0x41, {2})},
     [](FeatureTest&) { EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{I18N::Game::PartyIsFull}); }},
    {"ResultCodeNinePostsNothing", nullptr, {Short(0x41, {9})},
     [](FeatureTest&) { EXPECT_TRUE(FeatureTest::Lines().empty()); }},
    {"ListOfSevenFillsFive", nullptr, {List(7, 7)},
     [](FeatureTest&) {
         EXPECT_EQ(PartyNumber, 5);
         EXPECT_STREQ(Party[4].Name, L"Member4");
         EXPECT_EQ(Party[4].MemberNumber, 14);
         EXPECT_EQ(Party[0].PosX, 100);
         EXPECT_EQ(Party[0].CurrentLife, 90);
         EXPECT_EQ(Party[0].MaxLife, 100);
     }},
    {"ListOfZeroClearsEveryEntry", [](FeatureTest&) { Party[3].MaxLife = 7; }, {List(0, 0)},
     [](FeatureTest&) {
         EXPECT_EQ(PartyNumber, 0);
         EXPECT_EQ(Party[3].MaxLife, 0);
         EXPECT_EQ(Party[3].CharacterIndex, -1);
     }},
    {"ListKeepsLifeLevelAndSlot",
     [](FeatureTest&) {
         Party[0].LifeLevel = 6;
         Party[0].CharacterIndex = 12;
     },
     {List(1, 1)},
     [](FeatureTest&) {
         EXPECT_EQ(Party[0].LifeLevel, 6);
         EXPECT_EQ(Party[0].CharacterIndex, 12);
     }},
    {"ListAppliesOnlyWholeEntries", nullptr,
     {[] {
         Bytes frame = List(3, 3);
         frame.resize(frame.size() - 1);
         frame[1] = static_cast<std::uint8_t>(frame.size());
         return frame;
     }()},
     [](FeatureTest&) {
         EXPECT_EQ(PartyNumber, 2);
         EXPECT_EQ(Party[2].Name[0], L'\0');
     }},
    {"TenByteNameWithoutZero", nullptr,
     {Short(0x42, [] {
          Bytes rest{0, 1};
          Append(rest, Member("ABCDEFGHIJ", 1, 1, 1, 1, 1, 1));
          return rest;
      }())},
     [](FeatureTest&) { EXPECT_STREQ(Party[0].Name, L"ABCDEFGHIJ"); }},
    {"LifeLevelsCapAtTen", nullptr, {Short(0x44, {2, 0x3F, 0x27})},
     [](FeatureTest&) {
         EXPECT_EQ(Party[0].LifeLevel, 10);
         EXPECT_EQ(Party[1].LifeLevel, 7);
     }},
    {"LifeLevelsOfCountZeroChangeNothing", [](FeatureTest&) { Party[0].LifeLevel = 4; }, {Short(0x44, {0, 9})},
     [](FeatureTest&) { EXPECT_EQ(Party[0].LifeLevel, 4); }},
    {"LeavingClearsAndStopsFollowing",
     [](FeatureTest&) {
         PartyNumber = 3;
         g_iFollowCharacter = 5;
     },
     {Short(0x43, {})},
     [](FeatureTest&) {
         EXPECT_EQ(PartyNumber, 0);
         EXPECT_EQ(g_iFollowCharacter, -1);
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{I18N::Game::YouHaveJustLeftTheParty});
     }},
    {"PickUpOfTheHeroPostsNothing", nullptr, {PickUp(kFeatureHeroKey, 0x10000, 3)},
     [](FeatureTest&) { EXPECT_TRUE(FeatureTest::Lines().empty()); }},
    {"PickUpDescribesExcellentSkillLuck", nullptr, {PickUp(kFeatureOtherKey, 0x10000 | 0x2000 | 0x4000 | 7, 3)},
     [](FeatureTest&) {
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{L"Obi : Excellent Item7+3+Skill+Luck Obtained"});
     }},
    {"PickUpOfAKeyNotInViewHasNoName", nullptr, {PickUp(0x0300, 0x20000 | 0x8000 | 5, 0)},
     [](FeatureTest&) {
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{L" : Set Item5+0+Option Obtained"});
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, PartyTest, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace

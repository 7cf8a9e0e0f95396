// The friend, letter and chat room packets as one table: friend states,
// the mailbox lines, 50-byte letter heads, photo views and chat rooms.

#include <gtest/gtest.h>

#include "Text/I18N/GameTexts.h"
#include "UI/Social/SocialFacade.h"
#include "FeatureTestSupport.h"

namespace {

using namespace vaar::test;
using Bytes = std::vector<std::uint8_t>;
using UI::Social::State;

Bytes FriendList(int held, int capacity, std::vector<std::pair<std::string, int>> friends)
{
    Bytes rest{0, static_cast<std::uint8_t>(held), static_cast<std::uint8_t>(capacity),
               static_cast<std::uint8_t>(friends.size())};
    for (const auto& [name, state] : friends) {
        Append(rest, NameField(name));
        rest.push_back(static_cast<std::uint8_t>(state));
    }
    return Short(0xC0, rest);
}

Bytes Letter(int index, int kind)
{
    Bytes rest{0};
    Append(rest, Le16(index));
    Append(rest, NameField("Sender"));
    Append(rest, TextField("2026-01-02", 10));
    rest.push_back(0);
    Append(rest, TextField("10:20:30", 8));
    Append(rest, Bytes(11, 0));
    Append(rest, TextField("Subject line", 60));
    rest.push_back(static_cast<std::uint8_t>(kind));
    return Short(0xC6, rest);
}

Bytes LetterText(int index, int view, const std::string& text)
{
    Bytes rest{0};
    Append(rest, Le16(index));
    rest.push_back(2);  // a server class code
    rest.push_back(0);
    for (int i = 0; i < 25; ++i)
        rest.push_back(static_cast<std::uint8_t>(i + 1));
    Append(rest, Bytes(15, 0));
    rest.push_back(static_cast<std::uint8_t>(view));
    rest.push_back(4);
    Append(rest, Bytes(text.begin(), text.end()));
    return Short(0xC7, rest);
}

Bytes ChatRoom(int arrival, int result)
{
    Bytes rest = TextField("10.0.0.1", 15);
    Append(rest, Le16(7));
    Append(rest, Le32(0xAABBCCDD));
    rest.push_back(static_cast<std::uint8_t>(arrival));
    Append(rest, NameField("Pal"));
    rest.push_back(static_cast<std::uint8_t>(result));
    return Short(0xCA, rest);
}

class FriendsTest : public FeatureTest, public testing::WithParamInterface<FeatureCase> {};

TEST_P(FriendsTest, KeepsWhatTheFrameCarries)
{
    Run(GetParam());
}

const FeatureCase kCases[] = {
    {"ListReplacesFriendsAndPostsMailbox", nullptr, {FriendList(3, 50, {{"Ann", 1}, {"Bo", 0}})},
     [](FeatureTest&) {
         ASSERT_EQ(State().friends.size(), 2u);
         EXPECT_EQ(State().friends[1].name, L"Bo");
         EXPECT_EQ(g_iMaxLetterCount, 50);
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{L"3 letters are saved in your mailbox (Max: 50)"});
     }},
    {"ListOfZeroEmptiesWithoutMailboxLine",
     [](FeatureTest&) { UI::Social::FriendAdded(L"Old", 0); },
     {FriendList(0, 20, {})},
     [](FeatureTest&) {
         EXPECT_TRUE(State().friends.empty());
         EXPECT_TRUE(FeatureTest::Lines().empty());
     }},
    {"ListCountBeyondTheFrameTakesWholeEntries", nullptr,
     {[] {
         Bytes frame = FriendList(0, 20, {{"Ann", 1}, {"Bo", 0}});
         frame[6] = 9;
         frame.pop_back();
         frame[1] = static_cast<std::uint8_t>(frame.size());
         return frame;
     }()},
     [](FeatureTest&) { EXPECT_EQ(State().friends.size(), 1u); }},
    {"AddResultOneAddsWithState", nullptr,
     {Short(0xC1, [] {
          Bytes rest{1};
          Append(rest, NameField("Cy"));
          rest.push_back(4);
          return rest;
      }())},
     [](FeatureTest&) {
         ASSERT_EQ(State().friends.size(), 1u);
         EXPECT_EQ(State().friends[0].state, 4);
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{I18N::Game::TheFriendSStatusWillBe});
     }},
    {"AddResultZeroNamesTheId", nullptr,
     {Short(0xC1, [] {
          Bytes rest{0};
          Append(rest, NameField("Cy"));
          rest.push_back(0);
          return rest;
      }())},
     [](FeatureTest&) {
         EXPECT_EQ(State().notices, std::vector<std::wstring>{std::wstring(L"Cy ") + I18N::Game::IDDoesNotExist});
     }},
    {"RequestAsksAndNamesTheRequester", nullptr, {Short(0xC2, NameField("Dee"))},
     [](FeatureTest&) {
         EXPECT_EQ(State().friendRequests, std::vector<std::wstring>{L"Dee"});
         EXPECT_EQ(State().notices[0], std::wstring(L"Dee ") + I18N::Game::HasRequestedToListYouAsAFriend);
     }},
    {"StateTwoFiftyTwoLosesTheService",
     [](FeatureTest&) { UI::Social::FriendAdded(L"Ann", 1); },
     {Short(0xC4, [] {
          Bytes rest = NameField("Ann");
          rest.push_back(252);
          return rest;
      }())},
     [](FeatureTest&) {
         EXPECT_TRUE(State().friendServiceLost);
         EXPECT_EQ(State().friends[0].state, 252);
     }},
    {"StateTwoFiftyThreeLocksOnlyThatRoom",
     [](FeatureTest&) { UI::Social::FriendAdded(L"Ann", 1); },
     {Short(0xC4, [] {
          Bytes rest = NameField("Ann");
          rest.push_back(253);
          return rest;
      }())},
     [](FeatureTest&) {
         EXPECT_FALSE(State().friendServiceLost);
         ASSERT_EQ(State().roomLocks.size(), 1u);
         EXPECT_TRUE(State().roomLocks[0].second);
     }},
    {"LetterSentCostsAThousand", nullptr,
     {Short(0xC5, [] {
          Bytes rest{1};
          Append(rest, Le32(77));
          return rest;
      }())},
     [](FeatureTest&) {
         EXPECT_EQ(State().lettersSent, std::vector<std::uint32_t>{77});
         EXPECT_EQ(FeatureTest::Lines(), std::vector<std::wstring>{L"Letter has been sent (cost: 1000 zud)"});
     }},
    {"LetterResultFiveIsIgnored", nullptr,
     {Short(0xC5, [] {
          Bytes rest{5};
          Append(rest, Le32(77));
          return rest;
      }())},
     [](FeatureTest&) { EXPECT_TRUE(State().letterFailures.empty()); }},
    {"NewLetterIntoAFullMailboxPostsBothLines", [](FeatureTest&) { g_iMaxLetterCount = 1; }, {Letter(9, 2)},
     [](FeatureTest&) {
         ASSERT_EQ(State().letters.size(), 1u);
         EXPECT_EQ(State().letters[0].summary.subject, L"Subject line");
         EXPECT_EQ(State().letters[0].summary.time, L"10:20:30");
         EXPECT_EQ(FeatureTest::Lines(),
                   (std::vector<std::wstring>{I18N::Game::NewMailHasArrived,
                                              I18N::Game::YourMailboxIsFullYouMustDeleteLettersToReceiveNewOnes}));
     }},
    {"ListedLetterIsNotAddedTwice", [](FeatureTest&) { g_iMaxLetterCount = 10; }, {Letter(4, 1), Letter(4, 0)},
     [](FeatureTest&) {
         ASSERT_EQ(State().letters.size(), 1u);
         EXPECT_TRUE(State().letters[0].read);
     }},
    {"PhotoViewC5TurnsThirtyZoomsOnePointOne", nullptr, {LetterText(3, 0xC5, "Hi")},
     [](FeatureTest&) {
         const auto& body = State().bodies.at(3);
         EXPECT_EQ(body.text, L"Hi");
         EXPECT_FLOAT_EQ(body.angle, 30.0f);
         EXPECT_FLOAT_EQ(body.zoom, 1.1f);
         EXPECT_EQ(body.animation, 124);
         EXPECT_EQ(body.equipment[24], 25);
     }},
    {"PhotoViewZeroAndAFiftyByteFrameHaveNoText", nullptr, {LetterText(3, 0x00, "")},
     [](FeatureTest&) {
         const auto& body = State().bodies.at(3);
         EXPECT_TRUE(body.text.empty());
         EXPECT_FLOAT_EQ(body.angle, 0.0f);
         EXPECT_FLOAT_EQ(body.zoom, 0.8f);
     }},
    {"LetterTextOfFortyNineBytesIsDropped", nullptr,
     {[] {
         Bytes frame = LetterText(3, 0, "");
         frame.pop_back();
         frame[1] = static_cast<std::uint8_t>(frame.size());
         return frame;
     }()},
     [](FeatureTest& t) {
         EXPECT_TRUE(State().bodies.empty());
         EXPECT_TRUE(t.Logged("FS_LETTER_TEXT_HEADER"));
     }},
    {"DeletedLetterLeavesList",
     [](FeatureTest&) { UI::Social::LetterListed({5, L"", L"", L"", L""}, false); },
     {Short(0xC8, {1, 5, 0})},
     [](FeatureTest&) { EXPECT_TRUE(State().letters.empty()); }},
    {"ChatRoomOpensWithTicket", nullptr, {ChatRoom(2, 1)},
     [](FeatureTest&) {
         ASSERT_EQ(State().chatRooms.size(), 1u);
         EXPECT_EQ(State().chatRooms[0].name, L"Pal");
         EXPECT_EQ(State().chatRooms[0].ticket.address, L"10.0.0.1");
         EXPECT_EQ(State().chatRooms[0].ticket.room, 7);
         EXPECT_EQ(State().chatRooms[0].ticket.ticket, 0xAABBCCDDu);
     }},
    {"ChatRoomArrivalThreeEndsTheRequest", nullptr, {ChatRoom(3, 1)},
     [](FeatureTest&) {
         EXPECT_TRUE(State().chatRooms.empty());
         EXPECT_EQ(State().endedRequests, std::vector<std::wstring>{L"Pal"});
     }},
    {"ChatRoomRefusedShowsText", nullptr, {ChatRoom(0, 2)},
     [](FeatureTest&) {
         EXPECT_EQ(State().notices, std::vector<std::wstring>{I18N::Game::TheChatServerIsNowUnavailable});
     }},
    {"InviteResultThreeIsTheLimit", nullptr,
     {Short(0xCB, [] {
          Bytes rest{3};
          Append(rest, Le32(12));
          return rest;
      }())},
     [](FeatureTest&) {
         ASSERT_EQ(State().invites.size(), 1u);
         EXPECT_EQ(State().invites[0].second, 2);
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, FriendsTest, testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace

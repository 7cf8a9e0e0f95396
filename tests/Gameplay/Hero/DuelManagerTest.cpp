#include "Gameplay/Hero/DuelManager.h"

#include <cwchar>

#include <gtest/gtest.h>

#include "Engine/Object/Character.h"

namespace {

class DuelManagerTest : public ::testing::Test {
protected:
    CDuelMgr duel;

    static void Name(wchar_t (&field)[kCharacterNameLength], const wchar_t* text)
    {
        std::wcsncpy(field, text, kCharacterNameLength - 1);
    }
};

TEST_F(DuelManagerTest, PlayerNamesAreCutToTenCharacters)
{
    duel.SetDuelPlayer(1, 42, L"Abcdefghijklmnopqr");
    EXPECT_STREQ(duel.GetDuelPlayerID(1), L"Abcdefghij");
    duel.SetDuelChannel(2, 1, 0, L"Firstnamelonger", L"Bo");
    EXPECT_EQ(duel.GetDuelChannel(2).firstName, L"Firstnamel");
    EXPECT_EQ(duel.GetDuelChannel(2).secondName, L"Bo");
}

TEST_F(DuelManagerTest, GaugesAreFractionsOfThePercent)
{
    duel.SetHP(0, 75);
    duel.SetSD(1, 20);
    EXPECT_FLOAT_EQ(duel.GetHP(0), 0.75f);
    EXPECT_FLOAT_EQ(duel.GetSD(1), 0.20f);
    EXPECT_FLOAT_EQ(duel.GetHP(1), 0.0f);
}

TEST_F(DuelManagerTest, WatchersAreRemovedByTheirFirstTenCharacters)
{
    duel.AddDuelWatchUser(L"Watcherone_a");
    duel.AddDuelWatchUser(L"Kel");
    duel.AddDuelWatchUser(L"Watcherone_b");
    duel.AddDuelWatchUser(L"Mori");
    duel.RemoveDuelWatchUser(L"Watcherone_zzz");
    ASSERT_EQ(duel.WatchUsers().size(), 2u);
    EXPECT_STREQ(duel.GetDuelWatchUser(0), L"Kel");
    EXPECT_STREQ(duel.GetDuelWatchUser(1), L"Mori");
    EXPECT_EQ(duel.GetDuelWatchUser(-1), nullptr);
    EXPECT_EQ(duel.GetDuelWatchUser(2), nullptr);
}

TEST_F(DuelManagerTest, EndingTheDuelResetsEverything)
{
    duel.EnableDuel(true);
    duel.EnablePetDuel(true);
    duel.SetDuelPlayer(0, 7, L"Ana");
    duel.SetScore(0, 3);
    duel.SetWatchedRoom(2);
    duel.SetGaugeReset(true);
    duel.AddDuelWatchUser(L"Kel");
    duel.EnableDuel(false);
    EXPECT_FALSE(duel.IsDuelEnabled());
    EXPECT_FALSE(duel.IsPetDuelEnabled());
    EXPECT_EQ(duel.WatchedRoom(), -1);
    EXPECT_FALSE(duel.GaugeReset());
    EXPECT_EQ(duel.GetDuelWatchUser(0), nullptr);
    EXPECT_EQ(duel.GetScore(0), 0);
    EXPECT_STREQ(duel.GetDuelPlayerID(0), L"");
}

TEST_F(DuelManagerTest, KeysCompareOverAllSixteenBits)
{
    duel.SetDuelPlayer(1, 0x8001, L"Rival");
    EXPECT_TRUE(duel.IsDuelPlayer(std::uint16_t{0x8001}, 1));
    EXPECT_FALSE(duel.IsDuelPlayer(std::uint16_t{0x0001}, 1));
    EXPECT_FALSE(duel.IsDuelPlayer(std::uint16_t{0x8001}, 0));
    // A reset player is nobody, not the character keyed 0 or 0xFFFF.
    EXPECT_FALSE(duel.IsDuelPlayer(std::uint16_t{0xFFFF}, 0));
}

TEST_F(DuelManagerTest, TheOpponentsCreatureCountsOnlyWithTheOwnerRule)
{
    duel.SetDuelPlayer(1, 0x8001, L"Rivalnameislong");
    CHARACTER rival;
    rival.Key = static_cast<std::int16_t>(0x8001);
    Name(rival.Name, L"Rivalnameisother");  // same first ten characters
    EXPECT_TRUE(duel.IsDuelPlayer(rival, 1, false));

    CHARACTER creature;
    creature.Key = 99;
    creature.Class = 0;
    Name(creature.Name, L"Wolf");
    Name(creature.OwnerName, L"Rivalnameislong");
    EXPECT_TRUE(duel.IsDuelPlayer(creature, 1, true));
    EXPECT_FALSE(duel.IsDuelPlayer(creature, 1, false));

    CHARACTER player;
    player.Key = 99;
    player.Class = 1;  // a player class: its owner name does not count
    Name(player.Name, L"Wolf");
    Name(player.OwnerName, L"Rivalnameislong");
    EXPECT_FALSE(duel.IsDuelPlayer(player, 1, true));
}

TEST_F(DuelManagerTest, AnswerCarriesThePlayersKeyAndName)
{
    CDuelMgr::Answer sent;
    duel.answerSender = [&sent](const CDuelMgr::Answer& answer) { sent = answer; };
    duel.SetDuelPlayer(1, 300, L"Challenger");
    duel.SendDuelRequestAnswer(1, true);
    EXPECT_EQ(sent.key, 300);
    EXPECT_EQ(sent.name, L"Challenger");
    EXPECT_EQ(sent.utf16Name, u"Challenger");
    EXPECT_TRUE(sent.accept);
}

TEST_F(DuelManagerTest, AnswerNameAbovePlaneZeroGoesOutAsASurrogatePair)
{
    std::wstring name = L"Ab";
    name += static_cast<wchar_t>(0x1F600);
    name += static_cast<wchar_t>(0x110000);  // not a code point: dropped
    name += L"c";
    duel.SetDuelPlayer(1, 5, name);
    duel.SendDuelRequestAnswer(1, false);
    ASSERT_EQ(duel.SentAnswers().size(), 1u);
    EXPECT_EQ(duel.SentAnswers()[0].utf16Name, (std::u16string{u'A', u'b', char16_t(0xD83D), char16_t(0xDE00), u'c'}));
}

}  // namespace

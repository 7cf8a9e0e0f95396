// The ranking and combat word parsers over frames built in memory
// (well-formed, truncated, oversized and out of range), and the rules by
// which the three stores keep what they are given.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Network/Packets/BossDamageRanking.h"
#include "Network/Packets/CombatWord.h"
#include "Network/Packets/InvasionHunterRanking.h"
#include "Network/Packets/PvpRingRanking.h"

namespace {

namespace Boss = Network::BossDamageRanking;
namespace Hunter = Network::InvasionHunterRanking;
namespace Ring = Network::PvpRingRanking;
using Bytes = std::vector<std::uint8_t>;

void PutLe32(Bytes& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

Bytes Name(const std::string& text)
{
    Bytes name(text.begin(), text.end());
    name.resize(10, 0);
    return name;
}

// Sets the big-endian length field of a C2 frame.
Bytes WithLength(Bytes frame, std::size_t length)
{
    frame[1] = static_cast<std::uint8_t>(length >> 8);
    frame[2] = static_cast<std::uint8_t>(length);
    return frame;
}

Bytes Sized(Bytes frame) { return WithLength(frame, frame.size()); }

Bytes Append(Bytes frame, std::size_t zeros)
{
    frame.resize(frame.size() + zeros, 0);
    return frame;
}

Bytes Truncated(Bytes frame, std::size_t size)
{
    frame.resize(size);
    return frame;
}

Bytes With(Bytes frame, std::size_t at, std::uint8_t value)
{
    frame[at] = value;
    return frame;
}

// Boss 0x0102 (sent with the top bit set), extra 7, total 1000, own place 2,
// own damage 300; `rows` rows named A, B, C with damage 600, 300, 100.
Bytes BossFrame(std::size_t rows, std::uint8_t countByte)
{
    Bytes frame = {0xC2, 0, 0, 0xCD, 0x01, 0x81, 0x02, 7};
    PutLe32(frame, 1000);
    frame.push_back(2);
    frame.push_back(countByte);
    PutLe32(frame, 300);
    const char* names[] = {"A", "B", "C", "D"};
    const std::uint32_t damage[] = {600, 300, 100, 1};
    for (std::size_t row = 0; row < rows; ++row) {
        const Bytes name = Name(names[row]);
        frame.insert(frame.end(), name.begin(), name.end());
        PutLe32(frame, damage[row]);
    }
    return Sized(frame);
}

Bytes RingFrame(std::size_t rows, std::uint8_t countByte)
{
    Bytes frame = {0xC2, 0, 0, 0xCD, 0x02, countByte};
    for (std::size_t row = 0; row < rows; ++row) {
        const Bytes name = Name("R" + std::to_string(row));
        frame.insert(frame.end(), name.begin(), name.end());
        PutLe32(frame, static_cast<std::uint32_t>(10 + row));
        PutLe32(frame, static_cast<std::uint32_t>(row));
    }
    return Sized(frame);
}

Bytes HunterFrame(std::uint8_t board, std::size_t rows, std::uint8_t countByte)
{
    Bytes frame = {0xC2, 0, 0, 0xCD, 0x03, board};
    PutLe32(frame, 1767225600);
    frame.push_back(3);  // own position 3
    frame.push_back(0);
    PutLe32(frame, 42);
    frame.push_back(countByte);
    for (std::size_t row = 0; row < rows; ++row) {
        const Bytes name = Name("H" + std::to_string(row));
        frame.insert(frame.end(), name.begin(), name.end());
        frame.push_back(static_cast<std::uint8_t>(row << 3 | 0x07));
        PutLe32(frame, static_cast<std::uint32_t>(100 - row));
    }
    return Sized(frame);
}

enum class Parser : std::uint8_t { Boss, Ring, Hunter, Word };

struct RefusalCase {
    const char* name;
    Parser parser;
    Bytes frame;
};

class RankingParserRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RankingParserRefusalTest, RefusesAndLeavesTheOutputUntouched)
{
    const RefusalCase& c = GetParam();
    const auto size = static_cast<std::int32_t>(c.frame.size());
    switch (c.parser) {
    case Parser::Boss: {
        Boss::Ranking out;
        out.bossIndex = 77;
        out.entries[1].name = "kept";
        const Boss::Ranking before = out;
        EXPECT_FALSE(Boss::Parse(c.frame.data(), size, out));
        EXPECT_EQ(out, before);
        break;
    }
    case Parser::Ring: {
        Ring::Ranking out;
        out.count = 9;
        const Ring::Ranking before = out;
        EXPECT_FALSE(Ring::Parse(c.frame.data(), size, out));
        EXPECT_EQ(out, before);
        break;
    }
    case Parser::Hunter: {
        Hunter::Ranking out;
        out.ownKills = 5;
        const Hunter::Ranking before = out;
        EXPECT_FALSE(Hunter::Parse(c.frame.data(), size, out));
        EXPECT_EQ(out, before);
        break;
    }
    case Parser::Word: {
        Network::CombatWord::Message out{123, 3};
        EXPECT_FALSE(Network::CombatWord::Parse(c.frame.data(), size, out));
        EXPECT_EQ(out, (Network::CombatWord::Message{123, 3}));
        break;
    }
    }
}

const Bytes kWord = {0xC1, 0x07, 0xD8, 0x00, 0x80, 0x05, 0x02};

INSTANTIATE_TEST_SUITE_P(
    Malformed, RankingParserRefusalTest,
    ::testing::Values(
        RefusalCase{"BossEmpty", Parser::Boss, {}},
        RefusalCase{"BossShorterThanItsHead", Parser::Boss, Truncated(BossFrame(0, 0), 17)},
        RefusalCase{"BossCountFourWhateverItsLength", Parser::Boss, BossFrame(4, 4)},
        RefusalCase{"BossCountTwoWithLength45", Parser::Boss, WithLength(BossFrame(2, 2), 45)},
        RefusalCase{"BossLengthFieldBelowHead", Parser::Boss, WithLength(BossFrame(0, 0), 17)},
        RefusalCase{"BossLengthFieldPastReceived", Parser::Boss, WithLength(BossFrame(1, 1), 33)},
        RefusalCase{"BossTypeByteC1", Parser::Boss, With(BossFrame(1, 1), 0, 0xC1)},
        RefusalCase{"BossWrongCode", Parser::Boss, With(BossFrame(1, 1), 3, 0xCE)},
        RefusalCase{"BossRingSubCode", Parser::Boss, With(BossFrame(1, 1), 4, 0x02)},
        RefusalCase{"RingShorterThanItsHead", Parser::Ring, Truncated(RingFrame(0, 0), 5)},
        RefusalCase{"RingCountSix", Parser::Ring, RingFrame(6, 6)},
        RefusalCase{"RingRowsCutShort", Parser::Ring, WithLength(RingFrame(2, 2), 41)},
        RefusalCase{"RingLengthFieldPastReceived", Parser::Ring, WithLength(RingFrame(1, 1), 25)},
        RefusalCase{"RingWrongSubCode", Parser::Ring, With(RingFrame(1, 1), 4, 0x03)},
        RefusalCase{"HunterShorterThanItsHead", Parser::Hunter, Truncated(HunterFrame(0, 0, 0), 16)},
        RefusalCase{"HunterBoardNine", Parser::Hunter, HunterFrame(9, 1, 1)},
        RefusalCase{"HunterCountEleven", Parser::Hunter, HunterFrame(0, 11, 11)},
        RefusalCase{"HunterRowsCutShort", Parser::Hunter, WithLength(HunterFrame(1, 3, 3), 61)},
        RefusalCase{"HunterLengthFieldBelowHead", Parser::Hunter, WithLength(HunterFrame(1, 0, 0), 16)},
        RefusalCase{"HunterTypeByteC3", Parser::Hunter, With(HunterFrame(1, 1, 1), 0, 0xC3)},
        RefusalCase{"WordZero", Parser::Word, With(kWord, 6, 0)},
        RefusalCase{"WordFour", Parser::Word, With(kWord, 6, 4)},
        RefusalCase{"WordLengthByteSix", Parser::Word, With(kWord, 1, 6)},
        RefusalCase{"WordShorterThanSeven", Parser::Word, Truncated(kWord, 6)},
        RefusalCase{"WordTypeByteC3", Parser::Word, With(kWord, 0, 0xC3)},
        RefusalCase{"WordWrongCode", Parser::Word, With(kWord, 2, 0xD9)},
        RefusalCase{"WordSubCodeNotZero", Parser::Word, With(kWord, 3, 0x01)}),
    [](const ::testing::TestParamInfo<RefusalCase>& test) { return test.param.name; });

TEST(BossDamageRankingTest, ReadsEveryFieldOfAFullRanking)
{
    const Bytes frame = BossFrame(3, 3);
    ASSERT_EQ(frame.size(), 18u + 42u);
    Boss::Ranking out;
    ASSERT_TRUE(Boss::Parse(frame.data(), static_cast<std::int32_t>(frame.size()), out));
    EXPECT_EQ(out.bossIndex, 0x0102);
    EXPECT_EQ(out.extra, 7);
    EXPECT_EQ(out.totalDamage, 1000u);
    EXPECT_EQ(out.ownPlace, 2);
    EXPECT_EQ(out.ownDamage, 300u);
    EXPECT_EQ(out.count, 3u);
    EXPECT_EQ(out.entries[0], (Boss::Entry{"A", 600}));
    EXPECT_EQ(out.entries[2], (Boss::Entry{"C", 100}));
}

TEST(BossDamageRankingTest, EmptiesRowsPastTheCountAndIgnoresBytesAfterTheRows)
{
    const Bytes frame = Sized(Append(BossFrame(1, 1), 14));
    Boss::Ranking out;
    out.entries[1] = {"stale", 9};
    ASSERT_TRUE(Boss::Parse(frame.data(), static_cast<std::int32_t>(frame.size()), out));
    EXPECT_EQ(out.count, 1u);
    EXPECT_EQ(out.entries[1], Boss::Entry{});
    // A received frame longer than its length field is read up to the field.
    const Bytes longer = Append(BossFrame(0, 0), 5);
    EXPECT_TRUE(Boss::Parse(longer.data(), static_cast<std::int32_t>(longer.size()), out));
    EXPECT_EQ(out.count, 0u);
}

struct NameCase {
    const char* name;
    Bytes field;  // the 10 bytes in the frame
    std::string utf8Rows;  // boss and ring rows
    std::string rawRows;   // hunter rows
};

class RankingNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(RankingNameTest, ReadsTheNameFieldAsEachRankingSays)
{
    const NameCase& c = GetParam();
    Bytes boss = BossFrame(1, 1);
    std::copy(c.field.begin(), c.field.end(), boss.begin() + 18);
    Bytes ring = RingFrame(1, 1);
    std::copy(c.field.begin(), c.field.end(), ring.begin() + 6);
    Bytes hunter = HunterFrame(0, 1, 1);
    std::copy(c.field.begin(), c.field.end(), hunter.begin() + 17);

    Boss::Ranking bossOut;
    Ring::Ranking ringOut;
    Hunter::Ranking hunterOut;
    ASSERT_TRUE(Boss::Parse(boss.data(), static_cast<std::int32_t>(boss.size()), bossOut));
    ASSERT_TRUE(Ring::Parse(ring.data(), static_cast<std::int32_t>(ring.size()), ringOut));
    ASSERT_TRUE(Hunter::Parse(hunter.data(), static_cast<std::int32_t>(hunter.size()), hunterOut));
    EXPECT_EQ(bossOut.entries[0].name, c.utf8Rows);
    EXPECT_EQ(ringOut.entries[0].name, c.utf8Rows);
    EXPECT_EQ(hunterOut.entries[0].name, c.rawRows);
}

INSTANTIATE_TEST_SUITE_P(
    Names, RankingNameTest,
    ::testing::Values(
        NameCase{"Latin1Byte", Name("Ren\xE9"), "Ren\xC3\xA9", "Ren\xE9"},
        NameCase{"TenBytesWithoutTerminator", Bytes{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'}, "ABCDEFGHIJ",
                 "ABCDEFGHIJ"},
        NameCase{"FirstByteZero", Bytes{0, 'B', 'C', 0, 0, 0, 0, 0, 0, 0}, "", ""},
        NameCase{"HighBytesEverywhere", Bytes(10, 0xFF),
                 "\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF\xC3\xBF",
                 std::string(10, '\xFF')}),
    [](const ::testing::TestParamInfo<NameCase>& test) { return test.param.name; });

TEST(InvasionHunterRankingTest, ReadsEveryFieldAndTheServerClassFromTheHighBits)
{
    Bytes frame = HunterFrame(5, 10, 10);
    frame[17 + 10] = 0x21;
    Hunter::Ranking out;
    ASSERT_TRUE(Hunter::Parse(frame.data(), static_cast<std::int32_t>(frame.size()), out));
    EXPECT_EQ(out.board, Hunter::Board::Hydra);
    EXPECT_EQ(out.endsAt, 1767225600u);
    EXPECT_EQ(out.ownPosition, 3);
    EXPECT_EQ(out.ownKills, 42u);
    EXPECT_EQ(out.count, 10u);
    EXPECT_EQ(out.entries[0], (Hunter::Entry{"H0", 4, 100}));
    EXPECT_EQ(out.entries[9], (Hunter::Entry{"H9", 9, 91}));
}

TEST(InvasionHunterRankingTest, RequestNamesTheBoard)
{
    EXPECT_EQ(Hunter::BuildRequest(Hunter::Board::AllInvasions), (Bytes{0xC1, 0x05, 0xCD, 0x03, 0}));
    EXPECT_EQ(Hunter::BuildRequest(Hunter::Board::Ridavo), (Bytes{0xC1, 0x05, 0xCD, 0x03, 8}));
}

TEST(PvpRingRankingTest, ReadsFiveRows)
{
    const Bytes frame = RingFrame(5, 5);
    Ring::Ranking out;
    ASSERT_TRUE(Ring::Parse(frame.data(), static_cast<std::int32_t>(frame.size()), out));
    EXPECT_EQ(out.count, 5u);
    EXPECT_EQ(out.entries[0], (Ring::Entry{"R0", 10, 0}));
    EXPECT_EQ(out.entries[4], (Ring::Entry{"R4", 14, 4}));
}

TEST(CombatWordTest, ClearsTheTopBitOfTheObjectIndex)
{
    Network::CombatWord::Message out;
    ASSERT_TRUE(Network::CombatWord::Parse(kWord.data(), static_cast<std::int32_t>(kWord.size()), out));
    EXPECT_EQ(out, (Network::CombatWord::Message{5, 2}));
    const Bytes largest = {0xC1, 0x08, 0xD8, 0x00, 0xFF, 0xFF, 0x03, 0x00};
    ASSERT_TRUE(Network::CombatWord::Parse(largest.data(), static_cast<std::int32_t>(largest.size()), out));
    EXPECT_EQ(out, (Network::CombatWord::Message{0x7FFF, 3}));
}

Boss::Ranking BossRanking(std::uint16_t bossIndex, std::uint64_t count = 1)
{
    Boss::Ranking ranking;
    ranking.bossIndex = bossIndex;
    ranking.count = count;
    ranking.totalDamage = bossIndex * 10u;
    return ranking;
}

TEST(BossDamageStoreTest, NinthBossReplacesTheLeastRecentlyWrittenSlot)
{
    Boss::Store store;
    for (std::uint16_t boss = 1; boss <= 9; ++boss)
        store.Apply(BossRanking(boss), 1000);
    EXPECT_EQ(store.Find(1, 1000), nullptr);
    for (std::uint16_t boss = 2; boss <= 9; ++boss)
        ASSERT_NE(store.Find(boss, 1000), nullptr) << boss;

    // Boss 2 is refreshed in place: the next newcomer takes boss 3's slot.
    Boss::Ranking refreshed = BossRanking(2);
    refreshed.totalDamage = 5;
    store.Apply(refreshed, 2000);
    EXPECT_EQ(store.Find(2, 2000)->totalDamage, 5u);
    store.Apply(BossRanking(10), 2000);
    EXPECT_EQ(store.Find(3, 2000), nullptr);
    EXPECT_NE(store.Find(2, 2000), nullptr);
    EXPECT_NE(store.Find(10, 2000), nullptr);
    EXPECT_EQ(store.ApplyCounter(), 11u);
}

TEST(BossDamageStoreTest, RankingStaysFreshForSevenSeconds)
{
    Boss::Store store;
    store.Apply(BossRanking(7), 50000);
    EXPECT_NE(store.Find(7, 57000), nullptr);
    EXPECT_EQ(store.Find(7, 57001), nullptr);
    EXPECT_NE(store.Find(7, 10), nullptr) << "a clock that went back counts as fresh";
    EXPECT_EQ(store.Find(8, 50000), nullptr);
}

TEST(BossDamageStoreTest, EmptyRankingRemovesItsBossOrChangesNothing)
{
    Boss::Store store;
    store.Apply(BossRanking(7), 0);
    store.Apply(BossRanking(8, 0), 0);
    EXPECT_EQ(store.ApplyCounter(), 1u);
    store.Apply(BossRanking(7, 0), 0);
    EXPECT_EQ(store.Find(7, 0), nullptr);
    EXPECT_EQ(store.ApplyCounter(), 1u);
    store.Apply(BossRanking(9), 0);
    store.Clear();
    EXPECT_EQ(store.Find(9, 0), nullptr);
    EXPECT_EQ(store.ApplyCounter(), 0u);
}

TEST(InvasionHunterStoreTest, KeepsTheLatestRankingPerBoard)
{
    Hunter::Store store;
    Hunter::Ranking second;
    second.board = Hunter::Board::RedDragon;
    second.ownKills = 1;
    Hunter::Ranking fifth;
    fifth.board = Hunter::Board::Hydra;
    store.Apply(second);
    store.Apply(fifth);
    EXPECT_TRUE(store.HasRanking(Hunter::Board::RedDragon));
    EXPECT_TRUE(store.HasRanking(Hunter::Board::Hydra));
    EXPECT_FALSE(store.HasRanking(Hunter::Board::Goldens));
    EXPECT_EQ(store.Revision(), 2u);

    second.ownKills = 2;
    store.Apply(second);
    EXPECT_EQ(store.Latest(Hunter::Board::RedDragon).ownKills, 2u);
    EXPECT_EQ(store.Revision(), 3u);

    Hunter::Ranking outOfRange;
    outOfRange.board = static_cast<Hunter::Board>(12);
    outOfRange.ownKills = 12;
    store.Apply(outOfRange);
    EXPECT_TRUE(store.HasRanking(Hunter::Board::AllInvasions));
    EXPECT_EQ(store.Latest(static_cast<Hunter::Board>(200)).ownKills, 12u);

    store.Clear();
    EXPECT_FALSE(store.HasRanking(Hunter::Board::RedDragon));
    EXPECT_EQ(store.Latest(Hunter::Board::RedDragon), Hunter::Ranking{});
    EXPECT_EQ(store.Revision(), 5u);
}

TEST(PvpRingStoreTest, ReplacesAndCountsEveryChange)
{
    Ring::Store store;
    EXPECT_FALSE(store.HasRanking());
    Ring::Ranking ranking;
    ranking.count = 0;
    store.Apply(ranking);
    EXPECT_TRUE(store.HasRanking()) << "a ranking without rows is still a ranking";
    ranking.count = 1;
    ranking.entries[0] = {"R", 3, 1};
    store.Apply(ranking);
    EXPECT_EQ(store.Latest(), ranking);
    store.Clear();
    EXPECT_FALSE(store.HasRanking());
    EXPECT_EQ(store.Latest(), Ring::Ranking{});
    EXPECT_EQ(store.Revision(), 3u);
}

TEST(RankingStoresTest, EachHasOneProcessWideInstance)
{
    EXPECT_EQ(&Boss::Rankings(), &Boss::Rankings());
    EXPECT_EQ(&Hunter::Rankings(), &Hunter::Rankings());
    EXPECT_EQ(&Ring::Rankings(), &Ring::Rankings());
}

}  // namespace

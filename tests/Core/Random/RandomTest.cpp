#include "Core/Random/Random.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <ostream>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Random/LegacyRandom.h"

namespace {

struct SeedCase {
    const char* name;
    std::uint32_t seed;
    std::array<int, 5> first;
    std::uint32_t stateAfter;
};

void PrintTo(const SeedCase& c, std::ostream* os)
{
    *os << c.name;
}

class LegacyStreamTest : public ::testing::TestWithParam<SeedCase> {
protected:
    void TearDown() override { Random::SetSeed(1); }
};

TEST_P(LegacyStreamTest, ReproducesTheLinearCongruentialSequence)
{
    const SeedCase& c = GetParam();
    Random::SetSeed(c.seed);
    for (size_t i = 0; i < c.first.size(); ++i)
        EXPECT_EQ(Random::Rand(), c.first[i]) << "draw " << i << " from seed " << c.seed;
    EXPECT_EQ(Random::Seed(), c.stateAfter);
}

// Values worked out by hand from state = state * 214013 + 2531011 (mod 2^32),
// result (state >> 16) & 0x7FFF.
INSTANTIATE_TEST_SUITE_P(Seeds, LegacyStreamTest,
    ::testing::Values(SeedCase{"One", 1, {41, 18467, 6334, 26500, 19169}, 0xCAE1DF84u},
        SeedCase{"Zero", 0, {38, 7719, 21238, 2437, 8855}, 0xA2974C77u},
        SeedCase{"Decimal12345", 12345, {7584, 19164, 25795, 22125, 5828}, 0x96C47A5Cu},
        SeedCase{"AllBits", 0xFFFFFFFFu, {35, 29739, 3374, 11141, 31308}, 0x7A4CB96Au}),
    [](const ::testing::TestParamInfo<SeedCase>& caseInfo) { return caseInfo.param.name; });

TEST(LegacyRandomTest, LegacyNameSharesTheOneStream)
{
    Random::SetSeed(1);
    EXPECT_EQ(Random::Rand(), 41);
    EXPECT_EQ(Rand(), 18467);
    EXPECT_EQ(Random::Rand(), 6334);
    Random::SetSeed(1);
}

TEST(LegacyRandomTest, DrawsFromSeveralThreadsShareTheStreamWithoutLosingOne)
{
    constexpr int kThreads = 4;
    constexpr int kDraws = 20000;
    Random::SetSeed(12345);
    std::vector<std::vector<int>> drawn(kThreads);
    std::atomic<int> ready{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            ready.fetch_add(1);
            while (ready.load() < kThreads)
                std::this_thread::yield();
            drawn[static_cast<std::size_t>(t)].reserve(kDraws);
            for (int i = 0; i < kDraws; ++i)
                drawn[static_cast<std::size_t>(t)].push_back(Random::Rand());
        });
    }
    for (std::thread& worker : workers)
        worker.join();

    // Between them the threads drew exactly the stream's first values from
    // the seed, each once, and the state stands after the last of them.
    std::vector<int> all;
    for (const auto& values : drawn)
        all.insert(all.end(), values.begin(), values.end());
    const std::uint32_t stateAfterThreads = Random::Seed();
    Random::SetSeed(12345);
    std::vector<int> expected;
    for (int i = 0; i < kThreads * kDraws; ++i)
        expected.push_back(Random::Rand());
    EXPECT_EQ(stateAfterThreads, Random::Seed());
    std::sort(all.begin(), all.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_TRUE(all == expected) << "draws were lost or repeated";
    Random::SetSeed(1);
}

TEST(RandomThreadsTest, EveryGeneratorCanBeCalledFromWorkerThreads)
{
    // The animation workers' calls: run under the sanitizers, this must
    // neither fault nor leave a value outside its range.
    constexpr int kThreads = 4;
    std::atomic<int> bad{0};
    std::vector<std::thread> workers;
    const int objects[kThreads] = {};
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            const Random::DrawnAs scope(&objects[t], &objects[0]);
            for (int i = 0; i < 5000; ++i) {
                const int legacy = Random::Rand();
                const int ranged = Random::RangeInt(-3, 3);
                const float unit = Random::Unit();
                const float ranged2 = Random::RangeFloat(1.0f, 2.0f);
                const int drawn = Random::DrawRand(&objects[t], static_cast<unsigned>(i));
                (void)Random::FpsCheck(3, 0.5);
                (void)Random::DrawFpsCheck(3, 0.5, &objects[t], 7);
                if (i % 1000 == 0)
                    Random::NextDrawFrame();
                if (legacy < 0 || legacy > 32767 || ranged < -3 || ranged > 3 || unit < 0.0f || unit >= 1.0f ||
                    ranged2 < 1.0f || ranged2 >= 2.0f || drawn < 0 || drawn > 32767)
                    bad.fetch_add(1);
            }
            if (Random::DrawKey(&objects[t]) != Random::DrawKey(&objects[0]))
                bad.fetch_add(1);
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(bad.load(), 0);
    Random::SetSeed(1);
}

TEST(LegacyRandomTest, FixedTableHoldsTheStreamFromSeedOneWithoutDrawingFromIt)
{
    Random::SetSeed(777);
    EXPECT_EQ(RandomTable[0], 41);
    EXPECT_EQ(RandomTable[4], 19169);
    for (int value : RandomTable) {
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 32767);
    }
    EXPECT_EQ(Random::Seed(), 777u);
    Random::SetSeed(1);
}

struct IntRangeCase {
    const char* name;
    int low;
    int high;
};

void PrintTo(const IntRangeCase& c, std::ostream* os)
{
    *os << c.name << " [" << c.low << ", " << c.high << "]";
}

class RangeIntTest : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RangeIntTest, StaysInsideAndReachesBothEnds)
{
    const IntRangeCase& c = GetParam();
    Random::SeedThreadEnginesForTests(99);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = Random::RangeInt(c.low, c.high);
        ASSERT_GE(value, c.low);
        ASSERT_LE(value, c.high);
        seen.insert(value);
    }
    EXPECT_EQ(*seen.begin(), c.low);
    EXPECT_EQ(*seen.rbegin(), c.high);
}

INSTANTIATE_TEST_SUITE_P(Ranges, RangeIntTest,
    ::testing::Values(IntRangeCase{"Pair", 0, 1}, IntRangeCase{"Negative", -5, -2},
        IntRangeCase{"AcrossZero", -3, 3}),
    [](const ::testing::TestParamInfo<IntRangeCase>& caseInfo) { return caseInfo.param.name; });

TEST(RandomRangeTest, EmptyOrReversedRangesGiveTheLowEnd)
{
    EXPECT_EQ(Random::RangeInt(5, 5), 5);
    EXPECT_EQ(Random::RangeInt(9, 2), 9);
    EXPECT_EQ(Random::RangeFloat(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(Random::RangeFloat(3.0f, -1.0f), 3.0f);
}

TEST(RandomRangeTest, FloatsStayInTheHalfOpenRange)
{
    Random::SeedThreadEnginesForTests(7);
    for (int i = 0; i < 5000; ++i) {
        const float unit = Random::Unit();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LT(unit, 1.0f);
        const float value = Random::RangeFloat(-2.0f, 3.0f);
        ASSERT_GE(value, -2.0f);
        ASSERT_LT(value, 3.0f);
    }
    // A range one float wide can only give its low end.
    const float low = 1.0f;
    const float high = std::nextafter(low, 2.0f);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(Random::RangeFloat(low, high), low);
}

TEST(RandomRangeTest, EnginesAreIndependentPerThread)
{
    Random::SeedThreadEnginesForTests(5);
    const int here = Random::RangeInt(0, 1'000'000);
    int there = -1;
    std::thread worker([&] {
        Random::SeedThreadEnginesForTests(5);
        there = Random::RangeInt(0, 1'000'000);
    });
    worker.join();
    EXPECT_EQ(here, there) << "the same seed gives the same first value on each thread";
}

TEST(FpsCheckTest, EdgesOfCountAndFactor)
{
    Random::SeedThreadEnginesForTests(11);
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(Random::FpsCheck(0, 1.0));
        EXPECT_FALSE(Random::FpsCheck(-3, 1.0));
        EXPECT_TRUE(Random::FpsCheck(1, 1.0));
        EXPECT_TRUE(Random::FpsCheck(1, 7.5)) << "factors above 1 count as 1";
        EXPECT_FALSE(Random::FpsCheck(1, -1.0)) << "negative factors count as 0";
    }
}

TEST(FpsCheckTest, ChanceFollowsFactorOverCount)
{
    Random::SeedThreadEnginesForTests(123);
    const int draws = 40000;
    int hits = 0;
    for (int i = 0; i < draws; ++i)
        hits += Random::FpsCheck(4, 0.5) ? 1 : 0;
    // Expected 1/8 of the draws; four standard deviations either side.
    EXPECT_NEAR(static_cast<double>(hits) / draws, 0.125, 0.0066);
}

TEST(FpsCheckTest, DoesNotDrawFromTheLegacyStream)
{
    Random::SetSeed(1);
    (void)Random::FpsCheck(3, 1.0);
    (void)Random::RangeInt(0, 10);
    (void)Random::Unit();
    EXPECT_EQ(Random::Rand(), 41);
    Random::SetSeed(1);
}

}  // namespace

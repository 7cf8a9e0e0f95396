#include "Core/Random/Random.h"

#include <cstdint>
#include <thread>

#include <gtest/gtest.h>

namespace {

struct Object {
    int value = 0;
};

TEST(DrawRandTest, StableWithinAFrameAndChangesWithTheFrame)
{
    Object object;
    const int first = Random::DrawRand(&object, 1);
    EXPECT_EQ(Random::DrawRand(&object, 1), first);
    EXPECT_GE(first, 0);
    EXPECT_LE(first, 32767);

    // Over a run of frames the value must move: a fixed value would mean the
    // frame is not part of the hash.
    int changed = 0;
    for (int frame = 0; frame < 16; ++frame) {
        Random::NextDrawFrame();
        changed += Random::DrawRand(&object, 1) != first ? 1 : 0;
    }
    EXPECT_GE(changed, 15);
}

TEST(DrawRandTest, KeysAndSaltsGiveDifferentStreams)
{
    Object a;
    Object b;
    int differentKey = 0;
    int differentSalt = 0;
    for (unsigned int salt = 0; salt < 32; ++salt) {
        differentKey += Random::DrawRand(&a, salt) != Random::DrawRand(&b, salt) ? 1 : 0;
        differentSalt += Random::DrawRand(&a, salt) != Random::DrawRand(&a, salt + 100) ? 1 : 0;
    }
    EXPECT_GE(differentKey, 30);
    EXPECT_GE(differentSalt, 30);
}

TEST(DrawnAsTest, ACopyDrawsAsItsSourceWhileTheScopeLives)
{
    Object source;
    Object copy;
    const std::uint64_t sourceKey = Random::DrawKey(&source);
    EXPECT_EQ(sourceKey, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&source)));
    {
        Random::DrawnAs scope{&copy, &source};
        EXPECT_EQ(Random::DrawKey(&copy), sourceKey);
        EXPECT_EQ(Random::DrawRand(&copy, 3), Random::DrawRand(&source, 3));
        EXPECT_EQ(Random::DrawFpsCheck(7, 1.0, &copy, 2), Random::DrawFpsCheck(7, 1.0, &source, 2));
    }
    EXPECT_NE(Random::DrawKey(&copy), sourceKey);
}

TEST(DrawnAsTest, InnermostScopeWinsAndCopiesOfCopiesReachTheOriginal)
{
    Object original;
    Object other;
    Object copy;
    Object copyOfCopy;
    Random::DrawnAs outer{&copy, &original};
    Random::DrawnAs chained{&copyOfCopy, &copy};
    EXPECT_EQ(Random::DrawKey(&copyOfCopy), Random::DrawKey(&original));
    {
        Random::DrawnAs inner{&copy, &other};
        EXPECT_EQ(Random::DrawKey(&copy), Random::DrawKey(&other));
    }
    EXPECT_EQ(Random::DrawKey(&copy), Random::DrawKey(&original));
}

TEST(DrawnAsTest, ScopesBelongToTheirThread)
{
    Object source;
    Object copy;
    Random::DrawnAs scope{&copy, &source};
    std::uint64_t keyOnWorker = 0;
    std::thread worker([&] { keyOnWorker = Random::DrawKey(&copy); });
    worker.join();
    EXPECT_EQ(keyOnWorker, static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&copy)));
}

TEST(DrawFpsCheckTest, StableForTheFrameAndHonoursTheEdges)
{
    Object object;
    EXPECT_FALSE(Random::DrawFpsCheck(0, 1.0, &object, 1));
    EXPECT_TRUE(Random::DrawFpsCheck(1, 1.0, &object, 1));
    EXPECT_TRUE(Random::DrawFpsCheck(1, 3.0, &object, 1));
    const bool answer = Random::DrawFpsCheck(20, 0.8, &object, 1);
    EXPECT_EQ(Random::DrawFpsCheck(20, 0.8, &object, 1), answer);

    int hits = 0;
    const int frames = 20000;
    for (int frame = 0; frame < frames; ++frame) {
        Random::NextDrawFrame();
        hits += Random::DrawFpsCheck(20, 1.0, &object, 1) ? 1 : 0;
    }
    // Expected 1/20 of the frames; four standard deviations either side.
    EXPECT_NEAR(static_cast<double>(hits) / frames, 0.05, 0.0062);
}

}  // namespace

#include "Data/Loading/BasicDataTable.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using namespace vaar::loading;

TEST(BasicDataTable, ElevenNamedStepsInOrderWithTheirCheckpoints)
{
    const auto steps = BasicDataSteps();
    ASSERT_EQ(steps.size(), 11u);
    const char* names[] = {"common bitmaps", "item and effect bitmaps", "players", "player textures", "items",
                           "item textures", "skills", "images", "sounds", "scripts", "interface sounds"};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(static_cast<std::size_t>(steps[i].step), i);
        EXPECT_EQ(steps[i].name, names[i]);
    }
    EXPECT_FALSE(steps[1].checkpoint.has_value());
    EXPECT_EQ(steps[0].checkpoint, 1u);
    EXPECT_EQ(steps[10].checkpoint, 10u);
}

struct ProgressCase {
    const char* name;
    std::uint64_t step, done, count;
    std::uint32_t value;
};

class BasicDataProgressTest : public testing::TestWithParam<ProgressCase> {};

TEST_P(BasicDataProgressTest, GivesTheValueOutOfElevenThousand)
{
    const ProgressCase& c = GetParam();
    EXPECT_EQ(BasicDataProgressAt(c.step, c.done, c.count), (LoadingProgress{c.value, 11000}));
}

INSTANTIATE_TEST_SUITE_P(Cases, BasicDataProgressTest,
                         testing::Values(ProgressCase{"QuarterOfStepZero", 0, 1, 4, 250},
                                         ProgressCase{"StepZeroWithoutParts", 0, 0, 0, 1000},
                                         ProgressCase{"StepOneAddsNothing", 1, 3, 7, 1000},
                                         ProgressCase{"StepOneWithoutParts", 1, 0, 0, 1000},
                                         ProgressCase{"HalfOfStepTwo", 2, 1, 2, 1500},
                                         ProgressCase{"StepTenStarting", 10, 0, 5, 9000},
                                         ProgressCase{"MorePartsDoneThanCounted", 2, 9, 2, 2000},
                                         ProgressCase{"PastTheLastStep", 11, 0, 0, 10000},
                                         ProgressCase{"FarPastTheLastStep", 400, 2, 3, 10000}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(BasicDataTable, DoneIsTheWhole)
{
    EXPECT_EQ(BasicDataProgressDone(), (LoadingProgress{11000, 11000}));
}

struct PhaseProgressCase {
    const char* name;
    std::uint64_t stepsDone, stepCount, done, count;
    std::uint32_t value;
};

class BasicDataPhaseProgressTest : public testing::TestWithParam<PhaseProgressCase> {};

TEST_P(BasicDataPhaseProgressTest, GivesTheValueWithinThePhase)
{
    const PhaseProgressCase& c = GetParam();
    EXPECT_EQ(BasicDataPhaseProgressAt(c.stepsDone, c.stepCount, c.done, c.count), (LoadingProgress{c.value, 11000}));
}

INSTANTIATE_TEST_SUITE_P(Cases, BasicDataPhaseProgressTest,
                         testing::Values(PhaseProgressCase{"FirstOfThreeWithoutParts", 0, 3, 0, 0, 3666},
                                         PhaseProgressCase{"SecondOfSevenQuarterDone", 1, 7, 1, 4, 1964},
                                         PhaseProgressCase{"ThirdOfSevenWithoutParts", 2, 7, 0, 0, 4714},
                                         PhaseProgressCase{"AllDone", 3, 3, 0, 0, 11000},
                                         PhaseProgressCase{"NoStepsAtAll", 0, 0, 0, 0, 11000},
                                         PhaseProgressCase{"MorePartsDoneThanCounted", 0, 2, 5, 4, 5500}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(BasicDataTable, BrowserPhasesSplitTheSteps)
{
    EXPECT_EQ(BrowserBasicDataPhase(0), BasicDataPhase::UpFront);
    for (std::uint64_t step = 1; step <= 7; ++step)
        EXPECT_EQ(BrowserBasicDataPhase(step), BasicDataPhase::Deferred) << step;
    EXPECT_EQ(BrowserBasicDataPhase(8), BasicDataPhase::Background);
    EXPECT_EQ(BrowserBasicDataPhase(9), BasicDataPhase::UpFront);
    EXPECT_EQ(BrowserBasicDataPhase(11), BasicDataPhase::UpFront);

    const auto upFront = BrowserBasicDataSteps(BasicDataPhase::UpFront);
    ASSERT_EQ(upFront.size(), 3u);
    EXPECT_EQ(upFront[1], BasicDataStep::Scripts);
    EXPECT_EQ(BrowserBasicDataSteps(BasicDataPhase::Deferred).size(), 7u);
    ASSERT_EQ(BrowserBasicDataSteps(BasicDataPhase::Background).size(), 1u);
    EXPECT_EQ(BrowserBasicDataSteps(BasicDataPhase::Background)[0], BasicDataStep::Sounds);
    EXPECT_EQ(BrowserBasicDataSteps(static_cast<BasicDataPhase>(5)).data(), upFront.data());
}

TEST(BasicDataTable, DeferredFrameDecision)
{
    const auto check = [](BrowserSceneNeed need, bool a, bool b, bool c, bool first, bool second) {
        const DeferredDataFrame frame = DecideDeferredDataFrame(need, a, b, c);
        EXPECT_EQ(frame.first, first);
        EXPECT_EQ(frame.second, second);
    };
    check(BrowserSceneNeed::Data, true, false, false, true, false);
    check(BrowserSceneNeed::Data, true, false, true, false, false);
    check(BrowserSceneNeed::None, false, false, false, false, true);
    check(BrowserSceneNeed::None, true, false, false, true, true);
    check(BrowserSceneNeed::None, true, true, false, false, true);
    check(BrowserSceneNeed::Data, true, true, true, false, true);
}

TEST(BasicDataTable, NativeEventsInterleaveStepsAndCheckpoints)
{
    const auto events = BasicDataNativeEvents();
    ASSERT_EQ(events.size(), 22u);
    EXPECT_EQ(events[0], (BasicDataEvent{0, 0, 0}));
    EXPECT_EQ(events[1], (BasicDataEvent{1, 0, 0}));
    EXPECT_EQ(events[2], (BasicDataEvent{0, 1, 0}));
    EXPECT_EQ(events[3], (BasicDataEvent{1, 0, 1}));
    EXPECT_EQ(events[4], (BasicDataEvent{1, 0, 2}));
    EXPECT_EQ(events[5], (BasicDataEvent{0, 2, 0}));
    EXPECT_EQ(events[20], (BasicDataEvent{1, 0, 10}));
    EXPECT_EQ(events[21], (BasicDataEvent{0, 10, 0}));
}

}  // namespace

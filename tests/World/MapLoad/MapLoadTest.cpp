// The map change loader: packs, the frame budget, finishing, cancelling and
// failures, on a clock the steps advance.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Data/Content/Content.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"
#include "World/MapLoad/MapLoad.h"
#include "World/MapManager/MapManager.h"

namespace {

namespace MapLoad = World::MapLoad;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Answers every pack with the state it is told.
class ScriptedPacks : public Content::IPackSource {
public:
    Content::PackStatus Request(const std::string& name) override
    {
        asked.push_back(name);
        return status;
    }
    Content::PackStatus status;
    std::vector<std::string> asked;
};

class MapLoadTest : public testing::Test {
protected:
    void SetUp() override
    {
        MapLoad::SetClockForTesting([this] { return m_now; });
    }
    void TearDown() override
    {
        MapLoad::Cancel();
        (void)MapLoad::TakeFailure();
        MapLoad::SetClockForTesting({});
        Content::SetPackSource(nullptr);
        Content::Unmount();
    }

    // Packs come from a source of the content store, which needs a mount.
    void UsePacks(std::shared_ptr<ScriptedPacks> packs)
    {
        Content::Mount(m_root.Path());
        Content::SetPackSource(std::move(packs));
    }

    vaar::test::TempFolder m_root{"vaar-map-load"};

    // Steps that each take `duration` on the test clock and note their number.
    MapLoad::Steps TimedSteps(int count, Clock::duration duration)
    {
        MapLoad::Steps steps;
        for (int i = 0; i < count; ++i)
            steps.emplace_back([this, i, duration] {
                m_ran.push_back(i);
                m_now += duration;
            });
        return steps;
    }

    Clock::time_point m_now{std::chrono::seconds(1000)};
    std::vector<int> m_ran;
    vaar::test::LogCapture m_log{"render"};
};

TEST(MapLoadPackTest, NamesThePackAfterTheWorld)
{
    EXPECT_EQ(MapLoad::PackOf(9), "map9");
    EXPECT_EQ(MapLoad::PackOf(83), "map83");
    EXPECT_EQ(MapLoad::PackOf(-1), "map-1");
}

TEST_F(MapLoadTest, WithoutAPackSourceTheFirstPumpRunsSteps)
{
    int done = 0;
    MapLoad::Begin("map40", TimedSteps(3, 1ms), [&done] { ++done; });
    EXPECT_TRUE(MapLoad::Active());
    MapLoad::Pump({});
    EXPECT_EQ(m_ran, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(MapLoad::Active());
    EXPECT_EQ(m_log.Count("info", "Map change loaded across 1 frames in 3 ms"), 1u) << m_log.Text();
}

struct BudgetCase {
    const char* name;
    Clock::duration step;
    std::vector<std::size_t> perFrame;  // steps run by each pump of 8 steps
};

class MapLoadBudgetTest : public MapLoadTest, public testing::WithParamInterface<BudgetCase> {};

TEST_P(MapLoadBudgetTest, RunsStepsUntilTheFrameBudgetIsSpent)
{
    MapLoad::Begin("map1", TimedSteps(8, GetParam().step), {});
    std::vector<std::size_t> perFrame;
    while (MapLoad::Active()) {
        const std::size_t before = m_ran.size();
        MapLoad::Pump({});
        perFrame.push_back(m_ran.size() - before);
    }
    EXPECT_EQ(perFrame, GetParam().perFrame);
}

INSTANTIATE_TEST_SUITE_P(Steps, MapLoadBudgetTest,
                         testing::Values(BudgetCase{"Slow50ms", 50ms, {1, 1, 1, 1, 1, 1, 1, 1}},
                                         BudgetCase{"Quick10ms", 10ms, {4, 4}},
                                         BudgetCase{"Exactly33ms", 33ms, {1, 1, 1, 1, 1, 1, 1, 1}},
                                         BudgetCase{"Just32ms", 32ms, {2, 2, 2, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapLoadTest, AStopPredicateEndsTheFrameAfterTheStep)
{
    MapLoad::Begin("map1", TimedSteps(4, 1ms), {});
    int asked = 0;
    MapLoad::Pump([&asked] { return ++asked >= 2; });
    EXPECT_EQ(m_ran.size(), 2u);
}

TEST_F(MapLoadTest, APackStillComingHoldsTheStepsAndTheOverlayFollowsAfter150ms)
{
    auto packs = std::make_shared<ScriptedPacks>();
    packs->status.state = 1;
    UsePacks(packs);
    MapLoad::Begin("map40", TimedSteps(2, 1ms), {});
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_EQ(MapLoad::LoadingScreenDue(), m_now - Clock::time_point{std::chrono::seconds(1000)} >= 150ms);
        MapLoad::Pump({});
        m_now += 20ms;
    }
    EXPECT_TRUE(m_ran.empty());
    EXPECT_TRUE(MapLoad::Active());
    EXPECT_TRUE(MapLoad::LoadingScreenDue());

    packs->status = {};
    MapLoad::Pump({});
    EXPECT_FALSE(MapLoad::Active());
    EXPECT_EQ(m_ran.size(), 2u);
    EXPECT_EQ(m_log.Count("info", "Map change loaded across 11 frames"), 1u) << m_log.Text();
    const std::size_t asks = packs->asked.size();
    EXPECT_EQ(asks, 12u) << "Begin asks once, then each pump until the pack is ready";
}

TEST_F(MapLoadTest, LoadingScreenIsDueFrom150ms)
{
    MapLoad::Begin("map1", TimedSteps(1, 1ms), {});
    m_now += 149ms;
    EXPECT_FALSE(MapLoad::LoadingScreenDue());
    m_now += 1ms;
    EXPECT_TRUE(MapLoad::LoadingScreenDue());
}

TEST_F(MapLoadTest, AFailedPackDropsTheLoadAndReportsOnce)
{
    auto packs = std::make_shared<ScriptedPacks>();
    packs->status.state = 2;
    packs->status.error = "no space left";
    UsePacks(packs);
    bool done = false;
    MapLoad::Begin("map40", TimedSteps(2, 1ms), [&done] { done = true; });
    MapLoad::Pump({});
    EXPECT_FALSE(MapLoad::Active());
    EXPECT_FALSE(done);
    EXPECT_TRUE(m_ran.empty());
    EXPECT_EQ(m_log.CountExact("error", "Map change dropped: content pack map40 failed: no space left"), 1u)
        << m_log.Text();
    EXPECT_EQ(MapLoad::TakeFailure(), std::optional<std::string>("map40: no space left"));
    EXPECT_EQ(MapLoad::TakeFailure(), std::nullopt);
}

TEST_F(MapLoadTest, BeginDuringALoadFinishesTheOldOneFirst)
{
    std::vector<std::string> order;
    MapLoad::Begin("map1", TimedSteps(6, 20ms), [&order] { order.push_back("old done"); });
    MapLoad::Pump({});
    ASSERT_EQ(m_ran.size(), 2u);
    MapLoad::Begin("map2", {}, [&order] { order.push_back("new done"); });
    EXPECT_EQ(m_ran.size(), 6u);
    EXPECT_EQ(order, (std::vector<std::string>{"old done"}));
    EXPECT_EQ(m_log.Count("info", "Map change loaded across 1 frames"), 1u) << m_log.Text();
    MapLoad::Pump({});
    EXPECT_EQ(order, (std::vector<std::string>{"old done", "new done"}));
}

TEST_F(MapLoadTest, CancelRunsNoCompletionAndClosesTheLoadsTextureBatch)
{
    bool done = false;
    auto load = std::make_shared<CMapManager::WorldLoad>();
    Bitmaps.BeginLoadBatch(1);
    load->BatchOpen = true;
    MapLoad::Steps steps = TimedSteps(3, 1ms);
    steps.emplace_back([load] { (void)load; });
    load.reset();
    MapLoad::Begin("map1", std::move(steps), [&done] { done = true; });
    MapLoad::Cancel();
    EXPECT_FALSE(MapLoad::Active());
    EXPECT_FALSE(done);
    EXPECT_EQ(m_log.Count("info", "Map change"), 0u) << m_log.Text();
    EXPECT_FALSE(Bitmaps.LoadBatchOpen());
}

TEST_F(MapLoadTest, ACompletionMayBeginTheNextLoad)
{
    bool second = false;
    MapLoad::Begin("map1", TimedSteps(1, 1ms), [&] {
        EXPECT_FALSE(MapLoad::Active());
        MapLoad::Begin("map2", TimedSteps(1, 1ms), [&second] { second = true; });
    });
    MapLoad::Pump({});
    EXPECT_TRUE(MapLoad::Active());
    MapLoad::Pump({});
    EXPECT_TRUE(second);
}

TEST_F(MapLoadTest, AnEmptyStepListFinishesInTheFirstPump)
{
    bool done = false;
    MapLoad::Begin("map1", {}, [&done] { done = true; });
    MapLoad::Pump({});
    EXPECT_TRUE(done);
}

}  // namespace

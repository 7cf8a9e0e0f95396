#include "Engine/Object/Animation/AnimationTaskPool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "AnimationTestFixture.h"
#include "Core/Shell/CommandLine.h"
#include "Engine/Object/Animation/PoseCache.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ModelTable.h"

namespace AnimationTest {
namespace {

constexpr int kBonedType = 500;

class AnimationTaskPoolTest : public AnimationFixture {
protected:
    AnimationTaskPoolTest()
    {
        vaar::test::BuildModel(vaar::test::SmallModel(), Models[kBonedType]);
        AnimationTaskPool::Instance().Shutdown();
    }
    ~AnimationTaskPoolTest() override
    {
        AnimationTaskPool::Instance().Shutdown();
        g_bDisableAnimationTaskPool = true;
        Models[kBonedType].Release();
    }

    // `count` live, visible characters in slots 0.., each with its own
    // action, frame and heading.
    void Populate(int count)
    {
        for (int i = 0; i < count; ++i) {
            CHARACTER* c = Make(i, kBonedType);
            c->Object.Visible = true;
            c->Object.CurrentAction = static_cast<std::uint16_t>(i % 2);
            c->Object.AnimationFrame = static_cast<float>(i % 7) * 0.37f;
            c->Object.PriorAnimationFrame = c->Object.AnimationFrame;
            c->Object.Angle[2] = static_cast<float>(i * 13 % 360);
            c->Object.HeadAngle[0] = static_cast<float>(i % 5);
            c->TurnLag = static_cast<float>(i % 3) * 0.1f;
        }
    }

    static std::vector<float> Poses(int count)
    {
        std::vector<float> all;
        for (int i = 0; i < count; ++i) {
            const auto* bones = CharactersClient[i].Object.BoneTransform;
            all.insert(all.end(), &bones[0][0][0], &bones[0][0][0] + 2 * 12);
        }
        return all;
    }
};

TEST_F(AnimationTaskPoolTest, WorkerCountFromHardware)
{
    const unsigned int hardware[] = {0, 1, 3, 4, 5, 8, 16, 32};
    const std::size_t expected[] = {2, 2, 2, 2, 2, 3, 7, 15};
    for (std::size_t i = 0; i < std::size(hardware); ++i)
        EXPECT_EQ(AnimationTaskPool::WorkersForHardware(hardware[i]), expected[i]) << hardware[i];
}

TEST_F(AnimationTaskPoolTest, InitializeStartsAtLeastTwoAndOnlyOnce)
{
    AnimationTaskPool pool;
    pool.Initialize(1);
    EXPECT_EQ(pool.WorkerCount(), 2u);
    pool.Initialize(6);
    EXPECT_EQ(pool.WorkerCount(), 2u);
    pool.Shutdown();
    EXPECT_EQ(pool.WorkerCount(), 0u);
    EXPECT_FALSE(pool.IsRunning());
    pool.Initialize(3);
    EXPECT_EQ(pool.WorkerCount(), 3u);
}

TEST_F(AnimationTaskPoolTest, TasksAreDealtInTurnAndStolenFromTheBack)
{
    Populate(35);
    AnimationTaskPool pool;
    pool.StartWithoutWorkersForTests(2);
    std::vector<CHARACTER*> list;
    for (int i = 0; i < 35; ++i)
        list.push_back(&CharactersClient[i]);
    pool.DispatchCharacters(list);
    EXPECT_EQ(pool.QueuedTasks(0), 4u);
    EXPECT_EQ(pool.QueuedTasks(1), 3u);

    AnimationTaskPool::Task task;
    ASSERT_TRUE(pool.PopTaskLocal(0, task));
    task();
    for (int i = 0; i < 35; ++i)
        EXPECT_EQ(CharactersClient[i].Object.PoseInUse, i < 5) << i;

    ASSERT_TRUE(pool.StealTask(0, task));  // task 5: the newest of queue 1
    task();
    for (int i = 25; i < 30; ++i)
        EXPECT_TRUE(CharactersClient[i].Object.PoseInUse) << i;
    EXPECT_FALSE(CharactersClient[20].Object.PoseInUse);
    EXPECT_EQ(pool.QueuedTasks(1), 2u);
    pool.Shutdown();
}

TEST_F(AnimationTaskPoolTest, StealingNeedsTwoQueues)
{
    AnimationTaskPool pool;
    pool.StartWithoutWorkersForTests(1);
    pool.PushForTests(0, [] {});
    AnimationTaskPool::Task task;
    EXPECT_FALSE(pool.StealTask(0, task));
    EXPECT_TRUE(pool.PopTaskLocal(0, task));
    pool.Shutdown();
}

TEST_F(AnimationTaskPoolTest, CharacterThatLeftViewIsSkippedByItsTask)
{
    Populate(5);
    AnimationTaskPool pool;
    pool.StartWithoutWorkersForTests(2);
    std::vector<CHARACTER*> list;
    for (int i = 0; i < 5; ++i)
        list.push_back(&CharactersClient[i]);
    pool.DispatchCharacters(list);
    CharactersClient[2].Object.Visible = false;
    AnimationTaskPool::Task task;
    ASSERT_TRUE(pool.PopTaskLocal(0, task));
    task();
    EXPECT_FALSE(CharactersClient[2].Object.PoseInUse);
    EXPECT_TRUE(CharactersClient[3].Object.PoseInUse);
    pool.Shutdown();
}

struct SplitCase {
    const char* name;
    int characters;
    bool poolOn;
    std::size_t tasks;  // 0: evaluated on the calling thread
};

class TaskSplitTest : public AnimationTaskPoolTest, public testing::WithParamInterface<SplitCase> {};

TEST_P(TaskSplitTest, GathersLiveVisibleCharacters)
{
    const SplitCase& tc = GetParam();
    Populate(tc.characters);
    CHARACTER* hidden = Make(tc.characters, kBonedType);  // live but not visible
    g_bDisableAnimationTaskPool = !tc.poolOn;
    AnimationTaskPool::Instance().StartWithoutWorkersForTests(2);
    UpdateCharactersAnimationParallel(Engine::Object::CharacterSlots());
    const std::size_t queued = AnimationTaskPool::Instance().QueuedTasks(0) + AnimationTaskPool::Instance().QueuedTasks(1);
    EXPECT_EQ(queued, tc.tasks) << tc.name;
    EXPECT_EQ(CharactersClient[0].Object.PoseInUse, tc.tasks == 0);
    EXPECT_FALSE(hidden->Object.PoseInUse);
}

INSTANTIATE_TEST_SUITE_P(Table, TaskSplitTest,
                         testing::Values(SplitCase{"NineteenOnMainThread", 19, true, 0},
                                         SplitCase{"TwentyInFourTasks", 20, true, 4},
                                         SplitCase{"TwentyOneInFiveTasks", 21, true, 5},
                                         SplitCase{"PoolOffOnMainThread", 400, false, 0}),
                         CaseNameOf{});

class PoolParityTest : public AnimationTaskPoolTest, public testing::WithParamInterface<int> {};

TEST_P(PoolParityTest, PoolPosesEqualMainThreadPosesBitForBit)
{
    const int count = GetParam();
    Populate(count);
    g_bDisableAnimationTaskPool = true;
    UpdateCharactersAnimationParallel(Engine::Object::CharacterSlots());
    WaitCharactersAnimation();
    const std::vector<float> serial = Poses(count);

    for (int i = 0; i < count; ++i)
        Engine::Object::Pose::Invalidate(&CharactersClient[i].Object);
    for (int i = 0; i < count; ++i)
        std::memset(CharactersClient[i].Object.BoneTransform, 0, sizeof(float) * 12 * 2);
    g_bDisableAnimationTaskPool = false;
    AnimationTaskPool::Instance().Initialize(2);
    UpdateCharactersAnimationParallel(Engine::Object::CharacterSlots());
    WaitCharactersAnimation();
    WaitCharactersAnimation();  // the second wait returns at once
    const std::vector<float> pooled = Poses(count);
    ASSERT_EQ(serial.size(), pooled.size());
    EXPECT_EQ(std::memcmp(serial.data(), pooled.data(), serial.size() * sizeof(float)), 0);
    for (int i = 0; i < count; ++i)
        EXPECT_TRUE(CharactersClient[i].Object.PoseInUse) << i;
}

INSTANTIATE_TEST_SUITE_P(Counts, PoolParityTest, testing::Values(20, 21, 400));

}  // namespace
}  // namespace AnimationTest

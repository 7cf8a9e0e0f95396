#include "Render/Renderer/SwapchainFrameGuard.h"

#include <gtest/gtest.h>

namespace {

using vaar::SwapchainFrameGuard;
using Action = SwapchainFrameGuard::BeginAction;
using End = SwapchainFrameGuard::EndResult;

TEST(SwapchainFrameGuardTest, OrdinaryFramesProceedAndEndOpen)
{
    SwapchainFrameGuard guard;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(guard.OnBeginFrame(), Action::Proceed);
        guard.OnFrameOpened();
        EXPECT_EQ(guard.OnEndFrame(), End::FrameWasOpen);
    }
}

TEST(SwapchainFrameGuardTest, BeginInsideAnOpenFrameKeepsItOpen)
{
    SwapchainFrameGuard guard;
    ASSERT_EQ(guard.OnBeginFrame(), Action::Proceed);
    guard.OnFrameOpened();
    EXPECT_EQ(guard.OnBeginFrame(), Action::AlreadyOpen);
    EXPECT_EQ(guard.state, 1);
    EXPECT_EQ(guard.OnEndFrame(), End::FrameWasOpen);
}

TEST(SwapchainFrameGuardTest, EndTellsSkippedFramesAndMissingBegins)
{
    SwapchainFrameGuard guard;
    EXPECT_EQ(guard.OnEndFrame(), End::NoBeginFrame);
    ASSERT_EQ(guard.OnBeginFrame(), Action::Proceed);
    guard.OnFrameSkipped();
    EXPECT_EQ(guard.OnEndFrame(), End::FrameWasSkipped);
    EXPECT_EQ(guard.OnEndFrame(), End::NoBeginFrame);
}

TEST(SwapchainFrameGuardTest, FailedAcquisitionIsRebuiltAtTheNextFrame)
{
    SwapchainFrameGuard guard;
    ASSERT_EQ(guard.OnBeginFrame(), Action::Proceed);
    guard.OnAcquireFailed();
    EXPECT_EQ(guard.OnEndFrame(), End::FrameWasSkipped);
    ASSERT_EQ(guard.OnBeginFrame(), Action::Recover);
    guard.OnRecoveryResult(true);
    guard.OnFrameOpened();
    EXPECT_EQ(guard.rebuildCount, 0u);
    EXPECT_EQ(guard.OnEndFrame(), End::FrameWasOpen);
    EXPECT_EQ(guard.OnBeginFrame(), Action::Proceed);
}

TEST(SwapchainFrameGuardTest, FailedRebuildWaitsThirtyFramesBeforeTheNextAttempt)
{
    SwapchainFrameGuard guard;
    guard.OnAcquireFailed();
    (void)guard.OnEndFrame();
    ASSERT_EQ(guard.OnBeginFrame(), Action::Recover);
    guard.OnRecoveryResult(false);
    (void)guard.OnEndFrame();
    for (std::uint32_t frame = 0; frame < SwapchainFrameGuard::kRecoveryCooldownFrames; ++frame) {
        ASSERT_EQ(guard.OnBeginFrame(), Action::Skip) << "frame " << frame;
        EXPECT_EQ(guard.OnEndFrame(), End::FrameWasSkipped);
    }
    EXPECT_EQ(guard.OnBeginFrame(), Action::Recover);
}

TEST(SwapchainFrameGuardTest, AttemptAfterFiveRebuildsWithoutAFrameLosesTheDeviceForGood)
{
    SwapchainFrameGuard guard;
    for (int rebuild = 0; rebuild < 5; ++rebuild) {
        guard.OnAcquireFailed();
        (void)guard.OnEndFrame();
        ASSERT_EQ(guard.OnBeginFrame(), Action::Recover) << "rebuild " << rebuild;
        guard.OnRecoveryResult(true);
        // The rebuilt swapchain fails again before a frame opens.
    }
    guard.OnAcquireFailed();
    (void)guard.OnEndFrame();
    EXPECT_EQ(guard.OnBeginFrame(), Action::DeviceLost);
    EXPECT_TRUE(guard.deviceLost);
    (void)guard.OnEndFrame();
    EXPECT_EQ(guard.OnBeginFrame(), Action::Skip);
    (void)guard.OnEndFrame();
    EXPECT_EQ(guard.OnBeginFrame(), Action::Skip);
}

TEST(SwapchainFrameGuardTest, OpenedFrameClearsTheRebuildCount)
{
    SwapchainFrameGuard guard;
    for (int rebuild = 0; rebuild < 4; ++rebuild) {
        guard.OnAcquireFailed();
        (void)guard.OnEndFrame();
        ASSERT_EQ(guard.OnBeginFrame(), Action::Recover);
        guard.OnRecoveryResult(true);
    }
    guard.OnFrameOpened();
    (void)guard.OnEndFrame();
    guard.OnAcquireFailed();
    (void)guard.OnEndFrame();
    EXPECT_EQ(guard.OnBeginFrame(), Action::Recover);
}

TEST(SwapchainFrameGuardTest, SuspectSwapchainIsRebuiltAndResetForgetsEverything)
{
    SwapchainFrameGuard guard;
    guard.OnSwapchainSuspect();
    EXPECT_EQ(guard.OnBeginFrame(), Action::Recover);
    guard.deviceLost = true;
    guard.Reset();
    EXPECT_EQ(guard.state, 0);
    EXPECT_FALSE(guard.recoveryWanted);
    EXPECT_FALSE(guard.deviceLost);
    EXPECT_EQ(guard.rebuildCount, 0u);
    EXPECT_EQ(guard.cooldown, 0u);
    EXPECT_EQ(guard.OnBeginFrame(), Action::Proceed);
}

}  // namespace

#include "Render/Renderer/SwapchainFrameGuard.h"

namespace vaar {

SwapchainFrameGuard::BeginAction SwapchainFrameGuard::OnBeginFrame()
{
    if (state == 1)
        return BeginAction::AlreadyOpen;
    if (deviceLost) {
        state = 2;
        return BeginAction::Skip;
    }
    if (!recoveryWanted)
        return BeginAction::Proceed;
    if (rebuildCount >= kMaxRebuildsWithoutFrame) {
        deviceLost = true;
        state = 2;
        return BeginAction::DeviceLost;
    }
    if (cooldown > 0) {
        --cooldown;
        state = 2;
        return BeginAction::Skip;
    }
    return BeginAction::Recover;
}

void SwapchainFrameGuard::OnFrameOpened()
{
    state = 1;
    rebuildCount = 0;
}

void SwapchainFrameGuard::OnFrameSkipped()
{
    state = 2;
}

void SwapchainFrameGuard::OnAcquireFailed()
{
    state = 2;
    recoveryWanted = true;
    cooldown = 0;
}

void SwapchainFrameGuard::OnRecoveryResult(bool ok)
{
    ++rebuildCount;
    if (ok) {
        recoveryWanted = false;
        cooldown = 0;
        return;
    }
    state = 2;
    recoveryWanted = true;
    cooldown = kRecoveryCooldownFrames;
}

void SwapchainFrameGuard::OnSwapchainSuspect()
{
    recoveryWanted = true;
    cooldown = 0;
}

SwapchainFrameGuard::EndResult SwapchainFrameGuard::OnEndFrame()
{
    const std::int32_t previous = state;
    state = 0;
    if (previous == 1)
        return EndResult::FrameWasOpen;
    if (previous == 2)
        return EndResult::FrameWasSkipped;
    return EndResult::NoBeginFrame;
}

void SwapchainFrameGuard::Reset()
{
    *this = SwapchainFrameGuard{};
}

}  // namespace vaar

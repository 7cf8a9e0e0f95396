#pragma once
// Swapchain and frame state machine.
//
// Real drivers sometimes hand out no image, need the swapchain rebuilt or
// lose the device. The guard decides, at each frame begin, whether to draw,
// skip, rebuild the swapchain or give the device up: a failed acquisition is
// answered by a rebuild at the next frame, a failed rebuild waits
// kRecoveryCooldownFrames frames, and the attempt after kMaxRebuildsWithoutFrame
// rebuilds without an opened frame declares the device lost (for good).

#include <cstdint>

namespace vaar {

struct SwapchainFrameGuard {
    enum class BeginAction : std::int32_t { Proceed = 0, Recover = 1, Skip = 2, AlreadyOpen = 3, DeviceLost = 4 };
    enum class EndResult : std::int32_t { FrameWasOpen = 0, FrameWasSkipped = 1, NoBeginFrame = 2 };

    static constexpr std::uint32_t kMaxRebuildsWithoutFrame = 5;
    static constexpr std::uint32_t kRecoveryCooldownFrames = 30;

    std::int32_t state = 0;  // 0 no frame, 1 frame open, 2 frame skipped or failed
    bool recoveryWanted = false;
    bool deviceLost = false;
    std::uint32_t rebuildCount = 0;
    std::uint32_t cooldown = 0;

    [[nodiscard]] BeginAction OnBeginFrame();
    void OnFrameOpened();
    void OnFrameSkipped();
    void OnAcquireFailed();
    void OnRecoveryResult(bool ok);
    void OnSwapchainSuspect();
    [[nodiscard]] EndResult OnEndFrame();
    void Reset();
};

}  // namespace vaar

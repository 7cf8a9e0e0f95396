#pragma once
// Fixture for tests that need the GPU renderer on a real window: a private
// Xvfb display, SDL video on it, a 64 x 48 window and the renderer up on
// lavapipe (or whatever Vulkan device the machine has). Skips only when the
// machine has no Vulkan device at all.

#include <gtest/gtest.h>

#include "Render/Renderer/Internal/SdlGpuState.h"
#include "XvfbDisplay.h"

struct SDL_Window;

namespace vaar::test {

class GpuWindowFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

    void SetUp() override;
    void TearDown() override;

    /// Starts the renderer on the window; false (with a test failure) when not.
    bool StartRenderer(const char* backend = "");

    SDL_Window* m_window = nullptr;

private:
    XvfbDisplay m_display;
    bool m_sdlStarted = false;
};

/// Makes every swapchain acquisition answer like this until restored.
void SetAcquireForTests(Render::SdlGpu::AcquireSwapchainFunction function);
void RestoreAcquire();

}  // namespace vaar::test

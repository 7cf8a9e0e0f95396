#include "GpuWindowFixture.h"

#include <SDL3/SDL.h>

#include "Render/Renderer/RendererAccess.h"

namespace vaar::test {

void GpuWindowFixture::SetUp()
{
    ASSERT_TRUE(m_display.Running()) << m_display.Error();
    ASSERT_TRUE(SDL_Init(SDL_INIT_VIDEO)) << SDL_GetError();
    m_sdlStarted = true;
    if (!SDL_GPUSupportsShaderFormats(SDL_GPU_SHADERFORMAT_SPIRV, "vulkan"))
        GTEST_SKIP() << "no Vulkan device on this machine (lavapipe comes with mesa-vulkan-drivers)";
    m_window = SDL_CreateWindow("renderer test", kWidth, kHeight, SDL_WINDOW_RESIZABLE);
    ASSERT_NE(m_window, nullptr) << SDL_GetError();
}

bool GpuWindowFixture::StartRenderer(const char* backend)
{
    const bool started = InitSDLGpuRenderer(m_window, "DejaVu Sans", backend, 12.0f, 16.0f, 12.0f);
    EXPECT_TRUE(started) << "the renderer did not start on the Vulkan device";
    return started;
}

void GpuWindowFixture::TearDown()
{
    RestoreAcquire();
    ShutdownSDLGpuRenderer();
    if (m_window != nullptr)
        SDL_DestroyWindow(m_window);
    if (m_sdlStarted)
        SDL_Quit();
}

void SetAcquireForTests(Render::SdlGpu::AcquireSwapchainFunction function)
{
    auto& functions = Render::SdlGpu::State().acquireFunctions;
    functions.waitAndAcquire = function;
    functions.acquire = function;
}

void RestoreAcquire()
{
    Render::SdlGpu::State().acquireFunctions = Render::SdlGpu::SwapchainAcquireFunctions{};
}

}  // namespace vaar::test

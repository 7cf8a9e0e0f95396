#include "GpuRendererFixture.h"

#include <cstdlib>
#include <memory>
#include <string>

#include <SDL3/SDL.h>

#include "Core/Platform/Quit.h"
#include "Render/Renderer/FrameProtocol.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuPostPasses.h"
#include "Render/Renderer/Internal/SdlGpuSkinnedFrame.h"
#include "Render/Renderer/SamplerRegistry.h"
#include "Render/Renderer/ShaderBlobs.h"
#include "Render/Renderer/VaarRendererSDLGpu.h"
#include "XvfbDisplay.h"

namespace vaar::test {
namespace {

constexpr std::uint64_t kPastStartUpFrames = 100;

/// What the whole program shares. Made by the first case that needs it.
struct SharedWindow {
    std::unique_ptr<XvfbDisplay> display;
    bool sdlStarted = false;
    bool vulkan = false;
    SDL_Window* window = nullptr;
    std::string error;  // why there is no window
    /// The renderer runs with the default start-up; false after a case
    /// stopped it or started its own.
    bool defaultRenderer = false;
};

SharedWindow& Shared()
{
    static SharedWindow shared;
    return shared;
}

/// Display, SDL video and window; false with Shared().error when any fails.
bool EnsureWindow()
{
    SharedWindow& shared = Shared();
    if (shared.window != nullptr || !shared.error.empty() || (shared.sdlStarted && !shared.vulkan))
        return shared.window != nullptr;
    // The display goes first: it points SDL's video driver at itself.
    shared.display = std::make_unique<XvfbDisplay>();
    if (!shared.display->Running()) {
        shared.error = shared.display->Error();
        return false;
    }
    if (!SDL_Init(SDL_INIT_VIDEO)) {
        shared.error = std::string("SDL_Init failed: ") + SDL_GetError();
        return false;
    }
    shared.sdlStarted = true;
    shared.vulkan = SDL_GPUSupportsShaderFormats(SDL_GPU_SHADERFORMAT_SPIRV, "vulkan");
    if (!shared.vulkan)
        return false;
    shared.window = SDL_CreateWindow("renderer test", GpuRendererFixture::kWidth, GpuRendererFixture::kHeight,
                                     SDL_WINDOW_RESIZABLE);
    if (shared.window == nullptr)
        shared.error = std::string("SDL_CreateWindow failed: ") + SDL_GetError();
    return shared.window != nullptr;
}

bool StartOnWindow(const char* backend)
{
    return InitSDLGpuRenderer(Shared().window, "DejaVu Sans", backend, 12.0f, 16.0f, 12.0f);
}

/// Puts back everything a case may have changed; the renderer keeps running.
void ResetRendererState()
{
    auto& state = Render::SdlGpu::State();
    IVaarRenderer& renderer = GetRenderer();
    if (state.frameActive)
        renderer.EndFrame();
    RestoreAcquire();
    renderer.CancelFramePixels();
    // The renderer object holds only the render state and matrix stacks.
    static_cast<VaarRendererSDLGpu&>(renderer) = VaarRendererSDLGpu{};
    renderer.SetClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    (void)renderer.SetEnhancedLighting(false);
    renderer.SetDynamicLights(DynamicLightsUniform{});
    renderer.SetSceneLighting(SceneLighting{});
    renderer.SetPreSubmitCallback({});
    renderer.SetPostRmlUiCallback({});
    renderer.SetOffscreenRenderCallback({});
    // Post-processing off, with the settings and the grading table it starts with.
    Render::SdlGpu::PostProcessingSettings() = Render::SdlGpu::PostSettings{};
    (void)renderer.SetColorGradingTable({});
    renderer.SetDrawReorderingEnabled(true);
    SetTextureFilteringEnabled(false);
    Render::SdlGpu::SkinnedFrame() = Render::SdlGpu::SkinnedFrameData{};
    Render::ResetShaderBlobSources();
    ResetFrameProtocolViolations();
    Core::Platform::ResetQuitRequestForTests();
    if (state.device == nullptr)
        return;
    // The warning about a tenth frame without draws belongs to whichever
    // case would draw that frame: no case sees it.
    if (state.frameCounter < kPastStartUpFrames)
        state.frameCounter = kPastStartUpFrames;
    if (Render::SdlGpu::Pipelines().activeSamples != 1 || Render::SdlGpu::Pipelines().sampleCountChangePending) {
        renderer.SetAntialiasingSamples(1);
        Render::SdlGpu::ApplyPendingSampleCount();
    }
    if (state.presentMode != SDL_GPU_PRESENTMODE_VSYNC)
        (void)renderer.SetVSyncEnabled(true);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(Shared().window, &width, &height);
    if (width != GpuRendererFixture::kWidth || height != GpuRendererFixture::kHeight) {
        SDL_SetWindowSize(Shared().window, GpuRendererFixture::kWidth, GpuRendererFixture::kHeight);
        SDL_SyncWindow(Shared().window);
    }
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_EVENT_FIRST, SDL_EVENT_LAST);
}

/// Takes the shared objects down at the program's end, after the last case.
class SharedWindowEnvironment : public ::testing::Environment {
public:
    void TearDown() override
    {
        SharedWindow& shared = Shared();
        WaitForSDLGpuIdle();
        ShutdownSDLGpuRenderer();
        if (shared.window != nullptr)
            SDL_DestroyWindow(shared.window);
        shared.window = nullptr;
        if (shared.sdlStarted)
            SDL_Quit();
        shared.sdlStarted = false;
        shared.display.reset();
    }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new SharedWindowEnvironment);

}  // namespace

Rgb PixelAt(const FramePixels& pixels, int x, int yFromTop)
{
    if (pixels.rgb.empty())
        return {-1, -1, -1};
    const std::size_t at = (static_cast<std::size_t>(yFromTop) * pixels.width + static_cast<std::size_t>(x)) * 3u;
    return {pixels.rgb[at], pixels.rgb[at + 1], pixels.rgb[at + 2]};
}

::testing::AssertionResult Near(const Rgb& got, const Rgb& expected, int tolerance)
{
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::abs(got[i] - expected[i]) > tolerance) {
            return ::testing::AssertionFailure() << "got (" << got[0] << ", " << got[1] << ", " << got[2]
                                                 << "), expected (" << expected[0] << ", " << expected[1] << ", "
                                                 << expected[2] << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

std::array<Vertex2D, 4> Quad2D(float x0, float y0, float x1, float y1, std::uint32_t color)
{
    return {{{x0, y0, 0.0f, 1.0f, color}, {x1, y0, 1.0f, 1.0f, color}, {x1, y1, 1.0f, 0.0f, color},
             {x0, y1, 0.0f, 0.0f, color}}};
}

std::array<Vertex3D, 4> Quad3D(float x0, float y0, float x1, float y1, float z, std::uint32_t color,
                               bool frontFacing, const std::array<float, 3>& normal)
{
    const float xs[4] = {x0, x1, x1, x0};
    const float ys[4] = {y0, y0, y1, y1};
    std::array<Vertex3D, 4> quad{};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t k = frontFacing ? i : 3 - i;
        quad[i] = {xs[k], ys[k], z, normal[0], normal[1], normal[2], 0.0f, 0.0f, color};
    }
    return quad;
}

void GpuRendererFixture::SetUp()
{
    if (!EnsureWindow()) {
        const SharedWindow& shared = Shared();
        if (shared.sdlStarted && !shared.vulkan)
            GTEST_SKIP() << "no Vulkan device on this machine (lavapipe comes with mesa-vulkan-drivers)";
        FAIL() << shared.error;
    }
    SharedWindow& shared = Shared();
    auto& state = Render::SdlGpu::State();
    // A case that lost the device, or ran a renderer of its own, leaves a
    // fresh default one to the next.
    if (state.device != nullptr && (!shared.defaultRenderer || state.frameGuard.deviceLost))
        StopRenderer();
    ResetRendererState();
    if (state.device == nullptr) {
        ASSERT_TRUE(StartOnWindow("")) << "the renderer did not start on the Vulkan device";
        shared.defaultRenderer = true;
    }
}

void GpuRendererFixture::TearDown()
{
    ResetRendererState();
}

SDL_Window* GpuRendererFixture::Window()
{
    return Shared().window;
}

void GpuRendererFixture::StopRenderer()
{
    WaitForSDLGpuIdle();
    ShutdownSDLGpuRenderer();
    Shared().defaultRenderer = false;
}

bool GpuRendererFixture::StartRenderer(const char* backend)
{
    Shared().defaultRenderer = false;
    const bool started = StartOnWindow(backend);
    EXPECT_TRUE(started) << "the renderer did not start on the Vulkan device";
    return started;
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

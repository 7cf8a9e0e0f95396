// Opening a frame: swapchain guard, acquisition, per-frame reset and the
// choice of the frame's colour target; present modes.
#include <cstdlib>

#include <SDL3/SDL.h>
#include <spdlog/spdlog.h>

#include "Core/Platform/Quit.h"
#include "Core/FrameProfiler/FrameProfiler.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/FrameProtocol.h"
#include "Render/Renderer/Internal/SdlGpuOffscreen.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuResources.h"
#include "Render/Renderer/Internal/SdlGpuSkinnedData.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/TargetPlatform.h"
#include "Render/Renderer/TextureRegistry.h"
#include "Render/Renderer/VaarRendererSDLGpu.h"

namespace vaar {
namespace {

using Render::SdlGpu::State;

const char* PresentModeName(SDL_GPUPresentMode mode)
{
    switch (mode) {
    case SDL_GPU_PRESENTMODE_VSYNC: return "VSync";
    case SDL_GPU_PRESENTMODE_IMMEDIATE: return "immediate";
    case SDL_GPU_PRESENTMODE_MAILBOX: return "mailbox";
    }
    return "unknown";
}

/// Releases the window and claims it again: the one way SDL offers to
/// rebuild a swapchain that the driver stopped handing images out of.
bool RecoverSwapchain()
{
    auto& state = State();
    auto logger = log::Get("render");
    const SDL_GPUTextureFormat oldFormat = SDL_GetGPUSwapchainTextureFormat(state.device, state.window);
    SDL_WaitForGPUIdle(state.device);
    SDL_ReleaseWindowFromGPUDevice(state.device, state.window);
    if (!SDL_ClaimWindowForGPUDevice(state.device, state.window)) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- swapchain recovery: claiming the window again failed: {}", SDL_GetError());
        return false;
    }
    if (state.presentMode != SDL_GPU_PRESENTMODE_VSYNC &&
        !SDL_SetGPUSwapchainParameters(state.device, state.window, SDL_GPU_SWAPCHAINCOMPOSITION_SDR, state.presentMode)) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- swapchain recovery: restoring the present mode failed: {}", SDL_GetError());
        return false;
    }
    const SDL_GPUTextureFormat newFormat = SDL_GetGPUSwapchainTextureFormat(state.device, state.window);
    if (newFormat != oldFormat) {
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- swapchain recovery: the format changed from {} to {}",
                           static_cast<int>(oldFormat), static_cast<int>(newFormat));
    }
    SPDLOG_LOGGER_INFO(logger, "SDL_gpu -- swapchain recovered (window released and claimed again)");
    return true;
}

void ResetRecordingState()
{
    auto& state = State();
    auto& rec = state.recording;
    rec.commands.clear();
    rec.replayedCount = 0;
    rec.anchors.fill(Render::SdlGpu::kNoAnchor);
    rec.arena.Reset();
    rec.stripIndices.clear();
    rec.stagedVertices = {};
    rec.stagedStripIndices = {};
    Render::SdlGpu::ResetSkinnedFrameData();
    Render::SdlGpu::ReleasePendingRenderTargets();
    rec.sceneBoundary = Render::SdlGpu::kNoAnchor;
    rec.frameHasWorldLit = false;
    rec.reorderMark = {};
    auto& scopes = rec.scopes;
    auto logger = log::Get("render");
    if (scopes.bloomExclusion != 0)
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- {} bloom exclusion scope(s) left open; reset", scopes.bloomExclusion);
    if (scopes.screenSpaceSampling != 0) {
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- {} screen-space sampling scope(s) left open; reset",
                           scopes.screenSpaceSampling);
    }
    scopes = {};
    vaar::ClearTexturesInvalidated();
    state.counters = {};
    state.mainColorPassOpenedThisFrame = false;
    ++state.frameCounter;
}

/// Read-back texture, else main colour target, else the swapchain itself.
void ChooseFrameColorTarget(SDL_GPUTextureFormat swapchainFormat)
{
    auto& state = State();
    state.frameColorTarget = nullptr;
    if (state.readback.IsPending()) {
        if (Render::SdlGpu::CreateFrameReadbackTexture(swapchainFormat))
            state.frameColorTarget = state.frameReadbackTexture;
        else
            Render::SdlGpu::FailPendingFrameReadback();
    }
    if (state.frameColorTarget == nullptr)
        state.frameColorTarget = state.mainColorTarget;
}

}  // namespace

void VaarRendererSDLGpu::BeginFrame()
{
    const FrameProfiler::Scope timed(FrameProfiler::Pass::RenderBegin);
    auto& state = State();
    auto logger = log::Get("render");
    if (state.device == nullptr || state.window == nullptr) {
        Render::SdlGpu::FailPendingFrameReadback();
        return;
    }
    if (!state.frameTimingInitialized) {
        state.frameTimingInitialized = true;
        state.frameTimingEnabled = std::getenv("VAAR_RENDER_TIMING") != nullptr;
    }
    state.frameBeginTime = std::chrono::steady_clock::now();

    switch (state.frameGuard.OnBeginFrame()) {
    case SwapchainFrameGuard::BeginAction::AlreadyOpen:
        LogFrameProtocolViolation("BeginFrame inside an open frame; keeping the open one");
        return;
    case SwapchainFrameGuard::BeginAction::Skip:
        return;
    case SwapchainFrameGuard::BeginAction::DeviceLost:
        SPDLOG_LOGGER_ERROR(logger,
                            "SDL_gpu -- the GPU device was lost: the swapchain was rebuilt {} times without a frame; "
                            "closing the game",
                            SwapchainFrameGuard::kMaxRebuildsWithoutFrame);
        Core::Platform::RequestQuit();
        Render::SdlGpu::FailPendingFrameReadback();
        return;
    case SwapchainFrameGuard::BeginAction::Recover: {
        const bool recovered = RecoverSwapchain();
        state.frameGuard.OnRecoveryResult(recovered);
        if (!recovered)
            return;
        break;
    }
    case SwapchainFrameGuard::BeginAction::Proceed:
        break;
    }

    // A new sample count applies before any command buffer of the frame exists.
    Render::SdlGpu::ApplyPendingSampleCount();
    state.cmdBuf = SDL_AcquireGPUCommandBuffer(state.device);
    if (state.cmdBuf == nullptr) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- SDL_AcquireGPUCommandBuffer failed: {}", SDL_GetError());
        state.frameGuard.OnFrameSkipped();
        Render::SdlGpu::FailPendingFrameReadback();
        return;
    }
    int windowW = 0;
    int windowH = 0;
    SDL_GetWindowSize(state.window, &windowW, &windowH);
    state.cachedWinW = windowW;
    state.cachedWinH = windowH;
    ResetRecordingState();

    state.swapchainTexture = nullptr;
    state.swapW = 0;
    state.swapH = 0;
    const bool mayWait = Render::TargetFramesMayWait();
    const auto acquire = mayWait ? state.acquireFunctions.waitAndAcquire : state.acquireFunctions.acquire;
    if (!acquire(state.cmdBuf, state.window, &state.swapchainTexture, &state.swapW, &state.swapH)) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- {} failed: {}",
                            mayWait ? "SDL_WaitAndAcquireGPUSwapchainTexture" : "SDL_AcquireGPUSwapchainTexture",
                            SDL_GetError());
        SDL_CancelGPUCommandBuffer(state.cmdBuf);
        state.cmdBuf = nullptr;
        state.swapchainTexture = nullptr;
        state.frameGuard.OnAcquireFailed();
        Render::SdlGpu::FailPendingFrameReadback();
        return;
    }
    if (state.swapchainTexture == nullptr) {
        // Minimised window or no free image: not an error, and a pending
        // read-back waits for a frame that really draws.
        SDL_CancelGPUCommandBuffer(state.cmdBuf);
        state.cmdBuf = nullptr;
        state.frameGuard.OnFrameSkipped();
        return;
    }

    const SDL_GPUTextureFormat swapchainFormat = SDL_GetGPUSwapchainTextureFormat(state.device, state.window);
    Render::SdlGpu::EnsureDepthTexture(state.swapW, state.swapH);
    if (state.swapW != 0 && state.swapH != 0)
        Render::SdlGpu::EnsureMainColorTarget(swapchainFormat, state.swapW, state.swapH);
    ChooseFrameColorTarget(swapchainFormat);

    state.frameGuard.OnFrameOpened();
    state.frameActive = true;
}

void VaarRendererSDLGpu::WaitForSwapchain()
{
    auto& state = State();
    if (state.device == nullptr || state.window == nullptr || !Render::TargetFramesMayWait())
        return;
    if (!SDL_WaitForGPUSwapchain(state.device, state.window)) {
        auto logger = log::Get("render");
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- SDL_WaitForGPUSwapchain failed: {}", SDL_GetError());
    }
}

bool VaarRendererSDLGpu::SetVSyncEnabled(bool on)
{
    auto& state = State();
    if (state.device == nullptr || state.window == nullptr)
        return false;
    auto logger = log::Get("render");
    SDL_GPUPresentMode wanted = SDL_GPU_PRESENTMODE_VSYNC;
    if (!on) {
        wanted = SDL_GPU_PRESENTMODE_IMMEDIATE;
        if (!SDL_WindowSupportsGPUPresentMode(state.device, state.window, SDL_GPU_PRESENTMODE_IMMEDIATE) &&
            SDL_WindowSupportsGPUPresentMode(state.device, state.window, SDL_GPU_PRESENTMODE_MAILBOX)) {
            wanted = SDL_GPU_PRESENTMODE_MAILBOX;
            SPDLOG_LOGGER_INFO(logger, "SDL_gpu -- immediate present mode not supported, using mailbox");
        }
    }
    if (SDL_SetGPUSwapchainParameters(state.device, state.window, SDL_GPU_SWAPCHAINCOMPOSITION_SDR, wanted)) {
        state.presentMode = wanted;
        return true;
    }
    SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- failed to set {} present mode: {}", PresentModeName(wanted), SDL_GetError());
    if (!on &&
        !SDL_SetGPUSwapchainParameters(state.device, state.window, SDL_GPU_SWAPCHAINCOMPOSITION_SDR,
                                       SDL_GPU_PRESENTMODE_VSYNC)) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- failed to restore VSync present mode: {}", SDL_GetError());
    }
    state.frameGuard.OnSwapchainSuspect();
    return false;
}

bool VaarRendererSDLGpu::CanTurnOffVSync() const
{
    auto& state = State();
    if (state.device == nullptr || state.window == nullptr)
        return false;
    return SDL_WindowSupportsGPUPresentMode(state.device, state.window, SDL_GPU_PRESENTMODE_IMMEDIATE) ||
           SDL_WindowSupportsGPUPresentMode(state.device, state.window, SDL_GPU_PRESENTMODE_MAILBOX);
}

bool VaarRendererSDLGpu::IsFrameActive() const
{
    return State().frameActive;
}

int VaarRendererSDLGpu::GetCachedWindowHeight()
{
    return State().cachedWinH;
}

FrameGpuContext VaarRendererSDLGpu::GetFrameGpuContext()
{
    auto& state = State();
    FrameGpuContext context;
    context.commandBuffer = state.cmdBuf;
    context.target = state.frameColorTarget != nullptr ? state.frameColorTarget : state.swapchainTexture;
    context.width = state.swapW;
    context.height = state.swapH;
    context.targetIsMainColor = state.frameColorTarget != nullptr && state.mainColorTarget != nullptr;
    return context;
}

}  // namespace vaar

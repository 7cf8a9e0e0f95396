// Closing a frame: replay into the frame's target, the UI callbacks, the
// copy to the swapchain, read-back, submission and the frame statistics.
#include <utility>

#include <SDL3/SDL.h>
#include <spdlog/spdlog.h>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Core/Platform/ProcessClock.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/BitmapGpuResources.h"
#include "Render/Renderer/FrameProtocol.h"
#include "Render/Renderer/Internal/SdlGpuFrameReplayPath.h"
#include "Render/Renderer/Internal/SdlGpuOffscreen.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuResources.h"
#include "Render/Renderer/Internal/SdlGpuSkinnedData.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/VaarRendererSDLGpu.h"

namespace vaar {
namespace {

using Render::SdlGpu::State;
using Clock = std::chrono::steady_clock;

constexpr std::uint64_t kZeroDrawWarningFrame = 10;
constexpr std::uint64_t kTimingLogInterval = 60;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

/// The read-back texture, else the frame capture texture, else the main
/// colour target, else the swapchain.
SDL_GPUTexture* ChooseFinalTarget(SDL_GPUTexture* frameCapture)
{
    auto& state = State();
    if (state.readback.IsPending() && state.frameReadbackTexture == nullptr) {
        const SDL_GPUTextureFormat format = SDL_GetGPUSwapchainTextureFormat(state.device, state.window);
        if (!Render::SdlGpu::CreateFrameReadbackTexture(format))
            Render::SdlGpu::FailPendingFrameReadback();
    }
    if (state.frameReadbackTexture != nullptr)
        return state.frameReadbackTexture;
    if (frameCapture != nullptr)
        return frameCapture;
    if (state.mainColorTarget != nullptr)
        return state.mainColorTarget;
    return state.swapchainTexture;
}

void BlitWhole(SDL_GPUTexture* from, SDL_GPUTexture* to)
{
    auto& state = State();
    if (from == to || to == nullptr)
        return;
    SDL_GPUBlitInfo blit{};
    blit.source.texture = from;
    blit.source.w = state.swapW;
    blit.source.h = state.swapH;
    blit.destination.texture = to;
    blit.destination.w = state.swapW;
    blit.destination.h = state.swapH;
    blit.load_op = SDL_GPU_LOADOP_DONT_CARE;
    blit.filter = SDL_GPU_FILTER_NEAREST;
    SDL_BlitGPUTexture(state.cmdBuf, &blit);
}

void RecordStatistics(Clock::time_point replayBegin, Clock::time_point submitBegin, Clock::time_point end)
{
    auto& state = State();
    FrameStats stats;
    const auto& c = state.counters;
    stats.drawCalls = c.drawCalls;
    stats.gpuDrawCalls = c.gpuDrawCalls;
    stats.mergedDraws = c.mergedDraws;
    stats.merged2DDraws = c.merged2DDraws;
    stats.renderCommands = static_cast<std::uint32_t>(state.recording.commands.size());
    stats.vertexBytes = c.vertexBytes;
    stats.textureUploads = c.textureUploads;
    stats.textureCreates = c.textureCreates;
    stats.textureReleases = c.textureReleases;
    stats.pipelineBinds = c.pipelineBinds;
    stats.samplerBinds = c.samplerBinds;
    stats.vertexUniformPushes = c.vertexUniformPushes;
    stats.fragmentUniformPushes = c.fragmentUniformPushes;
    stats.totalMs = MillisecondsBetween(state.frameBeginTime, end);
    stats.replayMs = MillisecondsBetween(replayBegin, submitBegin);
    stats.submitMs = MillisecondsBetween(submitBegin, end);
    state.lastFrameStats = stats;

    auto logger = log::Get("render");
    if (state.frameTimingEnabled && state.frameCounter % kTimingLogInterval == 0) {
        SPDLOG_LOGGER_DEBUG(logger, "[RENDER diag] frame={} draw_calls={} gpu_draw_calls={} creates={} releases={}",
                            state.frameCounter, stats.drawCalls, stats.gpuDrawCalls, stats.textureCreates,
                            stats.textureReleases);
        SPDLOG_LOGGER_DEBUG(logger, "[RENDER timing] total={:.2f}ms replay={:.2f}ms submit={:.2f}ms", stats.totalMs,
                            stats.replayMs, stats.submitMs);
    }
    if (state.frameCounter == kZeroDrawWarningFrame && stats.drawCalls == 0) {
        SPDLOG_LOGGER_WARN(logger,
                           "10 frames elapsed with zero draw calls; game may not be calling RenderQuad2D/RenderTriangles");
    }
}

/// One line for the first frame of a device: how long the player looked at
/// nothing. Later frames log the pipelines they had to build.
void LogPresentation(bool presented)
{
    auto& state = State();
    auto logger = log::Get("render");
    if (presented && ++state.framesPresented == 1) {
        const double sinceDevice =
            std::chrono::duration<double>(Clock::now() - state.deviceCreatedAt).count();
        if (const auto sinceStart = Core::Platform::SecondsSinceProcessStart()) {
            SPDLOG_LOGGER_INFO(logger, "SDL_gpu -- first frame presented {:.3f} s after process start ({:.3f} s after "
                                       "the GPU device was created)",
                               *sinceStart, sinceDevice);
        } else {
            SPDLOG_LOGGER_INFO(logger, "SDL_gpu -- first frame presented {:.3f} s after the GPU device was created",
                               sinceDevice);
        }
    }
    const Render::SdlGpu::PipelineBuildReport built = Render::SdlGpu::TakePipelineBuildReport();
    if (built.built > 0) {
        SPDLOG_LOGGER_INFO(logger, "SDL_gpu -- frame {}: {} pipeline(s) built on demand in {:.1f} ms ({} cached)",
                           state.frameCounter, built.built, built.milliseconds,
                           Render::SdlGpu::CountCachedPipelines().built);
    }
}

/// Finishes a pending read-back (which submits the frame itself) or submits
/// the frame; both are charged to the profiler's submit pass.
void SubmitFrame(bool replayed)
{
    const FrameProfiler::Scope submit(FrameProfiler::Pass::Submit);
    auto& state = Render::SdlGpu::State();
    // Bitmaps uploaded during the frame reach the GPU ahead of the frame.
    FlushBitmapUploads();
    BitmapUploader().TrimIdleSlots();
    if (state.frameReadbackTexture != nullptr) {
        if (replayed && state.cmdBuf != nullptr) {
            Render::SdlGpu::FinishFrameReadback();
        } else {
            auto logger = log::Get("render");
            SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- frame readback render pass failed: {}", SDL_GetError());
            Render::SdlGpu::FailPendingFrameReadback();
        }
        Render::SdlGpu::ReleaseFrameReadbackTexture();
    }
    if (state.cmdBuf != nullptr) {
        if (!SDL_SubmitGPUCommandBuffer(state.cmdBuf)) {
            auto logger = log::Get("render");
            SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- SDL_SubmitGPUCommandBuffer failed: {}", SDL_GetError());
        }
        state.cmdBuf = nullptr;
    }
}

}  // namespace

void VaarRendererSDLGpu::EndFrame()
{
    const FrameProfiler::Scope timed(FrameProfiler::Pass::RenderEnd);
    auto& state = State();
    if (state.frameGuard.OnEndFrame() == SwapchainFrameGuard::EndResult::NoBeginFrame && state.device != nullptr &&
        state.window != nullptr)
        LogFrameProtocolViolation("EndFrame with no BeginFrame before it");
    if (!state.frameActive) {
        if (state.cmdBuf != nullptr) {
            SDL_CancelGPUCommandBuffer(state.cmdBuf);
            state.cmdBuf = nullptr;
        }
        return;
    }

    if (state.offscreenRenderCallback) {
        const FrameProfiler::Scope offscreen(FrameProfiler::Pass::EndOffscr);
        state.offscreenRenderCallback();
    }
    state.frameActive = false;
    state.recording.anchors.fill(Render::SdlGpu::kNoAnchor);

    {
        const FrameProfiler::Scope staging(FrameProfiler::Pass::EndStage);
        Render::SdlGpu::StageFrameData();
    }
    Render::SdlGpu::ReplayOffscreenCaptures();
    SDL_GPUTexture* frameCapture = Render::SdlGpu::TakeFrameCaptureTexture();
    SDL_GPUTexture* finalTarget = ChooseFinalTarget(frameCapture);
    const Clock::time_point replayBegin = Clock::now();
    bool replayed = false;
    {
        const FrameProfiler::Scope replay(FrameProfiler::Pass::EndReplay);
        replayed = Render::SdlGpu::ReplayFinalFrame(finalTarget);
    }
    if (!replayed) {
        auto logger = log::Get("render");
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- frame render pass failed: {}", SDL_GetError());
    }
    state.mainColorPassOpenedThisFrame = true;
    state.frameColorTarget = finalTarget;

    if (state.cmdBuf != nullptr && state.preSubmitCallback)
        state.preSubmitCallback();
    if (state.cmdBuf != nullptr && state.postRmlUiCallback) {
        const FrameProfiler::Scope lateUi(FrameProfiler::Pass::EndPostUI);
        // Late 2D drawing records into the same frame.
        const std::size_t before = state.recording.commands.size();
        state.frameActive = true;
        state.recording.anchors.fill(Render::SdlGpu::kNoAnchor);
        state.postRmlUiCallback();
        state.frameActive = false;
        if (state.recording.commands.size() > before) {
            Render::SdlGpu::StageFrameData();
            (void)Render::SdlGpu::ReplayFrame(finalTarget, false);
        }
    }

    state.frameColorTarget = nullptr;
    if (state.cmdBuf != nullptr) {
        if (frameCapture != nullptr)
            BlitWhole(finalTarget, frameCapture);
        BlitWhole(finalTarget, state.swapchainTexture);
    }

    const Clock::time_point submitBegin = Clock::now();
    const bool presenting = state.cmdBuf != nullptr && state.swapchainTexture != nullptr;
    SubmitFrame(replayed);
    LogPresentation(presenting);
    state.swapchainTexture = nullptr;
    ++state.submittedFrames;
    Render::SdlGpu::FreeDueSkinnedMeshes(state.submittedFrames);
    RecordStatistics(replayBegin, submitBegin, Clock::now());
}

void VaarRendererSDLGpu::SetClearColor(float r, float g, float b, float a)
{
    auto& color = State().clearColor;
    color[0] = r;
    color[1] = g;
    color[2] = b;
    color[3] = a;
}

FrameStats VaarRendererSDLGpu::GetFrameStats() const
{
    return State().lastFrameStats;
}

void VaarRendererSDLGpu::SetPreSubmitCallback(FrameCallback callback)
{
    State().preSubmitCallback = std::move(callback);
}

void VaarRendererSDLGpu::SetPostRmlUiCallback(FrameCallback callback)
{
    State().postRmlUiCallback = std::move(callback);
}

void VaarRendererSDLGpu::SetOffscreenRenderCallback(FrameCallback callback)
{
    State().offscreenRenderCallback = std::move(callback);
}

}  // namespace vaar

// Offscreen captures into textures and render targets, and the capture of a
// finished frame into a texture.
#include <unordered_map>
#include <vector>

#include <SDL3/SDL.h>
#include <spdlog/spdlog.h>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuOffscreen.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuResources.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/TextureRegistry.h"
#include "Render/Renderer/VaarRendererSDLGpu.h"

namespace Render::SdlGpu {
namespace {

struct PendingOffscreenCapture {
    std::size_t first = 0;
    std::size_t end = 0;
    std::uint32_t id = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

struct Offscreen {
    std::uint32_t captureId = 0;
    std::size_t captureStart = 0;
    std::uint32_t captureWidth = 0;
    std::uint32_t captureHeight = 0;
    vaar::Matrix4 projection{};
    bool projectionSet = false;
    std::vector<PendingOffscreenCapture> pending;
    std::unordered_map<std::uint32_t, SDL_GPUTexture*> renderTargetDepth;
    std::vector<std::uint32_t> pendingReleases;
    SDL_GPUTexture* sharedDepth = nullptr;
    std::uint32_t sharedDepthW = 0;
    std::uint32_t sharedDepthH = 0;
    std::uint32_t pendingFrameCapture = 0;
};

Offscreen& Off()
{
    static Offscreen offscreen;
    return offscreen;
}

std::shared_ptr<spdlog::logger> RenderLog()
{
    return vaar::log::Get("render");
}

void ResetAnchors()
{
    State().recording.anchors.fill(kNoAnchor);
}

SDL_GPUTextureFormat OffscreenColorFormat()
{
    auto& state = State();
    const SDL_GPUTextureFormat swapchain =
        state.window != nullptr ? SDL_GetGPUSwapchainTextureFormat(state.device, state.window)
                                : SDL_GPU_TEXTUREFORMAT_INVALID;
    if (swapchain != SDL_GPU_TEXTUREFORMAT_INVALID &&
        SDL_GPUTextureSupportsFormat(state.device, swapchain, SDL_GPU_TEXTURETYPE_2D,
                                     SDL_GPU_TEXTUREUSAGE_SAMPLER | SDL_GPU_TEXTUREUSAGE_COLOR_TARGET))
        return swapchain;
    return SDL_GPU_TEXTUREFORMAT_R8G8B8A8_UNORM;
}

void EnsureOffscreenColorTexture(std::uint32_t id, std::uint32_t width, std::uint32_t height)
{
    auto& state = State();
    if (state.device == nullptr || id == 0 || width == 0 || height == 0)
        return;
    if (vaar::LookupTexture(id) != nullptr) {
        if (!vaar::IsOwnedTexture(id))
            return;  // another owner's texture serves the capture as it is
        const auto size = vaar::OwnedTextureSize(id);
        if (size && size->first == width && size->second == height)
            return;
        vaar::ReleaseOwnedTextureById(id);
    }
    const SDL_GPUTextureCreateInfo info = Texture2DInfo(
        OffscreenColorFormat(), SDL_GPU_TEXTUREUSAGE_SAMPLER | SDL_GPU_TEXTUREUSAGE_COLOR_TARGET, width, height);
    SDL_GPUTexture* texture = SDL_CreateGPUTexture(state.device, &info);
    if (texture == nullptr) {
        SPDLOG_LOGGER_WARN(RenderLog(), "SDL_gpu -- offscreen capture texture {} creation failed ({}x{}): {}", id,
                           width, height, SDL_GetError());
        return;
    }
    vaar::RegisterOwnedTexture(id, texture, width, height);
    ++state.counters.textureCreates;
}

/// The depth of a capture: the render target's own, else the shared one at
/// the capture's size; null skips the capture.
SDL_GPUTexture* CaptureDepth(const PendingOffscreenCapture& capture, bool& ownDepth)
{
    auto& off = Off();
    const auto found = off.renderTargetDepth.find(capture.id);
    ownDepth = found != off.renderTargetDepth.end();
    if (ownDepth)
        return found->second;
    if (capture.width == 0 || capture.height == 0)
        return nullptr;
    if (off.sharedDepth != nullptr && off.sharedDepthW == capture.width && off.sharedDepthH == capture.height)
        return off.sharedDepth;
    SDL_GPUDevice* device = State().device;
    if (off.sharedDepth != nullptr)
        SDL_ReleaseGPUTexture(device, off.sharedDepth);
    const SDL_GPUTextureCreateInfo info =
        Texture2DInfo(kDepthFormat, SDL_GPU_TEXTUREUSAGE_DEPTH_STENCIL_TARGET, capture.width, capture.height);
    off.sharedDepth = SDL_CreateGPUTexture(device, &info);
    if (off.sharedDepth == nullptr) {
        SPDLOG_LOGGER_ERROR(RenderLog(), "SDL_gpu -- offscreen capture depth texture creation failed ({}x{}): {}",
                            capture.width, capture.height, SDL_GetError());
        off.sharedDepthW = 0;
        off.sharedDepthH = 0;
        return nullptr;
    }
    off.sharedDepthW = capture.width;
    off.sharedDepthH = capture.height;
    return off.sharedDepth;
}

void ReplayCapture(const PendingOffscreenCapture& capture)
{
    auto& state = State();
    SDL_GPUTexture* texture = vaar::LookupTexture(capture.id);
    if (texture == nullptr || state.cmdBuf == nullptr)
        return;
    bool ownDepth = false;
    SDL_GPUTexture* depth = CaptureDepth(capture, ownDepth);
    if (depth == nullptr)
        return;
    SDL_GPUColorTargetInfo color{};
    color.texture = texture;
    // A render target starts transparent so the UI can place it over anything.
    color.clear_color = ownDepth ? SDL_FColor{0.0f, 0.0f, 0.0f, 0.0f} : SDL_FColor{0.1f, 0.1f, 0.12f, 1.0f};
    color.load_op = SDL_GPU_LOADOP_CLEAR;
    color.store_op = SDL_GPU_STOREOP_STORE;
    SDL_GPUDepthStencilTargetInfo depthInfo{};
    depthInfo.texture = depth;
    depthInfo.clear_depth = 1.0f;
    depthInfo.load_op = SDL_GPU_LOADOP_CLEAR;
    depthInfo.store_op = SDL_GPU_STOREOP_DONT_CARE;
    depthInfo.stencil_load_op = SDL_GPU_LOADOP_DONT_CARE;
    depthInfo.stencil_store_op = SDL_GPU_STOREOP_DONT_CARE;
    SDL_GPURenderPass* pass = SDL_BeginGPURenderPass(state.cmdBuf, &color, 1, &depthInfo);
    if (pass == nullptr) {
        SPDLOG_LOGGER_WARN(RenderLog(), "SDL_gpu -- offscreen capture render pass failed: {}", SDL_GetError());
        return;
    }
    ReplayCommandRange(pass, capture.first, capture.end, capture.width, capture.height, OffscreenColorFormat());
    SDL_EndGPURenderPass(pass);
}

}  // namespace

vaar::Matrix4 Offscreen2DRectProjection(float x, float y, float width, float height, float windowHeight)
{
    const float left = x;
    const float right = x + width;
    const float bottom = windowHeight - (y + height);
    const float top = bottom + height;
    return {2.0f / (right - left), 0, 0, 0, 0, 2.0f / (top - bottom), 0, 0, 0, 0, -0.5f, 0,
            -(right + left) / (right - left), -(top + bottom) / (top - bottom), 0.5f, 1.0f};
}

const vaar::Matrix4* Offscreen2DProjection()
{
    const auto& off = Off();
    return off.captureId != 0 && off.projectionSet ? &off.projection : nullptr;
}

void ReplayOffscreenCaptures()
{
    auto& off = Off();
    if (off.pending.empty())
        return;
    const FrameProfiler::Scope timed(FrameProfiler::Pass::EndOffscr);
    for (const PendingOffscreenCapture& capture : off.pending)
        ReplayCapture(capture);
    off.pending.clear();
}

SDL_GPUTexture* TakeFrameCaptureTexture()
{
    auto& state = State();
    const std::uint32_t id = std::exchange(Off().pendingFrameCapture, 0u);
    if (id == 0)
        return nullptr;
    const auto size = vaar::OwnedTextureSize(id);
    if (!size || size->first != state.swapW || size->second != state.swapH)
        return nullptr;
    return vaar::LookupTexture(id);
}

void ReleasePendingRenderTargets()
{
    const std::vector<std::uint32_t> ids = std::exchange(Off().pendingReleases, {});
    for (std::uint32_t id : ids)
        vaar::ReleaseOwnedTextureById(id);
}

void ReleaseRenderTargetDepth(std::uint32_t id)
{
    auto& targets = Off().renderTargetDepth;
    const auto found = targets.find(id);
    if (found == targets.end())
        return;
    if (State().device != nullptr)
        SDL_ReleaseGPUTexture(State().device, found->second);
    targets.erase(found);
}

void ReleaseOffscreenResources()
{
    auto& off = Off();
    SDL_GPUDevice* device = State().device;
    if (device != nullptr) {
        for (const auto& [id, depth] : off.renderTargetDepth)
            SDL_ReleaseGPUTexture(device, depth);
        if (off.sharedDepth != nullptr)
            SDL_ReleaseGPUTexture(device, off.sharedDepth);
    }
    off = Offscreen{};
}

}  // namespace Render::SdlGpu

namespace vaar {

using Render::SdlGpu::Off;
using Render::SdlGpu::RenderLog;
using Render::SdlGpu::State;

std::uint32_t VaarRendererSDLGpu::BeginOffscreenCapture(std::uint32_t textureId, std::uint32_t width,
                                                         std::uint32_t height)
{
    auto& state = State();
    auto& off = Off();
    if (state.device == nullptr || !state.frameActive || width == 0 || height == 0) {
        SPDLOG_LOGGER_WARN(RenderLog(),
                           "SDL_gpu -- BeginOffscreenCapture precondition failed: device={} frameActive={} w={} h={}",
                           state.device != nullptr, state.frameActive, width, height);
        return 0;
    }
    if (off.captureId != 0) {
        SPDLOG_LOGGER_WARN(RenderLog(), "SDL_gpu -- BeginOffscreenCapture called while another is still open");
        return 0;
    }
    std::uint32_t id = textureId;
    if (id == 0) {
        id = AllocateOwnedDynamicTextureId();
        if (id == 0) {
            SPDLOG_LOGGER_WARN(RenderLog(), "SDL_gpu -- BeginOffscreenCapture: AllocateOwnedDynamicTextureId failed");
            return 0;
        }
    }
    Render::SdlGpu::EnsureOffscreenColorTexture(id, width, height);
    if (!IsTextureRegistered(id)) {
        SPDLOG_LOGGER_WARN(RenderLog(),
                           "SDL_gpu -- BeginOffscreenCapture: texture {} not registered after "
                           "EnsureOffscreenColorTexture ({}x{})",
                           id, width, height);
        return 0;
    }
    off.captureId = id;
    off.captureWidth = width;
    off.captureHeight = height;
    off.captureStart = state.recording.commands.size();
    off.projectionSet = false;
    Render::SdlGpu::ResetAnchors();
    return id;
}

void VaarRendererSDLGpu::EndOffscreenCapture()
{
    auto& off = Off();
    if (off.captureId == 0)
        return;
    off.pending.push_back({off.captureStart, State().recording.commands.size(), off.captureId, off.captureWidth,
                           off.captureHeight});
    off.captureId = 0;
    off.projectionSet = false;
    Render::SdlGpu::ResetAnchors();
}

void VaarRendererSDLGpu::SetOffscreen2DRect(float x, float y, float width, float height)
{
    auto& off = Off();
    if (off.captureId == 0 || !(width > 0.0f) || !(height > 0.0f))
        return;
    off.projection = Render::SdlGpu::Offscreen2DRectProjection(x, y, width, height,
                                                               static_cast<float>(State().cachedWinH));
    off.projectionSet = true;
}

std::uint32_t VaarRendererSDLGpu::CreateRenderTarget(std::uint32_t width, std::uint32_t height)
{
    auto& state = State();
    if (state.device == nullptr || width == 0 || height == 0)
        return 0;
    const std::uint32_t id = AllocateOwnedDynamicTextureId();
    if (id == 0)
        return 0;
    Render::SdlGpu::EnsureOffscreenColorTexture(id, width, height);
    if (!IsTextureRegistered(id))
        return 0;
    const SDL_GPUTextureCreateInfo info = Render::SdlGpu::Texture2DInfo(
        Render::SdlGpu::kDepthFormat, SDL_GPU_TEXTUREUSAGE_DEPTH_STENCIL_TARGET, width, height);
    SDL_GPUTexture* depth = SDL_CreateGPUTexture(state.device, &info);
    if (depth == nullptr) {
        SPDLOG_LOGGER_WARN(RenderLog(), "SDL_gpu -- render target depth creation failed ({}x{}): {}", width, height,
                           SDL_GetError());
        Off().pendingReleases.push_back(id);
        return 0;
    }
    Off().renderTargetDepth[id] = depth;
    return id;
}

void VaarRendererSDLGpu::ReleaseRenderTarget(std::uint32_t textureId)
{
    if (textureId != 0)
        Off().pendingReleases.push_back(textureId);
}

std::uint32_t VaarRendererSDLGpu::CaptureFrameTexture(std::uint32_t textureId)
{
    auto& state = State();
    if (state.device == nullptr || state.window == nullptr || !state.frameActive || state.swapW == 0 ||
        state.swapH == 0)
        return 0;
    if (textureId != 0 && IsOwnedTexture(textureId)) {
        if (const auto size = OwnedTextureSize(textureId)) {
            if (size->first == state.swapW && size->second == state.swapH) {
                Off().pendingFrameCapture = textureId;
                return textureId;
            }
            ReleaseOwnedTextureById(textureId);
        }
    }
    const std::uint32_t id = AllocateOwnedDynamicTextureId();
    if (id == 0)
        return 0;
    const SDL_GPUTextureCreateInfo info = Render::SdlGpu::Texture2DInfo(
        SDL_GetGPUSwapchainTextureFormat(state.device, state.window),
        SDL_GPU_TEXTUREUSAGE_SAMPLER | SDL_GPU_TEXTUREUSAGE_COLOR_TARGET, state.swapW, state.swapH);
    SDL_GPUTexture* texture = SDL_CreateGPUTexture(state.device, &info);
    if (texture == nullptr) {
        SPDLOG_LOGGER_WARN(RenderLog(), "SDL_gpu -- reconnect capture texture creation failed: {}", SDL_GetError());
        return 0;
    }
    RegisterOwnedTexture(id, texture, state.swapW, state.swapH);
    ++state.counters.textureCreates;
    Off().pendingFrameCapture = id;
    return id;
}

}  // namespace vaar

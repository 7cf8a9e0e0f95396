#pragma once
// Device-level state of the GPU renderer, shared by its translation units
// and by nothing else. One renderer per process: the state is one object
// with constant initial values, so it exists before any code runs.

#include <chrono>
#include <cstdint>
#include <functional>

#include <SDL3/SDL_gpu.h>

#include <array>
#include <vector>

#include "Render/Renderer/FrameReadbackState.h"
#include "Render/Renderer/RenderCmd.h"
#include "Render/Renderer/RendererTypes.h"
#include "Render/Renderer/SwapchainFrameGuard.h"
#include "Render/Renderer/VertexArena.h"

struct TTF_TextEngine;

namespace Render {
struct ShaderFormat;
}

namespace Render::SdlGpu {

using AcquireSwapchainFunction = bool (*)(SDL_GPUCommandBuffer*, SDL_Window*, SDL_GPUTexture**, Uint32*, Uint32*);

/// The SDL calls through which a frame gets its swapchain image. Tests swap
/// them to reproduce what real drivers do (no image for a minimised window,
/// failed acquisitions) on a display that never does it.
struct SwapchainAcquireFunctions {
    AcquireSwapchainFunction waitAndAcquire = SDL_WaitAndAcquireGPUSwapchainTexture;
    AcquireSwapchainFunction acquire = SDL_AcquireGPUSwapchainTexture;
};

struct FrameCounters {
    std::uint32_t drawCalls = 0;
    std::uint32_t gpuDrawCalls = 0;
    std::uint32_t mergedDraws = 0;
    std::uint32_t merged2DDraws = 0;
    std::uint32_t vertexBytes = 0;
    std::uint32_t textureUploads = 0;
    std::uint32_t textureCreates = 0;
    std::uint32_t textureReleases = 0;
    std::uint32_t pipelineBinds = 0;
    std::uint32_t samplerBinds = 0;
    std::uint32_t vertexUniformPushes = 0;
    std::uint32_t fragmentUniformPushes = 0;
};

/// How much of a CPU array was already copied into which GPU buffer.
struct StagedRange {
    SDL_GPUBuffer* buffer = nullptr;
    std::uint32_t bytes = 0;
};

inline constexpr std::size_t kNoAnchor = static_cast<std::size_t>(-1);
enum MergeAnchor : std::size_t { kAnchorTriangles = 0, kAnchorQuads3D = 1, kAnchorText = 2, kAnchorQuads2D = 3 };

/// Nesting counters of the pass scopes; draws recorded inside carry their mark.
struct ScopeCounters {
    std::int32_t bloomExclusion = 0;
    std::int32_t worldLitGeometry = 0;
    std::int32_t noSunCasters = 0;
    std::int32_t characterDraws = 0;
    std::int32_t screenSpaceSampling = 0;
    std::int32_t groundShadow = 0;
    std::int32_t lightShadow = 0;
};

/// The saved start of a run of commands that may be reordered.
struct ReorderMark {
    std::size_t commandCount = 0;
    std::size_t replayedCount = 0;
    bool valid = false;
};

/// What a frame records and the GPU buffers it is staged into.
struct FrameRecording {
    std::vector<vaar::RenderCmd> commands;
    std::size_t replayedCount = 0;
    std::array<std::size_t, 4> anchors{kNoAnchor, kNoAnchor, kNoAnchor, kNoAnchor};
    vaar::VertexArena arena;
    std::vector<std::uint16_t> stripIndices;
    StagedRange stagedVertices;
    StagedRange stagedStripIndices;

    SDL_GPUBuffer* vertexBuffer = nullptr;
    SDL_GPUTransferBuffer* vertexTransfer = nullptr;
    std::uint32_t vertexCapacity = 0;
    SDL_GPUBuffer* quadIndexBuffer = nullptr;
    SDL_GPUBuffer* stripIndexBuffer = nullptr;
    SDL_GPUTransferBuffer* stripIndexTransfer = nullptr;
    std::uint32_t stripIndexCapacity = 0;  // indices

    SDL_GPUTexture* depthTexture = nullptr;
    std::uint32_t depthW = 0;
    std::uint32_t depthH = 0;
    ScopeCounters scopes;
    bool frameHasWorldLit = false;
    std::size_t sceneBoundary = kNoAnchor;
    ReorderMark reorderMark;
    bool reorderingEnabled = true;
};

struct DeviceState {
    SDL_GPUDevice* device = nullptr;
    SDL_Window* window = nullptr;
    const ShaderFormat* shaderFormat = nullptr;
    SDL_GPUPresentMode presentMode = SDL_GPU_PRESENTMODE_VSYNC;
    vaar::SwapchainFrameGuard frameGuard;
    bool frameActive = false;
    SDL_GPUCommandBuffer* cmdBuf = nullptr;
    SDL_GPUTexture* swapchainTexture = nullptr;
    std::uint32_t swapW = 0;
    std::uint32_t swapH = 0;
    std::int32_t cachedWinW = 0;
    std::int32_t cachedWinH = 0;

    SDL_GPUTexture* mainColorTarget = nullptr;
    std::uint32_t mainColorW = 0;
    std::uint32_t mainColorH = 0;
    SDL_GPUTextureFormat mainColorFormat = SDL_GPU_TEXTUREFORMAT_INVALID;
    SDL_GPUTexture* frameColorTarget = nullptr;  // null: the swapchain texture
    bool mainColorPassOpenedThisFrame = false;

    vaar::FrameReadbackState readback;
    SDL_GPUTexture* frameReadbackTexture = nullptr;
    SDL_GPUTextureFormat frameReadbackFormat = SDL_GPU_TEXTUREFORMAT_INVALID;

    SDL_GPUSampler* defaultSampler = nullptr;
    SDL_GPUTexture* whiteTexture = nullptr;
    SDL_GPUTexture* flatNormalTexture = nullptr;
    TTF_TextEngine* textEngine = nullptr;
    bool ttfStarted = false;

    bool disableD3D12Culling = false;
    bool disableD3D12TriangleMerging = false;
    bool frameTimingInitialized = false;
    bool frameTimingEnabled = false;
    std::chrono::steady_clock::time_point frameBeginTime{};
    std::uint64_t frameCounter = 0;
    std::uint64_t submittedFrames = 0;
    /// Frames submitted with a swapchain image since Init; the first is logged.
    std::uint64_t framesPresented = 0;
    std::chrono::steady_clock::time_point deviceCreatedAt{};
    FrameCounters counters;
    vaar::FrameStats lastFrameStats;
    float clearColor[4] = {0.0f, 0.0f, 0.0f, 1.0f};

    std::function<void()> preSubmitCallback;
    std::function<void()> postRmlUiCallback;
    std::function<void()> offscreenRenderCallback;

    SwapchainAcquireFunctions acquireFunctions;
    FrameRecording recording;
};

DeviceState& State();

// Frame read-back (FrameReadback.cpp).
void FailPendingFrameReadback();
[[nodiscard]] bool CreateFrameReadbackTexture(SDL_GPUTextureFormat format);
void ReleaseFrameReadbackTexture();
// Frame data staging (SdlGpuStaging.cpp).
[[nodiscard]] bool CreateFrameBuffers();
void DestroyFrameBuffers();
/// Copies what the frame recorded since the last staging into the GPU
/// buffers and applies queued texture updates, in one copy pass.
void StageFrameData();
/// Keeps the depth texture at this size; none when a side is 0 or creation fails.
void EnsureDepthTexture(std::uint32_t width, std::uint32_t height);

// Replay (SdlGpuReplay.cpp).
/// Draws the commands not yet replayed into `target`, cleared to the clear
/// colour (and depth 1) when `clear`, else on top of what it holds. False
/// when the render pass cannot begin.
/// With `shadows` the sun shadow map and the ground-shadow mask are drawn first.
[[nodiscard]] bool ReplayFrame(SDL_GPUTexture* target, bool clear, bool shadows = false);

/// Encodes the download of the read-back texture, submits the frame with a
/// fence, waits and completes or fails the request. Takes the command buffer.
void FinishFrameReadback();

}  // namespace Render::SdlGpu

#pragma once
// The renderer's post-processing settings and its three pass objects, and
// the post-processed replay of a frame.
//
// The settings are written only by the renderer's setters (the look, the
// debug view, post-processing, edge smoothing, render scale, sharpness) and
// read by the frame end. The pass objects are attached to the device at
// Init and released at Shutdown. Main thread only.

#include <cstddef>
#include <cstdint>

#include <SDL3/SDL_gpu.h>

#include "Render/Renderer/PostProcessing/PostProcessingRules.h"
#include "Render/Renderer/RendererTypes.h"

namespace vaar {
class SdlGpuAmbientOcclusion;
class SdlGpuFinalPasses;
class SdlGpuPostProcessing;
}  // namespace vaar

namespace Render::SdlGpu {

struct PostSettings {
    bool enabled = false;
    vaar::PostProcessingLook look{0.0f, 0.5f, 1.0f, 0.0f, 60.0f};
    vaar::PostProcessingView view = vaar::PostProcessingView::Scene;
    bool edgeSmoothing = false;
    std::int32_t renderScalePercent = 100;
    std::int32_t sharpnessPercent = 0;
};

[[nodiscard]] PostSettings& PostProcessingSettings();
[[nodiscard]] vaar::SdlGpuPostProcessing& PostProcessingPass();
[[nodiscard]] vaar::SdlGpuAmbientOcclusion& AmbientOcclusionPass();
[[nodiscard]] vaar::SdlGpuFinalPasses& FinalPassesPass();

/// Attaches the pass objects to the renderer's device (Init).
void AttachPostProcessing();
/// Releases every post-processing resource (Shutdown).
void ReleasePostProcessing();

/// The final passes this frame runs: those planned from the settings for a
/// window of `window` pixels that are available; none unless the composite
/// can draw into an image.
[[nodiscard]] PostProcessing::FinalPassPlan FinalPassesOfFrame(PostProcessing::FrameSize window);
/// The size the scene renders at: scaled when the plan upscales, else the window's.
[[nodiscard]] PostProcessing::FrameSize SceneSizeOfFrame(const PostProcessing::FinalPassPlan& plan,
                                                         PostProcessing::FrameSize window);

/// Replays the frame through post-processing into `target`: the first
/// `sceneCommands` commands as the scene at `sceneSize`, the rest over the
/// finished picture. Falls back to the plain replay when the scene's
/// targets cannot be made. False when a pass that draws into the frame
/// could not begin.
[[nodiscard]] bool ReplayPostProcessedFrame(SDL_GPUTexture* target, std::size_t sceneCommands,
                                            PostProcessing::FrameSize sceneSize,
                                            const PostProcessing::FinalPassPlan& plan);

/// Releases the scene's own multisampled colour and the scaled depth
/// textures, which follow the sample count (a change of count, Shutdown).
void ReleaseSceneTargets();
/// Releases the scaled depth textures only.
void ReleaseScaledSceneDepths();
/// The sample count of the scene's own multisampled colour texture; 0 for none.
[[nodiscard]] int SceneMultisampleSamples();

}  // namespace Render::SdlGpu

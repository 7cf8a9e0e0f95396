// The choice between the plain and the post-processed replay of a frame, and
// the post-processing switch.
#include "Render/Renderer/Internal/SdlGpuFrameReplayPath.h"

#include <utility>

#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/SceneBoundary.h"
#include "Render/Renderer/VaarRendererSDLGpu.h"

namespace Render::SdlGpu {
namespace {

struct ReplayPath {
    PostProcessedReplay postProcessed;
    bool postProcessingEnabled = false;
};

ReplayPath& Path()
{
    static ReplayPath path;
    return path;
}

}  // namespace

void SetPostProcessedReplay(PostProcessedReplay replay)
{
    Path().postProcessed = std::move(replay);
}

bool PostProcessedReplayAvailable()
{
    return static_cast<bool>(Path().postProcessed);
}

bool ReplayFinalFrame(SDL_GPUTexture* target)
{
    auto& state = State();
    auto& rec = state.recording;
    // After a mid-frame flush the frame goes on over what the flush drew.
    if (state.mainColorPassOpenedThisFrame)
        return ReplayFrame(target, false, false);
    const auto& path = Path();
    // No final passes exist yet, so only post-processing asks for the path.
    const bool wanted = PostProcessing::UsesPostProcessedFrame(path.postProcessingEnabled, false) &&
                        static_cast<bool>(path.postProcessed);
    PostProcessing::SceneBoundary boundary;
    if (rec.sceneBoundary != kNoAnchor)
        boundary.Mark(rec.sceneBoundary);
    const PostProcessing::SceneSplit split = boundary.Split(rec.commands.size(), wanted);
    if (split.split)
        return path.postProcessed(target, static_cast<std::size_t>(split.sceneCommands));
    return ReplayFrame(target, true, true);
}

}  // namespace Render::SdlGpu

namespace vaar {

bool VaarRendererSDLGpu::SetPostProcessing(bool on)
{
    Render::SdlGpu::Path().postProcessingEnabled = on;
    return !on || Render::SdlGpu::PostProcessedReplayAvailable();
}

}  // namespace vaar

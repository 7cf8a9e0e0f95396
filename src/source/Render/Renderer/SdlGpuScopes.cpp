// Pass scopes, the scene boundary, reorderable runs and mid-frame flushes.
#include <algorithm>
#include <cstdint>
#include <tuple>

#include <SDL3/SDL.h>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/VaarRendererSDLGpu.h"

namespace vaar {
namespace {

using Render::SdlGpu::State;

Render::SdlGpu::ScopeCounters& Scopes()
{
    return State().recording.scopes;
}

void Enter(std::int32_t& counter)
{
    ++counter;
}

void Leave(std::int32_t& counter)
{
    if (counter > 0)
        --counter;
}

}  // namespace

void VaarRendererSDLGpu::BeginScreenSpaceSampling() { Enter(Scopes().screenSpaceSampling); }
void VaarRendererSDLGpu::EndScreenSpaceSampling() { Leave(Scopes().screenSpaceSampling); }
bool VaarRendererSDLGpu::InScreenSpaceSampling() const { return Scopes().screenSpaceSampling > 0; }
void VaarRendererSDLGpu::BeginBloomExclusion() { Enter(Scopes().bloomExclusion); }
void VaarRendererSDLGpu::EndBloomExclusion() { Leave(Scopes().bloomExclusion); }
bool VaarRendererSDLGpu::IsBloomExcluded() const { return Scopes().bloomExclusion > 0; }
void VaarRendererSDLGpu::BeginWorldLitGeometry() { Enter(Scopes().worldLitGeometry); }
void VaarRendererSDLGpu::EndWorldLitGeometry() { Leave(Scopes().worldLitGeometry); }
void VaarRendererSDLGpu::BeginCharacterDraws() { Enter(Scopes().characterDraws); }
void VaarRendererSDLGpu::EndCharacterDraws() { Leave(Scopes().characterDraws); }
void VaarRendererSDLGpu::BeginNoSunCasters() { Enter(Scopes().noSunCasters); }
void VaarRendererSDLGpu::EndNoSunCasters() { Leave(Scopes().noSunCasters); }

void VaarRendererSDLGpu::BeginGroundShadow(GroundShadowSource source)
{
    Enter(source == GroundShadowSource::Light ? Scopes().lightShadow : Scopes().groundShadow);
}

void VaarRendererSDLGpu::EndGroundShadow(GroundShadowSource source)
{
    Leave(source == GroundShadowSource::Light ? Scopes().lightShadow : Scopes().groundShadow);
}

void VaarRendererSDLGpu::EndSceneGeometry()
{
    auto& rec = State().recording;
    // Only the first mark of a frame counts.
    if (State().frameActive && rec.sceneBoundary == Render::SdlGpu::kNoAnchor)
        rec.sceneBoundary = rec.commands.size();
}

std::size_t VaarRendererSDLGpu::BeginReorderableDraws()
{
    auto& rec = State().recording;
    rec.reorderMark = {rec.commands.size(), rec.replayedCount, true};
    return rec.commands.size();
}

void VaarRendererSDLGpu::EndReorderableDraws(std::size_t token)
{
    auto& rec = State().recording;
    const auto& mark = rec.reorderMark;
    if (!rec.reorderingEnabled || !mark.valid || token != mark.commandCount || token >= rec.commands.size() ||
        rec.replayedCount != mark.replayedCount)
        return;
    // Opaque skinned draws move to the front of the run, sorted by what they
    // bind, so that character meshes change pipelines and textures less.
    const auto first = rec.commands.begin() + static_cast<std::ptrdiff_t>(token);
    const auto opaqueSkinned = [](const RenderCmd& cmd) {
        return cmd.kind == RenderCmdKind::SkinnedMesh && cmd.shadowUniformIndex == -1 && !cmd.blendEnabled &&
               cmd.depthTest && cmd.depthWrite;
    };
    const auto middle = std::stable_partition(first, rec.commands.end(), opaqueSkinned);
    std::stable_sort(first, middle, [](const RenderCmd& a, const RenderCmd& b) {
        const auto key = [](const RenderCmd& cmd) {
            return std::make_tuple(cmd.pipelineKey,
                                   reinterpret_cast<std::uintptr_t>(cmd.texture),
                                   reinterpret_cast<std::uintptr_t>(cmd.sampler),
                                   reinterpret_cast<std::uintptr_t>(cmd.vertexBuffer));
        };
        return key(a) < key(b);
    });
    rec.anchors.fill(Render::SdlGpu::kNoAnchor);
}

void VaarRendererSDLGpu::SetDrawReorderingEnabled(bool on)
{
    State().recording.reorderingEnabled = on;
}

bool VaarRendererSDLGpu::IsDrawReorderingEnabled() const
{
    return State().recording.reorderingEnabled;
}

void VaarRendererSDLGpu::FlushRenderCommands()
{
    auto& state = State();
    auto& rec = state.recording;
    if (!state.frameActive || state.cmdBuf == nullptr || state.swapchainTexture == nullptr ||
        rec.replayedCount >= rec.commands.size())
        return;
    const FrameProfiler::Scope timed(FrameProfiler::Pass::Flush);
    Render::SdlGpu::StageFrameData();
    SDL_GPUTexture* target = state.frameColorTarget != nullptr ? state.frameColorTarget : state.swapchainTexture;
    (void)Render::SdlGpu::ReplayFrame(target, !state.mainColorPassOpenedThisFrame);
    state.mainColorPassOpenedThisFrame = true;
    rec.anchors.fill(Render::SdlGpu::kNoAnchor);
    rec.replayedCount = rec.commands.size();
}

}  // namespace vaar

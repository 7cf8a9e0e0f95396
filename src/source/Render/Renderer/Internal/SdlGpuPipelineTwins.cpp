// Twins of the pipeline cache: one sample for single-sample passes of a
// multisampled renderer, RGBA 16-bit float for the HDR scene, and alpha to
// coverage for cutout geometry.
#include <set>
#include <string>
#include <vector>

#include <SDL3/SDL.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuState.h"

namespace Render::SdlGpu {
namespace {

constexpr SDL_GPUTextureFormat kHdrFormat = SDL_GPU_TEXTUREFORMAT_R16G16B16A16_FLOAT;

void Release(SDL_GPUGraphicsPipeline* pipeline)
{
    if (pipeline != nullptr && State().device != nullptr)
        SDL_ReleaseGPUGraphicsPipeline(State().device, pipeline);
}

/// Every slot that gets a twin: the six nine-entry arrays and the world sets.
std::vector<SDL_GPUGraphicsPipeline**> TwinnedSlots()
{
    auto& tables = Pipelines();
    std::vector<SDL_GPUGraphicsPipeline**> slots;
    for (BlendRow* row : {&tables.pipelines2D, &tables.pipelines2DDepthOff, &tables.skinnedShadow,
                          &tables.skinnedShadowDepthOff, &tables.skinnedWeightedShadow,
                          &tables.skinnedWeightedShadowDepthOff}) {
        for (SDL_GPUGraphicsPipeline*& pipeline : *row)
            slots.push_back(&pipeline);
    }
    for (WorldTable& table : tables.world) {
        for (SDL_GPUGraphicsPipeline*& pipeline : table)
            slots.push_back(&pipeline);
    }
    return slots;
}

void ReleaseTwins(TwinMap& twins)
{
    std::set<SDL_GPUGraphicsPipeline*> distinct;
    for (const auto& [base, twin] : twins)
        distinct.insert(twin);
    for (SDL_GPUGraphicsPipeline* twin : distinct)
        Release(twin);
    twins.clear();
}

/// Empties every twinned slot, runs `build` (which refills them under other
/// settings), pairs each old pipeline with the new one in `twins` and puts
/// the old ones back. Answers what `build` answered; `remembered` receives
/// the old pipelines.
template <typename Build>
bool BuildTwins(TwinMap& twins, std::vector<SDL_GPUGraphicsPipeline*>& remembered, Build build)
{
    auto& tables = Pipelines();
    const std::vector<SDL_GPUGraphicsPipeline**> slots = TwinnedSlots();
    remembered.clear();
    for (SDL_GPUGraphicsPipeline** slot : slots) {
        remembered.push_back(*slot);
        *slot = nullptr;
    }
    const bool enhanced = tables.enhancedLightingAvailable;
    const bool built = build();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SDL_GPUGraphicsPipeline* fresh = *slots[i];
        if (fresh != nullptr && remembered[i] != nullptr)
            twins[remembered[i]] = fresh;
        else
            Release(fresh);
        *slots[i] = remembered[i];
    }
    tables.enhancedLightingAvailable = enhanced;
    return built;
}

}  // namespace

bool SingleSampleTwinsComplete(std::span<SDL_GPUGraphicsPipeline* const> pipelines, const TwinMap& twins)
{
    for (SDL_GPUGraphicsPipeline* pipeline : pipelines) {
        if (pipeline == nullptr)
            continue;
        const auto it = twins.find(pipeline);
        if (it == twins.end() || it->second == nullptr)
            return false;
    }
    return true;
}

void CreateAlphaCoveragePipelines()
{
    auto& tables = Pipelines();
    for (AlphaCoveragePipeline& entry : tables.alphaCoverage)
        Release(entry.pipeline);
    tables.alphaCoverage.clear();
    if (tables.activeSamples == 1)
        return;
    int candidates = 0;
    const SDL_GPUColorTargetBlendState disabled = BlendStateOfSlot(8);
    for (int set = 0; set < kWorldSetCount; ++set) {
        const WorldPipelineSetInfo& info = WorldSetInfo(set);
        WorldTable& table = tables.world[static_cast<std::size_t>(set)];
        for (int state : {kCulled, kNoCull}) {
            const auto opaque = static_cast<std::size_t>(state * kBlendSlotCount + 8);
            if (table[opaque] == nullptr)
                continue;
            ++candidates;
#if !SDL_VERSION_ATLEAST(3, 4, 0)
            // This SDL has no alpha-to-coverage state: count the candidate only.
            continue;
#endif
            PipelineBuildDescription description;
            description.set = std::string(info.name) + (state == kCulled ? "-culled" : "-no-cull");
            description.blend = "disabled";
            description.index = 8;
            description.depthTest = true;
            description.depthWrite = true;
            description.cull = state == kCulled;
            description.layout = info.layout;
            description.fragment = info.fragment;
            description.alphaToCoverage = true;
            PipelineBuildResult result = BuildBlendPipeline(disabled, description);
            if (result.pipeline == nullptr) {
                LogPipelineFailure(result, false);
                continue;
            }
            tables.alphaCoverage.push_back(
                {&table[opaque], &table[static_cast<std::size_t>(state * kBlendSlotCount)], result.pipeline});
        }
    }
    auto logger = vaar::log::Get("render");
    SPDLOG_LOGGER_INFO(logger, "SDL_gpu -- alpha-to-coverage: {} of {} pipelines at {}x", tables.alphaCoverage.size(),
                       candidates, tables.activeSamples);
}

bool CreateSingleSamplePipelines()
{
    auto& tables = Pipelines();
    if (tables.activeSamples == 1)
        return true;
    std::vector<SDL_GPUGraphicsPipeline*> remembered;
    const bool built = BuildTwins(tables.singleSampleTwins, remembered, [&] {
        const int samples = tables.activeSamples;
        tables.activeSamples = 1;
        const bool ok = CreatePipelines();
        tables.activeSamples = samples;
        return ok;
    });
    // Single-sample passes draw cutouts with the plain opaque pipeline.
    for (const AlphaCoveragePipeline& entry : tables.alphaCoverage) {
        if (entry.pipeline == nullptr)
            continue;
        remembered.push_back(entry.pipeline);
        const auto twin = tables.singleSampleTwins.find(*entry.opaqueSlot);
        if (twin != tables.singleSampleTwins.end())
            tables.singleSampleTwins[entry.pipeline] = twin->second;
    }
    if (built && SingleSampleTwinsComplete(remembered, tables.singleSampleTwins)) {
        auto logger = vaar::log::Get("render");
        SPDLOG_LOGGER_INFO(logger, "SDL_gpu -- {} single-sample pipelines for offscreen and UI passes",
                           tables.singleSampleTwins.size());
        return true;
    }
    ReleaseTwins(tables.singleSampleTwins);
    return false;
}

void DestroyHdrScenePipelines()
{
    ReleaseTwins(Pipelines().hdrTwins);
}

void CreateHdrScenePipelines()
{
    auto& tables = Pipelines();
    auto& state = State();
    auto logger = vaar::log::Get("render");
    DestroyHdrScenePipelines();
    const SDL_GPUTextureUsageFlags usage = SDL_GPU_TEXTUREUSAGE_SAMPLER | SDL_GPU_TEXTUREUSAGE_COLOR_TARGET;
    SDL_GPUSampleCount count = SDL_GPU_SAMPLECOUNT_1;
    if (tables.activeSamples == 2)
        count = SDL_GPU_SAMPLECOUNT_2;
    else if (tables.activeSamples == 4)
        count = SDL_GPU_SAMPLECOUNT_4;
    else if (tables.activeSamples == 8)
        count = SDL_GPU_SAMPLECOUNT_8;
    if (state.device == nullptr ||
        !SDL_GPUTextureSupportsFormat(state.device, kHdrFormat, SDL_GPU_TEXTURETYPE_2D, usage) ||
        !SDL_GPUTextureSupportsSampleCount(state.device, kHdrFormat, count)) {
        SPDLOG_LOGGER_INFO(logger, "SDL_gpu -- HDR scene unavailable at {}x: format unsupported", tables.activeSamples);
        return;
    }
    std::vector<AlphaCoveragePipeline> setAside;
    setAside.swap(tables.alphaCoverage);
    std::vector<SDL_GPUGraphicsPipeline*> remembered;
    const bool built = BuildTwins(tables.hdrTwins, remembered, [&] {
        tables.formatOverride = kHdrFormat;
        const bool ok = CreatePipelines();
        CreateAlphaCoveragePipelines();
        tables.formatOverride = SDL_GPU_TEXTUREFORMAT_INVALID;
        return ok;
    });
    // The coverage pipelines built for the HDR format twin the normal ones of the same slot.
    for (const AlphaCoveragePipeline& fresh : tables.alphaCoverage) {
        SDL_GPUGraphicsPipeline* base = nullptr;
        for (const AlphaCoveragePipeline& old : setAside) {
            if (old.opaqueSlot == fresh.opaqueSlot)
                base = old.pipeline;
        }
        if (base != nullptr)
            tables.hdrTwins[base] = fresh.pipeline;
        else
            Release(fresh.pipeline);
    }
    tables.alphaCoverage.swap(setAside);
    for (const AlphaCoveragePipeline& entry : tables.alphaCoverage)
        remembered.push_back(entry.pipeline);
    if (built && SingleSampleTwinsComplete(remembered, tables.hdrTwins)) {
        SPDLOG_LOGGER_INFO(logger, "SDL_gpu -- {} HDR scene pipelines at {}x", tables.hdrTwins.size(),
                           tables.activeSamples);
        return;
    }
    SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- HDR scene pipelines incomplete at {}x; HDR scene off", tables.activeSamples);
    DestroyHdrScenePipelines();
}

void BuildHdrScenePipelines()
{
    if (!LoadShaders())
        return;
    CreateHdrScenePipelines();
    ReleaseShaders();
}

}  // namespace Render::SdlGpu

namespace Render::SdlGpu {

void DestroyPipelineTwins()
{
    auto& tables = Pipelines();
    ReleaseTwins(tables.hdrTwins);
    ReleaseTwins(tables.singleSampleTwins);
    tables.pipelinesMultisampled = false;
    for (AlphaCoveragePipeline& entry : tables.alphaCoverage)
        Release(entry.pipeline);
    tables.alphaCoverage.clear();
}

}  // namespace Render::SdlGpu

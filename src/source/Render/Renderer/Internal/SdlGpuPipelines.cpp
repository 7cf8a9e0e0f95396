// The pipeline cache: the blend table, the world sets and states, and the
// special depth and mask pipelines, all built before any frame records.
#include "Render/Renderer/Internal/SdlGpuPipelines.h"

#include <string>

#include <SDL3/SDL.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuShaderSet.h"
#include "Render/Renderer/Internal/SdlGpuState.h"

namespace Render::SdlGpu {
namespace {

PipelineTables s_tables;

struct BlendSlot {
    const char* name;
    SDL_GPUBlendFactor colorSource;
    SDL_GPUBlendFactor colorDestination;
    bool enabled;
    SDL_GPUBlendFactor alphaSource;
    SDL_GPUBlendFactor alphaDestination;
};

constexpr std::array<BlendSlot, kBlendSlotCount> kBlendSlots = {{
    {"alpha", SDL_GPU_BLENDFACTOR_SRC_ALPHA, SDL_GPU_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, true, SDL_GPU_BLENDFACTOR_ONE,
     SDL_GPU_BLENDFACTOR_ONE_MINUS_SRC_ALPHA},
    {"additive", SDL_GPU_BLENDFACTOR_SRC_ALPHA, SDL_GPU_BLENDFACTOR_ONE, true, SDL_GPU_BLENDFACTOR_ZERO,
     SDL_GPU_BLENDFACTOR_ONE},
    {"subtract", SDL_GPU_BLENDFACTOR_ZERO, SDL_GPU_BLENDFACTOR_ONE_MINUS_SRC_COLOR, true, SDL_GPU_BLENDFACTOR_ZERO,
     SDL_GPU_BLENDFACTOR_ONE},
    {"inverse-color", SDL_GPU_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_GPU_BLENDFACTOR_ZERO, true,
     SDL_GPU_BLENDFACTOR_ZERO, SDL_GPU_BLENDFACTOR_ONE},
    {"mixed", SDL_GPU_BLENDFACTOR_ONE, SDL_GPU_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, true, SDL_GPU_BLENDFACTOR_ONE,
     SDL_GPU_BLENDFACTOR_ONE_MINUS_SRC_ALPHA},
    {"light-map", SDL_GPU_BLENDFACTOR_ZERO, SDL_GPU_BLENDFACTOR_SRC_COLOR, true, SDL_GPU_BLENDFACTOR_ZERO,
     SDL_GPU_BLENDFACTOR_ONE},
    {"glow", SDL_GPU_BLENDFACTOR_ONE, SDL_GPU_BLENDFACTOR_ONE, true, SDL_GPU_BLENDFACTOR_ZERO, SDL_GPU_BLENDFACTOR_ONE},
    {"luminance", SDL_GPU_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_GPU_BLENDFACTOR_ONE, true, SDL_GPU_BLENDFACTOR_ZERO,
     SDL_GPU_BLENDFACTOR_ONE},
    {"disabled", SDL_GPU_BLENDFACTOR_ONE, SDL_GPU_BLENDFACTOR_ZERO, false, SDL_GPU_BLENDFACTOR_ONE,
     SDL_GPU_BLENDFACTOR_ZERO},
}};

struct WorldStateRow {
    const char* name;
    bool depthTest;
    bool depthWrite;
    bool cull;
};

constexpr std::array<WorldStateRow, kWorldStateCount> kWorldStates = {{
    {"culled", true, true, true},
    {"no-cull", true, true, false},
    {"depth-off", false, false, false},
    {"depth-read-only", true, false, false},
}};

constexpr std::array<WorldPipelineSetInfo, kWorldSetCount> kWorldSets = {{
    {"3d", PipelineLayout::Layout3D, PipelineFragment::Textured, false},
    {"skinned", PipelineLayout::LayoutSkinned, PipelineFragment::Textured, false},
    {"3d-enhanced-fog", PipelineLayout::Layout3D, PipelineFragment::TexturedFog, true},
    {"skinned-enhanced-fog", PipelineLayout::LayoutSkinned, PipelineFragment::TexturedFog, true},
    {"skinned-lit", PipelineLayout::LayoutSkinned, PipelineFragment::SkinnedLit, true},
    {"skinned-weighted", PipelineLayout::LayoutSkinnedWeighted, PipelineFragment::Textured, false},
    {"skinned-weighted-enhanced-fog", PipelineLayout::LayoutSkinnedWeighted, PipelineFragment::TexturedFog, true},
    {"skinned-weighted-lit", PipelineLayout::LayoutSkinnedWeighted, PipelineFragment::SkinnedLit, true},
    {"world-lit", PipelineLayout::LayoutWorldLit, PipelineFragment::WorldLit, true},
}};

void Release(SDL_GPUGraphicsPipeline*& pipeline)
{
    if (pipeline != nullptr && State().device != nullptr)
        SDL_ReleaseGPUGraphicsPipeline(State().device, pipeline);
    pipeline = nullptr;
}

template <std::size_t N>
void ReleaseAll(std::array<SDL_GPUGraphicsPipeline*, N>& pipelines)
{
    for (SDL_GPUGraphicsPipeline*& pipeline : pipelines)
        Release(pipeline);
}

template <std::size_t N>
bool AllBuilt(const std::array<SDL_GPUGraphicsPipeline*, N>& pipelines)
{
    for (SDL_GPUGraphicsPipeline* pipeline : pipelines) {
        if (pipeline == nullptr)
            return false;
    }
    return true;
}

/// Counts required failures and keeps the first one's reason.
struct FailureTally {
    int count = 0;
    std::string firstError;

    SDL_GPUGraphicsPipeline* Build(const SDL_GPUColorTargetBlendState& blend,
                                   const PipelineBuildDescription& description, bool required)
    {
        PipelineBuildResult result = BuildBlendPipeline(blend, description);
        if (result.pipeline == nullptr) {
            LogPipelineFailure(result, required);
            if (required && count++ == 0)
                firstError = result.error;
        }
        return result.pipeline;
    }
};

PipelineBuildDescription SlotDescription(std::string set, int slot)
{
    PipelineBuildDescription description;
    description.set = std::move(set);
    description.blend = kBlendSlots[static_cast<std::size_t>(slot)].name;
    description.index = slot;
    return description;
}

void BuildSkinnedShadowRows(FailureTally& tally, int slot)
{
    const SDL_GPUColorTargetBlendState blend = BlendStateOfSlot(slot);
    const auto index = static_cast<std::size_t>(slot);
    struct Row {
        ShaderIndex shader;
        PipelineLayout layout;
        const char* name;
        BlendRow* tested;
        BlendRow* depthOff;
    };
    const Row rows[2] = {
        {kVertSkinnedShadow, PipelineLayout::LayoutSkinnedShadow, "skinned-shadow", &s_tables.skinnedShadow,
         &s_tables.skinnedShadowDepthOff},
        {kVertSkinnedWeightedShadow, PipelineLayout::LayoutSkinnedWeightedShadow, "skinned-weighted-shadow",
         &s_tables.skinnedWeightedShadow, &s_tables.skinnedWeightedShadowDepthOff},
    };
    for (const Row& row : rows) {
        if (ShaderHandle(row.shader) == nullptr)
            continue;
        PipelineBuildDescription description = SlotDescription(row.name, slot);
        description.layout = row.layout;
        description.depthTest = true;
        (*row.tested)[index] = tally.Build(blend, description, false);
        description.set = std::string(row.name) + "-depth-off";
        description.depthTest = false;
        (*row.depthOff)[index] = tally.Build(blend, description, false);
    }
}

}  // namespace

PipelineTables& Pipelines()
{
    return s_tables;
}

const WorldPipelineSetInfo& WorldSetInfo(int set)
{
    return kWorldSets[static_cast<std::size_t>(set >= 0 && set < kWorldSetCount ? set : 0)];
}

SDL_GPUColorTargetBlendState BlendStateOfSlot(int slot)
{
    const BlendSlot& row = kBlendSlots[static_cast<std::size_t>(slot >= 0 && slot < kBlendSlotCount ? slot : 0)];
    SDL_GPUColorTargetBlendState blend{};
    blend.src_color_blendfactor = row.colorSource;
    blend.dst_color_blendfactor = row.colorDestination;
    blend.color_blend_op = SDL_GPU_BLENDOP_ADD;
    blend.src_alpha_blendfactor = row.alphaSource;
    blend.dst_alpha_blendfactor = row.alphaDestination;
    blend.alpha_blend_op = SDL_GPU_BLENDOP_ADD;
    blend.enable_blend = row.enabled;
    return blend;
}

bool CreatePipelines()
{
    FailureTally tally;
    for (int slot = 0; slot < kBlendSlotCount; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        const SDL_GPUColorTargetBlendState blend = BlendStateOfSlot(slot);
        PipelineBuildDescription description = SlotDescription("2d-depth-on", slot);
        description.depthTest = true;
        description.depthWrite = true;
        s_tables.pipelines2D[index] = tally.Build(blend, description, false);
        description.set = "2d-depth-off";
        description.depthTest = false;
        description.depthWrite = false;
        s_tables.pipelines2DDepthOff[index] = tally.Build(blend, description, true);

        for (int set = 0; set < kWorldSetCount; ++set) {
            const WorldPipelineSetInfo& info = kWorldSets[static_cast<std::size_t>(set)];
            if (info.enhanced && ShaderHandle(FragmentShaderOf(info.fragment)) == nullptr)
                continue;
            for (int worldState = 0; worldState < kWorldStateCount; ++worldState) {
                const WorldStateRow& row = kWorldStates[static_cast<std::size_t>(worldState)];
                PipelineBuildDescription world = SlotDescription(std::string(info.name) + "-" + row.name, slot);
                world.depthTest = row.depthTest;
                world.depthWrite = row.depthWrite;
                world.cull = row.cull;
                world.layout = info.layout;
                world.fragment = info.fragment;
                s_tables.world[static_cast<std::size_t>(set)][static_cast<std::size_t>(
                    worldState * kBlendSlotCount + slot)] = tally.Build(blend, world, !info.enhanced);
            }
        }
        BuildSkinnedShadowRows(tally, slot);
    }

    // Enhanced lighting is all or nothing: a scene lit by half its shaders
    // looks worse than the classic one.
    bool enhancedComplete = true;
    for (int set = 0; set < kWorldSetCount; ++set) {
        if (kWorldSets[static_cast<std::size_t>(set)].enhanced && !AllBuilt(s_tables.world[static_cast<std::size_t>(set)]))
            enhancedComplete = false;
    }
    auto logger = vaar::log::Get("render");
    s_tables.enhancedLightingAvailable = enhancedComplete;
    if (enhancedComplete) {
        SPDLOG_LOGGER_INFO(logger, "SDL_gpu -- Enhanced lighting pipelines ready for driver {}", DriverName());
    } else {
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- Enhanced lighting unavailable for driver {}; Classic only",
                           DriverName());
        for (int set = 0; set < kWorldSetCount; ++set) {
            if (kWorldSets[static_cast<std::size_t>(set)].enhanced)
                ReleaseAll(s_tables.world[static_cast<std::size_t>(set)]);
        }
    }

    if (tally.count > 0) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- {} required pipelines failed for driver {}; first error: {}",
                            tally.count, DriverName(), tally.firstError);
        return false;
    }
    return true;
}

void CreateSunShadowPipelines()
{
    if (ShaderHandle(kFragSunDepth) == nullptr)
        return;
    FailureTally tally;
    const PipelineLayout layouts[3] = {PipelineLayout::Layout3D, PipelineLayout::LayoutSkinned,
                                       PipelineLayout::LayoutSkinnedWeighted};
    const SDL_GPUColorTargetBlendState opaque{};
    for (std::size_t i = 0; i < 3; ++i) {
        if (i == kShadowVertexWeighted && ShaderHandle(kVertSkinnedWeighted) == nullptr)
            continue;
        PipelineBuildDescription description;
        description.set = "sun-shadow";
        description.blend = "opaque";
        description.index = 8;
        description.depthTest = true;
        description.depthWrite = true;
        description.layout = layouts[i];
        description.fragment = PipelineFragment::SunDepth;
        description.shadowDepth = true;
        s_tables.sunShadow[i] = tally.Build(opaque, description, false);
        if (s_tables.sunShadow[i] == nullptr)
            continue;
        description.set = "scene-depth";
        description.shadowDepth = false;
        description.depthOnly = true;
        s_tables.sceneDepth[i] = tally.Build(opaque, description, false);
    }
}

void CreateGroundShadowMaskPipelines()
{
    auto& state = State();
    if (ShaderHandle(kFragShadowMask) == nullptr || state.device == nullptr)
        return;
    if (!SDL_GPUTextureSupportsFormat(state.device, kMaskFormat, SDL_GPU_TEXTURETYPE_2D,
                                      SDL_GPU_TEXTUREUSAGE_SAMPLER | SDL_GPU_TEXTUREUSAGE_COLOR_TARGET))
        return;
    FailureTally tally;
    struct Kind {
        PipelineLayout layout;
        const char* suffix;
        bool present;
    };
    const Kind kinds[3] = {
        {PipelineLayout::Layout3D, "3d", true},
        {PipelineLayout::LayoutSkinnedShadow, "skinned", ShaderHandle(kVertSkinnedShadow) != nullptr},
        {PipelineLayout::LayoutSkinnedWeightedShadow, "weighted", ShaderHandle(kVertSkinnedWeightedShadow) != nullptr},
    };
    bool complete = true;
    for (std::size_t k = 0; k < 3; ++k) {
        if (!kinds[k].present)
            continue;
        for (std::size_t mask = 0; mask < 2; ++mask) {
            // Keep the darkest value written into each texel: overlapping
            // shadows do not darken twice.
            SDL_GPUColorTargetBlendState darkest{};
            darkest.src_color_blendfactor = SDL_GPU_BLENDFACTOR_ONE;
            darkest.dst_color_blendfactor = SDL_GPU_BLENDFACTOR_ONE;
            darkest.color_blend_op = SDL_GPU_BLENDOP_MIN;
            darkest.src_alpha_blendfactor = SDL_GPU_BLENDFACTOR_ONE;
            darkest.dst_alpha_blendfactor = SDL_GPU_BLENDFACTOR_ONE;
            darkest.alpha_blend_op = SDL_GPU_BLENDOP_MIN;
            darkest.enable_blend = true;
            darkest.enable_color_write_mask = true;
            darkest.color_write_mask = mask == 0 ? SDL_GPU_COLORCOMPONENT_R : SDL_GPU_COLORCOMPONENT_G;
            PipelineBuildDescription description;
            description.set = std::string(mask == 0 ? "ground-shadow-mask-" : "ground-light-shadow-mask-") +
                              kinds[k].suffix;
            description.blend = "darkest";
            description.index = 8;
            description.layout = kinds[k].layout;
            description.fragment = PipelineFragment::ShadowMask;
            description.maskTarget = true;
            s_tables.groundShadowMask[mask][k] = tally.Build(darkest, description, false);
            complete = complete && s_tables.groundShadowMask[mask][k] != nullptr;
        }
    }
    if (!complete) {
        for (auto& row : s_tables.groundShadowMask)
            ReleaseAll(row);
    }
}

void DestroyPipelines()
{
    DestroyPipelineTwins();
    for (int set = 0; set < kWorldSetCount; ++set) {
        if (kWorldSets[static_cast<std::size_t>(set)].enhanced)
            ReleaseAll(s_tables.world[static_cast<std::size_t>(set)]);
    }
    s_tables.enhancedLightingAvailable = false;
    for (auto& table : s_tables.world)
        ReleaseAll(table);
    ReleaseAll(s_tables.pipelines2D);
    ReleaseAll(s_tables.pipelines2DDepthOff);
    ReleaseAll(s_tables.skinnedShadow);
    ReleaseAll(s_tables.skinnedShadowDepthOff);
    ReleaseAll(s_tables.skinnedWeightedShadow);
    ReleaseAll(s_tables.skinnedWeightedShadowDepthOff);
    for (auto& row : s_tables.groundShadowMask)
        ReleaseAll(row);
    ReleaseAll(s_tables.sceneDepth);
    ReleaseAll(s_tables.sunShadow);
}

int SkinnedWorldSet(bool weighted, bool lit, bool enhancedLighting)
{
    if (!enhancedLighting)
        return weighted ? kSetSkinnedWeighted : kSetSkinned;
    if (weighted)
        return lit ? kSetSkinnedWeightedLit : kSetSkinnedWeightedEnhancedFog;
    return lit ? kSetSkinnedLit : kSetSkinnedEnhancedFog;
}

SDL_GPUGraphicsPipeline* ProjectedShadowPipeline(bool weighted, bool depthTest, int blendSlot)
{
    if (blendSlot < 0 || blendSlot >= kBlendSlotCount)
        return nullptr;
    const BlendRow& row = weighted ? (depthTest ? s_tables.skinnedWeightedShadow : s_tables.skinnedWeightedShadowDepthOff)
                                   : (depthTest ? s_tables.skinnedShadow : s_tables.skinnedShadowDepthOff);
    return row[static_cast<std::size_t>(blendSlot)];
}

int WorldPipelineIndex(bool depthTest, bool depthWrite, bool cull, int blendSlot)
{
    if (!depthTest)
        return kDepthOff * kBlendSlotCount + blendSlot;
    if (!depthWrite)
        return kDepthReadOnly * kBlendSlotCount + blendSlot;
    return (cull ? kCulled : kNoCull) * kBlendSlotCount + blendSlot;
}

}  // namespace Render::SdlGpu

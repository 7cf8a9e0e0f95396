// The pipeline families: the blend slots, the world sets and states, the
// special depth and mask families, and how a key becomes a description.
#include "Render/Renderer/Internal/SdlGpuPipelines.h"

#include <array>
#include <string>

#include <SDL3/SDL.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuShaderSet.h"
#include "Render/Renderer/Internal/SdlGpuState.h"

namespace Render::SdlGpu {
namespace {

PipelineSettings s_settings;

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

constexpr const char* kVertexKindNames[3] = {"3d", "skinned", "weighted"};

int ClampedSlot(int slot)
{
    return slot >= 0 && slot < kBlendSlotCount ? slot : 0;
}

std::uint8_t VertexKindVariant(ShadowVertexKind kind)
{
    return static_cast<std::uint8_t>(kind >= kShadowVertex3D && kind <= kShadowVertexWeighted ? kind : 0);
}

/// The world set's description: state group and blend slot from the variant.
void DescribeWorld(const WorldPipelineSetInfo& info, int variant, PipelineBuildDescription& description)
{
    const int slot = variant % kBlendSlotCount;
    const WorldStateRow& row = kWorldStates[static_cast<std::size_t>(variant / kBlendSlotCount % kWorldStateCount)];
    description.name = std::string(info.name) + "-" + row.name + "/" + kBlendSlots[static_cast<std::size_t>(slot)].name;
    description.blend = BlendStateOfSlot(slot);
    description.depthTest = row.depthTest;
    description.depthWrite = row.depthWrite;
    description.cull = row.cull;
    description.layout = info.layout;
    description.fragment = info.fragment;
}

/// The projected shadows of skinned meshes onto the ground.
void DescribeProjectedShadow(bool weighted, int variant, PipelineBuildDescription& description)
{
    const int slot = variant % kBlendSlotCount;
    const bool depthTest = variant / kBlendSlotCount != 0;
    description.name = std::string(weighted ? "skinned-weighted-shadow" : "skinned-shadow") +
                       (depthTest ? "" : "-depth-off") + "/" + kBlendSlots[static_cast<std::size_t>(slot)].name;
    description.blend = BlendStateOfSlot(slot);
    description.depthTest = depthTest;
    description.layout = weighted ? PipelineLayout::LayoutSkinnedWeightedShadow : PipelineLayout::LayoutSkinnedShadow;
}

/// The sun's depth map and the scene's depth-only pass.
void DescribeDepth(bool sun, int variant, PipelineBuildDescription& description)
{
    constexpr PipelineLayout kLayouts[3] = {PipelineLayout::Layout3D, PipelineLayout::LayoutSkinned,
                                            PipelineLayout::LayoutSkinnedWeighted};
    const auto kind = static_cast<std::size_t>(variant % 3);
    description.name = std::string(sun ? "sun-shadow-" : "scene-depth-") + kVertexKindNames[kind];
    description.depthTest = true;
    description.depthWrite = true;
    description.layout = kLayouts[kind];
    description.fragment = PipelineFragment::SunDepth;
    description.shadowDepth = sun;
    description.depthOnly = !sun;
}

/// The ground-shadow (red) and light-shadow (green) channels of the mask.
void DescribeMask(bool light, int variant, PipelineBuildDescription& description)
{
    constexpr PipelineLayout kLayouts[3] = {PipelineLayout::Layout3D, PipelineLayout::LayoutSkinnedShadow,
                                            PipelineLayout::LayoutSkinnedWeightedShadow};
    const auto kind = static_cast<std::size_t>(variant % 3);
    description.name = std::string(light ? "ground-light-shadow-mask-" : "ground-shadow-mask-") + kVertexKindNames[kind];
    // Keep the darkest value written into each texel: overlapping shadows do
    // not darken twice.
    SDL_GPUColorTargetBlendState darkest{};
    darkest.src_color_blendfactor = SDL_GPU_BLENDFACTOR_ONE;
    darkest.dst_color_blendfactor = SDL_GPU_BLENDFACTOR_ONE;
    darkest.color_blend_op = SDL_GPU_BLENDOP_MIN;
    darkest.src_alpha_blendfactor = SDL_GPU_BLENDFACTOR_ONE;
    darkest.dst_alpha_blendfactor = SDL_GPU_BLENDFACTOR_ONE;
    darkest.alpha_blend_op = SDL_GPU_BLENDOP_MIN;
    darkest.enable_blend = true;
    darkest.enable_color_write_mask = true;
    darkest.color_write_mask = light ? SDL_GPU_COLORCOMPONENT_G : SDL_GPU_COLORCOMPONENT_R;
    description.blend = darkest;
    description.layout = kLayouts[kind];
    description.fragment = PipelineFragment::ShadowMask;
    description.maskTarget = true;
}

struct PostRow {
    const char* name;
    PipelineFragment fragment;
};

constexpr std::array<PostRow, kPostPipelineCount> kPostRows = {{
    {"post-bloom-down", PipelineFragment::PostBloomDown},
    {"post-bloom-up", PipelineFragment::PostBloomUp},
    {"post-composite", PipelineFragment::PostComposite},
    {"post-composite-image", PipelineFragment::PostComposite},
    {"post-ambient-occlusion", PipelineFragment::PostAmbientOcclusion},
    {"post-ambient-occlusion-blur", PipelineFragment::PostAmbientOcclusionBlur},
    {"post-fxaa-image", PipelineFragment::PostFxaa},
    {"post-fxaa", PipelineFragment::PostFxaa},
    {"post-easu-image", PipelineFragment::PostEasu},
    {"post-easu", PipelineFragment::PostEasu},
    {"post-rcas-image", PipelineFragment::PostRcas},
    {"post-rcas", PipelineFragment::PostRcas},
}};

/// One full-screen triangle without depth test; the bloom's upward chain
/// adds onto the larger level.
void DescribePost(int variant, PipelineBuildDescription& description)
{
    const PostRow& row = kPostRows[static_cast<std::size_t>(variant < kPostPipelineCount ? variant : 0)];
    description.name = row.name;
    description.layout = PipelineLayout::Fullscreen;
    description.fragment = row.fragment;
    description.blend = BlendStateOfSlot(8);
    if (variant == kPostBloomUp) {
        SDL_GPUColorTargetBlendState add{};
        add.src_color_blendfactor = SDL_GPU_BLENDFACTOR_ONE;
        add.dst_color_blendfactor = SDL_GPU_BLENDFACTOR_ONE;
        add.color_blend_op = SDL_GPU_BLENDOP_ADD;
        add.src_alpha_blendfactor = SDL_GPU_BLENDFACTOR_ONE;
        add.dst_alpha_blendfactor = SDL_GPU_BLENDFACTOR_ONE;
        add.alpha_blend_op = SDL_GPU_BLENDOP_ADD;
        add.enable_blend = true;
        description.blend = add;
    }
    if (!PostDrawsIntoFramePass(static_cast<std::uint8_t>(variant))) {
        description.noDepthTarget = true;
        description.samples = 1;
        description.alphaToCoverage = false;
    }
}

}  // namespace

PipelineSettings& Pipelines()
{
    return s_settings;
}

const WorldPipelineSetInfo& WorldSetInfo(int set)
{
    return kWorldSets[static_cast<std::size_t>(set >= 0 && set < kWorldSetCount ? set : 0)];
}

SDL_GPUColorTargetBlendState BlendStateOfSlot(int slot)
{
    const BlendSlot& row = kBlendSlots[static_cast<std::size_t>(ClampedSlot(slot))];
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

void DecidePipelineFeatures()
{
    auto& settings = Pipelines();
    auto logger = vaar::log::Get("render");
    // Enhanced lighting is all or nothing: a scene lit by half its shaders
    // looks worse than the classic one.
    bool enhanced = true;
    for (const WorldPipelineSetInfo& info : kWorldSets) {
        if (!info.enhanced)
            continue;
        enhanced = enhanced && ShaderHandle(FragmentShaderOf(info.fragment)) != nullptr;
        if (info.layout == PipelineLayout::LayoutWorldLit)
            enhanced = enhanced && ShaderHandle(kVertWorldLit) != nullptr;
    }
    settings.enhancedLightingAvailable = enhanced;
    if (enhanced)
        SPDLOG_LOGGER_INFO(logger, "SDL_gpu -- Enhanced lighting available for driver {}", DriverName());
    else
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- Enhanced lighting unavailable for driver {}; Classic only", DriverName());

    SDL_GPUDevice* device = State().device;
    settings.groundShadowMaskUsable =
        device != nullptr && ShaderHandle(kFragShadowMask) != nullptr &&
        SDL_GPUTextureSupportsFormat(device, kMaskFormat, SDL_GPU_TEXTURETYPE_2D,
                                     SDL_GPU_TEXTUREUSAGE_SAMPLER | SDL_GPU_TEXTUREUSAGE_COLOR_TARGET);
}

PipelineKey WorldPipelineKey(int set, bool depthTest, bool depthWrite, bool cull, int blendSlot)
{
    const int family = set >= 0 && set < kWorldSetCount ? set : 0;
    return {static_cast<std::uint8_t>(family),
            static_cast<std::uint8_t>(WorldPipelineIndex(depthTest, depthWrite, cull, ClampedSlot(blendSlot)))};
}

PipelineKey Screen2DPipelineKey(int blendSlot)
{
    return {kFamily2D, static_cast<std::uint8_t>(ClampedSlot(blendSlot))};
}

PipelineKey ProjectedShadowPipelineKey(bool weighted, bool depthTest, int blendSlot)
{
    return {weighted ? kFamilySkinnedWeightedShadow : kFamilySkinnedShadow,
            static_cast<std::uint8_t>((depthTest ? kBlendSlotCount : 0) + ClampedSlot(blendSlot))};
}

PipelineKey SunShadowPipelineKey(ShadowVertexKind kind)
{
    return {kFamilySunShadow, VertexKindVariant(kind)};
}

PipelineKey SceneDepthPipelineKey(ShadowVertexKind kind)
{
    return {kFamilySceneDepth, VertexKindVariant(kind)};
}

PipelineKey GroundMaskPipelineKey(bool lightShadow, ShadowVertexKind kind)
{
    return {lightShadow ? kFamilyLightShadowMask : kFamilyGroundShadowMask, VertexKindVariant(kind)};
}

PipelineKey PostPipelineKey(PostPipeline pipeline)
{
    return {kFamilyPost, static_cast<std::uint8_t>(pipeline < kPostPipelineCount ? pipeline : 0)};
}

bool PostDrawsIntoFramePass(std::uint8_t variant)
{
    return variant == kPostCompositeFrame || variant == kPostFxaaFrame || variant == kPostEasuFrame ||
           variant == kPostRcasFrame;
}

PipelineBuildDescription DescribePipeline(PipelineKey key, const PipelineTarget& target)
{
    PipelineBuildDescription description;
    description.samples = target.samples;
    description.colorFormat = target.colorFormat;
    description.alphaToCoverage = target.alphaToCoverage;
    const int variant = key.variant;
    if (key.family < kWorldSetCount) {
        DescribeWorld(kWorldSets[key.family], variant, description);
        return description;
    }
    switch (key.family) {
    case kFamily2D: {
        const int slot = variant % kBlendSlotCount;
        description.name = std::string("2d/") + kBlendSlots[static_cast<std::size_t>(slot)].name;
        description.blend = BlendStateOfSlot(slot);
        return description;
    }
    case kFamilySkinnedShadow:
    case kFamilySkinnedWeightedShadow:
        DescribeProjectedShadow(key.family == kFamilySkinnedWeightedShadow, variant, description);
        return description;
    case kFamilyPost:
        DescribePost(variant, description);
        return description;
    case kFamilySunShadow:
    case kFamilySceneDepth:
        DescribeDepth(key.family == kFamilySunShadow, variant, description);
        break;
    default:
        DescribeMask(key.family == kFamilyLightShadowMask, variant, description);
        break;
    }
    // Depth maps and the mask have targets of their own.
    description.samples = 1;
    description.colorFormat = SDL_GPU_TEXTUREFORMAT_INVALID;
    description.alphaToCoverage = false;
    return description;
}

int SkinnedWorldSet(bool weighted, bool lit, bool enhancedLighting)
{
    if (!enhancedLighting)
        return weighted ? kSetSkinnedWeighted : kSetSkinned;
    if (weighted)
        return lit ? kSetSkinnedWeightedLit : kSetSkinnedWeightedEnhancedFog;
    return lit ? kSetSkinnedLit : kSetSkinnedEnhancedFog;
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

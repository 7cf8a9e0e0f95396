#pragma once
// Shader modules and the cache of graphics pipelines. Every pipeline a draw
// can need is built up front; recording and replay only index these tables.
//
// Order at start-up: LoadShaders, CreatePipelines, CreateSunShadowPipelines,
// CreateGroundShadowMaskPipelines, then ReleaseShaders (the pipelines keep
// what they need). DestroyPipelines undoes all of it.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL3/SDL_gpu.h>

#include "Render/Renderer/Antialiasing.h"

namespace Render::SdlGpu {

inline constexpr int kBlendSlotCount = 9;  // the eight blend modes, then "disabled"
inline constexpr int kWorldStateCount = 4;
inline constexpr int kWorldPipelineCount = kWorldStateCount * kBlendSlotCount;

/// World states, the groups of nine in a world pipeline table.
enum WorldState : int { kCulled = 0, kNoCull = 1, kDepthOff = 2, kDepthReadOnly = 3 };

/// The nine world pipeline sets, in build order.
enum WorldSet : int {
    kSet3D = 0,
    kSetSkinned = 1,
    kSet3DEnhancedFog = 2,
    kSetSkinnedEnhancedFog = 3,
    kSetSkinnedLit = 4,
    kSetSkinnedWeighted = 5,
    kSetSkinnedWeightedEnhancedFog = 6,
    kSetSkinnedWeightedLit = 7,
    kSetWorldLit = 8,
    kWorldSetCount = 9
};

enum class PipelineLayout : std::int32_t {
    Layout2D = 0,
    Layout3D = 1,
    LayoutWorldLit = 2,
    LayoutSkinned = 3,
    LayoutSkinnedWeighted = 4,
    LayoutSkinnedShadow = 5,
    LayoutSkinnedWeightedShadow = 6,
};

enum class PipelineFragment : std::int32_t {
    Textured = 0,
    TexturedFog = 1,
    SkinnedLit = 2,
    WorldLit = 3,
    ShadowMask = 4,
    SunDepth = 5,
};

/// The vertex kinds of the depth and mask pipelines: plain 3D, skinned, weighted.
enum ShadowVertexKind : int { kShadowVertex3D = 0, kShadowVertexSkinned = 1, kShadowVertexWeighted = 2 };

struct PipelineBuildDescription {
    std::string set;
    const char* blend = "";
    std::int32_t index = 0;
    bool depthTest = false;
    bool depthWrite = false;
    PipelineLayout layout = PipelineLayout::Layout2D;
    bool cull = false;
    PipelineFragment fragment = PipelineFragment::Textured;
    bool alphaToCoverage = false;
    bool maskTarget = false;   // one R8G8 colour target, single-sampled, no depth
    bool shadowDepth = false;  // depth only with bias, single-sampled
    bool depthOnly = false;    // depth only without bias, single-sampled
};

struct PipelineBuildResult {
    SDL_GPUGraphicsPipeline* pipeline = nullptr;
    PipelineBuildDescription description;
    std::string error;
};

using BlendRow = std::array<SDL_GPUGraphicsPipeline*, kBlendSlotCount>;
/// A pipeline to its twin built with another sample count or colour format.
using TwinMap = std::unordered_map<SDL_GPUGraphicsPipeline*, SDL_GPUGraphicsPipeline*>;

/// An alpha-to-coverage pipeline and the world-set slots it stands in for.
/// Slot addresses, not handles, so that the entry still matches after twin
/// builds have refilled the slots.
struct AlphaCoveragePipeline {
    SDL_GPUGraphicsPipeline* const* opaqueSlot = nullptr;  // blend slot 8
    SDL_GPUGraphicsPipeline* const* alphaSlot = nullptr;   // blend slot 0
    SDL_GPUGraphicsPipeline* pipeline = nullptr;
};
using WorldTable = std::array<SDL_GPUGraphicsPipeline*, kWorldPipelineCount>;

struct PipelineTables {
    BlendRow pipelines2D{};
    BlendRow pipelines2DDepthOff{};
    std::array<WorldTable, kWorldSetCount> world{};
    BlendRow skinnedShadow{};
    BlendRow skinnedShadowDepthOff{};
    BlendRow skinnedWeightedShadow{};
    BlendRow skinnedWeightedShadowDepthOff{};
    std::array<SDL_GPUGraphicsPipeline*, 3> sunShadow{};   // by ShadowVertexKind
    std::array<SDL_GPUGraphicsPipeline*, 3> sceneDepth{};  // by ShadowVertexKind
    /// [0 ground shadow, 1 light shadow][ShadowVertexKind].
    std::array<std::array<SDL_GPUGraphicsPipeline*, 3>, 2> groundShadowMask{};
    /// Every pipeline of every Enhanced set exists.
    bool enhancedLightingAvailable = false;
    /// Replaces the swapchain format as colour format while set (HDR twins).
    SDL_GPUTextureFormat formatOverride = SDL_GPU_TEXTUREFORMAT_INVALID;
    /// The sample count the colour pipelines are built for (1, 2, 4 or 8).
    int activeSamples = 1;
    /// The last request, reduced to 1, 2, 4 or 8; applied at a frame start.
    int requestedSamples = 1;
    bool sampleCountChangePending = false;
    Antialiasing::SupportedSampleCounts supportedSamples;
    /// Built for more than one sample: single-sample passes take twins.
    bool pipelinesMultisampled = false;
    TwinMap singleSampleTwins;
    TwinMap hdrTwins;
    std::vector<AlphaCoveragePipeline> alphaCoverage;
};

[[nodiscard]] PipelineTables& Pipelines();

/// Name, layout, fragment kind and Enhanced flag of one world set.
struct WorldPipelineSetInfo {
    const char* name;
    PipelineLayout layout;
    PipelineFragment fragment;
    bool enhanced;
};
[[nodiscard]] const WorldPipelineSetInfo& WorldSetInfo(int set);

/// Creates the shader objects; false (and none kept) when a required one
/// cannot be made.
[[nodiscard]] bool LoadShaders();
/// Releases every shader object; harmless when none exist.
void ReleaseShaders();
/// Whether the module `name` ("world_lit.frag") is loaded now.
[[nodiscard]] bool ShaderLoaded(const char* moduleName);

/// Builds one pipeline; never logs.
[[nodiscard]] PipelineBuildResult BuildBlendPipeline(const SDL_GPUColorTargetBlendState& blend,
                                                     const PipelineBuildDescription& description);
void LogPipelineFailure(const PipelineBuildResult& result, bool required);

/// Builds the 2D, world-set and skinned-shadow pipelines at the active sample
/// count and decides Enhanced availability; false when a required one failed.
[[nodiscard]] bool CreatePipelines();
/// Depth-only pipelines of the sun shadow map and the scene depth.
void CreateSunShadowPipelines();
/// The ground-shadow and light-shadow mask pipelines (all or none).
void CreateGroundShadowMaskPipelines();
void DestroyPipelines();

/// Twins of every 2D, projected-shadow and world-set pipeline at one sample;
/// true at one sample or when every pipeline got its twin.
[[nodiscard]] bool CreateSingleSamplePipelines();
/// Twins in RGBA 16-bit float for the HDR scene; leaves the map empty when
/// the format is unusable or a twin is missing. Needs the shaders loaded.
void CreateHdrScenePipelines();
/// Loads the shaders, builds the HDR twins and releases the shaders again;
/// for a frame start that needs them (post-processing switched on).
void BuildHdrScenePipelines();
void DestroyHdrScenePipelines();
/// Releases every twin and coverage pipeline (part of DestroyPipelines).
void DestroyPipelineTwins();
/// The alpha-to-coverage twins of the depth-writing opaque world pipelines.
void CreateAlphaCoveragePipelines();
/// True when every non-null pipeline of `pipelines` has a non-null twin.
[[nodiscard]] bool SingleSampleTwinsComplete(std::span<SDL_GPUGraphicsPipeline* const> pipelines,
                                             const TwinMap& twins);

/// Fills the supported sample counts and picks the active one (Init).
void ChooseInitialSampleCount();
/// The whole build at the active count, falling back to one sample (Init).
[[nodiscard]] bool CreatePipelinesForSampleCount();
/// At a frame start: applies a pending sample-count request.
void ApplyPendingSampleCount();

/// The world-table index of a draw: group of its depth state plus blend slot.
[[nodiscard]] int WorldPipelineIndex(bool depthTest, bool depthWrite, bool cull, int blendSlot);

/// The world set a skinned mesh draws with: "skinned" or "skinned-weighted"
/// (by vertex kind), or with enhanced lighting their "-lit" or
/// "-enhanced-fog" variant by the draw's lit flag.
[[nodiscard]] int SkinnedWorldSet(bool weighted, bool lit, bool enhancedLighting);
/// The projected-shadow pipeline of a mesh kind and blend slot, "-depth-off"
/// when the depth test is off; null when that kind's shader did not load.
[[nodiscard]] SDL_GPUGraphicsPipeline* ProjectedShadowPipeline(bool weighted, bool depthTest, int blendSlot);

/// The blend state of a blend slot (0 to 8); out-of-range slots answer slot 0.
[[nodiscard]] SDL_GPUColorTargetBlendState BlendStateOfSlot(int slot);

inline constexpr SDL_GPUTextureFormat kDepthFormat = SDL_GPU_TEXTUREFORMAT_D32_FLOAT;
inline constexpr SDL_GPUTextureFormat kMaskFormat = SDL_GPU_TEXTUREFORMAT_R8G8_UNORM;

}  // namespace Render::SdlGpu

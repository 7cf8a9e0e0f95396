#pragma once
// Graphics pipelines, built when a draw first needs one.
//
// A draw names what it needs as a PipelineKey: its family (a world set, the
// 2D family, a projected-shadow, depth or mask family) and its variant
// (depth state and blend slot, or vertex kind). Replay resolves the key for
// the target it draws into (sample count, colour format): the first request
// builds the pipeline and keeps it; a failure is logged once, remembered and
// not retried, and the draw is skipped. Nothing is built at start-up, so a
// frame waits only for the pipelines it draws with.
//
// Order: LoadShaders at Init (the modules stay until Shutdown), then
// ResolvePipeline while frames replay; ReleasePipelines and ReleaseShaders at
// Shutdown. Main thread only: SDL 3.2 does not promise that pipelines can be
// created on another thread.

#include <cstddef>
#include <cstdint>
#include <string>

#include <SDL3/SDL_gpu.h>

#include "Render/Renderer/Antialiasing.h"

namespace Render::SdlGpu {

inline constexpr int kBlendSlotCount = 9;  // the eight blend modes, then "disabled"
inline constexpr int kWorldStateCount = 4;
inline constexpr int kWorldPipelineCount = kWorldStateCount * kBlendSlotCount;

/// World states, the groups of nine in a world set's variants.
enum WorldState : int { kCulled = 0, kNoCull = 1, kDepthOff = 2, kDepthReadOnly = 3 };

/// The nine world pipeline sets.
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

/// Pipeline families: the world sets (0 to 8), then the others.
enum PipelineFamily : std::uint8_t {
    kFamily2D = kWorldSetCount,         // variant: blend slot (depth off)
    kFamilySkinnedShadow = 10,          // variant: depth test x 9 + blend slot
    kFamilySkinnedWeightedShadow = 11,  // variant: depth test x 9 + blend slot
    kFamilySunShadow = 12,              // variant: ShadowVertexKind
    kFamilySceneDepth = 13,             // variant: ShadowVertexKind
    kFamilyGroundShadowMask = 14,       // variant: ShadowVertexKind
    kFamilyLightShadowMask = 15,        // variant: ShadowVertexKind
    kFamilyPost = 16,                   // variant: PostPipeline
    kPipelineFamilyCount = 17
};

/// The full-screen passes of post-processing. The "Frame" variants draw into
/// the frame's pass (its sample count, a depth attachment declared); every
/// other variant draws single-sampled into an image of its own, without depth.
enum PostPipeline : std::uint8_t {
    kPostBloomDown = 0,
    kPostBloomUp = 1,
    kPostCompositeFrame = 2,
    kPostCompositeImage = 3,
    kPostAmbientOcclusion = 4,
    kPostAmbientOcclusionBlur = 5,
    kPostFxaaImage = 6,
    kPostFxaaFrame = 7,
    kPostEasuImage = 8,
    kPostEasuFrame = 9,
    kPostRcasImage = 10,
    kPostRcasFrame = 11,
    kPostPipelineCount = 12
};

enum class PipelineLayout : std::int32_t {
    Layout2D = 0,
    Layout3D = 1,
    LayoutWorldLit = 2,
    LayoutSkinned = 3,
    LayoutSkinnedWeighted = 4,
    LayoutSkinnedShadow = 5,
    LayoutSkinnedWeightedShadow = 6,
    Fullscreen = 7,  // no vertex input: one triangle from the vertex index
};

enum class PipelineFragment : std::int32_t {
    Textured = 0,
    TexturedFog = 1,
    SkinnedLit = 2,
    WorldLit = 3,
    ShadowMask = 4,
    SunDepth = 5,
    PostBloomDown = 6,
    PostBloomUp = 7,
    PostComposite = 8,
    PostAmbientOcclusion = 9,
    PostAmbientOcclusionBlur = 10,
    PostFxaa = 11,
    PostEasu = 12,
    PostRcas = 13,
};

/// The vertex kinds of the depth and mask pipelines: plain 3D, skinned, weighted.
enum ShadowVertexKind : int { kShadowVertex3D = 0, kShadowVertexSkinned = 1, kShadowVertexWeighted = 2 };

/// What a draw needs of a pipeline, apart from the target it draws into.
/// Packs into the 16 bits a recorded command carries.
struct PipelineKey {
    std::uint8_t family = 0;
    std::uint8_t variant = 0;

    [[nodiscard]] std::uint16_t Packed() const { return static_cast<std::uint16_t>(family << 8 | variant); }
    [[nodiscard]] static PipelineKey FromPacked(std::uint16_t packed)
    {
        return {static_cast<std::uint8_t>(packed >> 8), static_cast<std::uint8_t>(packed & 0xFF)};
    }
    [[nodiscard]] bool operator==(const PipelineKey&) const = default;
};

/// The target a pipeline draws into.
struct PipelineTarget {
    int samples = 1;  // 1, 2, 4 or 8; the depth and mask families always draw single-sampled
    SDL_GPUTextureFormat colorFormat = SDL_GPU_TEXTUREFORMAT_INVALID;  // invalid: the swapchain's
    bool alphaToCoverage = false;
};

/// Everything one pipeline is built from.
struct PipelineBuildDescription {
    std::string name;  // "3d-culled/alpha": family, state and blend, as logs show it
    SDL_GPUColorTargetBlendState blend{};
    bool depthTest = false;
    bool depthWrite = false;
    PipelineLayout layout = PipelineLayout::Layout2D;
    bool cull = false;
    PipelineFragment fragment = PipelineFragment::Textured;
    bool maskTarget = false;   // one R8G8 colour target, single-sampled, no depth
    bool shadowDepth = false;  // depth only with bias, single-sampled
    bool depthOnly = false;    // depth only without bias, single-sampled
    bool noDepthTarget = false;  // one colour target and no depth attachment
    int samples = 1;
    SDL_GPUTextureFormat colorFormat = SDL_GPU_TEXTUREFORMAT_INVALID;
    bool alphaToCoverage = false;
};

struct PipelineBuildResult {
    SDL_GPUGraphicsPipeline* pipeline = nullptr;
    std::string error;
};

/// Renderer-wide settings the pipelines follow.
struct PipelineSettings {
    /// The modules of every Enhanced set are loaded.
    bool enhancedLightingAvailable = false;
    /// The mask module is loaded and the device draws into the mask format.
    bool groundShadowMaskUsable = false;
    /// The sample count the scene pass draws with (1, 2, 4 or 8).
    int activeSamples = 1;
    /// The last request, reduced to 1, 2, 4 or 8; applied at a frame start.
    int requestedSamples = 1;
    bool sampleCountChangePending = false;
    Antialiasing::SupportedSampleCounts supportedSamples;
};

[[nodiscard]] PipelineSettings& Pipelines();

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
/// Decides from the loaded modules and the device what the pipelines offer
/// (Enhanced lighting, the ground-shadow mask) and logs it; after LoadShaders.
void DecidePipelineFeatures();

// Keys. Out-of-range slots and sets answer slot 0 and set 0.
[[nodiscard]] PipelineKey WorldPipelineKey(int set, bool depthTest, bool depthWrite, bool cull, int blendSlot);
[[nodiscard]] PipelineKey Screen2DPipelineKey(int blendSlot);
[[nodiscard]] PipelineKey ProjectedShadowPipelineKey(bool weighted, bool depthTest, int blendSlot);
[[nodiscard]] PipelineKey SunShadowPipelineKey(ShadowVertexKind kind);
[[nodiscard]] PipelineKey SceneDepthPipelineKey(ShadowVertexKind kind);
[[nodiscard]] PipelineKey GroundMaskPipelineKey(bool lightShadow, ShadowVertexKind kind);
[[nodiscard]] PipelineKey PostPipelineKey(PostPipeline pipeline);
/// Whether a post-processing variant draws into the frame's pass.
[[nodiscard]] bool PostDrawsIntoFramePass(std::uint8_t variant);

/// The world-set variant of a draw: group of its depth state plus blend slot.
[[nodiscard]] int WorldPipelineIndex(bool depthTest, bool depthWrite, bool cull, int blendSlot);
/// The world set a skinned mesh draws with: "skinned" or "skinned-weighted"
/// (by vertex kind), or with enhanced lighting their "-lit" or
/// "-enhanced-fog" variant by the draw's lit flag.
[[nodiscard]] int SkinnedWorldSet(bool weighted, bool lit, bool enhancedLighting);
/// The blend state of a blend slot (0 to 8); out-of-range slots answer slot 0.
[[nodiscard]] SDL_GPUColorTargetBlendState BlendStateOfSlot(int slot);

/// What `key` is built from for `target`; the target is reduced to one
/// sample and no colour format for the depth and mask families.
[[nodiscard]] PipelineBuildDescription DescribePipeline(PipelineKey key, const PipelineTarget& target);
/// Builds one pipeline; never logs.
[[nodiscard]] PipelineBuildResult BuildPipeline(const PipelineBuildDescription& description);

/// The pipeline of `key` for `target`: built on the first request and kept.
/// Null when it cannot be built; the reason is logged once and the failure
/// remembered, so later requests answer null at once.
[[nodiscard]] SDL_GPUGraphicsPipeline* ResolvePipeline(PipelineKey key, const PipelineTarget& target);

/// What the cache holds: pipelines built and requests that failed.
struct PipelineCacheCounts {
    std::size_t built = 0;
    std::size_t failed = 0;
};
[[nodiscard]] PipelineCacheCounts CountCachedPipelines();
/// Whether `key` for `target` is built already (no build is attempted).
[[nodiscard]] bool PipelineCached(PipelineKey key, const PipelineTarget& target);
/// Whether a build of `key` for `target` was tried and failed.
[[nodiscard]] bool PipelineFailed(PipelineKey key, const PipelineTarget& target);

/// Pipelines built (and their total time) since the last call; the frame end
/// reports them.
struct PipelineBuildReport {
    std::size_t built = 0;
    double milliseconds = 0.0;
};
[[nodiscard]] PipelineBuildReport TakePipelineBuildReport();

/// Releases every pipeline and forgets the failures.
void ReleasePipelines();
/// Releases the pipelines drawn with a sample count other than 1 and `keep`.
void ReleasePipelinesAtOtherSampleCounts(int keep);

/// Fills the supported sample counts and picks the active one (Init).
void ChooseInitialSampleCount();
/// At a frame start: applies a pending sample-count request.
void ApplyPendingSampleCount();

inline constexpr SDL_GPUTextureFormat kDepthFormat = SDL_GPU_TEXTUREFORMAT_D32_FLOAT;
inline constexpr SDL_GPUTextureFormat kMaskFormat = SDL_GPU_TEXTUREFORMAT_R8G8_UNORM;

}  // namespace Render::SdlGpu

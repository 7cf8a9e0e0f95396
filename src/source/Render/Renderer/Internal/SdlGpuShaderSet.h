#pragma once
// The renderer's shader objects, shared by the loader and the pipeline build.

#include <cstddef>
#include <cstdint>

#include <SDL3/SDL_gpu.h>

namespace Render::SdlGpu {

// Loaded in this order; optional modules leave their handle null when they
// cannot be made, and the pipelines that need them are not built.
enum ShaderIndex : std::size_t {
    kVertTextured,
    kFragTextured,
    kVertColored,
    kFragColored,
    kVertShadowVolume,
    kVertSkinnedTextured,
    kVertSkinnedWeighted,
    kVertSkinnedShadow,
    kVertSkinnedWeightedShadow,
    kFragTexturedFog,
    kFragSkinnedLit,
    kVertWorldLit,
    kFragWorldLit,
    kFragShadowMask,
    kFragSunDepth,
    kVertPostFullscreen,
    kFragPostBloomDown,
    kFragPostBloomUp,
    kFragPostComposite,
    kFragPostAmbientOcclusion,
    kFragPostAmbientOcclusionBlur,
    kFragPostFxaa,
    kFragPostEasu,
    kFragPostRcas,
    kShaderCount
};

/// The shader object of one module; null while not loaded.
[[nodiscard]] SDL_GPUShader* ShaderHandle(ShaderIndex index);
/// "world_lit.frag": the module name as messages show it.
[[nodiscard]] const char* ShaderModuleName(ShaderIndex index);

enum class PipelineFragment : std::int32_t;
enum class PipelineLayout : std::int32_t;
/// The fragment module a pipeline family draws with.
[[nodiscard]] ShaderIndex FragmentShaderOf(PipelineFragment fragment);
/// The vertex module of a vertex layout.
[[nodiscard]] ShaderIndex VertexShaderOf(PipelineLayout layout);
/// The device's driver name for messages; "unknown" without a device.
[[nodiscard]] const char* DriverName();

}  // namespace Render::SdlGpu

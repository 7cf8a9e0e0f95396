// One graphics pipeline from a description: vertex layout, shaders, blend,
// depth, culling, targets and sample count.
#include <array>
#include <string>

#include <SDL3/SDL.h>

#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuShaderSet.h"
#include "Render/Renderer/Internal/SdlGpuState.h"

namespace Render::SdlGpu {
namespace {

struct VertexInput {
    std::array<SDL_GPUVertexBufferDescription, 2> buffers{};
    std::uint32_t bufferCount = 1;
    std::array<SDL_GPUVertexAttribute, 9> attributes{};
    std::uint32_t attributeCount = 0;

    void Add(std::uint32_t location, std::uint32_t slot, SDL_GPUVertexElementFormat format, std::uint32_t offset)
    {
        attributes[attributeCount++] = SDL_GPUVertexAttribute{location, slot, format, offset};
    }
};

bool IsSkinned(PipelineLayout layout)
{
    return layout == PipelineLayout::LayoutSkinned || layout == PipelineLayout::LayoutSkinnedWeighted ||
           layout == PipelineLayout::LayoutSkinnedShadow || layout == PipelineLayout::LayoutSkinnedWeightedShadow;
}

bool IsWeighted(PipelineLayout layout)
{
    return layout == PipelineLayout::LayoutSkinnedWeighted || layout == PipelineLayout::LayoutSkinnedWeightedShadow;
}

VertexInput InputOf(PipelineLayout layout)
{
    VertexInput input;
    if (layout == PipelineLayout::Fullscreen) {
        input.bufferCount = 0;
        return input;
    }
    SDL_GPUVertexBufferDescription& vertices = input.buffers[0];
    vertices.slot = 0;
    vertices.input_rate = SDL_GPU_VERTEXINPUTRATE_VERTEX;
    if (layout == PipelineLayout::Layout2D) {
        vertices.pitch = 20;
        input.Add(0, 0, SDL_GPU_VERTEXELEMENTFORMAT_FLOAT2, 0);
        input.Add(1, 0, SDL_GPU_VERTEXELEMENTFORMAT_FLOAT2, 8);
        input.Add(2, 0, SDL_GPU_VERTEXELEMENTFORMAT_UBYTE4_NORM, 16);
        return input;
    }
    if (!IsSkinned(layout)) {
        vertices.pitch = 36;
        input.Add(0, 0, SDL_GPU_VERTEXELEMENTFORMAT_FLOAT3, 0);
        input.Add(1, 0, SDL_GPU_VERTEXELEMENTFORMAT_FLOAT2, 24);
        input.Add(2, 0, SDL_GPU_VERTEXELEMENTFORMAT_UBYTE4_NORM, 32);
        if (layout == PipelineLayout::LayoutWorldLit)
            input.Add(3, 0, SDL_GPU_VERTEXELEMENTFORMAT_FLOAT3, 12);
        return input;
    }
    const bool weighted = IsWeighted(layout);
    vertices.pitch = weighted ? 56 : 40;
    // The draw's colour: four bytes in the frame arena, one per instance.
    input.bufferCount = 2;
    input.buffers[1].slot = 1;
    input.buffers[1].pitch = 4;
    input.buffers[1].input_rate = SDL_GPU_VERTEXINPUTRATE_INSTANCE;
    input.buffers[1].instance_step_rate = 0;
    input.Add(0, 0, SDL_GPU_VERTEXELEMENTFORMAT_FLOAT3, 0);
    input.Add(1, 0, SDL_GPU_VERTEXELEMENTFORMAT_FLOAT3, 12);
    input.Add(2, 0, SDL_GPU_VERTEXELEMENTFORMAT_FLOAT2, 24);
    input.Add(3, 1, SDL_GPU_VERTEXELEMENTFORMAT_UBYTE4_NORM, 0);
    input.Add(4, 0, SDL_GPU_VERTEXELEMENTFORMAT_INT, 32);
    input.Add(5, 0, SDL_GPU_VERTEXELEMENTFORMAT_INT, 36);
    if (weighted) {
        input.Add(6, 0, SDL_GPU_VERTEXELEMENTFORMAT_UBYTE4, 40);
        input.Add(7, 0, SDL_GPU_VERTEXELEMENTFORMAT_UBYTE4_NORM, 44);
        input.Add(8, 0, SDL_GPU_VERTEXELEMENTFORMAT_SHORT4_NORM, 48);
    }
    return input;
}

}  // namespace

ShaderIndex VertexShaderOf(PipelineLayout layout)
{
    switch (layout) {
    case PipelineLayout::LayoutWorldLit:
        return kVertWorldLit;
    case PipelineLayout::LayoutSkinned:
        return kVertSkinnedTextured;
    case PipelineLayout::LayoutSkinnedWeighted:
        return kVertSkinnedWeighted;
    case PipelineLayout::LayoutSkinnedShadow:
        return kVertSkinnedShadow;
    case PipelineLayout::LayoutSkinnedWeightedShadow:
        return kVertSkinnedWeightedShadow;
    case PipelineLayout::Fullscreen:
        return kVertPostFullscreen;
    default:
        return kVertTextured;
    }
}

ShaderIndex FragmentShaderOf(PipelineFragment fragment)
{
    switch (fragment) {
    case PipelineFragment::TexturedFog:
        return kFragTexturedFog;
    case PipelineFragment::SkinnedLit:
        return kFragSkinnedLit;
    case PipelineFragment::WorldLit:
        return kFragWorldLit;
    case PipelineFragment::ShadowMask:
        return kFragShadowMask;
    case PipelineFragment::SunDepth:
        return kFragSunDepth;
    case PipelineFragment::PostBloomDown:
        return kFragPostBloomDown;
    case PipelineFragment::PostBloomUp:
        return kFragPostBloomUp;
    case PipelineFragment::PostComposite:
        return kFragPostComposite;
    case PipelineFragment::PostAmbientOcclusion:
        return kFragPostAmbientOcclusion;
    case PipelineFragment::PostAmbientOcclusionBlur:
        return kFragPostAmbientOcclusionBlur;
    case PipelineFragment::PostFxaa:
        return kFragPostFxaa;
    case PipelineFragment::PostEasu:
        return kFragPostEasu;
    case PipelineFragment::PostRcas:
        return kFragPostRcas;
    default:
        return kFragTextured;
    }
}

const char* DriverName()
{
    const char* driver = State().device != nullptr ? SDL_GetGPUDeviceDriver(State().device) : nullptr;
    return driver != nullptr ? driver : "unknown";
}

namespace {

SDL_GPUSampleCount SampleCountOf(int samples)
{
    switch (samples) {
    case 2:
        return SDL_GPU_SAMPLECOUNT_2;
    case 4:
        return SDL_GPU_SAMPLECOUNT_4;
    case 8:
        return SDL_GPU_SAMPLECOUNT_8;
    default:
        return SDL_GPU_SAMPLECOUNT_1;
    }
}

}  // namespace

PipelineBuildResult BuildPipeline(const PipelineBuildDescription& description)
{
    PipelineBuildResult result;
    auto& state = State();
    if (state.device == nullptr || state.window == nullptr) {
        result.error = "no GPU device";
        return result;
    }
    SDL_GPUShader* vertexShader = ShaderHandle(VertexShaderOf(description.layout));
    SDL_GPUShader* fragmentShader = ShaderHandle(FragmentShaderOf(description.fragment));
    // SDL treats a missing shader as a programming error; here it only means
    // an optional module did not load.
    if (vertexShader == nullptr || fragmentShader == nullptr) {
        result.error = std::string(ShaderModuleName(vertexShader == nullptr ? VertexShaderOf(description.layout)
                                                                            : FragmentShaderOf(description.fragment))) +
                       " not loaded";
        return result;
    }

    SDL_GPUColorTargetDescription color{};
    if (description.maskTarget)
        color.format = kMaskFormat;
    else if (description.colorFormat != SDL_GPU_TEXTUREFORMAT_INVALID)
        color.format = description.colorFormat;
    else
        color.format = SDL_GetGPUSwapchainTextureFormat(state.device, state.window);
    color.blend_state = description.blend;

    const VertexInput input = InputOf(description.layout);
    SDL_GPUGraphicsPipelineCreateInfo info{};
    info.vertex_shader = vertexShader;
    info.fragment_shader = fragmentShader;
    info.vertex_input_state.vertex_buffer_descriptions = input.bufferCount != 0 ? input.buffers.data() : nullptr;
    info.vertex_input_state.num_vertex_buffers = input.bufferCount;
    info.vertex_input_state.vertex_attributes = input.attributeCount != 0 ? input.attributes.data() : nullptr;
    info.vertex_input_state.num_vertex_attributes = input.attributeCount;
    info.primitive_type = SDL_GPU_PRIMITIVETYPE_TRIANGLELIST;
    info.rasterizer_state.fill_mode = SDL_GPU_FILLMODE_FILL;
    info.rasterizer_state.cull_mode = description.cull ? SDL_GPU_CULLMODE_BACK : SDL_GPU_CULLMODE_NONE;
    info.rasterizer_state.front_face = SDL_GPU_FRONTFACE_COUNTER_CLOCKWISE;
    // Depth clamping instead of clipping keeps GL's behaviour for geometry
    // that sticks out past the far plane.
    info.rasterizer_state.enable_depth_clip = true;
    const bool depthTarget = !description.maskTarget && !description.noDepthTarget;
    const bool colorTarget = !description.shadowDepth && !description.depthOnly;
    if (description.shadowDepth) {
        info.rasterizer_state.enable_depth_bias = true;
        info.rasterizer_state.depth_bias_constant_factor = 2.0f;
        info.rasterizer_state.depth_bias_slope_factor = 2.0f;
        info.rasterizer_state.depth_bias_clamp = 0.0f;
    }
    const bool singleSampled = description.maskTarget || description.shadowDepth || description.depthOnly;
    info.multisample_state.sample_count = singleSampled ? SDL_GPU_SAMPLECOUNT_1 : SampleCountOf(description.samples);
#if SDL_VERSION_ATLEAST(3, 4, 0)
    info.multisample_state.enable_alpha_to_coverage = description.alphaToCoverage;
#else
    // SDL before 3.4 has no alpha-to-coverage state.
    if (description.alphaToCoverage) {
        result.error = "alpha to coverage needs SDL 3.4";
        return result;
    }
#endif
    info.depth_stencil_state.compare_op =
        description.depthTest ? SDL_GPU_COMPAREOP_LESS_OR_EQUAL : SDL_GPU_COMPAREOP_ALWAYS;
    info.depth_stencil_state.enable_depth_test = description.depthTest;
    // Writing depth without testing it is what GL does too: nothing.
    info.depth_stencil_state.enable_depth_write = description.depthTest && description.depthWrite;
    info.target_info.color_target_descriptions = colorTarget ? &color : nullptr;
    info.target_info.num_color_targets = colorTarget ? 1 : 0;
    info.target_info.depth_stencil_format = depthTarget ? kDepthFormat : SDL_GPU_TEXTUREFORMAT_INVALID;
    info.target_info.has_depth_stencil_target = depthTarget;

    result.pipeline = SDL_CreateGPUGraphicsPipeline(state.device, &info);
    if (result.pipeline == nullptr) {
        const char* error = SDL_GetError();
        result.error = error != nullptr && *error != '\0' ? error : "SDL reported no pipeline error";
    }
    return result;
}

}  // namespace Render::SdlGpu

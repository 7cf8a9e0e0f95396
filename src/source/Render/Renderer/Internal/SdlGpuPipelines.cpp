#include "Render/Renderer/Internal/SdlGpuPipelines.h"

#include <string>

#include <SDL3/SDL.h>
#include <spdlog/spdlog.h>

#include "Core/Platform/EmbeddedFiles.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/GpuDeviceProperties.h"
#include "Render/Renderer/Internal/SdlGpuState.h"

namespace Render::SdlGpu {
namespace {

struct ShaderModule {
    const char* name;
    SDL_GPUShaderStage stage;
    std::uint32_t samplers;
    std::uint32_t storageBuffers;
    std::uint32_t uniformBuffers;
    bool required;
    SDL_GPUShader* handle;
};

// Created in this order; the handles of optional modules stay null when the
// driver rejects them, and the pipelines that need them are not built.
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
    kShaderCount
};

std::array<ShaderModule, kShaderCount> s_shaders = {{
    {"basic_textured", SDL_GPU_SHADERSTAGE_VERTEX, 0, 0, 1, true, nullptr},
    {"basic_textured", SDL_GPU_SHADERSTAGE_FRAGMENT, 1, 0, 1, true, nullptr},
    {"basic_colored", SDL_GPU_SHADERSTAGE_VERTEX, 0, 0, 1, false, nullptr},
    {"basic_colored", SDL_GPU_SHADERSTAGE_FRAGMENT, 0, 0, 0, false, nullptr},
    {"shadow_volume", SDL_GPU_SHADERSTAGE_VERTEX, 0, 0, 1, false, nullptr},
    {"skinned_textured", SDL_GPU_SHADERSTAGE_VERTEX, 0, 1, 1, true, nullptr},
    {"skinned_weighted", SDL_GPU_SHADERSTAGE_VERTEX, 0, 1, 1, true, nullptr},
    {"skinned_shadow", SDL_GPU_SHADERSTAGE_VERTEX, 0, 2, 2, false, nullptr},
    {"skinned_weighted_shadow", SDL_GPU_SHADERSTAGE_VERTEX, 0, 2, 2, false, nullptr},
    {"basic_textured_fog", SDL_GPU_SHADERSTAGE_FRAGMENT, 1, 0, 2, false, nullptr},
    {"skinned_lit", SDL_GPU_SHADERSTAGE_FRAGMENT, 3, 0, 3, false, nullptr},
    {"world_lit", SDL_GPU_SHADERSTAGE_VERTEX, 0, 0, 1, false, nullptr},
    {"world_lit", SDL_GPU_SHADERSTAGE_FRAGMENT, 4, 0, 3, false, nullptr},
    {"shadow_mask", SDL_GPU_SHADERSTAGE_FRAGMENT, 0, 0, 0, false, nullptr},
    {"sun_depth", SDL_GPU_SHADERSTAGE_FRAGMENT, 1, 0, 1, false, nullptr},
}};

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

const char* DriverName()
{
    const char* driver = SDL_GetGPUDeviceDriver(State().device);
    return driver != nullptr ? driver : "unknown";
}

SDL_GPUShader* CreateShader(const ShaderModule& module)
{
    auto logger = vaar::log::Get("render");
    const char* stageName = module.stage == SDL_GPU_SHADERSTAGE_VERTEX ? "vert" : "frag";
    const std::string file = std::string(module.name) + "." + stageName + "." + State().shaderFormat->fileExtension;
    const auto bytes = vaar::platform::FindEmbeddedFile(file);
    if (bytes.empty()) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- shader blob not found: {}", file);
        if (module.required)
            SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- FATAL: failed to load shader blob {}.{}", module.name, stageName);
        else
            SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- failed to load shader blob {}.{} (non-fatal)", module.name, stageName);
        return nullptr;
    }
    SDL_GPUShaderCreateInfo info{};
    info.code_size = bytes.size();
    info.code = reinterpret_cast<const Uint8*>(bytes.data());
    info.entrypoint = State().shaderFormat->entryPoint;
    info.format = State().shaderFormat->sdlFlag;
    info.stage = module.stage;
    info.num_samplers = module.samplers;
    info.num_storage_buffers = module.storageBuffers;
    info.num_uniform_buffers = module.uniformBuffers;
    SDL_GPUShader* shader = SDL_CreateGPUShader(State().device, &info);
    if (shader == nullptr) {
        if (module.required)
            SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- FATAL: SDL_CreateGPUShader failed for {}.{}: {}", module.name,
                                stageName, SDL_GetError());
        else
            SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- SDL_CreateGPUShader failed for {}.{}: {} (non-fatal)", module.name,
                               stageName, SDL_GetError());
    }
    return shader;
}

struct BuildResult {
    SDL_GPUGraphicsPipeline* pipeline = nullptr;
    std::string error;
};

BuildResult BuildPipeline(const PipelineBuildDescription& description, SDL_GPUTextureFormat colorFormat)
{
    const bool is2D = description.layout == PipelineLayout::Layout2D;
    SDL_GPUVertexBufferDescription buffer{};
    buffer.slot = 0;
    buffer.pitch = is2D ? 20 : 36;
    buffer.input_rate = SDL_GPU_VERTEXINPUTRATE_VERTEX;
    SDL_GPUVertexAttribute attributes[3] = {};
    attributes[0] = {0, 0, is2D ? SDL_GPU_VERTEXELEMENTFORMAT_FLOAT2 : SDL_GPU_VERTEXELEMENTFORMAT_FLOAT3, 0};
    attributes[1] = {1, 0, SDL_GPU_VERTEXELEMENTFORMAT_FLOAT2, is2D ? 8u : 24u};
    attributes[2] = {2, 0, SDL_GPU_VERTEXELEMENTFORMAT_UBYTE4_NORM, is2D ? 16u : 32u};

    const BlendSlot& slot = kBlendSlots[static_cast<std::size_t>(description.index)];
    SDL_GPUColorTargetDescription color{};
    color.format = colorFormat;
    color.blend_state.src_color_blendfactor = slot.colorSource;
    color.blend_state.dst_color_blendfactor = slot.colorDestination;
    color.blend_state.color_blend_op = SDL_GPU_BLENDOP_ADD;
    color.blend_state.src_alpha_blendfactor = slot.alphaSource;
    color.blend_state.dst_alpha_blendfactor = slot.alphaDestination;
    color.blend_state.alpha_blend_op = SDL_GPU_BLENDOP_ADD;
    color.blend_state.enable_blend = slot.enabled;

    SDL_GPUGraphicsPipelineCreateInfo info{};
    info.vertex_shader = s_shaders[kVertTextured].handle;
    info.fragment_shader = description.fragment == PipelineFragment::TexturedFog ? s_shaders[kFragTexturedFog].handle
                                                                                  : s_shaders[kFragTextured].handle;
    info.vertex_input_state.vertex_buffer_descriptions = &buffer;
    info.vertex_input_state.num_vertex_buffers = 1;
    info.vertex_input_state.vertex_attributes = attributes;
    info.vertex_input_state.num_vertex_attributes = 3;
    info.primitive_type = SDL_GPU_PRIMITIVETYPE_TRIANGLELIST;
    info.rasterizer_state.fill_mode = SDL_GPU_FILLMODE_FILL;
    info.rasterizer_state.cull_mode = description.cull ? SDL_GPU_CULLMODE_BACK : SDL_GPU_CULLMODE_NONE;
    info.rasterizer_state.front_face = SDL_GPU_FRONTFACE_COUNTER_CLOCKWISE;
    info.rasterizer_state.enable_depth_clip = true;
    info.multisample_state.sample_count = SDL_GPU_SAMPLECOUNT_1;
    info.depth_stencil_state.compare_op = SDL_GPU_COMPAREOP_LESS_OR_EQUAL;
    info.depth_stencil_state.enable_depth_test = description.depthTest;
    // Writing depth without testing it is what GL does too: nothing.
    info.depth_stencil_state.enable_depth_write = description.depthTest && description.depthWrite;
    info.target_info.color_target_descriptions = &color;
    info.target_info.num_color_targets = 1;
    info.target_info.depth_stencil_format = kDepthFormat;
    info.target_info.has_depth_stencil_target = true;

    BuildResult result;
    result.pipeline = SDL_CreateGPUGraphicsPipeline(State().device, &info);
    if (result.pipeline == nullptr) {
        const char* error = SDL_GetError();
        result.error = error != nullptr && *error != '\0' ? error : "SDL reported no pipeline error";
    }
    return result;
}

void LogPipelineFailure(const PipelineBuildDescription& description, const std::string& error, bool required)
{
    auto logger = vaar::log::Get("render");
    const char* layout = description.layout == PipelineLayout::Layout2D ? "2D" : "3D";
    const char* fragment =
        description.fragment == PipelineFragment::TexturedFog ? "basic_textured_fog.frag" : "basic_textured.frag";
    const char* cull = description.cull ? "back" : "none";
    if (required) {
        SPDLOG_LOGGER_ERROR(logger,
                            "SDL_gpu -- required pipeline failed: driver={} set={} layout={} vertex_shader={} "
                            "fragment_shader={} blend={} index={} depth_test={} depth_write={} cull={} error={}",
                            DriverName(), description.set, layout, "basic_textured.vert", fragment, description.blend,
                            description.index, description.depthTest, description.depthWrite, cull, error);
    } else {
        SPDLOG_LOGGER_WARN(logger,
                           "SDL_gpu -- optional pipeline failed: driver={} set={} layout={} vertex_shader={} "
                           "fragment_shader={} blend={} index={} depth_test={} depth_write={} cull={} error={}",
                           DriverName(), description.set, layout, "basic_textured.vert", fragment, description.blend,
                           description.index, description.depthTest, description.depthWrite, cull, error);
    }
}

template <std::size_t N>
void ReleaseAll(std::array<SDL_GPUGraphicsPipeline*, N>& pipelines)
{
    for (SDL_GPUGraphicsPipeline*& pipeline : pipelines) {
        if (pipeline != nullptr)
            SDL_ReleaseGPUGraphicsPipeline(State().device, pipeline);
        pipeline = nullptr;
    }
}

}  // namespace

PipelineTables& Pipelines()
{
    return s_tables;
}

bool LoadShaders()
{
    for (ShaderModule& module : s_shaders) {
        module.handle = CreateShader(module);
        if (module.handle == nullptr && module.required) {
            ReleaseShaders();
            return false;
        }
    }
    auto logger = vaar::log::Get("render");
    SPDLOG_LOGGER_INFO(logger, "SDL_gpu -- shaders loaded, format: {}", State().shaderFormat->fileExtension);
    return true;
}

void ReleaseShaders()
{
    for (ShaderModule& module : s_shaders) {
        if (module.handle != nullptr && State().device != nullptr)
            SDL_ReleaseGPUShader(State().device, module.handle);
        module.handle = nullptr;
    }
}

bool CreatePipelines(SDL_GPUTextureFormat colorFormat)
{
    int failures = 0;
    std::string firstError;
    auto build = [&](const PipelineBuildDescription& description, bool required) {
        BuildResult result = BuildPipeline(description, colorFormat);
        if (result.pipeline == nullptr) {
            LogPipelineFailure(description, result.error, required);
            if (required && failures++ == 0)
                firstError = result.error;
        }
        return result.pipeline;
    };

    for (int slot = 0; slot < kBlendSlotCount; ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        PipelineBuildDescription description;
        description.set = "2d-depth-on";
        description.blend = kBlendSlots[index].name;
        description.index = slot;
        description.depthTest = true;
        description.depthWrite = true;
        s_tables.pipelines2D[index] = build(description, false);
        description.set = "2d-depth-off";
        description.depthTest = false;
        description.depthWrite = false;
        s_tables.pipelines2DDepthOff[index] = build(description, true);
    }

    const bool fogAvailable = s_shaders[kFragTexturedFog].handle != nullptr;
    for (int state = 0; state < kWorldStateCount; ++state) {
        const WorldStateRow& row = kWorldStates[static_cast<std::size_t>(state)];
        for (int slot = 0; slot < kBlendSlotCount; ++slot) {
            const auto index = static_cast<std::size_t>(state * kBlendSlotCount + slot);
            const std::string plainSet = std::string("3d-") + row.name;
            PipelineBuildDescription description;
            description.set = plainSet.c_str();
            description.blend = kBlendSlots[static_cast<std::size_t>(slot)].name;
            description.index = slot;
            description.depthTest = row.depthTest;
            description.depthWrite = row.depthWrite;
            description.layout = PipelineLayout::Layout3D;
            description.cull = row.cull;
            s_tables.pipelines3D[index] = build(description, true);
            if (fogAvailable) {
                const std::string fogSet = std::string("3d-enhanced-fog-") + row.name;
                description.set = fogSet.c_str();
                description.fragment = PipelineFragment::TexturedFog;
                s_tables.pipelines3DEnhancedFog[index] = build(description, false);
            }
        }
    }

    if (failures > 0) {
        auto logger = vaar::log::Get("render");
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- {} required pipelines failed for driver {}; first error: {}", failures,
                            DriverName(), firstError);
        return false;
    }
    return true;
}

void DestroyPipelines()
{
    if (State().device == nullptr)
        return;
    ReleaseAll(s_tables.pipelines2D);
    ReleaseAll(s_tables.pipelines2DDepthOff);
    ReleaseAll(s_tables.pipelines3D);
    ReleaseAll(s_tables.pipelines3DEnhancedFog);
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

// Shader loading: one shader object per module, its bytes from the embedded
// table or the game data.
#include <array>
#include <cstring>
#include <string>

#include <SDL3/SDL.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/GpuDeviceProperties.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuShaderSet.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/ShaderBlobs.h"

namespace Render::SdlGpu {
namespace {

struct ShaderModule {
    const char* name;
    const char* fullName;
    SDL_GPUShaderStage stage;
    std::uint32_t samplers;
    std::uint32_t storageBuffers;
    std::uint32_t uniformBuffers;
    bool required;
    SDL_GPUShader* handle;
};

std::array<ShaderModule, kShaderCount> s_shaders = {{
    {"basic_textured", "basic_textured.vert", SDL_GPU_SHADERSTAGE_VERTEX, 0, 0, 1, true, nullptr},
    {"basic_textured", "basic_textured.frag", SDL_GPU_SHADERSTAGE_FRAGMENT, 1, 0, 1, true, nullptr},
    {"basic_colored", "basic_colored.vert", SDL_GPU_SHADERSTAGE_VERTEX, 0, 0, 1, false, nullptr},
    {"basic_colored", "basic_colored.frag", SDL_GPU_SHADERSTAGE_FRAGMENT, 0, 0, 0, false, nullptr},
    {"shadow_volume", "shadow_volume.vert", SDL_GPU_SHADERSTAGE_VERTEX, 0, 0, 1, false, nullptr},
    {"skinned_textured", "skinned_textured.vert", SDL_GPU_SHADERSTAGE_VERTEX, 0, 1, 1, true, nullptr},
    {"skinned_weighted", "skinned_weighted.vert", SDL_GPU_SHADERSTAGE_VERTEX, 0, 1, 1, true, nullptr},
    {"skinned_shadow", "skinned_shadow.vert", SDL_GPU_SHADERSTAGE_VERTEX, 0, 2, 2, false, nullptr},
    {"skinned_weighted_shadow", "skinned_weighted_shadow.vert", SDL_GPU_SHADERSTAGE_VERTEX, 0, 2, 2, false, nullptr},
    {"basic_textured_fog", "basic_textured_fog.frag", SDL_GPU_SHADERSTAGE_FRAGMENT, 1, 0, 2, false, nullptr},
    {"skinned_lit", "skinned_lit.frag", SDL_GPU_SHADERSTAGE_FRAGMENT, 3, 0, 3, false, nullptr},
    {"world_lit", "world_lit.vert", SDL_GPU_SHADERSTAGE_VERTEX, 0, 0, 1, false, nullptr},
    {"world_lit", "world_lit.frag", SDL_GPU_SHADERSTAGE_FRAGMENT, 4, 0, 3, false, nullptr},
    {"shadow_mask", "shadow_mask.frag", SDL_GPU_SHADERSTAGE_FRAGMENT, 0, 0, 0, false, nullptr},
    {"sun_depth", "sun_depth.frag", SDL_GPU_SHADERSTAGE_FRAGMENT, 1, 0, 1, false, nullptr},
    {"post_fullscreen", "post_fullscreen.vert", SDL_GPU_SHADERSTAGE_VERTEX, 0, 0, 0, false, nullptr},
    {"post_bloom_down", "post_bloom_down.frag", SDL_GPU_SHADERSTAGE_FRAGMENT, 1, 0, 1, false, nullptr},
    {"post_bloom_up", "post_bloom_up.frag", SDL_GPU_SHADERSTAGE_FRAGMENT, 1, 0, 1, false, nullptr},
    {"post_composite", "post_composite.frag", SDL_GPU_SHADERSTAGE_FRAGMENT, 5, 0, 1, false, nullptr},
    {"post_ao", "post_ao.frag", SDL_GPU_SHADERSTAGE_FRAGMENT, 1, 0, 1, false, nullptr},
    {"post_ao_blur", "post_ao_blur.frag", SDL_GPU_SHADERSTAGE_FRAGMENT, 2, 0, 1, false, nullptr},
    {"post_fxaa", "post_fxaa.frag", SDL_GPU_SHADERSTAGE_FRAGMENT, 1, 0, 1, false, nullptr},
    {"post_fsr_easu", "post_fsr_easu.frag", SDL_GPU_SHADERSTAGE_FRAGMENT, 1, 0, 1, false, nullptr},
    {"post_fsr_rcas", "post_fsr_rcas.frag", SDL_GPU_SHADERSTAGE_FRAGMENT, 1, 0, 1, false, nullptr},
}};

SDL_GPUShader* LoadShader(const ShaderModule& module)
{
    auto logger = vaar::log::Get("render");
    const char* stageName = module.stage == SDL_GPU_SHADERSTAGE_VERTEX ? "vert" : "frag";
    const auto* format = State().shaderFormat;
    const auto fileName = ShaderBlobFileName(module.name, stageName, format->fileExtension);
    ShaderBlob blob;
    if (fileName) {
        blob = FindShaderBlob(*fileName, CurrentShaderBlobSources());
        if (blob.origin == ShaderBlobOrigin::NotFound)
            SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- shader blob not found: {}", blob.path);
        else if (blob.origin == ShaderBlobOrigin::Empty)
            SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- shader blob empty: {}", blob.path);
    }
    if (blob.bytes.empty()) {
        if (module.required)
            SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- FATAL: failed to load shader blob {}.{}", module.name, stageName);
        else
            SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- failed to load shader blob {}.{} (non-fatal)", module.name,
                               stageName);
        return nullptr;
    }
    // SPIR-V is a stream of 32-bit words; anything else is not a module and
    // some drivers read past such a blob instead of refusing it.
    if (format->sdlFlag == SDL_GPU_SHADERFORMAT_SPIRV) {
        std::uint32_t magic = 0;
        if (blob.bytes.size() >= 4)
            std::memcpy(&magic, blob.bytes.data(), 4);
        if (blob.bytes.size() < 20 || blob.bytes.size() % 4 != 0 || magic != 0x07230203u) {
            if (module.required)
                SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- FATAL: SDL_CreateGPUShader failed for {}.{}: {}", module.name,
                                    stageName, "not a SPIR-V module");
            else
                SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- SDL_CreateGPUShader failed for {}.{}: {} (non-fatal)",
                                   module.name, stageName, "not a SPIR-V module");
            return nullptr;
        }
    }
    SDL_GPUShaderCreateInfo info{};
    info.code_size = blob.bytes.size();
    info.code = reinterpret_cast<const Uint8*>(blob.bytes.data());
    info.entrypoint = format->entryPoint;
    info.format = format->sdlFlag;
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

}  // namespace

SDL_GPUShader* ShaderHandle(ShaderIndex index)
{
    return index < kShaderCount ? s_shaders[index].handle : nullptr;
}

const char* ShaderModuleName(ShaderIndex index)
{
    return index < kShaderCount ? s_shaders[index].fullName : "none";
}

bool ShaderLoaded(const char* moduleName)
{
    for (const ShaderModule& module : s_shaders) {
        if (std::strcmp(module.fullName, moduleName) == 0)
            return module.handle != nullptr;
    }
    return false;
}

bool LoadShaders()
{
    if (State().device == nullptr || State().shaderFormat == nullptr)
        return false;
    for (std::size_t i = 0; i < kShaderCount; ++i) {
        ShaderModule& module = s_shaders[i];
        module.handle = LoadShader(module);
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

}  // namespace Render::SdlGpu

// Textures that the renderer creates and updates on behalf of its callers.
#include <SDL3/SDL.h>
#include <spdlog/spdlog.h>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuResources.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/TextureRegistry.h"
#include "Render/Renderer/VaarRendererSDLGpu.h"

namespace vaar {

using Render::SdlGpu::State;

void VaarRendererSDLGpu::QueueTextureUpdate(std::uint32_t textureId, const std::uint8_t* rgba, std::uint32_t width,
                                            std::uint32_t height)
{
    if (vaar::QueueTextureUpdate(textureId, rgba, width, height)) {
        ++State().counters.textureUploads;
        FrameProfiler::AddToCounter(FrameProfiler::Counter::TextureUploads);
    }
}

void VaarRendererSDLGpu::EnsureTexture(std::uint32_t textureId, std::uint32_t width, std::uint32_t height)
{
    auto& state = State();
    if (state.device == nullptr || textureId == 0 || width == 0 || height == 0)
        return;
    if (LookupTexture(textureId) != nullptr && !IsOwnedTexture(textureId))
        return;  // another owner's texture
    if (IsOwnedTexture(textureId)) {
        const auto size = OwnedTextureSize(textureId);
        if (size && size->first == width && size->second == height)
            return;
        ReleaseOwnedTextureById(textureId);
    }
    const SDL_GPUTextureCreateInfo info = Render::SdlGpu::Texture2DInfo(SDL_GPU_TEXTUREFORMAT_R8G8B8A8_UNORM,
                                                                        SDL_GPU_TEXTUREUSAGE_SAMPLER, width, height);
    SDL_GPUTexture* texture = SDL_CreateGPUTexture(state.device, &info);
    if (texture == nullptr) {
        auto logger = log::Get("render");
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- texture {} creation failed ({}x{}): {}", textureId, width, height,
                           SDL_GetError());
        return;
    }
    RegisterOwnedTexture(textureId, texture, width, height);
    ++state.counters.textureCreates;
}

std::uint32_t VaarRendererSDLGpu::CreateTexture(std::uint32_t width, std::uint32_t height, const std::uint8_t* rgba)
{
    const std::uint32_t id = AllocateOwnedDynamicTextureId();
    if (id == 0)
        return 0;
    EnsureTexture(id, width, height);
    if (LookupTexture(id) == nullptr)
        return 0;
    QueueTextureUpdate(id, rgba, width, height);
    return id;
}

void VaarRendererSDLGpu::ReleaseTexture(std::uint32_t textureId)
{
    if (State().device != nullptr && textureId != 0)
        ReleaseOwnedTextureById(textureId);
}

SDL_GPUTexture* VaarRendererSDLGpu::GetRawTexture(std::uint32_t textureId)
{
    return LookupTextureUncached(textureId);
}

bool VaarRendererSDLGpu::IsTextureRegistered(std::uint32_t textureId) const
{
    return LookupTexture(textureId) != nullptr;
}

}  // namespace vaar

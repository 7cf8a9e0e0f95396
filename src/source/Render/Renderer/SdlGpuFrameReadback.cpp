// Reading a finished frame back to the CPU.
#include <optional>

#include <SDL3/SDL.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuResources.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/VaarRendererSDLGpu.h"

namespace Render::SdlGpu {
namespace {

struct FramePixelDownload {
    SDL_GPUTransferBuffer* transferBuffer = nullptr;
    std::uint32_t pitch = 0;
    std::uint32_t byteSize = 0;
    vaar::PixelChannelOrder channelOrder = vaar::PixelChannelOrder::Rgba;
};

std::optional<FramePixelDownload> EncodeFramePixelDownload(SDL_GPUCommandBuffer* commands, SDL_GPUTexture* texture,
                                                           SDL_GPUTextureFormat format)
{
    auto& state = State();
    auto logger = vaar::log::Get("render");
    const auto order = vaar::GetSdlGpuPixelChannelOrder(format);
    if (!order) {
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- unsupported swapchain format for frame readback");
        return std::nullopt;
    }
    const auto pitch = vaar::FrameReadbackPitch(state.swapW, state.swapH);
    if (!pitch) {
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- invalid frame readback dimensions {}x{}", state.swapW, state.swapH);
        return std::nullopt;
    }
    FramePixelDownload download;
    download.pitch = *pitch;
    download.byteSize = *pitch * state.swapH;
    download.channelOrder = *order;
    const SDL_GPUTransferBufferCreateInfo info{SDL_GPU_TRANSFERBUFFERUSAGE_DOWNLOAD, download.byteSize, 0};
    download.transferBuffer = SDL_CreateGPUTransferBuffer(state.device, &info);
    if (download.transferBuffer == nullptr) {
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- frame readback transfer buffer creation failed: {}", SDL_GetError());
        return std::nullopt;
    }
    SDL_GPUCopyPass* pass = SDL_BeginGPUCopyPass(commands);
    if (pass == nullptr) {
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- frame readback copy pass failed: {}", SDL_GetError());
        SDL_ReleaseGPUTransferBuffer(state.device, download.transferBuffer);
        return std::nullopt;
    }
    SDL_GPUTextureRegion region{};
    region.texture = texture;
    region.w = state.swapW;
    region.h = state.swapH;
    region.d = 1;
    const SDL_GPUTextureTransferInfo destination{download.transferBuffer, 0, download.pitch / 4u, state.swapH};
    SDL_DownloadFromGPUTexture(pass, &region, &destination);
    SDL_EndGPUCopyPass(pass);
    return download;
}

}  // namespace

void FailPendingFrameReadback()
{
    auto& state = State();
    if (state.readback.IsPending())
        state.readback.Fail();
    ReleaseFrameReadbackTexture();
}

bool CreateFrameReadbackTexture(SDL_GPUTextureFormat format)
{
    auto& state = State();
    auto logger = vaar::log::Get("render");
    if (!vaar::GetSdlGpuPixelChannelOrder(format) || state.swapW == 0 || state.swapH == 0) {
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- unsupported format or dimensions for frame readback");
        return false;
    }
    const SDL_GPUTextureCreateInfo info = Texture2DInfo(
        format, SDL_GPU_TEXTUREUSAGE_SAMPLER | SDL_GPU_TEXTUREUSAGE_COLOR_TARGET, state.swapW, state.swapH);
    state.frameReadbackTexture = SDL_CreateGPUTexture(state.device, &info);
    if (state.frameReadbackTexture == nullptr) {
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- frame readback texture creation failed: {}", SDL_GetError());
        return false;
    }
    state.frameReadbackFormat = format;
    return true;
}

void ReleaseFrameReadbackTexture()
{
    auto& state = State();
    if (state.frameReadbackTexture != nullptr && state.device != nullptr)
        SDL_ReleaseGPUTexture(state.device, state.frameReadbackTexture);
    state.frameReadbackTexture = nullptr;
    state.frameReadbackFormat = SDL_GPU_TEXTUREFORMAT_INVALID;
}

void FinishFrameReadback()
{
    auto& state = State();
    auto logger = vaar::log::Get("render");
    const auto download = EncodeFramePixelDownload(state.cmdBuf, state.frameReadbackTexture, state.frameReadbackFormat);
    if (!download) {
        FailPendingFrameReadback();
        return;
    }
    SDL_GPUFence* fence = SDL_SubmitGPUCommandBufferAndAcquireFence(state.cmdBuf);
    state.cmdBuf = nullptr;
    if (fence == nullptr) {
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- frame readback fence acquisition failed: {}", SDL_GetError());
        SDL_ReleaseGPUTransferBuffer(state.device, download->transferBuffer);
        FailPendingFrameReadback();
        return;
    }
    vaar::FramePixels pixels;
    bool converted = false;
    if (SDL_WaitForGPUFences(state.device, true, &fence, 1)) {
        const auto* bytes =
            static_cast<const std::uint8_t*>(SDL_MapGPUTransferBuffer(state.device, download->transferBuffer, false));
        if (bytes == nullptr) {
            SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- frame readback map failed: {}", SDL_GetError());
        } else {
            converted = vaar::ConvertToTopDownRgb(std::span(bytes, download->byteSize), state.swapW, state.swapH,
                                                  download->pitch, download->channelOrder, false, pixels);
            if (!converted)
                SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- frame readback pixel conversion failed");
            SDL_UnmapGPUTransferBuffer(state.device, download->transferBuffer);
        }
    } else {
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- frame readback fence wait failed: {}", SDL_GetError());
    }
    SDL_ReleaseGPUFence(state.device, fence);
    SDL_ReleaseGPUTransferBuffer(state.device, download->transferBuffer);
    if (converted)
        state.readback.Complete(std::move(pixels));
    else
        FailPendingFrameReadback();
}

}  // namespace Render::SdlGpu

namespace vaar {

bool VaarRendererSDLGpu::RequestFramePixels()
{
    return Render::SdlGpu::State().readback.Request();
}

bool VaarRendererSDLGpu::ConsumeFramePixels(FramePixels& out)
{
    auto& readback = Render::SdlGpu::State().readback;
    if (readback.state != FrameReadbackState::State::Ready)
        return false;
    out = readback.Consume();
    return true;
}

void VaarRendererSDLGpu::CancelFramePixels()
{
    Render::SdlGpu::State().readback.Reset();
    Render::SdlGpu::ReleaseFrameReadbackTexture();
}

}  // namespace vaar

// Frame data staging: the GPU vertex, quad index and strip index buffers, and
// the one copy pass per staging that carries everything a frame recorded.
#include <cstring>

#include <SDL3/SDL.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuResources.h"
#include "Render/Renderer/Internal/SdlGpuSkinnedData.h"
#include "Render/Renderer/Internal/SdlGpuStagingUploads.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/TextureRegistry.h"

namespace Render::SdlGpu {
namespace {

bool EnsureVertexBufferCapacity(std::uint32_t bytes)
{
    auto& rec = State().recording;
    if (rec.vertexCapacity >= bytes)
        return true;
    auto logger = vaar::log::Get("render");
    const std::uint32_t capacity = vaar::NextVertexBufferCapacity(rec.vertexCapacity, bytes);
    const SDL_GPUTransferBufferCreateInfo transferInfo{SDL_GPU_TRANSFERBUFFERUSAGE_UPLOAD, capacity, 0};
    SDL_GPUTransferBuffer* transfer = SDL_CreateGPUTransferBuffer(State().device, &transferInfo);
    if (transfer == nullptr) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- vertex transfer buffer creation failed: {}", SDL_GetError());
        return false;
    }
    const SDL_GPUBufferCreateInfo bufferInfo{SDL_GPU_BUFFERUSAGE_VERTEX, capacity, 0};
    SDL_GPUBuffer* buffer = SDL_CreateGPUBuffer(State().device, &bufferInfo);
    if (buffer == nullptr) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- vertex GPU buffer creation failed: {}", SDL_GetError());
        SDL_ReleaseGPUTransferBuffer(State().device, transfer);
        return false;
    }
    if (rec.vertexBuffer != nullptr) {
        SDL_ReleaseGPUBuffer(State().device, rec.vertexBuffer);
        SDL_ReleaseGPUTransferBuffer(State().device, rec.vertexTransfer);
        SPDLOG_LOGGER_INFO(logger, "SDL_gpu -- vertex buffers resized to {} bytes", capacity);
    }
    rec.vertexBuffer = buffer;
    rec.vertexTransfer = transfer;
    rec.vertexCapacity = capacity;
    return true;
}

bool CreateQuadIndexBuffer()
{
    auto logger = vaar::log::Get("render");
    SDL_GPUDevice* device = State().device;
    const std::vector<std::uint16_t> indices = vaar::QuadIndexPattern();
    const auto bytes = static_cast<std::uint32_t>(indices.size() * sizeof(std::uint16_t));
    SDL_GPUCommandBuffer* commands = SDL_AcquireGPUCommandBuffer(device);
    if (commands == nullptr) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- failed to acquire command buffer for index upload");
        return false;
    }
    const SDL_GPUTransferBufferCreateInfo transferInfo{SDL_GPU_TRANSFERBUFFERUSAGE_UPLOAD, bytes, 0};
    SDL_GPUTransferBuffer* transfer = SDL_CreateGPUTransferBuffer(device, &transferInfo);
    if (transfer == nullptr) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- quad index transfer buffer creation failed: {}", SDL_GetError());
        SDL_CancelGPUCommandBuffer(commands);
        return false;
    }
    void* mapped = SDL_MapGPUTransferBuffer(device, transfer, false);
    if (mapped == nullptr) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- failed to map quad index transfer buffer");
        SDL_ReleaseGPUTransferBuffer(device, transfer);
        SDL_CancelGPUCommandBuffer(commands);
        return false;
    }
    std::memcpy(mapped, indices.data(), bytes);
    SDL_UnmapGPUTransferBuffer(device, transfer);
    const SDL_GPUBufferCreateInfo bufferInfo{SDL_GPU_BUFFERUSAGE_INDEX, bytes, 0};
    SDL_GPUBuffer* buffer = SDL_CreateGPUBuffer(device, &bufferInfo);
    if (buffer == nullptr) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- quad index GPU buffer creation failed: {}", SDL_GetError());
        SDL_ReleaseGPUTransferBuffer(device, transfer);
        SDL_CancelGPUCommandBuffer(commands);
        return false;
    }
    SDL_GPUCopyPass* pass = SDL_BeginGPUCopyPass(commands);
    if (pass == nullptr) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- failed to begin copy pass for index upload");
        SDL_ReleaseGPUBuffer(device, buffer);
        SDL_ReleaseGPUTransferBuffer(device, transfer);
        SDL_CancelGPUCommandBuffer(commands);
        return false;
    }
    const SDL_GPUTransferBufferLocation source{transfer, 0};
    const SDL_GPUBufferRegion destination{buffer, 0, bytes};
    SDL_UploadToGPUBuffer(pass, &source, &destination, false);
    SDL_EndGPUCopyPass(pass);
    SDL_SubmitGPUCommandBuffer(commands);
    SDL_ReleaseGPUTransferBuffer(device, transfer);
    State().recording.quadIndexBuffer = buffer;
    return true;
}

bool EnsureStripIndexCapacity(std::uint32_t indices)
{
    auto& rec = State().recording;
    if (rec.stripIndexCapacity >= indices)
        return true;
    auto logger = vaar::log::Get("render");
    SDL_GPUDevice* device = State().device;
    if (rec.stripIndexBuffer != nullptr)
        SDL_ReleaseGPUBuffer(device, rec.stripIndexBuffer);
    if (rec.stripIndexTransfer != nullptr)
        SDL_ReleaseGPUTransferBuffer(device, rec.stripIndexTransfer);
    rec.stripIndexBuffer = nullptr;
    rec.stripIndexTransfer = nullptr;
    rec.stripIndexCapacity = 0;
    rec.stagedStripIndices = {};
    const std::uint32_t bytes = indices * 2u;
    const SDL_GPUTransferBufferCreateInfo transferInfo{SDL_GPU_TRANSFERBUFFERUSAGE_UPLOAD, bytes, 0};
    rec.stripIndexTransfer = SDL_CreateGPUTransferBuffer(device, &transferInfo);
    if (rec.stripIndexTransfer == nullptr) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- strip index transfer buffer creation failed: {}", SDL_GetError());
        return false;
    }
    const SDL_GPUBufferCreateInfo bufferInfo{SDL_GPU_BUFFERUSAGE_INDEX, bytes, 0};
    rec.stripIndexBuffer = SDL_CreateGPUBuffer(device, &bufferInfo);
    if (rec.stripIndexBuffer == nullptr) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- strip index GPU buffer creation failed: {}", SDL_GetError());
        SDL_ReleaseGPUTransferBuffer(device, rec.stripIndexTransfer);
        rec.stripIndexTransfer = nullptr;
        return false;
    }
    rec.stripIndexCapacity = indices;
    return true;
}

}  // namespace

bool StageAppended(SDL_GPUTransferBuffer* transfer, SDL_GPUBuffer* buffer, const std::uint8_t* data,
                   std::uint32_t totalBytes, StagedRange& range, std::vector<BufferUpload>& uploads)
{
    const std::uint32_t staged = range.buffer == buffer ? range.bytes : 0;
    if (staged >= totalBytes)
        return true;
    // Cycling hands out fresh memory while the GPU may still read the old.
    auto* mapped = static_cast<std::uint8_t*>(SDL_MapGPUTransferBuffer(State().device, transfer, true));
    if (mapped == nullptr)
        return false;
    std::memcpy(mapped, data + staged, totalBytes - staged);
    SDL_UnmapGPUTransferBuffer(State().device, transfer);
    uploads.push_back({transfer, buffer, staged, totalBytes - staged, staged == 0, 0});
    range = {buffer, totalBytes};
    return true;
}

bool CreateFrameBuffers()
{
    auto logger = vaar::log::Get("render");
    if (!EnsureVertexBufferCapacity(1)) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- vertex buffer creation failed");
        return false;
    }
    if (!CreateQuadIndexBuffer()) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- quad index buffer creation failed");
        return false;
    }
    return true;
}

void DestroyFrameBuffers()
{
    auto& rec = State().recording;
    SDL_GPUDevice* device = State().device;
    if (device != nullptr) {
        if (rec.vertexBuffer != nullptr)
            SDL_ReleaseGPUBuffer(device, rec.vertexBuffer);
        if (rec.vertexTransfer != nullptr)
            SDL_ReleaseGPUTransferBuffer(device, rec.vertexTransfer);
        if (rec.quadIndexBuffer != nullptr)
            SDL_ReleaseGPUBuffer(device, rec.quadIndexBuffer);
        if (rec.stripIndexBuffer != nullptr)
            SDL_ReleaseGPUBuffer(device, rec.stripIndexBuffer);
        if (rec.stripIndexTransfer != nullptr)
            SDL_ReleaseGPUTransferBuffer(device, rec.stripIndexTransfer);
        if (rec.depthTexture != nullptr)
            SDL_ReleaseGPUTexture(device, rec.depthTexture);
    }
    DestroySkinnedData();
    rec = FrameRecording{};
}

void EnsureDepthTexture(std::uint32_t width, std::uint32_t height)
{
    auto& rec = State().recording;
    if (width == 0 || height == 0)
        return;
    if (rec.depthTexture != nullptr && rec.depthW == width && rec.depthH == height)
        return;
    if (rec.depthTexture != nullptr)
        SDL_ReleaseGPUTexture(State().device, rec.depthTexture);
    const SDL_GPUTextureCreateInfo info = Texture2DInfo(
        kDepthFormat, SDL_GPU_TEXTUREUSAGE_DEPTH_STENCIL_TARGET | SDL_GPU_TEXTUREUSAGE_SAMPLER, width, height);
    rec.depthTexture = SDL_CreateGPUTexture(State().device, &info);
    if (rec.depthTexture == nullptr) {
        auto logger = vaar::log::Get("render");
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- depth texture creation failed ({}x{}): {}", width, height,
                            SDL_GetError());
        rec.depthW = 0;
        rec.depthH = 0;
        return;
    }
    rec.depthW = width;
    rec.depthH = height;
}

void StageFrameData()
{
    auto& state = State();
    auto& rec = state.recording;
    auto logger = vaar::log::Get("render");
    std::vector<BufferUpload> uploads;

    const std::uint32_t fill = rec.arena.FillLevel();
    if (fill != 0 && EnsureVertexBufferCapacity(fill) &&
        !StageAppended(rec.vertexTransfer, rec.vertexBuffer, rec.arena.Data(), fill, rec.stagedVertices, uploads)) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- failed to map vertex transfer buffer: {}", SDL_GetError());
    }
    (void)StageSkinnedData(uploads);
    if (!rec.stripIndices.empty()) {
        const auto count = static_cast<std::uint32_t>(rec.stripIndices.size());
        if (EnsureStripIndexCapacity(count)) {
            (void)StageAppended(rec.stripIndexTransfer, rec.stripIndexBuffer,
                                reinterpret_cast<const std::uint8_t*>(rec.stripIndices.data()), count * 2u,
                                rec.stagedStripIndices, uploads);
        }
    }

    struct TextureUpload {
        SDL_GPUTransferBuffer* transfer;
        const vaar::TextureUpdate* update;
    };
    const std::vector<vaar::TextureUpdate> updates = vaar::TakeQueuedTextureUpdates();
    std::vector<TextureUpload> textureUploads;
    for (const vaar::TextureUpdate& update : updates) {
        const SDL_GPUTransferBufferCreateInfo info{SDL_GPU_TRANSFERBUFFERUSAGE_UPLOAD,
                                                   static_cast<std::uint32_t>(update.rgba.size()), 0};
        SDL_GPUTransferBuffer* transfer = SDL_CreateGPUTransferBuffer(state.device, &info);
        if (transfer == nullptr)
            continue;
        void* mapped = SDL_MapGPUTransferBuffer(state.device, transfer, false);
        if (mapped == nullptr) {
            SDL_ReleaseGPUTransferBuffer(state.device, transfer);
            continue;
        }
        std::memcpy(mapped, update.rgba.data(), update.rgba.size());
        SDL_UnmapGPUTransferBuffer(state.device, transfer);
        textureUploads.push_back({transfer, &update});
    }

    if ((!uploads.empty() || !textureUploads.empty()) && state.cmdBuf != nullptr) {
        if (SDL_GPUCopyPass* pass = SDL_BeginGPUCopyPass(state.cmdBuf)) {
            for (const BufferUpload& upload : uploads) {
                const SDL_GPUTransferBufferLocation source{upload.transfer, upload.sourceOffset};
                const SDL_GPUBufferRegion destination{upload.buffer, upload.offset, upload.size};
                SDL_UploadToGPUBuffer(pass, &source, &destination, upload.cycle);
            }
            for (const TextureUpload& upload : textureUploads) {
                const SDL_GPUTextureTransferInfo source{upload.transfer, 0, upload.update->width,
                                                        upload.update->height};
                SDL_GPUTextureRegion region{};
                region.texture = upload.update->texture;
                region.w = upload.update->width;
                region.h = upload.update->height;
                region.d = 1;
                SDL_UploadToGPUTexture(pass, &source, &region, true);
            }
            SDL_EndGPUCopyPass(pass);
        }
    }
    for (const TextureUpload& upload : textureUploads)
        SDL_ReleaseGPUTransferBuffer(state.device, upload.transfer);
}

}  // namespace Render::SdlGpu

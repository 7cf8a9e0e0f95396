// Skinned-mesh blocks, bone rows and terrain heights on the GPU: the
// renderer operations that hand them over and their part of the frame's
// staging.
#include "Render/Renderer/Internal/SdlGpuSkinnedData.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <SDL3/SDL.h>
#include <spdlog/spdlog.h>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuSkinnedFrame.h"
#include "Render/Renderer/Internal/SdlGpuStagingUploads.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/VaarRendererSDLGpu.h"

namespace Render::SdlGpu {
namespace {

constexpr std::uint32_t kFirstBoneCapacity = 65536;
constexpr std::uint32_t kFirstMeshTransferCapacity = 4194304;
constexpr std::uint32_t kExactGrowthFrom = 1u << 30;

struct SkinnedData {
    vaar::SkinnedMeshCache meshes;
    vaar::BonePaletteRecorder bones;
    SDL_GPUTransferBuffer* meshTransfer = nullptr;
    std::uint32_t meshTransferCapacity = 0;
    SDL_GPUBuffer* boneBuffer = nullptr;
    SDL_GPUTransferBuffer* boneTransfer = nullptr;
    std::uint32_t boneCapacity = 0;
    StagedRange stagedBones;
    SDL_GPUBuffer* terrainBuffer = nullptr;
    SDL_GPUTransferBuffer* terrainTransfer = nullptr;
    std::uint32_t terrainVersion = 0;
    bool terrainValid = false;
    bool terrainPending = false;
    bool stagingSucceeded = true;
};

SkinnedData& Data()
{
    static SkinnedData data;
    return data;
}

void CountVertexBytes(std::uint32_t bytes)
{
    State().counters.vertexBytes += bytes;
    FrameProfiler::AddToCounter(FrameProfiler::Counter::VertexBytes, bytes);
}

template <typename T, typename Release>
void ReleaseIfSet(T*& object, Release release)
{
    if (object != nullptr && State().device != nullptr)
        release(State().device, object);
    object = nullptr;
}

bool EnsureBoneCapacity(std::uint32_t bytes)
{
    auto& data = Data();
    if (data.boneCapacity >= bytes && data.boneBuffer != nullptr)
        return true;
    std::uint32_t capacity = data.boneCapacity != 0 ? data.boneCapacity : kFirstBoneCapacity;
    while (capacity < bytes)
        capacity = capacity >= kExactGrowthFrom ? bytes : capacity * 2;
    SDL_GPUDevice* device = State().device;
    const SDL_GPUTransferBufferCreateInfo transferInfo{SDL_GPU_TRANSFERBUFFERUSAGE_UPLOAD, capacity, 0};
    SDL_GPUTransferBuffer* transfer = SDL_CreateGPUTransferBuffer(device, &transferInfo);
    const SDL_GPUBufferCreateInfo bufferInfo{SDL_GPU_BUFFERUSAGE_GRAPHICS_STORAGE_READ, capacity, 0};
    SDL_GPUBuffer* buffer = transfer != nullptr ? SDL_CreateGPUBuffer(device, &bufferInfo) : nullptr;
    if (buffer == nullptr) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("render"), "SDL_gpu -- bone buffer creation failed: {}", SDL_GetError());
        if (transfer != nullptr)
            SDL_ReleaseGPUTransferBuffer(device, transfer);
        return false;
    }
    ReleaseIfSet(data.boneBuffer, SDL_ReleaseGPUBuffer);
    ReleaseIfSet(data.boneTransfer, SDL_ReleaseGPUTransferBuffer);
    data.boneBuffer = buffer;
    data.boneTransfer = transfer;
    data.boneCapacity = capacity;
    data.stagedBones = {};
    return true;
}

bool StageBones(std::vector<BufferUpload>& uploads)
{
    auto& data = Data();
    const std::span<const float> rows = data.bones.Rows();
    if (rows.empty())
        return true;
    const std::uint64_t bytes = rows.size_bytes();
    if (bytes > std::numeric_limits<std::uint32_t>::max() || !EnsureBoneCapacity(static_cast<std::uint32_t>(bytes)))
        return false;
    return StageAppended(data.boneTransfer, data.boneBuffer, reinterpret_cast<const std::uint8_t*>(rows.data()),
                         static_cast<std::uint32_t>(bytes), data.stagedBones, uploads);
}

bool StageMeshes(std::vector<BufferUpload>& uploads)
{
    auto& data = Data();
    const std::vector<std::uint8_t>& staging = data.meshes.Staging();
    if (data.meshes.PendingUploads().empty())
        return true;
    auto logger = vaar::log::Get("render");
    if (staging.size() > std::numeric_limits<std::uint32_t>::max()) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- failed to stage cached skinned meshes: {}",
                            "staging bytes exceed Uint32 range");
        return false;
    }
    const auto bytes = static_cast<std::uint32_t>(staging.size());
    SDL_GPUDevice* device = State().device;
    if (data.meshTransferCapacity < bytes) {
        const std::uint64_t doubled = std::uint64_t{data.meshTransferCapacity} * 2;
        const auto capacity = static_cast<std::uint32_t>(std::min<std::uint64_t>(
            std::max<std::uint64_t>({bytes, kFirstMeshTransferCapacity, doubled}), std::numeric_limits<std::uint32_t>::max()));
        const SDL_GPUTransferBufferCreateInfo info{SDL_GPU_TRANSFERBUFFERUSAGE_UPLOAD, capacity, 0};
        SDL_GPUTransferBuffer* transfer = SDL_CreateGPUTransferBuffer(device, &info);
        if (transfer == nullptr) {
            SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- failed to stage cached skinned meshes: {}", SDL_GetError());
            return false;
        }
        ReleaseIfSet(data.meshTransfer, SDL_ReleaseGPUTransferBuffer);
        data.meshTransfer = transfer;
        data.meshTransferCapacity = capacity;
    }
    void* mapped = SDL_MapGPUTransferBuffer(device, data.meshTransfer, true);
    if (mapped == nullptr) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- failed to stage cached skinned meshes: {}", SDL_GetError());
        return false;
    }
    std::memcpy(mapped, staging.data(), bytes);
    SDL_UnmapGPUTransferBuffer(device, data.meshTransfer);
    CountVertexBytes(bytes);
    const auto blocks = data.meshes.Blocks();
    for (const vaar::PendingSkinnedMeshUpload& pending : data.meshes.PendingUploads()) {
        const vaar::CachedSkinnedMesh& mesh = pending.mesh;
        uploads.push_back({data.meshTransfer, blocks[mesh.block].buffer, mesh.firstUnit * vaar::SkinnedMeshCache::kUnitBytes,
                           mesh.vertexCount * mesh.vertexStride, false, static_cast<std::uint32_t>(pending.stagingOffset)});
    }
    data.meshes.ClearPending();
    return true;
}

}  // namespace

vaar::SkinnedMeshCache& SkinnedMeshes()
{
    return Data().meshes;
}

vaar::BonePaletteRecorder& BoneRows()
{
    return Data().bones;
}

SDL_GPUBuffer* BoneBuffer()
{
    return Data().boneBuffer;
}

SDL_GPUBuffer* TerrainHeightBuffer()
{
    return Data().terrainBuffer;
}

bool TerrainHeightsValid()
{
    return Data().terrainValid;
}

bool SkinnedStagingSucceeded()
{
    return Data().stagingSucceeded;
}

void ResetSkinnedFrameData()
{
    Data().bones.Reset();
    Data().stagedBones = {};
    SkinnedFrameData& frame = SkinnedFrame();
    if (frame.recorded) {
        frame.skinning.clear();
        frame.shadows.clear();
        frame.recorded = false;
    }
    ForgetSkinnedDrawKeys();
}

void FreeDueSkinnedMeshes(std::uint64_t submittedFrames)
{
    Data().meshes.FreeDue(submittedFrames);
}

bool StageSkinnedData(std::vector<BufferUpload>& uploads)
{
    auto& data = Data();
    bool succeeded = StageBones(uploads);
    if (!StageMeshes(uploads))
        succeeded = false;
    if (data.terrainPending && data.terrainBuffer != nullptr) {
        uploads.push_back({data.terrainTransfer, data.terrainBuffer, 0,
                           static_cast<std::uint32_t>(vaar::kTerrainHeightBufferBytes), true, 0});
        data.terrainPending = false;
        CountVertexBytes(static_cast<std::uint32_t>(vaar::kTerrainHeightBufferBytes));
    }
    data.stagingSucceeded = succeeded;
    SkinnedFrameData& frame = SkinnedFrame();
    if (data.terrainBuffer != nullptr)
        frame.terrainHeightBuffer = data.terrainBuffer;
    // Every skinned draw records bone rows: a frame without them draws none.
    if (!data.bones.Rows().empty()) {
        frame.boneBuffer = data.boneBuffer;
        frame.staged = succeeded;
    }
    return succeeded;
}

void DestroySkinnedData()
{
    auto& data = Data();
    data.meshes.Clear([](SDL_GPUBuffer* buffer) {
        if (State().device != nullptr)
            SDL_ReleaseGPUBuffer(State().device, buffer);
    });
    data.bones.Reset();
    ReleaseIfSet(data.meshTransfer, SDL_ReleaseGPUTransferBuffer);
    ReleaseIfSet(data.boneBuffer, SDL_ReleaseGPUBuffer);
    ReleaseIfSet(data.boneTransfer, SDL_ReleaseGPUTransferBuffer);
    ReleaseIfSet(data.terrainBuffer, SDL_ReleaseGPUBuffer);
    ReleaseIfSet(data.terrainTransfer, SDL_ReleaseGPUTransferBuffer);
    data = SkinnedData{};
    SkinnedFrame() = SkinnedFrameData{};
}

}  // namespace Render::SdlGpu

namespace vaar {

using Render::SdlGpu::Data;
using Render::SdlGpu::State;

bool VaarRendererSDLGpu::IsSkinnedMeshCached(const void* meshKey) const
{
    return Data().meshes.Find(meshKey) != nullptr;
}

namespace {

bool CacheMesh(const void* key, std::span<const std::uint8_t> bytes, std::uint32_t stride, std::uint32_t bones)
{
    if (State().device == nullptr)
        return false;
    return Data().meshes.Cache(key, bytes, stride, bones, [](std::uint32_t size) {
        const SDL_GPUBufferCreateInfo info{SDL_GPU_BUFFERUSAGE_VERTEX, size, 0};
        SDL_GPUBuffer* buffer = SDL_CreateGPUBuffer(State().device, &info);
        if (buffer == nullptr)
            SPDLOG_LOGGER_ERROR(log::Get("render"), "SDL_gpu -- skinned mesh buffer creation failed: {}",
                                SDL_GetError());
        return buffer;
    });
}

}  // namespace

bool VaarRendererSDLGpu::CacheSkinnedMesh(const void* meshKey, std::span<const SkinnedVertex3D> vertices)
{
    return CacheMesh(meshKey, std::span(reinterpret_cast<const std::uint8_t*>(vertices.data()), vertices.size_bytes()),
                     kSkinnedVertexStride, Render::BonesNeeded(vertices));
}

bool VaarRendererSDLGpu::CacheWeightedSkinnedMesh(const void* meshKey,
                                                  std::span<const SkinnedWeightedVertex3D> vertices)
{
    return CacheMesh(meshKey, std::span(reinterpret_cast<const std::uint8_t*>(vertices.data()), vertices.size_bytes()),
                     kSkinnedWeightedVertexStride, Render::BonesIndexed(vertices));
}

void VaarRendererSDLGpu::ReleaseSkinnedMesh(const void* meshKey)
{
    Data().meshes.Release(meshKey, State().submittedFrames);
}

bool VaarRendererSDLGpu::SetTerrainHeights(std::span<const float> heights, std::span<const std::uint16_t> attributes,
                                           std::uint32_t version)
{
    auto& data = Data();
    if (data.terrainValid && data.terrainVersion == version)
        return true;
    SDL_GPUDevice* device = State().device;
    if (device == nullptr || heights.size() != kTerrainCells || attributes.size() != kTerrainCells)
        return false;
    auto logger = log::Get("render");
    if (data.terrainBuffer == nullptr) {
        const auto bytes = static_cast<std::uint32_t>(kTerrainHeightBufferBytes);
        const SDL_GPUTransferBufferCreateInfo transferInfo{SDL_GPU_TRANSFERBUFFERUSAGE_UPLOAD, bytes, 0};
        data.terrainTransfer = SDL_CreateGPUTransferBuffer(device, &transferInfo);
        const SDL_GPUBufferCreateInfo bufferInfo{SDL_GPU_BUFFERUSAGE_GRAPHICS_STORAGE_READ, bytes, 0};
        data.terrainBuffer = data.terrainTransfer != nullptr ? SDL_CreateGPUBuffer(device, &bufferInfo) : nullptr;
        if (data.terrainBuffer == nullptr) {
            SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- terrain height buffer creation failed: {}", SDL_GetError());
            Render::SdlGpu::ReleaseIfSet(data.terrainTransfer, SDL_ReleaseGPUTransferBuffer);
            data.terrainValid = false;
            data.terrainPending = false;
            return false;
        }
    }
    auto* mapped = static_cast<std::uint8_t*>(SDL_MapGPUTransferBuffer(device, data.terrainTransfer, true));
    if (mapped == nullptr) {
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- failed to map terrain height buffer: {}", SDL_GetError());
        return false;
    }
    (void)PackTerrainHeights(heights, attributes, std::span(mapped, kTerrainHeightBufferBytes));
    SDL_UnmapGPUTransferBuffer(device, data.terrainTransfer);
    data.terrainVersion = version;
    data.terrainValid = true;
    data.terrainPending = true;
    SPDLOG_LOGGER_INFO(logger, "SDL_gpu -- terrain heights uploaded (version {})", version);
    return true;
}

}  // namespace vaar

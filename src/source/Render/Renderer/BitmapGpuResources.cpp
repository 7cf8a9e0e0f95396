#include "Render/Renderer/BitmapGpuResources.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>

#include "Render/Renderer/TargetPlatform.h"

namespace Render::Renderer {
namespace {

constexpr std::uint64_t kChunkAlignment = 512;
constexpr std::uint32_t kRowPitchAlignment = 256;
constexpr int kMaxSide = 4096;

constexpr std::uint64_t AlignUp(std::uint64_t value, std::uint64_t alignment)
{
    return (value + alignment - 1) / alignment * alignment;
}

std::size_t SamplerIndex(SDL_GPUFilter filter, SDL_GPUSamplerAddressMode addressMode)
{
    return (filter == SDL_GPU_FILTER_LINEAR ? 2u : 0u) +
           (addressMode == SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE ? 1u : 0u);
}

}  // namespace

struct BitmapGpuResources::Chunk {
    const std::uint8_t* source = nullptr;
    std::uint32_t level = 0;
    std::uint32_t levelWidth = 0;
    std::uint32_t firstRow = 0;
    std::uint32_t rows = 0;
    std::uint32_t rowBytes = 0;
    std::uint32_t pitch = 0;
    std::uint32_t offset = 0;
};

BitmapGpuResources::Calls BitmapGpuResources::SdlCalls()
{
    return Calls{SDL_CreateGPUTransferBuffer,
                 SDL_ReleaseGPUTransferBuffer,
                 SDL_CreateGPUSampler,
                 SDL_ReleaseGPUSampler,
                 SDL_CreateGPUTexture,
                 SDL_ReleaseGPUTexture,
                 SDL_MapGPUTransferBuffer,
                 SDL_UnmapGPUTransferBuffer,
                 SDL_AcquireGPUCommandBuffer,
                 SDL_BeginGPUCopyPass,
                 SDL_UploadToGPUTexture,
                 SDL_EndGPUCopyPass,
                 SDL_GenerateMipmapsForGPUTexture,
                 SDL_CancelGPUCommandBuffer,
                 SDL_SubmitGPUCommandBufferAndAcquireFence,
                 SDL_QueryGPUFence,
                 SDL_WaitForGPUFences,
                 SDL_ReleaseGPUFence,
                 SDL_GetError,
                 Render::TargetFramesMayWait()};
}

BitmapGpuResources::BitmapGpuResources() : m_calls(SdlCalls()) {}

BitmapGpuResources::BitmapGpuResources(const Calls& calls) : m_calls(calls) {}

bool BitmapGpuResources::OnOwnerThread() const
{
    return std::this_thread::get_id() == m_owner;
}

void BitmapGpuResources::Fail(const char* stage, bool withSdlError)
{
    m_stage = stage;
    if (!withSdlError) {
        m_message = stage;
        return;
    }
    const char* error = m_calls.getError();
    m_message = error != nullptr && *error != '\0' ? error : "SDL GPU operation failed";
}

vaar::BitmapUploadResult BitmapGpuResources::Failure() const
{
    return {nullptr, nullptr, m_stage, m_message};
}

std::size_t BitmapGpuResources::UsableSlots() const
{
    return static_cast<std::size_t>(std::count_if(m_slots.begin(), m_slots.end(), [](const Slot& s) { return !s.lost; }));
}

void BitmapGpuResources::AdvanceSlot()
{
    const std::size_t count = m_slots.size();
    for (std::size_t step = 1; step <= count; ++step) {
        const std::size_t index = (m_current + step) % count;
        if (!m_slots[index].lost) {
            m_current = index;
            return;
        }
    }
}

void BitmapGpuResources::LoseSlot(Slot& slot)
{
    slot.lost = true;
    if (UsableSlots() == 0) {
        m_failed = true;
        return;
    }
    AdvanceSlot();
}

bool BitmapGpuResources::SubmitOpen()
{
    SDL_GPUFence* fence = m_calls.submitAndAcquireFence(m_open);
    m_open = nullptr;
    m_staged = 0;
    if (fence == nullptr) {
        Fail("submit bitmap upload and acquire fence", true);
        LoseSlot(m_slots[m_current]);
        return false;
    }
    m_slots[m_current].fence = fence;
    AdvanceSlot();
    return true;
}

bool BitmapGpuResources::TryRetire(Slot& slot)
{
    if (slot.fence == nullptr)
        return true;
    if (!m_calls.queryFence(m_device, slot.fence))
        return false;
    (void)m_calls.waitForFences(m_device, true, &slot.fence, 1);
    m_calls.releaseFence(m_device, slot.fence);
    slot.fence = nullptr;
    return true;
}

bool BitmapGpuResources::WaitRetire(Slot& slot)
{
    if (slot.fence == nullptr)
        return true;
    const auto start = std::chrono::steady_clock::now();
    const bool waited = m_calls.waitForFences(m_device, true, &slot.fence, 1);
    m_fenceWaitSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!waited) {
        Fail("wait for upload fence", true);
        LoseSlot(slot);
        return false;
    }
    m_calls.releaseFence(m_device, slot.fence);
    slot.fence = nullptr;
    return true;
}

bool BitmapGpuResources::PickFreeSlot()
{
    const std::size_t count = m_slots.size();
    for (std::size_t step = 0; step < count; ++step) {
        const std::size_t index = (m_current + step) % count;
        if (!m_slots[index].lost && TryRetire(m_slots[index])) {
            m_current = index;
            return true;
        }
    }
    if (count >= kSlotsBeforeWaiting && m_calls.mayWait)
        return WaitRetire(m_slots[m_current]);
    const SDL_GPUTransferBufferCreateInfo info{SDL_GPU_TRANSFERBUFFERUSAGE_UPLOAD, kSlotBytes, 0};
    SDL_GPUTransferBuffer* buffer = m_calls.createTransferBuffer(m_device, &info);
    if (buffer == nullptr) {
        if (m_calls.mayWait)
            return WaitRetire(m_slots[m_current]);
        Fail("create bitmap transfer buffer", true);
        return false;
    }
    m_slots.push_back(Slot{buffer, nullptr, false});
    m_current = m_slots.size() - 1;
    m_idleFrames = 0;
    return true;
}

bool BitmapGpuResources::OpenBatch()
{
    if (!PickFreeSlot())
        return false;
    m_open = m_calls.acquireCommandBuffer(m_device);
    if (m_open == nullptr) {
        Fail("acquire bitmap upload command buffer", true);
        return false;
    }
    m_staged = 0;
    return true;
}

void BitmapGpuResources::ReleaseHandles()
{
    if (m_open != nullptr) {
        (void)m_calls.cancelCommandBuffer(m_open);
        m_open = nullptr;
    }
    for (Slot& slot : m_slots) {
        if (slot.fence != nullptr)
            m_calls.releaseFence(m_device, slot.fence);
        if (slot.buffer != nullptr)
            m_calls.releaseTransferBuffer(m_device, slot.buffer);
    }
    m_slots.clear();
    for (SDL_GPUSampler*& sampler : m_samplers) {
        if (sampler != nullptr)
            m_calls.releaseSampler(m_device, sampler);
        sampler = nullptr;
    }
}

bool BitmapGpuResources::Initialize(SDL_GPUDevice* device)
{
    if (device == nullptr || m_device != nullptr || m_failed) {
        Fail("initialize: invalid device, already initialized or failed lifetime", false);
        return false;
    }
    m_device = device;
    m_owner = std::this_thread::get_id();
    m_current = 0;
    m_idleFrames = 0;
    m_stage.clear();
    m_message.clear();

    bool ok = true;
    const SDL_GPUTransferBufferCreateInfo bufferInfo{SDL_GPU_TRANSFERBUFFERUSAGE_UPLOAD, kSlotBytes, 0};
    for (std::size_t i = 0; ok && i < kInitialSlots; ++i) {
        SDL_GPUTransferBuffer* buffer = m_calls.createTransferBuffer(device, &bufferInfo);
        if (buffer == nullptr) {
            Fail("initialize: create transfer buffer", true);
            ok = false;
        } else {
            m_slots.push_back(Slot{buffer, nullptr, false});
        }
    }
    for (std::size_t i = 0; ok && i < 4; ++i) {
        const bool linear = i >= 2;
        const bool clamp = (i % 2) == 1;
        SDL_GPUSamplerCreateInfo info{};
        info.min_filter = linear ? SDL_GPU_FILTER_LINEAR : SDL_GPU_FILTER_NEAREST;
        info.mag_filter = info.min_filter;
        info.mipmap_mode = SDL_GPU_SAMPLERMIPMAPMODE_NEAREST;
        info.address_mode_u = clamp ? SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE : SDL_GPU_SAMPLERADDRESSMODE_REPEAT;
        info.address_mode_v = info.address_mode_u;
        info.address_mode_w = SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE;
        info.max_lod = 0.0f;
        m_samplers[i] = m_calls.createSampler(device, &info);
        if (m_samplers[i] == nullptr) {
            Fail("initialize: create bitmap sampler", true);
            m_stage += linear ? " linear/" : " nearest/";
            m_stage += clamp ? "clamp-to-edge" : "repeat";
            ok = false;
        }
    }
    if (!ok) {
        m_failed = true;
        ReleaseHandles();
        m_device = nullptr;
        return false;
    }
    return true;
}

bool BitmapGpuResources::Shutdown()
{
    if (m_device == nullptr) {
        m_failed = false;
        m_owner = {};
        return true;
    }
    if (!OnOwnerThread())
        return false;
    bool result = Flush();
    if (result) {
        for (Slot& slot : m_slots) {
            if (!slot.lost && !WaitRetire(slot)) {
                result = false;
                break;
            }
        }
    }
    ReleaseHandles();
    m_device = nullptr;
    m_owner = {};
    m_current = 0;
    m_staged = 0;
    m_idleFrames = 0;
    m_failed = false;
    return result;
}

bool BitmapGpuResources::Flush()
{
    if (m_open == nullptr)
        return true;
    if (!OnOwnerThread())
        return false;
    return SubmitOpen();
}

std::uint64_t BitmapGpuResources::BytesInFlight()
{
    if (m_device == nullptr || !OnOwnerThread())
        return 0;
    std::uint64_t bytes = m_open != nullptr ? m_staged : 0;
    for (Slot& slot : m_slots) {
        if (!slot.lost && !TryRetire(slot))
            bytes += kSlotBytes;
    }
    return bytes;
}

bool BitmapGpuResources::OverStagingCap()
{
    return BytesInFlight() > kStagingCapBytes;
}

void BitmapGpuResources::TrimIdleSlots()
{
    if (m_device == nullptr || !OnOwnerThread() || m_failed || m_slots.empty())
        return;
    if (UsableSlots() <= kInitialSlots)
        return;
    // Reset only when the ring grows, so a ring that stayed its size for the
    // whole span trims on every frame after it.
    if (++m_idleFrames < kIdleFramesBeforeTrim)
        return;
    std::size_t usable = UsableSlots();
    for (std::size_t index = m_slots.size(); index-- > 0 && usable > kInitialSlots;) {
        Slot& slot = m_slots[index];
        if ((index == m_current && m_open != nullptr) || slot.lost || !TryRetire(slot))
            continue;
        m_calls.releaseTransferBuffer(m_device, slot.buffer);
        m_slots.erase(m_slots.begin() + static_cast<std::ptrdiff_t>(index));
        --usable;
        if (index < m_current)
            --m_current;
    }
    m_current %= m_slots.size();
    if (m_slots[m_current].lost)
        AdvanceSlot();
}

vaar::BitmapUploadResult BitmapGpuResources::Upload(std::span<const unsigned char> pixels, int width, int height,
                                                    SDL_GPUFilter filter, SDL_GPUSamplerAddressMode addressMode,
                                                    std::span<const Textures::MipLevel> mips, bool generateMipmaps)
{
    if (m_device == nullptr)
        return {nullptr, nullptr, "upload: uninitialized", "the bitmap uploader is not initialized"};
    if (!OnOwnerThread())
        return {nullptr, nullptr, "upload: wrong thread", "upload must run on the owner thread"};
    if (m_failed)
        return {nullptr, nullptr, "upload: faulted", m_message};
    const bool filterKnown = filter == SDL_GPU_FILTER_NEAREST || filter == SDL_GPU_FILTER_LINEAR;
    const bool addressKnown = addressMode == SDL_GPU_SAMPLERADDRESSMODE_REPEAT ||
                              addressMode == SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE;
    if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide || !filterKnown || !addressKnown) {
        Fail("upload: invalid dimensions or sampler configuration", false);
        return Failure();
    }
    const auto w = static_cast<std::uint32_t>(width);
    const auto h = static_cast<std::uint32_t>(height);
    if (pixels.size() < std::size_t{w} * h * 4u) {
        Fail("upload: insufficient pixels or staging capacity", false);
        return Failure();
    }

    std::vector<Chunk> chunks;
    const auto planLevel = [&chunks](const std::uint8_t* source, std::uint32_t level, std::uint32_t levelW,
                                     std::uint32_t levelH) {
        const std::uint32_t rowBytes = levelW * 4u;
        const auto pitch = static_cast<std::uint32_t>(AlignUp(rowBytes, kRowPitchAlignment));
        const std::uint32_t rowsPerChunk = kSlotBytes / pitch;
        for (std::uint32_t first = 0; first < levelH; first += rowsPerChunk) {
            const std::uint32_t rows = std::min(rowsPerChunk, levelH - first);
            chunks.push_back({source + std::size_t{first} * rowBytes, level, levelW, first, rows, rowBytes, pitch, 0});
        }
    };
    planLevel(pixels.data(), 0, w, h);
    std::uint32_t previousW = w;
    std::uint32_t previousH = h;
    for (std::size_t n = 0; n < mips.size(); ++n) {
        const Textures::MipLevel& mip = mips[n];
        const bool afterSmallest = previousW == 1 && previousH == 1;
        const std::uint32_t expectedW = std::max(1u, previousW / 2);
        const std::uint32_t expectedH = std::max(1u, previousH / 2);
        if (afterSmallest || mip.width != expectedW || mip.height != expectedH ||
            mip.pixels.size() < std::size_t{mip.width} * mip.height * 4u) {
            Fail("upload: invalid mip chain", false);
            return Failure();
        }
        planLevel(mip.pixels.data(), static_cast<std::uint32_t>(n + 1), mip.width, mip.height);
        previousW = mip.width;
        previousH = mip.height;
    }
    std::uint32_t levels = 1;
    if (!mips.empty())
        levels = static_cast<std::uint32_t>(mips.size() + 1);
    else if (generateMipmaps)
        levels = static_cast<std::uint32_t>(std::bit_width(std::max(w, h)));
    const bool generate = generateMipmaps && levels > 1;

    SDL_GPUTexture* texture = nullptr;
    const auto cleanup = [&] {
        if (texture != nullptr)
            m_calls.releaseTexture(m_device, texture);
        return Failure();
    };
    std::size_t next = 0;
    while (next < chunks.size()) {
        const Chunk& upcoming = chunks[next];
        if (m_open == nullptr) {
            if (!OpenBatch())
                return cleanup();
        } else if (AlignUp(m_staged, kChunkAlignment) + std::uint64_t{upcoming.rows} * upcoming.pitch > kSlotBytes) {
            if (!SubmitOpen() || !OpenBatch())
                return cleanup();
        }
        if (texture == nullptr) {
            SDL_GPUTextureCreateInfo info{};
            info.type = SDL_GPU_TEXTURETYPE_2D;
            info.format = SDL_GPU_TEXTUREFORMAT_R8G8B8A8_UNORM;
            info.usage = SDL_GPU_TEXTUREUSAGE_SAMPLER | (generate ? SDL_GPU_TEXTUREUSAGE_COLOR_TARGET : 0u);
            info.width = w;
            info.height = h;
            info.layer_count_or_depth = 1;
            info.num_levels = levels;
            info.sample_count = SDL_GPU_SAMPLECOUNT_1;
            texture = m_calls.createTexture(m_device, &info);
            if (texture == nullptr) {
                Fail("create bitmap texture", true);
                return cleanup();
            }
        }
        Slot& slot = m_slots[m_current];
        auto* mapped = static_cast<std::uint8_t*>(m_calls.mapTransferBuffer(m_device, slot.buffer, false));
        if (mapped == nullptr) {
            Fail("map bitmap transfer buffer", true);
            return cleanup();
        }
        const std::size_t first = next;
        while (next < chunks.size()) {
            Chunk& chunk = chunks[next];
            const std::uint64_t offset = m_staged == 0 ? 0 : AlignUp(m_staged, kChunkAlignment);
            if (offset + std::uint64_t{chunk.rows} * chunk.pitch > kSlotBytes)
                break;
            for (std::uint32_t row = 0; row < chunk.rows; ++row)
                std::memcpy(mapped + offset + std::size_t{row} * chunk.pitch, chunk.source + std::size_t{row} * chunk.rowBytes,
                            chunk.rowBytes);
            chunk.offset = static_cast<std::uint32_t>(offset);
            m_staged = offset + std::uint64_t{chunk.rows} * chunk.pitch;
            ++next;
        }
        m_calls.unmapTransferBuffer(m_device, slot.buffer);
        SDL_GPUCopyPass* pass = m_calls.beginCopyPass(m_open);
        if (pass == nullptr) {
            Fail("begin bitmap upload copy pass", true);
            (void)m_calls.cancelCommandBuffer(m_open);
            m_open = nullptr;
            m_staged = 0;
            return cleanup();
        }
        for (std::size_t i = first; i < next; ++i) {
            const Chunk& chunk = chunks[i];
            const SDL_GPUTextureTransferInfo source{slot.buffer, chunk.offset, chunk.pitch / 4u, chunk.rows};
            SDL_GPUTextureRegion region{};
            region.texture = texture;
            region.mip_level = chunk.level;
            region.y = chunk.firstRow;
            region.w = chunk.levelWidth;
            region.h = chunk.rows;
            region.d = 1;
            m_calls.uploadToTexture(pass, &source, &region, false);
        }
        m_calls.endCopyPass(pass);
        if (next == chunks.size() && generate)
            m_calls.generateMipmaps(m_open, texture);
        if (next < chunks.size() && !SubmitOpen())
            return cleanup();
    }
    m_stage.clear();
    m_message.clear();
    return {texture, m_samplers[SamplerIndex(filter, addressMode)], {}, {}};
}

}  // namespace Render::Renderer

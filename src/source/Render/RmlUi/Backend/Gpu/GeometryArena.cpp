#include "Render/RmlUi/Backend/Gpu/GeometryArena.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "Render/RmlUi/Backend/Gpu/UiGpuDevice.h"
#include "RmlUi/Core/Log.h"

namespace RmlGpu {

GeometryArena::~GeometryArena() = default;

void GeometryArena::Initialize(UiGpuDevice* device, std::uint32_t usage, std::uint32_t stride, std::string debugName)
{
    m_device = device;
    m_usage = usage;
    m_stride = stride > 0 ? stride : 1;
    m_debugName = std::move(debugName);
}

bool GeometryArena::Allocate(const void* data, std::uint32_t count, std::int32_t frame, Allocation& out)
{
    if (count == 0 || data == nullptr || m_device == nullptr)
        return false;
    // Larger than any buffer the device could hold: refuse before the byte
    // count wraps.
    if (static_cast<std::uint64_t>(count) * m_stride > 0xFFFFFFFFULL)
        return false;
    Block* block = nullptr;
    std::uint32_t first = 0;
    for (const std::unique_ptr<Block>& candidate : m_blocks) {
        if (TakeRange(*candidate, count, first)) {
            block = candidate.get();
            break;
        }
    }
    if (block == nullptr) {
        block = CreateBlock(std::max(count, kBlockBytes / m_stride), frame);
        if (block == nullptr || !TakeRange(*block, count, first))
            return false;
    }
    block->lastUseFrame = frame;
    const std::size_t bytes = static_cast<std::size_t>(count) * m_stride;
    const std::size_t offset = m_staging.size();
    m_staging.resize(offset + bytes);
    std::memcpy(m_staging.data() + offset, data, bytes);
    m_uploads.push_back({block, {first, count}, offset});
    out = {block, first, count};
    return true;
}

void GeometryArena::Free(const Allocation& allocation, std::int32_t frame)
{
    if (allocation.block == nullptr || allocation.count == 0)
        return;
    m_frees.push_back({allocation.block, {allocation.first, allocation.count}, frame});
}

void GeometryArena::BeginFrame(std::int32_t frame)
{
    std::size_t returned = 0;
    while (returned < m_frees.size() && frame - m_frees[returned].frame > 2) {
        ReturnRange(*m_frees[returned].block, m_frees[returned].range);
        ++returned;
    }
    m_frees.erase(m_frees.begin(), m_frees.begin() + static_cast<std::ptrdiff_t>(returned));

    std::erase_if(m_blocks, [&](const std::unique_ptr<Block>& block) {
        const bool whollyFree = block->freeRanges.size() == 1 && block->freeRanges[0].count == block->capacity;
        if (!whollyFree || frame - block->lastUseFrame <= 120)
            return false;
        // A wholly free block has no queued free or upload pointing at it.
        m_device->ReleaseBuffer(block->buffer);
        return true;
    });
}

bool GeometryArena::Flush(SDL_GPUCopyPass* pass)
{
    if (m_uploads.empty())
        return true;
    if (!EnsureTransferBuffer(static_cast<std::uint32_t>(m_staging.size())))
        return false;
    void* mapped = m_device->MapTransferBuffer(m_transfer.buffer, true);
    if (mapped == nullptr) {
        Rml::Log::Message(Rml::Log::Type::Error, "Failed to map transfer buffer: %s", m_device->LastError().c_str());
        return false;
    }
    std::memcpy(mapped, m_staging.data(), m_staging.size());
    m_device->UnmapTransferBuffer(m_transfer.buffer);

    std::size_t i = 0;
    while (i < m_uploads.size()) {
        const PendingUpload& run = m_uploads[i];
        std::uint32_t count = run.range.count;
        std::size_t next = i + 1;
        while (next < m_uploads.size() && m_uploads[next].block == run.block &&
               m_uploads[next].range.first == run.range.first + count &&
               m_uploads[next].stagingOffset == run.stagingOffset + static_cast<std::uint64_t>(count) * m_stride) {
            count += m_uploads[next].range.count;
            ++next;
        }
        m_device->UploadToBuffer(pass, m_transfer.buffer, static_cast<std::uint32_t>(run.stagingOffset),
                                 run.block->buffer, run.range.first * m_stride, count * m_stride);
        i = next;
    }
    m_uploads.clear();
    m_staging.clear();
    return true;
}

void GeometryArena::ReleaseAll()
{
    if (m_device != nullptr) {
        for (const std::unique_ptr<Block>& block : m_blocks)
            m_device->ReleaseBuffer(block->buffer);
        m_transfer.Release(*m_device);
    }
    m_blocks.clear();
    m_uploads.clear();
    m_frees.clear();
    m_staging.clear();
}

bool GeometryArena::EnsureTransferBuffer(std::uint32_t bytes)
{
    if (m_transfer.buffer != nullptr && m_transfer.size >= bytes)
        return true;
    std::uint64_t size = std::max<std::uint32_t>(m_transfer.size, 65536);
    while (size < bytes)
        size *= 2;
    return m_transfer.Recreate(*m_device, static_cast<std::uint32_t>(std::min<std::uint64_t>(size, 0xFFFFFFFFULL)));
}

GeometryArena::Block* GeometryArena::CreateBlock(std::uint32_t capacity, std::int32_t frame)
{
    SDL_GPUBuffer* buffer = m_device->CreateBuffer(m_usage, capacity * m_stride, m_debugName.c_str());
    if (buffer == nullptr) {
        Rml::Log::Message(Rml::Log::Type::Error, "Failed to create geometry buffer: %s",
                          m_device->LastError().c_str());
        return nullptr;
    }
    auto block = std::make_unique<Block>();
    block->buffer = buffer;
    block->capacity = capacity;
    block->freeRanges.push_back({0, capacity});
    block->lastUseFrame = frame;
    m_blocks.push_back(std::move(block));
    return m_blocks.back().get();
}

bool GeometryArena::TakeRange(Block& block, std::uint32_t count, std::uint32_t& first)
{
    for (auto it = block.freeRanges.begin(); it != block.freeRanges.end(); ++it) {
        if (it->count < count)
            continue;
        first = it->first;
        if (it->count == count) {
            block.freeRanges.erase(it);
        } else {
            it->first += count;
            it->count -= count;
        }
        return true;
    }
    return false;
}

void GeometryArena::ReturnRange(Block& block, Range range)
{
    std::vector<Range>& ranges = block.freeRanges;
    const auto next = std::find_if(ranges.begin(), ranges.end(), [&](const Range& r) { return r.first >= range.first; });
    const bool touchesPrevious = next != ranges.begin() && std::prev(next)->first + std::prev(next)->count == range.first;
    const bool touchesNext = next != ranges.end() && range.first + range.count == next->first;
    if (touchesPrevious && touchesNext) {
        std::prev(next)->count += range.count + next->count;
        ranges.erase(next);
    } else if (touchesPrevious) {
        std::prev(next)->count += range.count;
    } else if (touchesNext) {
        next->first = range.first;
        next->count += range.count;
    } else {
        ranges.insert(next, range);
    }
}

}  // namespace RmlGpu

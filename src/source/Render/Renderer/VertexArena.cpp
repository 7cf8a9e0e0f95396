#include "Render/Renderer/VertexArena.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"

namespace vaar {

std::int64_t VertexArena::Upload(const void* source, std::uint32_t byteCount, std::uint32_t stride)
{
    if (source == nullptr || byteCount == 0 || stride == 0)
        return -1;
    const std::uint64_t offset = (std::uint64_t{m_fill} + stride - 1) / stride * stride;
    const std::uint64_t end = offset + byteCount;
    if (end > std::numeric_limits<std::uint32_t>::max()) {
        auto logger = log::Get("render");
        SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- vertex staging size exceeds Uint32 range");
        return -1;
    }
    if (m_bytes.size() < end)
        m_bytes.resize(std::max<std::uint64_t>(end, m_bytes.size() * 2));
    std::memcpy(m_bytes.data() + offset, source, byteCount);
    m_fill = static_cast<std::uint32_t>(end);
    return static_cast<std::int64_t>(offset);
}

std::vector<std::uint16_t> QuadIndexPattern()
{
    std::vector<std::uint16_t> indices(kQuadIndexCount);
    for (std::uint32_t quad = 0; quad < kMaxQuadsPerDraw; ++quad) {
        const auto first = static_cast<std::uint16_t>(quad * 4);
        std::uint16_t* out = indices.data() + quad * 6;
        out[0] = first;
        out[1] = static_cast<std::uint16_t>(first + 1);
        out[2] = static_cast<std::uint16_t>(first + 2);
        out[3] = first;
        out[4] = static_cast<std::uint16_t>(first + 2);
        out[5] = static_cast<std::uint16_t>(first + 3);
    }
    return indices;
}

std::uint32_t NextVertexBufferCapacity(std::uint32_t current, std::uint32_t needed)
{
    constexpr std::uint64_t kFirst = 64ull * 1024 * 1024;
    constexpr std::uint64_t kLastDoubling = 1ull << 30;
    if (current >= needed)
        return current;
    std::uint64_t capacity = std::max<std::uint64_t>(current, kFirst);
    while (capacity < needed) {
        if (capacity >= kLastDoubling)
            return needed;
        capacity *= 2;
    }
    return static_cast<std::uint32_t>(capacity);
}

}  // namespace vaar

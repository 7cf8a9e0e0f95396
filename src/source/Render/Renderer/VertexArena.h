#pragma once
// The frame's vertex arena: every recorded draw copies its vertices here,
// packed, and addresses them by vertex number from its stride-aligned offset.

#include <cstdint>
#include <span>
#include <vector>

namespace vaar {

inline constexpr std::uint32_t kMaxQuadsPerDraw = 4096;
inline constexpr std::uint32_t kQuadIndexCount = kMaxQuadsPerDraw * 6;

class VertexArena {
public:
    /// Appends `byteCount` bytes at the fill level raised to a multiple of
    /// `stride`; answers that offset, or -1 for an empty input, a zero stride
    /// or an arena that would pass 32-bit offsets.
    [[nodiscard]] std::int64_t Upload(const void* source, std::uint32_t byteCount, std::uint32_t stride);
    void Reset() { m_fill = 0; }
    [[nodiscard]] std::uint32_t FillLevel() const { return m_fill; }
    [[nodiscard]] const std::uint8_t* Data() const { return m_bytes.data(); }

private:
    std::vector<std::uint8_t> m_bytes;
    std::uint32_t m_fill = 0;
};

/// The shared quad index pattern: quad q is 4q, 4q+1, 4q+2, 4q, 4q+2, 4q+3.
[[nodiscard]] std::vector<std::uint16_t> QuadIndexPattern();

/// Next capacity of the frame's GPU vertex buffer for `needed` bytes: 64 MiB
/// first, then doubling; exactly `needed` once doubling would pass 2 GiB.
[[nodiscard]] std::uint32_t NextVertexBufferCapacity(std::uint32_t current, std::uint32_t needed);

}  // namespace vaar

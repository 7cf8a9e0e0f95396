#pragma once
// Field readers for the in-world handlers. The caller has checked that the
// frame holds the field; these only assemble the bytes.

#include <cstddef>
#include <cstdint>
#include <span>

namespace Network::World::Fields {

using Frame = std::span<const std::uint8_t>;

[[nodiscard]] inline std::uint16_t Le16(Frame f, std::size_t at)
{
    return static_cast<std::uint16_t>(f[at] | (f[at + 1] << 8));
}
[[nodiscard]] inline std::uint16_t Be16(Frame f, std::size_t at)
{
    return static_cast<std::uint16_t>((f[at] << 8) | f[at + 1]);
}
[[nodiscard]] inline std::uint32_t Le32(Frame f, std::size_t at)
{
    return static_cast<std::uint32_t>(Le16(f, at)) | (static_cast<std::uint32_t>(Le16(f, at + 2)) << 16);
}
[[nodiscard]] inline std::uint64_t Le64(Frame f, std::size_t at)
{
    return static_cast<std::uint64_t>(Le32(f, at)) | (static_cast<std::uint64_t>(Le32(f, at + 4)) << 32);
}
[[nodiscard]] inline std::uint64_t Be64(Frame f, std::size_t at)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i)
        value = (value << 8) | f[at + i];
    return value;
}
/// True when the frame holds `bytes` bytes from its start.
[[nodiscard]] inline bool Holds(Frame f, std::size_t bytes)
{
    return f.size() >= bytes;
}

}  // namespace Network::World::Fields

#pragma once
// Field readers for the event, siege, duel, pet, faction and cash shop
// handlers, and the one length check they share. The caller has checked
// that the frame holds a field before reading it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace Network::Events::Fields {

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
[[nodiscard]] inline std::uint32_t Be32(Frame f, std::size_t at)
{
    return (static_cast<std::uint32_t>(Be16(f, at)) << 16) | Be16(f, at + 2);
}
[[nodiscard]] inline std::uint64_t Be64(Frame f, std::size_t at)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i)
        value = (value << 8) | f[at + i];
    return value;
}

/// True when the frame holds `bytes` bytes; otherwise writes the
/// size-mismatch line for `record` and the caller drops the frame.
[[nodiscard]] bool Fits(Frame f, std::size_t bytes, const char* record);

/// A zero-padded UTF-8 name field of `width` bytes as wide text of at most
/// `width` characters.
[[nodiscard]] std::wstring Name(Frame f, std::size_t at, std::size_t width);

}  // namespace Network::Events::Fields

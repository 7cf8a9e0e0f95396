#pragma once
// Field readers shared by the ranking parsers. Callers have checked that
// every byte they read lies inside the frame.

#include <cstdint>
#include <string>

namespace Network::RankingFields {

inline std::uint16_t BigEndian16(const std::uint8_t* at)
{
    return static_cast<std::uint16_t>((at[0] << 8) | at[1]);
}

inline std::uint16_t LittleEndian16(const std::uint8_t* at)
{
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

inline std::uint32_t LittleEndian32(const std::uint8_t* at)
{
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

/// The frame length of a C2 frame (bytes 1-2, big-endian).
inline std::size_t FrameLength(const std::uint8_t* frame)
{
    return BigEndian16(frame + 1);
}

inline constexpr std::size_t kNameField = 10;

/// A 10-byte name up to its first zero byte, bytes copied unchanged.
inline std::string RawName(const std::uint8_t* at)
{
    std::string name;
    for (std::size_t i = 0; i < kNameField && at[i] != 0; ++i)
        name.push_back(static_cast<char>(at[i]));
    return name;
}

/// A 10-byte name read as ISO-8859-1 and returned as UTF-8.
inline std::string Latin1Name(const std::uint8_t* at)
{
    std::string name;
    for (std::size_t i = 0; i < kNameField && at[i] != 0; ++i) {
        if (at[i] < 0x80) {
            name.push_back(static_cast<char>(at[i]));
        } else {
            name.push_back(static_cast<char>(0xC0 | (at[i] >> 6)));
            name.push_back(static_cast<char>(0x80 | (at[i] & 0x3F)));
        }
    }
    return name;
}

}  // namespace Network::RankingFields

#pragma once
// The zeroed frame a send operation fills field by field and hands to its
// connection. Offsets count from the type byte; a field that would run past
// the frame is cut (see WriteBinary).

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Network/Packets/PacketWriter.h"

namespace vaar::net::packets {

class RequestFrame {
public:
    RequestFrame(HeaderType type, std::size_t length, std::uint8_t code, int subCode = kNoSubCode);

    RequestFrame& Byte(std::size_t at, std::uint8_t value);
    /// 1 for any non-zero value, else 0.
    RequestFrame& Flag(std::size_t at, std::uint8_t value);
    RequestFrame& Le16(std::size_t at, std::uint16_t value);
    RequestFrame& Be16(std::size_t at, std::uint16_t value);
    RequestFrame& Le32(std::size_t at, std::uint32_t value);
    RequestFrame& Be32(std::size_t at, std::uint32_t value);
    RequestFrame& Text(std::size_t at, std::size_t width, std::string_view text);
    /// A null pointer leaves the field zero.
    RequestFrame& Binary(std::size_t at, std::size_t width, const std::uint8_t* bytes, std::size_t count);

    [[nodiscard]] std::span<const std::uint8_t> Bytes() const { return m_bytes; }
    /// The optional packet log line and the hand-over to the connection.
    void Send(const char* name, std::int32_t handle) const;

private:
    std::vector<std::uint8_t> m_bytes;
};

/// The length of a frame of `fixed` bytes plus `variable` ones when it stays
/// within `largest`; otherwise no value, and the refusal is logged with the
/// request's name (never its content).
[[nodiscard]] std::optional<std::size_t> VariableLength(const char* name, std::size_t fixed, std::size_t variable,
                                                        std::size_t largest);

inline constexpr std::size_t kLargestC1Frame = 255;
inline constexpr std::size_t kLargestC4Frame = 65535;

}  // namespace vaar::net::packets

namespace vaar::net::packets::shorthand {

inline constexpr HeaderType C1 = HeaderType::C1;
inline constexpr HeaderType C2 = HeaderType::C2;
inline constexpr HeaderType C3 = HeaderType::C3;
inline constexpr HeaderType C4 = HeaderType::C4;

/// A request that is its header alone.
inline void SendBare(const char* name, std::int32_t handle, HeaderType type, std::size_t length, std::uint8_t code,
                     int subCode = kNoSubCode)
{
    RequestFrame(type, length, code, subCode).Send(name, handle);
}

template <typename Enum>
constexpr std::uint8_t ByteOf(Enum value)
{
    return static_cast<std::uint8_t>(value);
}

}  // namespace vaar::net::packets::shorthand

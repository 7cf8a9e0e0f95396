#pragma once
// Cuts one TCP connection's received byte stream into game-protocol frames.
//
// A frame starts with a type byte (0xC1 to 0xC4) that gives the width of its
// length field: one byte for 0xC1 and 0xC3, two bytes big-endian for 0xC2 and
// 0xC4. The length counts the whole frame. The framer only checks that shape;
// codes and enciphered bodies are the cipher's and the dispatcher's business.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace vaar::net {

/// Frame kinds and the sizes their headers fix.
inline constexpr std::uint8_t kFrameC1 = 0xC1;
inline constexpr std::uint8_t kFrameC2 = 0xC2;
inline constexpr std::uint8_t kFrameC3 = 0xC3;
inline constexpr std::uint8_t kFrameC4 = 0xC4;

/// True for 0xC1 to 0xC4.
[[nodiscard]] constexpr bool IsFrameType(std::uint8_t type) { return type >= kFrameC1 && type <= kFrameC4; }

/// Bytes up to the end of the length field: 2 for the one-byte kinds, 3 for the two-byte kinds.
[[nodiscard]] constexpr std::size_t FrameHeaderLength(std::uint8_t type)
{
    return (type == kFrameC2 || type == kFrameC4) ? 3 : 2;
}

class PacketFramer {
public:
    using FrameCallback = std::function<void(std::span<const std::uint8_t>)>;

    /// Appends `bytes` and hands every whole frame to `onFrame`, in stream
    /// order, before returning. The span given to `onFrame` points into the
    /// framer and is valid only during that call. Returns false once the
    /// stream cannot be framed; a broken framer stays broken and ignores
    /// everything it is given later. Frames delivered before a break stay
    /// delivered.
    [[nodiscard]] bool Feed(std::span<const std::uint8_t> bytes, const FrameCallback& onFrame);

    /// True after a break.
    [[nodiscard]] bool IsBroken() const { return m_broken; }

    /// Bytes kept for the next Feed: always the beginning of a frame.
    [[nodiscard]] std::size_t PendingSize() const { return m_pending.size(); }

private:
    std::vector<std::uint8_t> m_pending;
    bool m_broken = false;
};

}  // namespace vaar::net

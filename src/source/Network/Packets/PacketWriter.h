#pragma once
// What every request builder shares: the frame head, fixed-width binary and
// text fields, UTF-16 to UTF-8, the packet log switch and the send step.
// A builder allocates a zeroed buffer of the frame's length, so every byte a
// layout does not name is zero on the wire.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vaar::net::packets {

enum class HeaderType : std::uint8_t { C1 = 0xC1, C2 = 0xC2, C3 = 0xC3, C4 = 0xC4 };

/// Marks a request without a sub-code in WriteHeader.
inline constexpr int kNoSubCode = -1;

/// Type byte, length (one byte, or two big-endian for C2/C4), code and the
/// sub-code when `subCode` is not kNoSubCode.
void WriteHeader(std::span<std::uint8_t> frame, HeaderType type, std::uint8_t code, int subCode, std::size_t length);

/// Copies at most the field's width of `source` to `offset`; a width of 0
/// or one past the frame's end means "to the end of the frame". Nothing
/// when the offset lies outside the frame.
void WriteBinary(std::span<std::uint8_t> frame, std::size_t offset, std::size_t width,
                 std::span<const std::uint8_t> source);

/// Like WriteBinary for UTF-8 text, and zero-fills the rest of the field.
/// A text that fills the field gets no terminator.
void WriteString(std::span<std::uint8_t> frame, std::size_t offset, std::size_t width, std::string_view text);

/// UTF-8 of a zero-terminated UTF-16 text; pairs are joined, a lone
/// surrogate is encoded as it is. Null gives an empty string. The result is
/// allocated once at its final size, so no copy of a secret is left behind.
[[nodiscard]] std::string Utf16ToUtf8(const char16_t* text);

/// Whether each sent request is logged (VAAR_PACKET_LOG exactly "1", read once).
[[nodiscard]] bool LogEachPacketInThisBuild();

/// The common last step: the optional console line "net -- sending <name>,
/// <bytes> bytes, handle <handle>", then the frame goes to the connection.
void SendRequest(const char* name, std::int32_t handle, std::span<const std::uint8_t> frame);

/// Overwrites a frame or text that held a secret before its memory is
/// released (the UTF-16 form too).
void WipeFrame(std::vector<std::uint8_t>& frame);
void WipeText(std::string& text);
void WipeText(std::u16string& text);

}  // namespace vaar::net::packets

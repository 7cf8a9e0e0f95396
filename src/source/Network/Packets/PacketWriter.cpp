#include "Network/Packets/PacketWriter.h"

#include <cstring>

#include <SDL3/SDL_log.h>

#include "Dotnet/ConnectionTable.h"
#include "Network/EnvironmentSwitches.h"

namespace vaar::net::packets {
namespace {

// The field length: the width when it fits the space left, else the space.
std::size_t FieldLength(std::size_t frameSize, std::size_t offset, std::size_t width)
{
    const std::size_t space = frameSize - offset;
    return width >= 1 && width <= space ? width : space;
}

}  // namespace

void WriteHeader(std::span<std::uint8_t> frame, HeaderType type, std::uint8_t code, int subCode, std::size_t length)
{
    const bool twoByteLength = type == HeaderType::C2 || type == HeaderType::C4;
    const std::size_t codeAt = twoByteLength ? 3 : 2;
    if (frame.size() <= codeAt)
        return;
    frame[0] = static_cast<std::uint8_t>(type);
    if (twoByteLength) {
        frame[1] = static_cast<std::uint8_t>(length >> 8);
        frame[2] = static_cast<std::uint8_t>(length);
    } else {
        frame[1] = static_cast<std::uint8_t>(length);
    }
    frame[codeAt] = code;
    if (subCode != kNoSubCode && codeAt + 1 < frame.size())
        frame[codeAt + 1] = static_cast<std::uint8_t>(subCode);
}

void WriteBinary(std::span<std::uint8_t> frame, std::size_t offset, std::size_t width,
                 std::span<const std::uint8_t> source)
{
    if (offset >= frame.size())
        return;
    const std::size_t field = FieldLength(frame.size(), offset, width);
    const std::size_t count = source.size() < field ? source.size() : field;
    if (count > 0)
        std::memcpy(frame.data() + offset, source.data(), count);
}

void WriteString(std::span<std::uint8_t> frame, std::size_t offset, std::size_t width, std::string_view text)
{
    if (offset >= frame.size())
        return;
    const std::size_t field = FieldLength(frame.size(), offset, width);
    const std::size_t count = text.size() < field ? text.size() : field;
    if (count > 0)
        std::memcpy(frame.data() + offset, text.data(), count);
    std::memset(frame.data() + offset + count, 0, field - count);
}

std::string Utf16ToUtf8(const char16_t* text)
{
    std::string out;
    if (text == nullptr)
        return out;
    // Sized before it is filled: a password passes through here, and a buffer
    // that grew would leave copies behind in freed memory.
    std::size_t bytes = 0;
    for (const char16_t* p = text; *p != 0; ++p) {
        const std::uint32_t u = *p;
        if (u < 0x80) {
            bytes += 1;
        } else if (u < 0x800) {
            bytes += 2;
        } else if (u >= 0xD800 && u <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
            bytes += 4;
            ++p;
        } else {
            bytes += 3;
        }
    }
    out.reserve(bytes);
    for (const char16_t* p = text; *p != 0; ++p) {
        const std::uint32_t u = *p;
        if (u < 0x80) {
            out.push_back(static_cast<char>(u));
        } else if (u < 0x800) {
            out.push_back(static_cast<char>(0xC0 + (u >> 6)));
            out.push_back(static_cast<char>(0x80 + (u & 0x3F)));
        } else if (u >= 0xD800 && u <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
            const std::uint32_t c = 0x10000 + ((u - 0xD800) << 10) + (static_cast<std::uint32_t>(p[1]) - 0xDC00);
            out.push_back(static_cast<char>(0xF0 + (c >> 18)));
            out.push_back(static_cast<char>(0x80 + ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 + ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 + (c & 0x3F)));
            ++p;
        } else {
            out.push_back(static_cast<char>(0xE0 + (u >> 12)));
            out.push_back(static_cast<char>(0x80 + ((u >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 + (u & 0x3F)));
        }
    }
    return out;
}

bool LogEachPacketInThisBuild()
{
    return vaar::net::PacketLogEnabled();
}

void SendRequest(const char* name, std::int32_t handle, std::span<const std::uint8_t> frame)
{
    if (LogEachPacketInThisBuild())
        SDL_Log("net -- sending %s, %zu bytes, handle %d", name, frame.size(), handle);
    (void)SendOnConnection(handle, frame.data(), static_cast<std::int32_t>(frame.size()));
}

void WipeFrame(std::vector<std::uint8_t>& frame)
{
    // volatile keeps the stores from being dropped as dead before the free.
    volatile std::uint8_t* bytes = frame.data();
    for (std::size_t i = 0; i < frame.size(); ++i)
        bytes[i] = 0;
}

void WipeText(std::string& text)
{
    volatile char* bytes = text.data();
    for (std::size_t i = 0; i < text.size(); ++i)
        bytes[i] = 0;
}

void WipeText(std::u16string& text)
{
    volatile char16_t* units = text.data();
    for (std::size_t i = 0; i < text.size(); ++i)
        units[i] = 0;
}

}  // namespace vaar::net::packets

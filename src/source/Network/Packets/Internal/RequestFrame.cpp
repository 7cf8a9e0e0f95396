#include "Network/Packets/Internal/RequestFrame.h"

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"

namespace vaar::net::packets {

RequestFrame::RequestFrame(HeaderType type, std::size_t length, std::uint8_t code, int subCode) : m_bytes(length, 0)
{
    WriteHeader(m_bytes, type, code, subCode, length);
}

RequestFrame& RequestFrame::Byte(std::size_t at, std::uint8_t value)
{
    if (at < m_bytes.size())
        m_bytes[at] = value;
    return *this;
}

RequestFrame& RequestFrame::Flag(std::size_t at, std::uint8_t value)
{
    return Byte(at, value != 0 ? 1 : 0);
}

RequestFrame& RequestFrame::Le16(std::size_t at, std::uint16_t value)
{
    return Byte(at, static_cast<std::uint8_t>(value)).Byte(at + 1, static_cast<std::uint8_t>(value >> 8));
}

RequestFrame& RequestFrame::Be16(std::size_t at, std::uint16_t value)
{
    return Byte(at, static_cast<std::uint8_t>(value >> 8)).Byte(at + 1, static_cast<std::uint8_t>(value));
}

RequestFrame& RequestFrame::Le32(std::size_t at, std::uint32_t value)
{
    return Le16(at, static_cast<std::uint16_t>(value)).Le16(at + 2, static_cast<std::uint16_t>(value >> 16));
}

RequestFrame& RequestFrame::Be32(std::size_t at, std::uint32_t value)
{
    return Be16(at, static_cast<std::uint16_t>(value >> 16)).Be16(at + 2, static_cast<std::uint16_t>(value));
}

RequestFrame& RequestFrame::Text(std::size_t at, std::size_t width, std::string_view text)
{
    WriteString(m_bytes, at, width, text);
    return *this;
}

RequestFrame& RequestFrame::Binary(std::size_t at, std::size_t width, const std::uint8_t* bytes, std::size_t count)
{
    if (bytes != nullptr)
        WriteBinary(m_bytes, at, width, std::span<const std::uint8_t>(bytes, count));
    return *this;
}

void RequestFrame::Send(const char* name, std::int32_t handle) const
{
    SendRequest(name, handle, m_bytes);
}

std::optional<std::size_t> VariableLength(const char* name, std::size_t fixed, std::size_t variable,
                                          std::size_t largest)
{
    if (variable > largest || fixed > largest - variable) {
        SPDLOG_LOGGER_WARN(vaar::log::Get("network"),
                           "{} not sent: its frame would be {} bytes, longer than the {} its length field holds", name,
                           fixed + variable, largest);
        return std::nullopt;
    }
    return fixed + variable;
}

}  // namespace vaar::net::packets

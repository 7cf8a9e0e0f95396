#include "Network/Packets/DoveruduZavodeResult.h"

#include <string_view>

#include "Text/Utf8.h"

namespace Network::Packets {
namespace {

constexpr std::size_t kHeadBytes = 7;
constexpr std::size_t kEntryBytes = 20;

struct PackedClass {
    std::uint8_t packed;
    int serverClass;
};

constexpr PackedClass kPackedClasses[] = {
    {0x00, 0},  {0x20, 2},  {0x30, 3},  {0x01, 4},  {0x21, 6},  {0x31, 7},  {0x02, 8},  {0x22, 10}, {0x32, 11},
    {0x03, 12}, {0x33, 13}, {0x04, 16}, {0x34, 17}, {0x05, 20}, {0x25, 22}, {0x35, 23}, {0x06, 24}, {0x36, 25},
};

std::wstring NameField(std::span<const std::uint8_t> bytes)
{
    std::size_t end = 0;
    while (end < bytes.size() && bytes[end] != 0)
        ++end;
    return Text::Unicode::DecodeUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), end));
}

}  // namespace

std::optional<DoveruduZavodeResult> ParseDoveruduZavodeResult(std::span<const std::uint8_t> frame)
{
    if (frame.size() <= 6 || frame[0] != 0xC1 || frame[2] != 0xBF || frame[3] != 0x04)
        return std::nullopt;
    const std::size_t length = frame[1];
    if (length > frame.size() || length <= 6)
        return std::nullopt;
    const std::size_t count = frame[6];
    if (count > (length - kHeadBytes) / kEntryBytes)
        return std::nullopt;
    DoveruduZavodeResult result;
    result.alliesScore = frame[4];
    result.otherScore = frame[5];
    result.entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto entry = frame.subspan(kHeadBytes + i * kEntryBytes, kEntryBytes);
        result.entries.push_back({NameField(entry.first(10)), entry[10], entry[11], entry[12],
                                  static_cast<std::uint32_t>(entry[16] | (entry[17] << 8) | (entry[18] << 16) |
                                                             (static_cast<std::uint32_t>(entry[19]) << 24))});
    }
    return result;
}

std::optional<int> ServerClassOfPacked(std::uint8_t packed)
{
    for (const PackedClass& known : kPackedClasses)
        if (known.packed == packed)
            return known.serverClass;
    return std::nullopt;
}

}  // namespace Network::Packets

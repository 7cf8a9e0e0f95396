#include "Network/Login/LoginFrames.h"

#include <algorithm>

namespace Network::Login {
namespace {

constexpr std::size_t kCountOffset = 6;

// The layouts here have a one-byte length: C1 or C3.
bool FitsShortLayout(std::span<const std::uint8_t> frame, std::size_t needed)
{
    return frame.size() >= needed && (frame[0] & 1) != 0;
}

std::uint16_t Word(std::span<const std::uint8_t> frame, std::size_t at)
{
    return static_cast<std::uint16_t>(frame[at] | (frame[at + 1] << 8));
}

std::uint32_t DoubleWord(std::span<const std::uint8_t> frame, std::size_t at)
{
    return static_cast<std::uint32_t>(frame[at]) | (static_cast<std::uint32_t>(frame[at + 1]) << 8) |
           (static_cast<std::uint32_t>(frame[at + 2]) << 16) | (static_cast<std::uint32_t>(frame[at + 3]) << 24);
}

template <std::size_t N>
std::array<std::uint8_t, N> Bytes(std::span<const std::uint8_t> frame, std::size_t at)
{
    std::array<std::uint8_t, N> out{};
    std::copy_n(frame.begin() + static_cast<std::ptrdiff_t>(at), N, out.begin());
    return out;
}

}  // namespace

std::optional<std::uint8_t> ParseLoginResult(std::span<const std::uint8_t> frame)
{
    if (!FitsShortLayout(frame, kLoginResultBytes))
        return std::nullopt;
    return frame[4];
}

std::size_t CharacterListBytesNeeded(std::span<const std::uint8_t> frame)
{
    if (frame.size() <= kCountOffset)
        return kCharacterListHeaderBytes;
    return kCharacterListHeaderBytes + frame[kCountOffset] * kCharacterEntryBytes;
}

std::optional<CharacterList> ParseCharacterList(std::span<const std::uint8_t> frame)
{
    if (!FitsShortLayout(frame, CharacterListBytesNeeded(frame)))
        return std::nullopt;
    CharacterList list;
    list.highestClass = frame[4];
    list.vaultExpansion = frame[7];
    const std::size_t count = frame[kCountOffset];
    list.entries.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t at = kCharacterListHeaderBytes + k * kCharacterEntryBytes;
        CharacterEntry entry;
        entry.slot = frame[at];
        entry.name = Bytes<10>(frame, at + 1);
        entry.level = Word(frame, at + 12);
        entry.statusFlags = frame[at + 14];
        entry.serverClass = frame[at + 15];
        entry.lookFlags = frame[at + 16];
        entry.equipment = Bytes<25>(frame, at + 17);
        entry.guildStatus = frame[at + 42];
        list.entries.push_back(entry);
    }
    return list;
}

std::optional<CreateCharacterAnswer> ParseCreateCharacter(std::span<const std::uint8_t> frame)
{
    if (!FitsShortLayout(frame, kCreateCharacterBytes))
        return std::nullopt;
    CreateCharacterAnswer answer;
    answer.result = frame[4];
    answer.name = Bytes<10>(frame, 5);
    answer.slot = frame[15];
    answer.level = Word(frame, 16);
    answer.classByte = frame[18];
    return answer;
}

std::optional<std::uint8_t> ParseDeleteCharacter(std::span<const std::uint8_t> frame)
{
    if (!FitsShortLayout(frame, kDeleteCharacterBytes))
        return std::nullopt;
    return frame[4];
}

std::optional<std::uint8_t> ParseLogOut(std::span<const std::uint8_t> frame)
{
    if (!FitsShortLayout(frame, kLogOutBytes))
        return std::nullopt;
    return frame[4];
}

std::optional<MapServerInfo> ParseChangeMapServerInfo(std::span<const std::uint8_t> frame)
{
    if (!FitsShortLayout(frame, kChangeMapServerBytes))
        return std::nullopt;
    MapServerInfo info;
    info.address = Bytes<16>(frame, 4);
    info.port = Word(frame, 20);
    info.serverCode = Word(frame, 22);
    for (std::size_t i = 0; i < info.joinCodes.size(); ++i)
        info.joinCodes[i] = DoubleWord(frame, 24 + 4 * i);
    return info;
}

}  // namespace Network::Login

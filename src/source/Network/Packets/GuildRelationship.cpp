#include "Network/Packets/GuildRelationship.h"

namespace Network::Packets {
namespace {

bool IsShortFrame(std::span<const std::uint8_t> frame, std::size_t least, std::uint8_t code)
{
    return frame.size() >= least && frame[0] == 0xC1 && frame[1] >= least && frame[2] == code;
}

std::uint16_t BigEndian(std::span<const std::uint8_t> frame, std::size_t at)
{
    return static_cast<std::uint16_t>((frame[at] << 8) | frame[at + 1]);
}

}  // namespace

std::optional<GuildRelationshipRequest> ParseGuildRelationshipRequest(std::span<const std::uint8_t> frame)
{
    if (!IsShortFrame(frame, 7, 0xE5))
        return std::nullopt;
    return GuildRelationshipRequest{frame[3], frame[4], BigEndian(frame, 5)};
}

std::optional<GuildRelationshipResult> ParseGuildRelationshipResult(std::span<const std::uint8_t> frame)
{
    if (!IsShortFrame(frame, 8, 0xE6))
        return std::nullopt;
    return GuildRelationshipResult{frame[3], frame[4], frame[5], BigEndian(frame, 6)};
}

std::optional<RemoveAllianceGuildResult> ParseRemoveAllianceGuildResult(std::span<const std::uint8_t> frame)
{
    if (!IsShortFrame(frame, 7, 0xEB) || frame[3] != 0x01)
        return std::nullopt;
    return RemoveAllianceGuildResult{frame[4]};
}

}  // namespace Network::Packets

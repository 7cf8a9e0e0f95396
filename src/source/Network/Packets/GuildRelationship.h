#pragma once
// Parsers of the guild relationship answers: a relationship request (E5),
// a relationship result (E6) and the removal of a guild from its union
// (EB 01). Pure functions over bytes; each gives nothing when the frame is
// too short, not a C1 frame, its length byte too small or its code (or
// sub-code) another.

#include <cstdint>
#include <optional>
#include <span>

namespace Network::Packets {

struct GuildRelationshipRequest {
    std::uint8_t type = 0;     ///< 1 union, 2 hostility
    std::uint8_t request = 0;  ///< 1 join, 2 leave
    std::uint16_t senderKey = 0;
};

struct GuildRelationshipResult {
    std::uint8_t type = 0;
    std::uint8_t request = 0;
    std::uint8_t result = 0;
    std::uint16_t key = 0;
};

struct RemoveAllianceGuildResult {
    std::uint8_t result = 0;  ///< 1 removed
};

[[nodiscard]] std::optional<GuildRelationshipRequest> ParseGuildRelationshipRequest(std::span<const std::uint8_t> frame);
[[nodiscard]] std::optional<GuildRelationshipResult> ParseGuildRelationshipResult(std::span<const std::uint8_t> frame);
[[nodiscard]] std::optional<RemoveAllianceGuildResult> ParseRemoveAllianceGuildResult(
    std::span<const std::uint8_t> frame);

}  // namespace Network::Packets

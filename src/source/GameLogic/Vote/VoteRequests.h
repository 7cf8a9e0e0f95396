#pragma once
// The vote reward claim request.

#include <cstdint>

namespace GameLogic::Vote {

/// C1 05 D3 00 and the site number, packed into one integer with the first
/// byte lowest.
[[nodiscard]] std::uint64_t BuildVoteClaimRequest(std::uint8_t site);

}  // namespace GameLogic::Vote

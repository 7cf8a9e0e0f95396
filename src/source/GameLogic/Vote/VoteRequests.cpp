#include "GameLogic/Vote/VoteRequests.h"

namespace GameLogic::Vote {

std::uint64_t BuildVoteClaimRequest(std::uint8_t site)
{
    return 0xC1u | (0x05u << 8) | (0xD3u << 16) | (std::uint64_t{site} << 32);
}

}  // namespace GameLogic::Vote

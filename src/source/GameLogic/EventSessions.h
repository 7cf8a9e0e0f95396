#pragma once
// Small server-fed sessions the packet dispatcher replaces whole: the last
// man standing event state, the reset reward claim, the party finder's
// listings and the server's warp lists. Process-wide, main thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace GameLogic::LastManStanding {

/// The state as received (bytes 5 on of the C2 CD 05 frame).
struct State {
    std::vector<std::uint8_t> bytes;
};

/// Only a C2 CD 05 frame of at least 12 bytes.
[[nodiscard]] std::optional<State> ParseLastManStandingState(const std::uint8_t* frame, int length);

struct SessionState {
    std::optional<State> state;
};

[[nodiscard]] SessionState& Session();

}  // namespace GameLogic::LastManStanding

namespace GameLogic::Resets {

/// Only a C1 CE 01 frame of at least 5 bytes: byte 4.
[[nodiscard]] std::optional<std::uint8_t> ParseResetRewardClaimResult(const std::uint8_t* frame, int length);

class ResetRewards {
public:
    static ResetRewards& Instance();
    void ApplyClaimResult(std::uint8_t result, std::uint32_t now);
    [[nodiscard]] std::optional<std::uint8_t> ClaimResult() const { return m_claim; }
    [[nodiscard]] std::uint32_t ClaimedAt() const { return m_claimedAt; }
    void Reset() { *this = ResetRewards{}; }

private:
    std::optional<std::uint8_t> m_claim;
    std::uint32_t m_claimedAt = 0;
};

}  // namespace GameLogic::Resets

namespace GameLogic::Party {

struct Listing {
    std::string name;
    bool locked = false;
    std::uint8_t members = 0;
    std::uint8_t memberLimit = 0;
    std::string master;
};

class PartyFinder {
public:
    void ApplyList(std::vector<Listing> listings) { m_listings = std::move(listings); }
    void ApplyResult(bool result) { m_result = result; }
    [[nodiscard]] const std::vector<Listing>& Listings() const { return m_listings; }
    [[nodiscard]] std::optional<bool> Result() const { return m_result; }
    void Reset() { *this = PartyFinder{}; }

private:
    std::vector<Listing> m_listings;
    std::optional<bool> m_result;
};

[[nodiscard]] PartyFinder& Finder();

}  // namespace GameLogic::Party

namespace GameLogic::Warps {

using ServerWarp = std::array<std::uint8_t, 44>;
using WarpRequirement = std::array<std::uint8_t, 8>;

/// The entries counted by byte 5 from byte 6; none when the frame is not
/// longer than 5 bytes or count x entry size + 5 is not below the length.
[[nodiscard]] std::optional<std::vector<ServerWarp>> ReadServerWarpList(const std::uint8_t* frame, int length);
[[nodiscard]] std::optional<std::vector<WarpRequirement>> ReadServerWarpRequirements(const std::uint8_t* frame,
                                                                                       int length);

}  // namespace GameLogic::Warps

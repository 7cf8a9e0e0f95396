#pragma once
// The jewel shop model as the packet dispatcher feeds it: which of the
// shop's answers a frame is, the shop state and the purchase result.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace GameLogic::JewelShop {

/// The byte after the head code (byte 4 of a C2 frame, byte 3 otherwise)
/// of a frame with head code CC long enough to hold it; -1 otherwise.
[[nodiscard]] int SubCodeOf(const std::uint8_t* frame, int length);

/// The shop state: up to 16 entries of 7 bytes, kept as received.
struct JewelShopState {
    std::vector<std::array<std::uint8_t, 7>> entries;
};

/// A well-formed C2 CC 00 frame: the count at byte 5 (at most 16), the
/// entries from byte 6; false otherwise and `out` is untouched.
[[nodiscard]] bool ParseJewelShopState(const std::uint8_t* frame, int length, JewelShopState& out);
/// A C1 CC 01 frame whose length byte is at least 6 and within the frame:
/// the 16-bit result at bytes 4-5.
[[nodiscard]] bool ParseBuyResult(const std::uint8_t* frame, int length, std::uint16_t& out);

struct JewelShopSession {
    JewelShopState state;
    int updates = 0;
    std::optional<std::uint16_t> buyResult;
    std::uint32_t purchaseTime = 0;  ///< tick-clock milliseconds of the last purchase result
    bool purchaseTimeSet = false;

    void ApplyState(JewelShopState next);
    void ApplyBuyResult(std::uint16_t result);
};

[[nodiscard]] JewelShopSession& JewelShop();

}  // namespace GameLogic::JewelShop

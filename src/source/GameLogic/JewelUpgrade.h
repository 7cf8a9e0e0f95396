#pragma once
// Jewel upgrades and stack splits as the packet dispatcher feeds them:
// which of their answers a frame is, the answers, and the live watches
// that wait for them.

#include <cstdint>
#include <optional>

namespace GameLogic::Items {

/// Byte 3 of a C1 frame with head code EA of at least 4 bytes; -1 otherwise.
[[nodiscard]] int JewelUpgradeSubCode(const std::uint8_t* frame, int length);

struct ItemUpgradeChance {
    std::uint8_t jewelPlace = 0;
    std::uint8_t itemPlace = 0;
    std::uint8_t verdict = 0;   ///< below 3
    std::uint8_t percent = 0;   ///< at most 100
    std::uint8_t failEffect = 0;  ///< at most 3
};

struct ItemUpgradeResult {
    std::uint8_t place = 0;
    bool success = false;
};

struct ItemStackSplitResult {
    std::uint8_t place = 0;
    std::uint8_t result = 0;  ///< at most 4
};

[[nodiscard]] std::optional<ItemUpgradeChance> ParseItemUpgradeChance(const std::uint8_t* frame, int length);
[[nodiscard]] std::optional<ItemUpgradeResult> ParseItemUpgradeResult(const std::uint8_t* frame, int length);
[[nodiscard]] std::optional<ItemStackSplitResult> ParseItemStackSplitResult(const std::uint8_t* frame, int length);

/// Waits for the answers about one pair of places (jewel, item).
struct JewelUpgradeWatch {
    bool waiting = false;
    std::uint8_t jewelPlace = 0;
    std::uint8_t itemPlace = 0;
    std::optional<ItemUpgradeChance> chance;
    std::optional<ItemUpgradeResult> result;
    std::uint64_t resultAt = 0;

    void Watch(std::uint8_t jewel, std::uint8_t item);
    /// Records the chance only for the watched pair.
    void OnChance(const ItemUpgradeChance& chance);
    /// Whether a watch was waiting; records the result when it matches.
    bool OnResult(const ItemUpgradeResult& result, std::uint64_t milliseconds);
    void OnRefused();
};

struct StackSplitWatch {
    bool waiting = false;
    std::uint8_t place = 0;
    std::optional<ItemStackSplitResult> result;

    void OnResult(const ItemStackSplitResult& result);
};

[[nodiscard]] JewelUpgradeWatch& LiveJewelUpgradeWatch();
[[nodiscard]] StackSplitWatch& LiveStackSplitWatch();

}  // namespace GameLogic::Items

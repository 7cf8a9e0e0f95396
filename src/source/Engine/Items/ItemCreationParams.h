#pragma once
// The description of an item to create, as the inventory and the tools
// build it, and the filling of an item record from it. Main thread.

#include <cstdint>

struct tagITEM;

namespace Engine::Items {

struct ItemCreationParams {
    std::int32_t group = 0;
    std::int32_t index = 0;
    std::uint8_t level = 0;
    std::uint8_t durability = 0;
    std::uint8_t luck = 0;
    std::uint8_t skill = 0;
    bool hasAdditionalOption = false;
    std::uint8_t additionalOptionLevel = 0;
    std::uint8_t additionalOptionKind = 0;
    bool hasExcellent = false;
    std::uint8_t excellentBits = 0;
    bool hasAncient = false;
    std::uint8_t ancientOption = 0;
    std::uint8_t ancientBonus = 0;
    bool hasHarmony = false;
    std::uint16_t harmonyOption = 0;
    std::uint16_t harmonyLevel = 0;
    std::uint8_t timed = 0;
    std::uint8_t expired = 0;
};

/// Clears the item, sets its fields from the parameters (type = group ×
/// 512 + index) and computes its attributes.
void FillItemFromParameters(tagITEM& item, const ItemCreationParams& params);

}  // namespace Engine::Items

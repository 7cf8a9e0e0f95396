#include "Data/Items/Models/ItemModelDefinition.h"

#include <algorithm>

namespace Data::Items {
namespace {

constexpr std::array<PartModelSlot, 11> kPartModelSlots{{
    {"grade15ArmLeft", 557},
    {"grade15ArmRight", 558},
    {"grade15BodyLeft", 559},
    {"grade15BodyRight", 560},
    {"grade15BootLeft", 561},
    {"grade15BootRight", 562},
    {"grade15Head", 563},
    {"grade15PantLeft", 564},
    {"grade15PantRight", 565},
    {"phoenixSoulStarWing", 627},
    {"phoenixSoulArmorInventory", 647},
}};

}  // namespace

std::int32_t GetGlowLevel(const ItemGlow& glow, int itemLevel)
{
    if (!glow.level)
        return itemLevel;
    return (*glow.level)[static_cast<std::size_t>(std::clamp(itemLevel, 0, 15))];
}

std::span<const PartModelSlot> GetPartModelSlots() { return kPartModelSlots; }

}  // namespace Data::Items

#include "Engine/Items/ItemDrops.h"

#include <array>

namespace Engine::Items::Drops {
namespace {

constexpr int kItemModels = 1206;

bool IsChocolateBox(int type)
{
    return type >= 7200 && type <= 7202;
}

}  // namespace

int DrawnModel(int itemType, int level)
{
    constexpr std::array<int, 15> kBoxByLevel = {9548, 9549, 9550, 8385, 9552, 9553, 8385, 9554,
                                                 9554, 9554, 9554, 9554, 9550, 9549, 9549};
    const int plain = itemType + kItemModels;
    if (itemType == 7179)  // group 14, index 11
        return level >= 1 && level <= 15 ? kBoxByLevel[static_cast<std::size_t>(level - 1)] : 8385;
    if (IsChocolateBox(itemType))
        return level == 1 ? itemType + 2365 : plain;
    if (itemType == 7189)  // group 14, index 21
        return level == 1 || level == 2 ? 9555 : 8395;
    if (itemType == 6675) {  // group 13, index 19
        constexpr std::array<int, 3> kByLevel = {3776, 1225, 3272};
        if (level >= 0 && level <= 2)
            return kByLevel[static_cast<std::size_t>(level)];
    }
    if (itemType == 7191 && level == 1)
        return 9556;
    if (itemType == 7192 && level == 1)
        return 9557;
    if (itemType == 6676) {  // group 13, index 20
        if (level == 0)
            return 9559;
        if (level >= 1 && level <= 3)
            return 9558;
    }
    if (itemType == 7177 && level == 1)
        return 9551;
    if (itemType == 6670 && level == 1)
        return 9560;
    if (itemType == 6667 && level == 1)
        return 9562;
    return plain;
}

}  // namespace Engine::Items::Drops

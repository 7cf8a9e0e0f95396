#include "Scenes/Frame/ClearColor.h"

#include "World/MapManager/MapManager.h"

namespace Scenes {
namespace {

std::array<float, 3> BaseColorOf(int world)
{
    // Tested in this order: the map families overlap none of the single worlds.
    if (world == 0)
        return {0.0390625f, 0.078125f, 0.0546875f};
    if (world == 2)
        return {0.0f, 0.0f, 0.0390625f};
    if (world == 10)
        return {0.01171875f, 0.09765625f, 0.171875f};
    if (world == 73 || world == 74)
        return {0.0f, 0.0f, 0.0f};
    if (gMapManager.InRuzivu(world))
        return {0.1171875f, 0.15625f, 0.15625f};
    if (gMapManager.InVuzavUduroz(world))
        return {0.0f, 0.0f, 0.0f};
    if (world >= 45 && world <= 50)
        return {0.03515625f, 0.03125f, 0.12890625f};
    if (world == 51)
        return {0.6953125f, 0.6953125f, 0.6953125f};
    if (world == 65)
        return {0.578125f, 0.69921875f, 0.87109375f};
    return {0.0f, 0.0f, 0.0f};
}

}  // namespace

std::array<float, 3> ClearColorOf(int world, float background)
{
    std::array<float, 3> color = BaseColorOf(world);
    for (float& channel : color)
        channel *= background;
    return color;
}

}  // namespace Scenes

#include "Render/Items/GroundDisplay.h"

namespace Render::Items::Display {

GroundDisplay GetGroundDisplay(int /*modelType*/)
{
    return {};
}

bool IsLiftedOnGround(int /*modelType*/)
{
    return false;
}

bool IsDrawnOnCharacterSkeleton(int /*modelType*/)
{
    return false;
}

}  // namespace Render::Items::Display

#include "Render/Items/Glow.h"

#include <algorithm>

namespace Render::Items::Glow {

int GetLevel(int /*modelType*/, int itemLevel)
{
    return std::clamp(itemLevel, 0, 15);
}

}  // namespace Render::Items::Glow

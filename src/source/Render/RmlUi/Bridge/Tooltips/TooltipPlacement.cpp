#include "Render/RmlUi/Bridge/Tooltips/TooltipPlacement.h"

#include <algorithm>

namespace UI::RmlBridge::TooltipPlacement {

float Top(float anchor, bool above, const float* fallback, float height, float viewportHeight)
{
    float top = above ? anchor - height : anchor;
    if ((top < 0.0f || top + height > viewportHeight) && fallback != nullptr) {
        const float candidate = above ? *fallback : *fallback - height;
        if (candidate >= 0.0f && candidate + height <= viewportHeight)
            top = candidate;
    }
    const float result = std::min(viewportHeight - height, top);
    return result > 0.0f ? result : 0.0f;
}

ButtonAnchor ForButton(float left, float top, float width, float height, float scale)
{
    return {left + width * 0.5f + 3.0f * scale, top + height + 2.0f * scale, top - 2.0f * scale};
}

}  // namespace UI::RmlBridge::TooltipPlacement

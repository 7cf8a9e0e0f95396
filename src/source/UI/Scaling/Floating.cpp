#include "UI/Scaling/Floating.h"

#include <algorithm>

namespace UI::Scaling::Floating {

Transform PanelTransform(int w, int h, int columns)
{
    const auto panelWidth = static_cast<float>(190 * std::clamp(columns, 1, 3));
    const auto fw = static_cast<float>(w);
    const auto fh = static_cast<float>(h);
    const float s = std::min(std::min(fw / panelWidth, fh / 432.0f), 2.25f);
    return {s, s, (fw - panelWidth * s) / 2.0f - (640.0f - panelWidth) * s, (fh - 432.0f * s) / 2.0f, s};
}

Rect CloseButton(int w, int h, int columns)
{
    const Transform panel = PanelTransform(w, h, columns);
    const auto size = static_cast<float>(std::min({48, w, h}));
    const float x = std::max(0.0f, std::min(static_cast<float>(w) - size, 640.0f * panel.scaleX + panel.offsetX + 8.0f));
    const float y = static_cast<float>(h) - size >= 8.0f ? 8.0f : std::max(0.0f, static_cast<float>(h) - size);
    return {x, y, size, size};
}

bool Contains(const Rect& rect, float x, float y)
{
    return rect.x <= x && x < rect.x + rect.width && rect.y <= y && y < rect.y + rect.height;
}

}  // namespace UI::Scaling::Floating

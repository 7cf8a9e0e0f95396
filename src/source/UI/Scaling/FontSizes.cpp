#include "UI/Scaling/FontSizes.h"

#include <algorithm>
#include <cmath>

#include "UI/Scaling/ScaleRules.h"

namespace UI::Scaling {
namespace {

int RoundHalfAway(float value)
{
    return static_cast<int>(std::lround(value));
}

}  // namespace

int MinimumFontPointSize(FontRole role)
{
    switch (role) {
    case FontRole::Big:
        return 22;
    case FontRole::Fixed:
        return 13;
    default:
        return 11;
    }
}

int MaximumFontPointSize(FontRole role)
{
    switch (role) {
    case FontRole::Big:
        return 32;
    case FontRole::Fixed:
        return 18;
    default:
        return 16;
    }
}

int CachedFontPointSize(FontRole role)
{
    const float size = GetWindowContentScale() * static_cast<float>(MaximumFontPointSize(role));
    // A content scale of thousands is no display's; keep the size a sane int.
    return std::max(1, RoundHalfAway(std::min(size, 4096.0f)));
}

int FontPointSize(FontRole role, const Transform& t)
{
    float k = (t.typographyScale / GetWindowContentScale() - 1.0f) / 1.25f;
    k = std::isfinite(k) ? std::clamp(k, 0.0f, 1.0f) : 0.0f;
    const float range = role == FontRole::Big ? 10.0f : 5.0f;
    return RoundHalfAway(static_cast<float>(MinimumFontPointSize(role)) + range * k);
}

float FontScaleForBounds(FontRole role, const Transform& t, float textWidth, float textHeight, float boundsWidth,
                         float boundsHeight)
{
    const auto maximum = static_cast<float>(MaximumFontPointSize(role));
    float k = static_cast<float>(FontPointSize(role, t)) / maximum;
    if (boundsWidth > 0.0f && textWidth > 0.0f)
        k = std::min(k, boundsWidth / textWidth);
    if (boundsHeight > 0.0f && textHeight > 0.0f)
        k = std::min(k, boundsHeight / textHeight);
    return std::clamp(k, static_cast<float>(MinimumFontPointSize(role)) / maximum, 1.0f);
}

}  // namespace UI::Scaling

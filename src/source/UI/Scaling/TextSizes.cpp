#include "UI/Scaling/TextSizes.h"

#include <algorithm>

#include "UI/Scaling/ScaleRules.h"

namespace UI::Scaling {

float NativeTextPixelSize(FontRole role, const Transform& t)
{
    return static_cast<float>(FontPointSize(role, t)) * static_cast<float>(CachedFontPointSize(role)) /
           static_cast<float>(MaximumFontPointSize(role));
}

float NativeTextPixelSize(FontRole role, int w, int h)
{
    return NativeTextPixelSize(role, WindowPixelTransform(w, h));
}

float MinimumTextPixelSize(FontRole role)
{
    return static_cast<float>(MinimumFontPointSize(role)) * static_cast<float>(CachedFontPointSize(role)) /
           static_cast<float>(MaximumFontPointSize(role));
}

float FitTextPixelSizeToWidth(float size, float textWidth, float availableWidth, float minimumSize)
{
    if (availableWidth >= textWidth || textWidth <= 0.0f)
        return size;
    const float floor = std::min(size, minimumSize);
    return std::max(floor, size * availableWidth / textWidth);
}

float NativeTextPixelSizeInBox(FontRole role, const Transform& t, float textWidth, float availableWidth)
{
    return FitTextPixelSizeToWidth(NativeTextPixelSize(role, t), textWidth, availableWidth,
                                   MinimumTextPixelSize(role));
}

float NativeTextPixelSizeInBox(FontRole role, int w, int h, float textWidth, float availableWidth)
{
    return FitTextPixelSizeToWidth(NativeTextPixelSize(role, w, h), textWidth, availableWidth,
                                   MinimumTextPixelSize(role));
}

float NativeTextPixelSizeInBounds(FontRole role, int w, int h, float textWidth, float textHeight, float maxWidth,
                                  float maxHeight)
{
    const float size = NativeTextPixelSize(role, w, h);
    float k = 1.0f;
    bool bounded = false;
    if (maxWidth > 0.0f && textWidth > maxWidth) {
        k = maxWidth / textWidth;
        bounded = true;
    }
    if (maxHeight > 0.0f && textHeight > maxHeight) {
        k = std::min(k, maxHeight / textHeight);
        bounded = true;
    }
    if (!bounded || k >= 1.0f)
        return size;
    return std::max(std::min(size, MinimumTextPixelSize(role)), size * k);
}

float TextGrowthScale(float size, float referenceSize)
{
    if (referenceSize <= 0.0f)
        return 1.0f;
    return std::max(1.0f, size / referenceSize);
}

}  // namespace UI::Scaling

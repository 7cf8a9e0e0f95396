#include "UI/Phone/TitleServerLayout.h"

#include <algorithm>
#include <cmath>

namespace UI::Mobile {
namespace {

constexpr float kBackdropAspect = 1.77734375f;  // 455 / 256
// The logo's box on the backdrop image, in normalised image coordinates.
constexpr float kLogoLeft = 0.36f;
constexpr float kLogoTop = 0.0f;
constexpr float kLogoRight = 0.64f;
constexpr float kLogoBottom = 0.24f;

struct Crop {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 1.0f;
    float y1 = 1.0f;
};

/// The centred part of the backdrop that covers a window of that aspect.
Crop CoverCrop(float windowAspect)
{
    Crop crop;
    if (windowAspect > kBackdropAspect) {
        const float visible = kBackdropAspect / windowAspect;
        crop.y0 = 0.5f * (1.0f - visible);
        crop.y1 = crop.y0 + visible;
    } else {
        const float visible = windowAspect / kBackdropAspect;
        crop.x0 = 0.5f * (1.0f - visible);
        crop.x1 = crop.x0 + visible;
    }
    return crop;
}

/// Shifts the crop so that the logo box lies inside it.
void KeepLogoInView(Crop& crop)
{
    const auto shift = [](float& low, float& high, float boxLow, float boxHigh) {
        if (boxLow < low) {
            high -= low - boxLow;
            low = boxLow;
        } else if (boxHigh > high) {
            low += boxHigh - high;
            high = boxHigh;
        }
    };
    shift(crop.x0, crop.x1, kLogoLeft, kLogoRight);
    shift(crop.y0, crop.y1, kLogoTop, kLogoBottom);
}

Rect Scaled(const Rect& rect, float scale)
{
    return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

}  // namespace

Rect LoginLogoRectInWindow(float width, float height)
{
    Crop crop = CoverCrop(height > 0.0f ? width / height : kBackdropAspect);
    KeepLogoInView(crop);
    const float spanX = crop.x1 - crop.x0;
    const float spanY = crop.y1 - crop.y0;
    if (spanX <= 0.0f || spanY <= 0.0f)
        return {};
    const float sx = width / spanX;
    const float sy = height / spanY;
    return {(kLogoLeft - crop.x0) * sx, (kLogoTop - crop.y0) * sy, (kLogoRight - kLogoLeft) * sx,
            (kLogoBottom - kLogoTop) * sy};
}

TitleServerLayout TitleServerLayoutFor(float width, float height, int groupCount, int serverCount)
{
    TitleServerLayout layout;
    layout.logo = LoginLogoRectInWindow(width, height);
    if (groupCount <= 0)
        return layout;
    const float button = std::clamp(0.06f * height, 44.0f, 80.0f);
    const float pitch = button + 6.0f;
    const float groupWidth = std::min(width - 12.0f, button / 44.0f * 200.0f);
    const float groupHeight = static_cast<float>(groupCount) * pitch - 6.0f;
    const float bottomTop = (height - 8.0f) -
                            (static_cast<float>(std::max(serverCount, 3)) * pitch - 6.0f + groupHeight + 6.0f);
    const float centredTop = 0.5f * height - 0.5f * groupHeight;
    const float top = std::max(std::min(bottomTop, centredTop), layout.logo.y + layout.logo.height + 10.0f);
    for (int i = 0; i < groupCount; ++i)
        layout.groups.push_back({(width - groupWidth) / 2.0f, top + static_cast<float>(i) * pitch, groupWidth, button});

    const float serverTop = top + groupHeight + 6.0f;
    const int fit = std::max(1, static_cast<int>(std::floor(((height - 8.0f) - serverTop + 6.0f) / pitch)));
    const int shown = std::min(std::max(serverCount, 0), fit);
    const float serverWidth = std::min(button / 44.0f * 260.0f, std::max(180.0f, width - 140.0f));
    for (int j = 0; j < shown; ++j)
        layout.servers.push_back(
            {(width - serverWidth) / 2.0f, serverTop + static_cast<float>(j) * pitch, serverWidth, button});
    layout.overflow = std::max(serverCount, 0) - shown;
    return layout;
}

TitleServerLayout TitleServerLayoutInPixels(float width, float height, float scale, int groupCount, int serverCount)
{
    const float s = scale > 0.0f ? scale : 1.0f;
    TitleServerLayout layout = TitleServerLayoutFor(width / s, height / s, groupCount, serverCount);
    layout.logo = Scaled(layout.logo, s);
    for (Rect& rect : layout.groups)
        rect = Scaled(rect, s);
    for (Rect& rect : layout.servers)
        rect = Scaled(rect, s);
    return layout;
}

}  // namespace UI::Mobile

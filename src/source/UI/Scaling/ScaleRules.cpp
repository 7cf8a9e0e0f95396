#include "UI/Scaling/ScaleRules.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace UI::Scaling {
namespace {

struct ScaleState {
    float contentScale = 1.0f;
    float profileScale = 1.0f;
    std::function<int()> percent;
};

ScaleState& State()
{
    static ScaleState state;
    return state;
}

float ReferenceFit(int w, int h)
{
    return std::min(static_cast<float>(w) / 640.0f, static_cast<float>(h) / 480.0f);
}

}  // namespace

float PreferredFitScale(int w, int h, float factor)
{
    const float f = ViewportFitScale(w, h, factor);
    const float g = std::max(f, ReferenceFit(w, h));
    const std::function<int()>& provider = State().percent;
    const float p = static_cast<float>(provider ? provider() : 100) / 100.0f;
    return std::min(g, p * f);
}

float ViewportFitScale(int w, int h, float factor)
{
    return std::min(GetWindowContentScale() * factor, std::max(1.0f, ReferenceFit(w, h)));
}

float TypographyScale(int w, int h)
{
    const float profile = GetUiProfileScale();
    if (profile > 1.0f)
        return GetWindowContentScale() * profile;
    return profile * PreferredFitScale(w, h, 2.0f);
}

Transform ScreenOverlayTransform(int w, int h)
{
    return {static_cast<float>(w) / 640.0f, static_cast<float>(h) / 480.0f, 0.0f, 0.0f, TypographyScale(w, h)};
}

Transform LegacyUiTransform(int w, int h)
{
    return {static_cast<float>(w) / 640.0f, static_cast<float>(h) / 480.0f, 0.0f, 0.0f, 1.0f};
}

Transform WindowPixelTransform(int w, int h)
{
    return {1.0f, 1.0f, 0.0f, 0.0f, TypographyScale(w, h)};
}

float ContentScaleFromMetrics(float displayScale, float pixelDensity)
{
    if (!std::isfinite(displayScale) || !std::isfinite(pixelDensity) || displayScale <= 0.0f || pixelDensity <= 0.0f)
        return 1.0f;
    return displayScale / pixelDensity;
}

void SetWindowContentScale(float scale)
{
    State().contentScale = std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

float GetWindowContentScale()
{
    return State().contentScale;
}

void SetUiProfileScale(float scale)
{
    State().profileScale = std::isfinite(scale) ? std::clamp(scale, 1.0f, 2.0f) : 1.0f;
}

float GetUiProfileScale()
{
    return State().profileScale;
}

void SetUiScalePercentProvider(std::function<int()> provider)
{
    State().percent = std::move(provider);
}

void ResetScalingForTests()
{
    State() = ScaleState{};
    SetActiveTransform(ScreenOverlayTransform(1024, 768));
}

}  // namespace UI::Scaling

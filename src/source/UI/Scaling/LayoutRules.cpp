#include "UI/Scaling/LayoutRules.h"

#include <algorithm>
#include <cmath>

#include "UI/Scaling/ScaleRules.h"
#include "UI/Scaling/TextSizes.h"

namespace UI::Scaling {

float BottomHudScale(int w, int h)
{
    return PreferredFitScale(w, h, 2.0f);
}

float BottomHudTop(int w, int h)
{
    return static_cast<float>(h) - 51.0f * BottomHudScale(w, h);
}

float PointerScale(int w, int h)
{
    return PreferredFitScale(w, h, 2.0f);
}

float CompanionRatio(int w, int h)
{
    return TypographyScale(w, h);
}

float SceneBarScale(int w, int h)
{
    const float m = std::min(static_cast<float>(w) / 800.0f, static_cast<float>(h) / 600.0f);
    return std::clamp(m, 1.0f, 2.0f);
}

float SceneWindowScale(int w, int h)
{
    return TextGrowthScale(NativeTextPixelSize(FontRole::Regular, w, h),
                           NativeTextPixelSize(FontRole::Regular, 1024, 768));
}

Transform TypographyUnitsTransform(int w, int h)
{
    const float typo = TypographyScale(w, h);
    return {typo, typo, 0.0f, 0.0f, typo};
}

Transform PanelTransform(int w, int h)
{
    const float s = PreferredFitScale(w, h, 2.0f);
    return {s, s, (static_cast<float>(w) - 640.0f * s) / 2.0f, (static_cast<float>(h) - 480.0f * s) / 2.0f,
            TypographyScale(w, h)};
}

Transform DockRightTransform(int w, int h)
{
    const float s = PreferredFitScale(w, h, 2.25f);
    const auto hudTop = static_cast<float>(std::max(1L, std::lround(BottomHudTop(w, h))));
    return {s, s, static_cast<float>(w) - 640.0f * s, hudTop - 432.0f * s, TypographyScale(w, h)};
}

float ScreenOverlayFullHeight(int w, int h)
{
    return static_cast<float>(h) / ScreenOverlayTransform(w, h).scaleY;
}

ScopedScreenStretch::ScopedScreenStretch(int w, int h) : m_scope(ScreenOverlayTransform(w, h), true) {}

ScopedWindowPixels::ScopedWindowPixels(int w, int h) : m_scope(WindowPixelTransform(w, h), true) {}

namespace {

Transform PointerUnits(int w, int h, float originX, float originY, float anchorX, float anchorY)
{
    const float p = PointerScale(w, h);
    return {p, p, originX - anchorX * p, originY - anchorY * p, TypographyScale(w, h)};
}

}  // namespace

ScopedPointerUnits::ScopedPointerUnits(int w, int h, float originX, float originY, float anchorX, float anchorY)
    : m_scope(PointerUnits(w, h, originX, originY, anchorX, anchorY), false)
{
}

}  // namespace UI::Scaling

#include <cstdio>

#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "RmlUi/Core.h"
#include "UI/Scaling/LayoutRules.h"
#include "UI/Scaling/ScaleRules.h"

namespace UI::RmlBridge {
namespace {

void SetNumber(Rml::Element& root, const char* name, float value)
{
    char text[48];
    (void)std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    (void)root.SetProperty(name, text);
}

}  // namespace

void ApplyScaleInputs(Rml::Context* context)
{
    if (context == nullptr || context->GetRootElement() == nullptr)
        return;
    Rml::Element& root = *context->GetRootElement();
    const Rml::Vector2i size = context->GetDimensions();
    const UI::Scaling::Transform overlay = UI::Scaling::ScreenOverlayTransform(size.x, size.y);
    SetNumber(root, "--ui-scale", UI::Scaling::TypographyScale(size.x, size.y));
    SetNumber(root, "--hud-scale", UI::Scaling::BottomHudScale(size.x, size.y));
    SetNumber(root, "--dock-scale", UI::Scaling::DockRightTransform(size.x, size.y).scaleX);
    SetNumber(root, "--overlay-scale-x", overlay.scaleX);
    SetNumber(root, "--overlay-scale-y", overlay.scaleY);
}

}  // namespace UI::RmlBridge

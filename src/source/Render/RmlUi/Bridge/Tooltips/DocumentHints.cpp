#include "Render/RmlUi/Bridge/Tooltips/DocumentHints.h"

#include <algorithm>

#include "Core/Input/LegacyMouse.h"
#include "Core/Shell/WindowState.h"
#include "Render/RmlUi/Bridge/Tooltips/Tooltip.h"
#include "Render/RmlUi/Bridge/Tooltips/TooltipPlacement.h"
#include "Render/RmlUi/Bridge/Windows/DrawnBox.h"
#include "RmlUi/Core/Box.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Element.h"
#include "UI/Scaling/LayoutRules.h"

namespace UI::RmlBridge::DocumentHints {
namespace {

const unsigned char s_Owner = 0;

std::string HintOf(const Rml::Element& element)
{
    const Rml::String* hint = element.GetAttribute("data-hint");
    return hint != nullptr ? *hint : std::string();
}

bool HasOwnTransform(Rml::Element& element)
{
    const Rml::Property* transform = element.GetProperty("transform");
    return transform != nullptr && !transform->IsKeyword("none") && !transform->ToString().empty();
}

float HintScale(Rml::Element& hinted, float drawnWidth, float ratio)
{
    const float layoutWidth = hinted.GetBox().GetSize(Rml::BoxArea::Content).x;
    const float s0 = layoutWidth > 0.0f ? drawnWidth / layoutWidth : 1.0f;
    bool transformed = false;
    for (Rml::Element* e = &hinted; e != nullptr; e = e->GetParentNode()) {
        if (e->IsClassSet("workspace-placed"))
            return ratio * s0;
        transformed = transformed || HasOwnTransform(*e);
    }
    return transformed ? s0 : ratio;
}

}  // namespace

const void* Owner()
{
    return &s_Owner;
}

std::vector<std::string> HintLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t feed = text.find('\n', start);
        lines.push_back(text.substr(start, feed == std::string::npos ? std::string::npos : feed - start));
        if (feed == std::string::npos)
            return lines;
        start = feed + 1;
    }
}

void Update(Rml::Context& context)
{
    Rml::Element* hinted = context.GetHoverElement();
    std::string hint;
    for (; hinted != nullptr; hinted = hinted->GetParentNode()) {
        hint = HintOf(*hinted);
        if (!hint.empty())
            break;
    }
    Rml::Vector2f topLeft;
    Rml::Vector2f size;
    if (hinted == nullptr || !hinted->IsVisible(true) || !DrawnContentBox(hinted, topLeft, size)) {
        Tooltip::Hide(Owner());
        return;
    }
    const float scale = HintScale(*hinted, size.x, context.GetDensityIndependentPixelRatio());
    const TooltipPlacement::ButtonAnchor anchor = TooltipPlacement::ForButton(topLeft.x, topLeft.y, size.x, size.y, scale);

    Tooltip::Config config;
    for (std::string& line : HintLines(hint))
        config.lines.push_back(Tooltip::Line{std::move(line)});
    config.x = anchor.x;
    config.y = anchor.above;
    config.side = Tooltip::Above;
    config.fallback = std::max(anchor.below, g_fWindowMouseY + 22.0f * UI::Scaling::PointerScale(WindowWidth, WindowHeight));
    config.centerHorizontally = true;
    config.textAlign = 1;
    config.style = Tooltip::ButtonHint;
    config.transform = UI::Scaling::Transform{scale, scale, 0.0f, 0.0f, scale};
    Tooltip::Show(config, Owner());
}

}  // namespace UI::RmlBridge::DocumentHints

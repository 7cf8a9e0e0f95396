#include "Render/RmlUi/Bridge/Text/RmlCrispText.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/Property.h"
#include "UI/Scaling/LayoutRules.h"

namespace UI::RmlBridge {
namespace {

constexpr const char* kClass = "crisp-text";
constexpr const char* kFreeAttribute = "crisp-text-free";
constexpr const char* kAppliedAttribute = "crisp-scale";
constexpr const char* kRefFontSize = "crisp-ref-font-size";
constexpr const char* kRefWidth = "crisp-ref-width";
constexpr const char* kRefWidthPercent = "crisp-ref-width-percent";
constexpr std::array<const char*, 8> kScaledLengths{"line-height",  "width",         "height",     "letter-spacing",
                                                    "padding-left", "padding-right", "padding-top", "padding-bottom"};

std::string Fixed(float value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%f", static_cast<double>(value));
    return buffer;
}

std::string Px(float value)
{
    return Fixed(value) + "px";
}

bool IsAuto(const Rml::Style::LengthPercentageAuto& value)
{
    return value.type == Rml::Style::LengthPercentageAuto::Type::Auto;
}

void FitWidth(Rml::Element& element, float s)
{
    if (element.HasAttribute(kRefWidth)) {
        const float reference = element.GetAttribute<float>(kRefWidth, 0.0f);
        if (element.HasAttribute(kRefWidthPercent))
            element.SetProperty("width", Fixed(reference * s) + "%");
        else
            element.SetProperty("width", Px(reference * s));
        return;
    }
    if (const Rml::Property* own = element.GetLocalProperty("width"); own != nullptr && own->unit == Rml::Unit::Percent) {
        element.SetAttribute(kRefWidth, own->number);
        element.SetAttribute(kRefWidthPercent, 1);
        element.SetProperty("width", Fixed(own->number * s) + "%");
        return;
    }
    const Rml::ComputedValues& computed = element.GetComputedValues();
    if (!IsAuto(computed.width()))
        return;
    const bool stretched = computed.position() == Rml::Style::Position::Absolute && !IsAuto(computed.left()) &&
                           !IsAuto(computed.right());
    Rml::Element* parent = element.GetParentNode();
    const bool staticBlock = computed.position() == Rml::Style::Position::Static &&
                             computed.display() == Rml::Style::Display::Block && parent != nullptr &&
                             !IsAuto(parent->GetComputedValues().width());
    if (!stretched && !staticBlock)
        return;
    const float width = element.GetBox().GetSize(Rml::BoxArea::Content).x;
    if (width <= 0.0f)
        return;
    element.SetAttribute(kRefWidth, width);
    element.SetProperty("width", Px(width * s));
    if (stretched)
        element.SetProperty("right", "auto");
}

void Fit(Rml::Element& element, float s)
{
    if (!element.HasAttribute(kRefFontSize))
        element.SetAttribute(kRefFontSize, element.GetComputedValues().font_size());
    const float referenceFont = element.GetAttribute<float>(kRefFontSize, 0.0f);
    // The projected scale carries float noise (1.5 comes back as 1.4999999);
    // settle it at the precision scales are compared with before rounding
    // half away from zero, so 13 at 1.5 gives 20.
    const float size = std::round(referenceFont * s * 10000.0f) / 10000.0f;
    element.SetProperty("font-size", Px(std::round(size)));
    for (const char* name : kScaledLengths) {
        const std::string reference = std::string("crisp-ref-") + name;
        if (!element.HasAttribute(reference)) {
            const Rml::Property* value = element.GetProperty(name);
            if (value == nullptr || value->unit != Rml::Unit::Px)
                continue;
            element.SetAttribute(reference, value->number);
        }
        element.SetProperty(name, Px(element.GetAttribute<float>(reference, 0.0f) * s));
    }
    FitWidth(element, s);
    const Rml::ComputedValues& computed = element.GetComputedValues();
    const char* horizontal = IsAuto(computed.left()) && !IsAuto(computed.right()) ? "right" : "left";
    const char* vertical = IsAuto(computed.top()) && !IsAuto(computed.bottom()) ? "bottom" : "top";
    element.SetProperty("transform-origin", std::string(horizontal) + " " + vertical);
    element.SetProperty("transform", "scale(" + Fixed(1.0f / s) + ")");
    element.SetAttribute(kAppliedAttribute, s);
}

}  // namespace

void MarkCrispTextFree(Rml::ElementDocument* document, std::string_view markup)
{
    if (document == nullptr)
        return;
    if (markup.find(kClass) != std::string_view::npos || markup.find("template") != std::string_view::npos)
        return;
    document->SetAttribute(kFreeAttribute, true);
}

float NetTransformScale(Rml::Element* element)
{
    if (element == nullptr)
        return 1.0f;
    Rml::Vector2f origin{0.0f, 0.0f};
    Rml::Vector2f hundred{100.0f, 0.0f};
    if (!element->Project(origin) || !element->Project(hundred))
        return 1.0f;
    const float distance = hundred.x - origin.x;
    return distance > 0.0001f ? 100.0f / distance : 1.0f;
}

int ApplyCrispText(Rml::ElementDocument* document)
{
    if (document == nullptr || !document->IsVisible() || document->HasAttribute(kFreeAttribute))
        return 0;
    Rml::ElementList elements;
    document->GetElementsByClassName(elements, kClass);
    int fitted = 0;
    for (Rml::Element* element : elements) {
        const float s = NetTransformScale(element->GetParentNode());
        if (s < 0.01f)
            continue;
        const bool applied = element->HasAttribute(kAppliedAttribute);
        const float stored = element->GetAttribute<float>(kAppliedAttribute, 0.0f);
        if (!applied || std::fabs(stored - s) >= 0.0001f) {
            Fit(*element, s);
            ++fitted;
        }
    }
    return fitted;
}

void ApplyCrispText(Rml::Context* context)
{
    if (context == nullptr)
        return;
    for (int i = 0; i < context->GetNumDocuments(); ++i)
        (void)ApplyCrispText(context->GetDocument(i));
}

float DialogCanvasTop(const Rml::Context* context)
{
    if (context == nullptr)
        return 0.0f;
    const Rml::Vector2i size = context->GetDimensions();
    const float ratio = context->GetDensityIndependentPixelRatio();
    if (ratio <= 0.0f)
        return 0.0f;
    return UI::Scaling::PanelTransform(size.x, size.y).offsetY / ratio;
}

}  // namespace UI::RmlBridge

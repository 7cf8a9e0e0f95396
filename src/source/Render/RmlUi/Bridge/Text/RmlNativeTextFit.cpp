#include "Render/RmlUi/Bridge/Text/RmlNativeTextFit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Render/RmlUi/Bridge/Themes/ThemeCatalogue.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/ElementText.h"
#include "RmlUi/Core/FontEngineInterface.h"
#include "RmlUi/Core/Plugin.h"
#include "RmlUi/Core/Property.h"
#include "UI/Scaling/LayoutRules.h"
#include "UI/Scaling/TextSizes.h"

namespace UI::RmlBridge {
namespace {

constexpr const char* kTextFitClass = "text-fit";
constexpr const char* kNativeFitClass = "native-fit";

struct FitState {
    Rml::ObserverPtr<Rml::Element> element;
    std::size_t textHash = 0;
    float boxWidth = 0.0f;
    float parentFontSize = 0.0f;
    float ratio = 1.0f;
    std::uint64_t typographyHash = 0;
    bool typographyIncluded = false;
};

std::unordered_map<const Rml::Element*, FitState>& FitStates()
{
    static std::unordered_map<const Rml::Element*, FitState> states;
    return states;
}

// Learns of new elements (classes are set after creation, so each is
// looked at on the next pass) and forgets destroyed ones.
class TextFitTracker final : public Rml::Plugin {
public:
    ~TextFitTracker() override = default;
    int GetEventClasses() override { return EVT_BASIC | EVT_ELEMENT; }
    void OnShutdown() override
    {
        created.clear();
        tracked.clear();
        primed = false;
    }
    void OnElementCreate(Rml::Element* element) override { created.push_back(element->GetObserverPtr()); }
    void OnElementDestroy(Rml::Element* element) override { tracked.erase(element); }

    std::vector<Rml::ObserverPtr<Rml::Element>> created;
    std::set<Rml::Element*> tracked;
    bool primed = false;
};

TextFitTracker& Tracker()
{
    static TextFitTracker* tracker = new TextFitTracker();  // the library may hold it at exit
    return *tracker;
}

std::string Fixed(float value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%f", static_cast<double>(value));
    return buffer;
}

bool IsWhitespace(char c)
{
    return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

void AppendText(const Rml::Element& element, std::string& out)
{
    for (int i = 0; i < element.GetNumChildren(); ++i) {
        const Rml::Element* child = element.GetChild(i);
        if (const auto* text = dynamic_cast<const Rml::ElementText*>(child)) {
            out += text->GetText();
            continue;
        }
        if (child->GetComputedValues().display() != Rml::Style::Display::None)
            AppendText(*child, out);
    }
}

std::string LaidOutText(const Rml::Element& element)
{
    std::string raw;
    AppendText(element, raw);
    const Rml::Style::WhiteSpace space = element.GetComputedValues().white_space();
    if (space == Rml::Style::WhiteSpace::Pre || space == Rml::Style::WhiteSpace::Prewrap ||
        space == Rml::Style::WhiteSpace::Preline)
        return raw;
    std::string out;
    bool pendingSpace = false;
    for (const char c : raw) {
        if (IsWhitespace(c)) {
            pendingSpace = !out.empty();
            continue;
        }
        if (pendingSpace)
            out += ' ';
        pendingSpace = false;
        out += c;
    }
    return out;
}

float TextWidthAt(const Rml::Element& element, float fontSize, float letterSpacing)
{
    Rml::FontEngineInterface* engine = Rml::GetFontEngineInterface();
    if (engine == nullptr)
        return 0.0f;
    const Rml::ComputedValues& computed = element.GetComputedValues();
    const Rml::FontFaceHandle face = engine->GetFontFaceHandle(computed.layout.font_family, computed.font_style(),
                                                               computed.font_weight(), static_cast<int>(fontSize));
    if (face == 0)
        return 0.0f;
    std::string text = LaidOutText(element);
    if (computed.text_transform() == Rml::Style::TextTransform::Uppercase) {
        for (char& c : text)
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
    } else if (computed.text_transform() == Rml::Style::TextTransform::Lowercase) {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
    }
    return static_cast<float>(engine->GetStringWidth(face, text, letterSpacing));
}

void Combine(std::uint64_t& seed, std::uint64_t value)
{
    seed ^= value + 0x9e3779b9ULL + (seed << 6) + (seed >> 2);
}

std::uint64_t HashTypography(Rml::Element& element)
{
    std::uint64_t seed = 0;
    if (const Rml::Property* family = element.GetProperty("font-family"))
        Combine(seed, std::hash<std::string>{}(family->text));
    const Rml::ComputedValues& computed = element.GetComputedValues();
    Combine(seed, std::hash<std::string>{}(computed.language()));
    const float spacing = computed.letter_spacing();
    Combine(seed, spacing == 0.0f ? 0 : std::hash<float>{}(spacing));
    Combine(seed, computed.font_style() == Rml::Style::FontStyle::Italic ? 1 : 0);
    Combine(seed, static_cast<std::uint64_t>(computed.font_weight()));
    Combine(seed, static_cast<std::uint64_t>(computed.font_kerning()));
    Combine(seed, static_cast<std::uint64_t>(computed.layout.direction));
    Combine(seed, static_cast<std::uint64_t>(computed.text_transform()));
    return seed;
}

struct FitInputs {
    std::size_t textHash = 0;
    float boxWidth = 0.0f;
    float parentFontSize = 0.0f;
    std::uint64_t typographyHash = 0;
    float previousRatio = 1.0f;
};

std::optional<FitInputs> ChangedFitInputs(Rml::Element& element, bool includeTypography)
{
    Rml::Element* parent = element.GetParentNode();
    const float width = element.GetBox().GetSize(Rml::BoxArea::Content).x;
    if (parent == nullptr || width <= 0.0f)
        return std::nullopt;
    FitInputs inputs;
    inputs.textHash = std::hash<std::string>{}(LaidOutText(element));
    inputs.boxWidth = width;
    inputs.parentFontSize = parent->GetComputedValues().font_size();
    inputs.typographyHash = includeTypography ? HashTypography(element) : 0;
    FitState& state = FitStates()[&element];
    const bool own = state.element.get() == &element;
    if (own && state.textHash == inputs.textHash && state.boxWidth == inputs.boxWidth &&
        state.parentFontSize == inputs.parentFontSize && state.typographyHash == inputs.typographyHash &&
        state.typographyIncluded == includeTypography)
        return std::nullopt;
    inputs.previousRatio = own ? state.ratio : 1.0f;
    return inputs;
}

void StoreState(Rml::Element& element, const FitInputs& inputs, float ratio, std::uint64_t typography, bool included)
{
    FitState& state = FitStates()[&element];
    state.element = element.GetObserverPtr();
    state.textHash = inputs.textHash;
    state.boxWidth = inputs.boxWidth;
    state.parentFontSize = inputs.parentFontSize;
    state.ratio = ratio;
    state.typographyHash = typography;
    state.typographyIncluded = included;
}

bool HiddenByDisplay(const Rml::Element* element)
{
    for (; element != nullptr; element = element->GetParentNode()) {
        if (element->GetComputedValues().display() == Rml::Style::Display::None)
            return true;
    }
    return false;
}

void ApplyFitSize(Rml::Element& element, float size, float parentSize)
{
    if (size >= parentSize)
        element.RemoveProperty("font-size");
    else
        element.SetProperty("font-size", Fixed(size / parentSize) + "em");
    if (Rml::ElementDocument* document = element.GetOwnerDocument())
        document->UpdateDocument();
}

// Letter spacing as k * font size + c.
void SpacingModel(Rml::Element& element, float& k, float& c)
{
    k = 0.0f;
    c = 0.0f;
    const Rml::Property* spacing = element.GetProperty("letter-spacing");
    if (spacing == nullptr || spacing->unit == Rml::Unit::Keyword)
        return;
    if (spacing->unit == Rml::Unit::Em) {
        k = spacing->number;
        return;
    }
    c = element.GetComputedValues().letter_spacing();
}

void FitTextElement(Rml::Element& element, const FitInputs& inputs)
{
    const float parentSize = inputs.parentFontSize;
    const float tolerance = inputs.boxWidth + 1.0f;
    float k = 0.0f;
    float c = 0.0f;
    SpacingModel(element, k, c);
    const auto widthAt = [&](float size) { return TextWidthAt(element, size, k * size + c); };

    const float natural = widthAt(parentSize);
    float size = UI::Scaling::FitTextPixelSizeToWidth(parentSize, natural, inputs.boxWidth, 1.0f);
    if (natural > tolerance) {
        int lo = 1;
        int hi = static_cast<int>(std::ceil(parentSize));
        while (hi > lo + 1) {
            const int mid = (lo + hi) / 2;
            if (widthAt(static_cast<float>(mid)) <= tolerance)
                lo = mid;
            else
                hi = mid;
        }
        size = std::min(parentSize, static_cast<float>(lo));
    }
    ApplyFitSize(element, size, parentSize);
    while (size > 1.0f) {
        const Rml::ComputedValues& computed = element.GetComputedValues();
        if (TextWidthAt(element, computed.font_size(), computed.letter_spacing()) <= tolerance)
            break;
        size = std::max(std::floor(size) - 1.0f, 1.0f);
        ApplyFitSize(element, size, parentSize);
    }
    const float ratio = parentSize > 0.0f ? size / parentSize : 1.0f;
    StoreState(element, inputs, ratio, HashTypography(element), true);
}

bool FitNativeSubtree(Rml::Element& element)
{
    if (element.GetComputedValues().display() == Rml::Style::Display::None)
        return false;
    bool changed = false;
    if (element.IsClassSet(kNativeFitClass) && !element.IsClassSet(kTextFitClass)) {
        if (const std::optional<FitInputs> inputs = ChangedFitInputs(element, false)) {
            const float parentSize = inputs->parentFontSize;
            const float natural =
                TextWidthAt(element, parentSize, element.GetComputedValues().letter_spacing());
            const float minimum = UI::Scaling::MinimumTextPixelSize(UI::Scaling::FontRole::Regular);
            const float size = UI::Scaling::FitTextPixelSizeToWidth(parentSize, natural, inputs->boxWidth, minimum);
            const float ratio = parentSize > 0.0f ? size / parentSize : 1.0f;
            StoreState(element, *inputs, ratio, 0, false);
            const float previous = inputs->previousRatio;
            if (ratio >= 1.0f && previous < 1.0f) {
                element.RemoveProperty("font-size");
                changed = true;
            } else if (ratio < 1.0f && ratio != previous) {
                element.SetProperty("font-size", Fixed(ratio) + "em");
                changed = true;
            }
        }
    }
    for (int i = 0; i < element.GetNumChildren(); ++i)
        changed = FitNativeSubtree(*element.GetChild(i)) || changed;
    return changed;
}

void CollectTextFit(Rml::Element& element, std::set<Rml::Element*>& out)
{
    if (element.IsClassSet(kTextFitClass))
        out.insert(&element);
    for (int i = 0; i < element.GetNumChildren(); ++i)
        CollectTextFit(*element.GetChild(i), out);
}

void MaintainTracked()
{
    TextFitTracker& tracker = Tracker();
    if (!tracker.primed) {
        tracker.tracked.clear();
        tracker.created.clear();
        for (int c = 0; c < Rml::GetNumContexts(); ++c) {
            Rml::Context* context = Rml::GetContext(c);
            for (int d = 0; context != nullptr && d < context->GetNumDocuments(); ++d)
                CollectTextFit(*context->GetDocument(d), tracker.tracked);
        }
        Rml::RegisterPlugin(&tracker);
        tracker.primed = true;
    }
    for (const Rml::ObserverPtr<Rml::Element>& created : tracker.created) {
        if (Rml::Element* element = created.get(); element != nullptr && element->IsClassSet(kTextFitClass))
            tracker.tracked.insert(element);
    }
    tracker.created.clear();
}

}  // namespace

float SceneWindowRatio(int width, int height)
{
    return ThemeUsesNativeTextSize() ? UI::Scaling::SceneWindowScale(width, height)
                                     : UI::Scaling::CompanionRatio(width, height);
}

float SceneWindowPixelRatio(int width, int height)
{
    return ThemeUsesNativeTextSize() ? UI::Scaling::SceneWindowScale(width, height) : 1.0f;
}

void ApplyNativeTextSize(Rml::ElementDocument* document)
{
    if (document == nullptr || !ThemeUsesNativeTextSize())
        return;
    Rml::Context* context = document->GetContext();
    if (context == nullptr)
        return;
    const Rml::Vector2i size = context->GetDimensions();
    const float px = UI::Scaling::NativeTextPixelSize(UI::Scaling::FontRole::Regular, size.x, size.y);
    float scale = 0.0f;
    if (document->IsClassSet("scene-window-scale")) {
        scale = UI::Scaling::SceneWindowScale(size.x, size.y);
    } else if (document->IsClassSet("scene-bar-scale")) {
        scale = UI::Scaling::SceneBarScale(size.x, size.y);
    } else {
        if (document->IsClassSet("native-text"))
            document->SetProperty("font-size", Fixed(px) + "px");
        return;
    }
    document->SetProperty("font-size", Fixed(scale) + "px");
    Rml::ElementList marked;
    document->GetElementsByClassName(marked, "native-text");
    for (Rml::Element* element : marked)
        element->SetProperty("font-size", Fixed(px) + "px");
}

void ApplyNativeTextSize(Rml::Context* context)
{
    if (context == nullptr)
        return;
    for (int i = 0; i < context->GetNumDocuments(); ++i)
        ApplyNativeTextSize(context->GetDocument(i));
}

void FitNativeTextToBoxes(Rml::Context* context)
{
    if (context == nullptr)
        return;
    MaintainTracked();
    std::set<Rml::ElementDocument*> dirty;
    const std::vector<Rml::Element*> snapshot(Tracker().tracked.begin(), Tracker().tracked.end());
    for (Rml::Element* element : snapshot) {
        if (element->GetContext() != context)
            continue;
        Rml::ElementDocument* document = element->GetOwnerDocument();
        if (document == nullptr || !document->IsVisible() || !element->IsClassSet(kTextFitClass) ||
            HiddenByDisplay(element))
            continue;
        const std::optional<FitInputs> inputs = ChangedFitInputs(*element, true);
        if (!inputs)
            continue;
        FitTextElement(*element, *inputs);
        if (FitStates()[element].ratio != inputs->previousRatio)
            dirty.insert(document);
    }
    if (ThemeUsesNativeTextSize()) {
        for (int i = 0; i < context->GetNumDocuments(); ++i) {
            Rml::ElementDocument* document = context->GetDocument(i);
            if (document != nullptr && document->IsVisible() && FitNativeSubtree(*document))
                dirty.insert(document);
        }
    }
    for (Rml::ElementDocument* document : dirty)
        document->UpdateDocument();
    std::unordered_map<const Rml::Element*, FitState>& states = FitStates();
    for (auto it = states.begin(); it != states.end();) {
        if (it->second.element.get() != it->first)
            it = states.erase(it);
        else
            ++it;
    }
}

}  // namespace UI::RmlBridge

#include "Render/RmlUi/Bridge/Motion/Marquees.h"

#include <cmath>
#include <string>
#include <unordered_map>

#include "Render/RmlUi/Bridge/Controls/PointerTests.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/ElementText.h"
#include "RmlUi/Core/SystemInterface.h"

namespace UI::RmlBridge {
namespace {

constexpr float kOverflowThreshold = 0.5f;
constexpr float kScrollSpeed = 50.0f;
constexpr double kStartDelay = 0.15;
constexpr double kHold = 0.8;
constexpr const char* kEllipsis = "..";

struct MarqueeState {
    Rml::ObserverPtr<Rml::Element> element;
    std::string fullText;
    std::string shownText;
    double startTime = -1.0;
    float measuredWidth = -1.0f;
    float measuredFontSize = -1.0f;
    float overflow = 0.0f;
    std::string clippedText;
};

std::unordered_map<const Rml::Element*, MarqueeState>& States()
{
    static std::unordered_map<const Rml::Element*, MarqueeState> states;
    return states;
}

[[nodiscard]] bool IsContinuationByte(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return value >= 0x80 && value <= 0xBF;
}

// The longest prefix that fits `width` with ".." after it, trailing spaces
// dropped; ".." alone when not even one character fits.
[[nodiscard]] std::string CutToFit(Rml::Element& element, const std::string& text, float width)
{
    std::size_t best = 0;
    for (std::size_t n = 1; n <= text.size(); ++n) {
        while (n < text.size() && IsContinuationByte(text[n]))
            ++n;
        const std::string candidate = text.substr(0, n) + kEllipsis;
        if (static_cast<float>(Rml::ElementUtilities::GetStringWidth(&element, candidate)) > width)
            break;
        best = n;
    }
    while (best > 0 && text[best - 1] == ' ')
        --best;
    return text.substr(0, best) + kEllipsis;
}

void Measure(MarqueeState& state, Rml::Element& element, float width, float fontSize)
{
    state.measuredWidth = width;
    state.measuredFontSize = fontSize;
    state.overflow =
        static_cast<float>(Rml::ElementUtilities::GetStringWidth(&element, state.fullText)) - width;
    state.clippedText =
        state.overflow > kOverflowThreshold ? CutToFit(element, state.fullText, width) : state.fullText;
}

void ShowText(MarqueeState& state, Rml::ElementText& text, const std::string& wanted)
{
    if (state.shownText == wanted)
        return;
    text.SetText(wanted);
    state.shownText = wanted;
}

void StepMarquee(Rml::Element& element, Rml::ElementText& text, double now)
{
    auto [found, created] = States().try_emplace(&element);
    MarqueeState& state = found->second;
    if (created || !state.element)
        state = MarqueeState{element.GetObserverPtr()};
    if (text.GetText() != state.shownText) {
        state.fullText = text.GetText();
        state.shownText = state.fullText;
        state.measuredWidth = -1.0f;
    }
    const float width = element.GetClientWidth();
    const float fontSize = element.GetComputedValues().font_size();
    if (width != state.measuredWidth || fontSize != state.measuredFontSize)
        Measure(state, element, width, fontSize);

    const bool running = state.overflow > kOverflowThreshold && IsPointerWithin(&element);
    element.SetClass("marquee-overflow", running);
    if (running) {
        ShowText(state, text, state.fullText);
        if (state.startTime < 0.0)
            state.startTime = now;
        element.SetScrollLeft(MarqueeOffset(now - state.startTime, state.overflow, kScrollSpeed));
        return;
    }
    ShowText(state, text, state.clippedText);
    if (state.startTime >= 0.0)
        element.SetScrollLeft(0.0f);
    state.startTime = -1.0;
}

void UpdateSubtree(Rml::Element& element, double now)
{
    if (element.GetComputedValues().display() == Rml::Style::Display::None)
        return;
    if (element.IsClassSet("marquee") && element.HasChildNodes()) {
        if (auto* text = dynamic_cast<Rml::ElementText*>(element.GetFirstChild()))
            StepMarquee(element, *text, now);
    }
    for (int i = 0; i < element.GetNumChildren(); ++i) {
        if (Rml::Element* child = element.GetChild(i))
            UpdateSubtree(*child, now);
    }
}

}  // namespace

void UpdateMarquees(Rml::Context* context)
{
    if (context == nullptr)
        return;
    Rml::SystemInterface* system = Rml::GetSystemInterface();
    const double now = system != nullptr ? system->GetElapsedTime() : 0.0;
    for (int i = 0; i < context->GetNumDocuments(); ++i) {
        Rml::ElementDocument* document = context->GetDocument(i);
        if (document != nullptr && document->IsVisible())
            UpdateSubtree(*document, now);
    }
    std::erase_if(States(), [](const auto& entry) { return !entry.second.element; });
}

float MarqueeOffset(double elapsed, float overflow, float speed)
{
    if (overflow <= 0.0f || speed <= 0.0f || elapsed < kStartDelay)
        return 0.0f;
    const double distance = overflow;
    const double pace = speed;
    const double travel = distance / pace;
    const double t = std::fmod(elapsed - kStartDelay, (kHold + travel) * 2.0);
    if (t < travel)
        return static_cast<float>(t * pace);
    if (t - travel < kHold)
        return overflow;
    const double u = t - travel - kHold;
    if (u < travel && distance - pace * u > 0.0)
        return static_cast<float>(distance - pace * u);
    return 0.0f;
}

}  // namespace UI::RmlBridge

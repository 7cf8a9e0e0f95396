#include "Render/RmlUi/Bridge/Controls/LevelGauge.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "RmlUi/Core/Core.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/Event.h"
#include "RmlUi/Core/Input.h"

namespace UI::RmlBridge {
namespace {

struct KeyStep {
    int key;
    LevelGaugeStep step;
};

constexpr std::array<KeyStep, 8> kKeySteps{{
    {Rml::Input::KI_PRIOR, {LevelGaugeStepKind::Delta, 10}},
    {Rml::Input::KI_NEXT, {LevelGaugeStepKind::Delta, -10}},
    {Rml::Input::KI_END, {LevelGaugeStepKind::ToMaximum, 0}},
    {Rml::Input::KI_HOME, {LevelGaugeStepKind::ToMinimum, 0}},
    {Rml::Input::KI_LEFT, {LevelGaugeStepKind::Delta, -1}},
    {Rml::Input::KI_UP, {LevelGaugeStepKind::Delta, 1}},
    {Rml::Input::KI_RIGHT, {LevelGaugeStepKind::Delta, 1}},
    {Rml::Input::KI_DOWN, {LevelGaugeStepKind::Delta, -1}},
}};

[[nodiscard]] const Rml::Variant* Parameter(const Rml::Event& event, const char* name)
{
    const Rml::Dictionary& parameters = event.GetParameters();
    const auto found = parameters.find(name);
    return found == parameters.end() ? nullptr : &found->second;
}

// An integer parameter held as a number or as decimal text; nothing for
// any other kind or text that does not start with a number.
[[nodiscard]] std::optional<int> IntegerParameter(const Rml::Event& event, const char* name)
{
    const Rml::Variant* value = Parameter(event, name);
    if (value == nullptr)
        return std::nullopt;
    switch (value->GetType()) {
    case Rml::Variant::Type::Int:
        return value->Get<int>();
    case Rml::Variant::Type::Float:
    case Rml::Variant::Type::Double: {
        const double number = value->Get<double>();
        if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(number);
    }
    case Rml::Variant::Type::Text: {
        int parsed = 0;
        if (std::sscanf(value->Get<std::string>().c_str(), "%d", &parsed) != 1)
            return std::nullopt;
        return parsed;
    }
    default:
        return std::nullopt;
    }
}

[[nodiscard]] std::optional<long long> PointerCandidate(Rml::Event& event, const LevelGaugePositionToValue& positionToValue)
{
    if (event.GetType() == "mousedown" && IntegerParameter(event, "button") != 0)
        return std::nullopt;
    Rml::Element* current = event.GetCurrentElement();
    Rml::Element* bar = current != nullptr ? current->GetParentNode() : nullptr;
    if (bar == nullptr || !positionToValue)
        return std::nullopt;
    Rml::Rectanglef onScreen;
    if (!Rml::ElementUtilities::GetBoundingBox(onScreen, bar, Rml::BoxArea::Border))
        return std::nullopt;
    const float layoutWidth = bar->GetBox().GetSize(Rml::BoxArea::Border).x;
    if (!(onScreen.size.x > 0.0f) || !(layoutWidth > 0.0f))
        return std::nullopt;
    const float scale = onScreen.size.x / layoutWidth;
    const float mouseX = event.GetParameter<float>("mouse_x", 0.0f);
    const float x = (mouseX - onScreen.position.x) / scale;
    return std::max(positionToValue(x, layoutWidth), 0);
}

[[nodiscard]] std::optional<long long> WheelCandidate(Rml::Event& event, int current)
{
    event.StopPropagation();
    const Rml::Variant* value = Parameter(event, "wheel_delta_y");
    if (value == nullptr)
        return std::nullopt;
    const float delta = value->Get<float>(std::numeric_limits<float>::quiet_NaN());
    if (delta == 0.0f)
        return std::nullopt;
    // A wheel turned away from the player (positive) lowers the value; a
    // delta that is no number lowers it too.
    const int step = delta < 0.0f ? 1 : -1;
    return std::max(static_cast<long long>(current) + step, 0LL);
}

[[nodiscard]] std::optional<long long> KeyCandidate(Rml::Event& event, int current, int maximum)
{
    const std::optional<LevelGaugeStep> step = LevelGaugeKey(event);
    if (!step)
        return std::nullopt;
    switch (step->kind) {
    case LevelGaugeStepKind::ToMinimum:
        return 0;
    case LevelGaugeStepKind::ToMaximum:
        return std::max(maximum, 0);
    case LevelGaugeStepKind::Delta:
        break;
    }
    return std::max(static_cast<long long>(current) + step->delta, 0LL);
}

}  // namespace

std::optional<LevelGaugeStep> LevelGaugeKey(Rml::Event& event)
{
    if (event.GetType() != "keydown")
        return std::nullopt;
    const std::optional<int> key = IntegerParameter(event, "key_identifier");
    if (!key)
        return std::nullopt;
    for (const KeyStep& entry : kKeySteps) {
        if (entry.key == *key) {
            event.StopPropagation();
            return entry.step;
        }
    }
    return std::nullopt;
}

std::optional<int> ApplyLevelGaugeEvent(Rml::Event& event, int current, int maximum,
                                        const LevelGaugePositionToValue& positionToValue)
{
    const std::string& type = event.GetType();
    std::optional<long long> candidate;
    if (type == "mousedown" || type == "drag")
        candidate = PointerCandidate(event, positionToValue);
    else if (type == "mousescroll")
        candidate = WheelCandidate(event, current);
    else if (type == "keydown")
        candidate = KeyCandidate(event, current, maximum);
    if (!candidate)
        return std::nullopt;
    const int value = static_cast<int>(std::min(*candidate, static_cast<long long>(maximum)));
    if (value == current)
        return std::nullopt;
    return value;
}

}  // namespace UI::RmlBridge

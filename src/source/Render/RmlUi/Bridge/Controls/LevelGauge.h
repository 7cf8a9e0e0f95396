#pragma once
// Integer settings shown as a horizontal bar (option sliders, tuning
// values): ApplyLevelGaugeEvent turns a press or drag on the bar, a wheel
// turn or a navigation key into the new value; the window stores and shows
// it. Values never drop below 0 and never pass the maximum.
//
// The handle that receives the events sits directly inside the bar: the
// press and drag positions are measured against the event's current
// element's parent. Main thread, inside the library's event dispatch.

#include <cstdint>
#include <functional>
#include <optional>

namespace Rml {
class Event;
}

namespace UI::RmlBridge {

enum class LevelGaugeStepKind : std::uint8_t { Delta = 0, ToMinimum = 1, ToMaximum = 2 };

/// One navigation key's effect on a gauge.
struct LevelGaugeStep {
    LevelGaugeStepKind kind = LevelGaugeStepKind::Delta;
    int delta = 0;
};

/// The step of a "keydown" event's navigation key (Page Up/Down +-10,
/// Home, End, arrows +-1); the event then stops propagating. No step for
/// other events and keys, whose propagation is left alone.
[[nodiscard]] std::optional<LevelGaugeStep> LevelGaugeKey(Rml::Event& event);

/// Maps a position along the bar (layout pixels from its left edge) and
/// the bar's layout width to a value.
using LevelGaugePositionToValue = std::function<int(float position, float width)>;

/// The gauge's new value for `event` ("mousedown" with the primary button,
/// "drag", "mousescroll", "keydown"), clamped to 0 .. `maximum` (a maximum
/// below 0 wins over 0); empty when the value stays as it is or the event
/// does not move gauges. A wheel event always stops propagating.
[[nodiscard]] std::optional<int> ApplyLevelGaugeEvent(Rml::Event& event, int current, int maximum,
                                                      const LevelGaugePositionToValue& positionToValue);

}  // namespace UI::RmlBridge

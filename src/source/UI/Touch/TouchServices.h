#pragma once
// The process-wide pieces around the finger router: the slot for the
// handler of control actions (the phone controls window installs it), the
// request to release the pointer's finger, the last published state of the
// pointer's finger, the click debounce rule and a per-frame hook point.
// Main thread only; nothing here is synchronised.

#include <cstdint>
#include <functional>

#include "UI/Touch/FingerRouter.h"

namespace UI::Touch {

/// What the pointer's finger is doing, as its publisher last said.
struct PointerFingerState {
    bool down = false;
    std::int64_t fingerId = 0;
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const PointerFingerState&, const PointerFingerState&) = default;
};

/// Replaces the installed control handler (the previous one is destroyed).
void SetControlHandler(std::function<void(const FingerAction&)> handler);
/// Hands `action` to the installed handler; dropped without one.
void DispatchControl(const FingerAction& action);

/// Asks whoever feeds the router to release the pointer's finger.
void RequestPointerRelease();
/// The request, cleared by taking it.
[[nodiscard]] bool TakePointerReleaseRequest();

void PublishPointerFinger(const PointerFingerState& state);
/// The last published state; all zero before the first.
[[nodiscard]] PointerFingerState CurrentPointerFinger();

/// Whether a click advances: false only when it is still held
/// (`wasDown`) but no longer reported down (`isDown`).
[[nodiscard]] bool ClickDebounceAdvances(bool wasDown, bool isDown);

namespace Probe {
/// A per-frame hook point; does nothing.
void Frame();
}  // namespace Probe

}  // namespace UI::Touch

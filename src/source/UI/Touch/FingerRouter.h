#pragma once
// Which touch finger belongs to whom. Each finger that lands is given to
// the named on-screen control it landed on (a joystick, a skill button) or,
// landing on no control, to the pointer; a control or the pointer has at
// most one finger at a time, and a finger refused its target stays
// unowned, silent, for its whole life. Down, move and up events become
// FingerAction values for the owner.
//
// The router keeps the fingers in landing order in a plain array; every
// lookup scans it and the first match wins. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace UI::Touch {

struct FingerAction {
    enum class Kind : std::uint32_t {
        ControlDown = 0,
        ControlMove = 1,
        ControlUp = 2,
        PointerDown = 3,
        PointerMove = 4,
        PointerUp = 5,
    };

    Kind kind = Kind::ControlDown;
    /// The control's name; empty for the pointer kinds.
    std::string control;
    /// The finger's position, in the units the caller passed in.
    float x = 0.0f;
    float y = 0.0f;
    /// Reserved; the router always leaves it 0.
    std::uint64_t reserved = 0;

    friend bool operator==(const FingerAction&, const FingerAction&) = default;
};

class FingerRouter {
public:
    struct Finger {
        enum class Owner : std::uint32_t { Control = 0, Pointer = 1, Unowned = 2 };

        std::int64_t id = 0;
        Owner owner = Owner::Unowned;
        /// The control's name for Control fingers, else empty.
        std::string control;
        float x = 0.0f;
        float y = 0.0f;
        /// Its landing number: 1 for the first finger ever, then counting.
        std::uint64_t landed = 0;
    };

    /// A finger lands on `control` (empty: on no control). A known id is
    /// lifted first, silently. No action when the finger's target is taken.
    std::optional<FingerAction> Down(std::int64_t id, float x, float y, std::string_view control);
    /// No action for unknown or unowned fingers.
    std::optional<FingerAction> Move(std::int64_t id, float x, float y);
    /// Forgets the finger; no action for unknown or unowned fingers.
    std::optional<FingerAction> Up(std::int64_t id, float x, float y);
    /// Lifts every owned finger (one action each, in landing order) and
    /// forgets all of them; the landing counter goes on.
    std::vector<FingerAction> CancelAll();
    /// Takes the pointer from its finger, which stays down but unowned; a
    /// PointerUp at its last position, none without a pointer finger.
    std::optional<FingerAction> ReleasePointer();

    [[nodiscard]] Finger* Find(std::int64_t id);
    [[nodiscard]] const Finger* Find(std::int64_t id) const;
    /// The control the finger holds; empty for unknown and non-control fingers.
    [[nodiscard]] std::string OwnerOf(std::int64_t id) const;
    [[nodiscard]] bool PointerHeld() const;
    [[nodiscard]] bool ControlHeld(std::string_view control) const;
    /// Landing number of the pointer's finger; 0 without one.
    [[nodiscard]] std::uint64_t PointerLanded() const;
    /// Landing number of the finger holding `control`; 0 without one.
    [[nodiscard]] std::uint64_t ControlLanded(std::string_view control) const;

    /// The action for `finger`: `controlKind` with its control for a
    /// Control finger, else `pointerKind` with no control; at its position.
    [[nodiscard]] static FingerAction ActionFor(const Finger& finger, FingerAction::Kind controlKind,
                                                FingerAction::Kind pointerKind);

private:
    [[nodiscard]] const Finger* FirstPointer() const;
    [[nodiscard]] const Finger* FirstControl(std::string_view control) const;

    std::vector<Finger> m_fingers;
    std::uint64_t m_landings = 0;
};

}  // namespace UI::Touch

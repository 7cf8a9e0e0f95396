#include "UI/Touch/FingerRouter.h"

#include <algorithm>

namespace UI::Touch {

using Kind = FingerAction::Kind;
using Owner = FingerRouter::Finger::Owner;

FingerAction FingerRouter::ActionFor(const Finger& finger, Kind controlKind, Kind pointerKind)
{
    FingerAction action;
    if (finger.owner == Owner::Control) {
        action.kind = controlKind;
        action.control = finger.control;
    } else {
        action.kind = pointerKind;
    }
    action.x = finger.x;
    action.y = finger.y;
    return action;
}

std::optional<FingerAction> FingerRouter::Down(std::int64_t id, float x, float y, std::string_view control)
{
    if (Find(id) != nullptr)
        (void)Up(id, x, y);

    Finger finger;
    finger.id = id;
    finger.landed = ++m_landings;
    finger.x = x;
    finger.y = y;
    if (!control.empty()) {
        if (!ControlHeld(control)) {
            finger.owner = Owner::Control;
            finger.control = std::string(control);
        }
    } else if (!PointerHeld()) {
        finger.owner = Owner::Pointer;
    }
    m_fingers.push_back(std::move(finger));

    const Finger& landed = m_fingers.back();
    if (landed.owner == Owner::Unowned)
        return std::nullopt;
    return ActionFor(landed, Kind::ControlDown, Kind::PointerDown);
}

std::optional<FingerAction> FingerRouter::Move(std::int64_t id, float x, float y)
{
    Finger* finger = Find(id);
    if (finger == nullptr || finger->owner == Owner::Unowned)
        return std::nullopt;
    finger->x = x;
    finger->y = y;
    return ActionFor(*finger, Kind::ControlMove, Kind::PointerMove);
}

std::optional<FingerAction> FingerRouter::Up(std::int64_t id, float x, float y)
{
    const auto found = std::find_if(m_fingers.begin(), m_fingers.end(), [id](const Finger& f) { return f.id == id; });
    if (found == m_fingers.end())
        return std::nullopt;
    Finger lifted = std::move(*found);
    m_fingers.erase(found);
    if (lifted.owner == Owner::Unowned)
        return std::nullopt;
    lifted.x = x;
    lifted.y = y;
    return ActionFor(lifted, Kind::ControlUp, Kind::PointerUp);
}

std::vector<FingerAction> FingerRouter::CancelAll()
{
    std::vector<FingerAction> actions;
    for (const Finger& finger : m_fingers) {
        if (finger.owner != Owner::Unowned)
            actions.push_back(ActionFor(finger, Kind::ControlUp, Kind::PointerUp));
    }
    m_fingers.clear();
    return actions;
}

std::optional<FingerAction> FingerRouter::ReleasePointer()
{
    for (Finger& finger : m_fingers) {
        if (finger.owner == Owner::Pointer) {
            finger.owner = Owner::Unowned;
            FingerAction action;
            action.kind = Kind::PointerUp;
            action.x = finger.x;
            action.y = finger.y;
            return action;
        }
    }
    return std::nullopt;
}

FingerRouter::Finger* FingerRouter::Find(std::int64_t id)
{
    for (Finger& finger : m_fingers) {
        if (finger.id == id)
            return &finger;
    }
    return nullptr;
}

const FingerRouter::Finger* FingerRouter::Find(std::int64_t id) const
{
    for (const Finger& finger : m_fingers) {
        if (finger.id == id)
            return &finger;
    }
    return nullptr;
}

std::string FingerRouter::OwnerOf(std::int64_t id) const
{
    const Finger* finger = Find(id);
    return finger != nullptr && finger->owner == Owner::Control ? finger->control : std::string();
}

const FingerRouter::Finger* FingerRouter::FirstPointer() const
{
    for (const Finger& finger : m_fingers) {
        if (finger.owner == Owner::Pointer)
            return &finger;
    }
    return nullptr;
}

const FingerRouter::Finger* FingerRouter::FirstControl(std::string_view control) const
{
    for (const Finger& finger : m_fingers) {
        if (finger.owner == Owner::Control && finger.control == control)
            return &finger;
    }
    return nullptr;
}

bool FingerRouter::PointerHeld() const
{
    return FirstPointer() != nullptr;
}

bool FingerRouter::ControlHeld(std::string_view control) const
{
    return FirstControl(control) != nullptr;
}

std::uint64_t FingerRouter::PointerLanded() const
{
    const Finger* finger = FirstPointer();
    return finger != nullptr ? finger->landed : 0;
}

std::uint64_t FingerRouter::ControlLanded(std::string_view control) const
{
    const Finger* finger = FirstControl(control);
    return finger != nullptr ? finger->landed : 0;
}

}  // namespace UI::Touch

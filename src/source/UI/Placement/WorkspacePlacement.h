#pragma once
// The workspace placement registry in least form: it records which window
// belongs to which workspace entry (with its document), which HUD windows
// take part with which box size, the plain names, the participants that
// documents register, and the hosted check; it re-applies each registered
// window's fill and slot records every frame (Update). The slot layout
// itself (CloseForOpening, Arrange) is the options and HUD layout
// subsystem's and does nothing here yet beyond counting its calls.
//
// Getters are called when needed and may return null while their window
// does not exist, so a registration outlives its window. A registration
// under an existing name replaces the earlier one. Main thread only.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace vaar::ui::window {
class CObject;
}

namespace UI::Placement {

/// One participant of the registry: open test, size and place.
struct PlacementParticipant {
    /// Width and height in density-independent pixels.
    struct Size {
        float width = 0.0f;
        float height = 0.0f;
    };
    /// The slot's absolute top-left and border size in pixels, and the scale
    /// of the region holding it.
    struct Box {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        float scale = 0.0f;
    };

    std::function<bool()> isOpen;
    std::function<Size()> size;
    /// Null box: the participant is not placed.
    std::function<void(const Box*)> place;
};

using WindowGetter = std::function<vaar::ui::window::CObject*()>;

struct WindowEntry {
    unsigned id = 0;
    std::string workspace;
    WindowGetter getter;
    std::string document;
};

struct HudWindowEntry {
    std::string name;
    unsigned id = 0;
    WindowGetter getter;
    float width = 0.0f;
    float height = 0.0f;
};

struct NameEntry {
    unsigned id = 0;
    std::string name;
};

struct ParticipantEntry {
    std::string name;
    PlacementParticipant participant;
};

void RegisterParticipant(std::string_view name, PlacementParticipant participant);
void RegisterWindow(unsigned id, std::string_view workspace, WindowGetter getter, std::string_view document);
void RegisterHudWindow(std::string_view name, unsigned id, WindowGetter getter, float width, float height);
void RegisterName(unsigned id, std::string_view name);
/// Installs the check whether the player panel hosts a window id.
void SetHostedCheck(std::function<bool(unsigned)> check);
/// False while no check is installed.
[[nodiscard]] bool IsHosted(unsigned id);

/// Closes the open windows that compete with `id` for its slot.
void CloseForOpening(unsigned id);
/// Lays the open windows out in their slots.
void Arrange();
/// Per frame: re-applies the fill and slot records of every registered
/// window that exists, so a rebuilt or reloaded document gets them back.
void Update();
/// Forgets every registration and the hosted check.
void Release();

[[nodiscard]] std::span<const WindowEntry> Windows();
[[nodiscard]] std::span<const HudWindowEntry> HudWindows();
[[nodiscard]] std::span<const NameEntry> Names();
[[nodiscard]] std::span<const ParticipantEntry> Participants();
[[nodiscard]] const WindowEntry* FindWindow(std::string_view workspace);
/// How often CloseForOpening and Arrange ran since the last Release.
[[nodiscard]] std::size_t CloseForOpeningCalls();
[[nodiscard]] std::size_t ArrangeCalls();

}  // namespace UI::Placement

#pragma once
// Interface ids: the numbers that name windows throughout the game. Window
// classes register under their fixed id; Show, Hide and IsVisible take it.

namespace vaar::ui::window {

/// An interface id; any unsigned value, the named ones below among them.
enum INTERFACE_LIST : unsigned {
    INTERFACE_NONE = 0,
};

/// The largest id the window system's own loops (HideAll) walk.
inline constexpr unsigned kLastMainSceneInterface = 203;

}  // namespace vaar::ui::window

#pragma once
// The UI scaling as the cameras ask it, in least form: the world viewport
// and its aspect. The UI framework's scaling joins here later; until then
// the world fills the window.

namespace UI::Scaling {

struct Viewport {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
};

/// The rectangle the world is drawn in for a window of that size (sizes
/// below 1 count as 1).
[[nodiscard]] Viewport WorldViewport(int windowWidth, int windowHeight, bool topView = false);

/// Width over height of the world viewport.
[[nodiscard]] float WorldViewportAspect(int windowWidth, int windowHeight, bool topView);

}  // namespace UI::Scaling

#pragma once
// The world viewport and its aspect: the world fills the window. The
// transforms from legacy UI units to window pixels are in Transform.h, the
// scale rules in ScaleRules.h and the font point sizes in FontSizes.h.

namespace UI::Scaling {

struct Viewport {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
};

/// The 640 x 480 legacy reference screen.
[[nodiscard]] Viewport FullReferenceViewport();
/// The rectangle the world is drawn in for a window of that size (sizes
/// below 1 count as 1).
[[nodiscard]] Viewport WorldViewport(int windowWidth, int windowHeight, bool topView = false);

/// Width over height of the world viewport.
[[nodiscard]] float WorldViewportAspect(int windowWidth, int windowHeight, bool topView);

}  // namespace UI::Scaling

#pragma once
// Where the launcher's controls sit: the rectangles of both pages for a
// window size and the part of the backdrop picture that fills the window,
// and the control under a pointer position. Every measure derives from one
// text height; nothing here draws.

#include <array>
#include <utility>

#include "Scenes/Backdrop/BackdropCrop.h"
#include "Scenes/Launcher/LauncherStage.h"

namespace vaar::scenes {

/// A rectangle in window pixels, y growing downwards.
struct LauncherRect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

struct LauncherLayout {
    float textSize = 0.0f;
    float margin = 0.0f;
    LauncherRect play;
    LauncherRect options;
    LauncherRect panel;
    LauncherRect title;
    LauncherRect windowed;
    LauncherRect fullscreen;
    LauncherRect resolutionLabel;
    LauncherRect list;
    std::array<LauncherRect, LauncherStage::kVisibleRows> rows{};
    LauncherRect apply;
    LauncherRect back;
    LauncherRect version;
    float versionTextSize = 0.0f;
};

/// The layout for a `width` x `height` window whose backdrop shows `crop`
/// of its picture; all zeros for an empty window or an empty crop.
[[nodiscard]] LauncherLayout LayoutLauncherStage(float width, float height, BackdropCrop crop);

/// The control at (x, y) on the stage's page and its row (-1 unless
/// ModeRow). Left and top edges are inside, right and bottom edges outside.
[[nodiscard]] std::pair<LauncherControl, int> LauncherHitTest(const LauncherLayout& layout, const LauncherStage& stage,
                                                              float x, float y);

}  // namespace vaar::scenes

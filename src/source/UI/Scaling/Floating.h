#pragma once
// Geometry of the floating side panel: one to three 190-unit columns of the
// legacy screen's right edge, 432 units high, centred in the window, and
// its close button. Window pixels. Pure functions.

#include "UI/Scaling/Transform.h"

namespace UI::Scaling::Floating {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

/// columns clamped to 1..3; scale min(w / (190 columns), h / 432), at most
/// 2.25; the band x in [640 - 190 columns, 640], y in [0, 432] centred.
[[nodiscard]] Transform PanelTransform(int w, int h, int columns);
/// A square of min(48, w, h) 8 px right of the panel, kept in the window.
[[nodiscard]] Rect CloseButton(int w, int h, int columns);
/// Left and top edges inside, right and bottom edges outside.
[[nodiscard]] bool Contains(const Rect& rect, float x, float y);

}  // namespace UI::Scaling::Floating

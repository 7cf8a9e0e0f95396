#pragma once
// Captions over world objects (a Vodaro gate names whose gate it is and
// where it leads). The world's movement queues them with
// AddObjectDescription; the frame's label drawing (the world scene's 2D
// layer or the name-tag window, whichever runs first) draws them in order of
// arrival and empties the queue, so a caption lives at most until the next
// label drawing. Main thread only.

#include <functional>

/// One caption: at most 63 characters and the world position it hangs over.
struct ObjectDescript {
    wchar_t text[64] = {};
    float position[3] = {};
};

/// Queues a caption with a copy of `text` (cut to 63 characters) and of
/// `position`; nothing for a null text or position.
void AddObjectDescription(const wchar_t* text, const float* position);

/// Draws every queued caption 370 units above its position, bold, in
/// (255, 230, 200) on (100, 0, 0), centred on the projected point; a caption
/// whose point projects left of or above the screen is dropped undrawn. The
/// queue is empty afterwards.
void RenderObjectDescription();

/// RenderObjectDescription with the projection and the text drawing given:
/// `project` turns a world point into screen x and y; `draw` draws a text
/// centred at a point.
void DrawObjectDescriptions(const std::function<void(const float point[3], int& x, int& y)>& project,
                            const std::function<void(int x, int y, const wchar_t* text)>& draw);

/// How many captions wait.
[[nodiscard]] std::size_t QueuedObjectDescriptions();

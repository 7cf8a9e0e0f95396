#pragma once
// The game window's size and state as the legacy code reads them, and the
// resize path every size change goes through.

#include <cstdint>
#include <functional>

/// Client size of the game window in pixels: 1024 x 768 until the
/// configuration or the window says otherwise.
extern std::int32_t WindowWidth;
extern std::int32_t WindowHeight;
extern std::int32_t OpenglWindowWidth;
extern std::int32_t OpenglWindowHeight;
/// Non-zero while the game runs in a window rather than full screen.
extern int g_bUseWindowMode;
/// True while the game window has the keyboard focus.
extern bool g_bWndActive;

/// Stores the new size in the four size globals, then tells every resize
/// listener in the order they were added. Main thread.
void HandleWindowResize(int width, int height);

/// HandleWindowResize when both sizes are above 0; nothing otherwise.
void VaarHandleWindowResize(int width, int height);

namespace Core {

/// Called with the new client size after the globals were updated.
using WindowResizeListener = std::function<void(int width, int height)>;

/// Adds a listener for the rest of the run. Main thread.
void AddWindowResizeListener(WindowResizeListener listener);

/// Forgets every listener: for tests.
void ClearWindowResizeListenersForTests();

}  // namespace Core

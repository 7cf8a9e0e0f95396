#pragma once
// The platform layer's view of the game window: dialogs open over it, the
// pointer is warped inside it, the legacy window handle names it.

struct SDL_Window;

namespace Core::Platform {

/// Sets the game window once it is open (null once it closes). Main thread.
void SetMainWindow(SDL_Window* window);

/// The game window, or null.
[[nodiscard]] SDL_Window* MainWindow();

}  // namespace Core::Platform

#pragma once
// The game window.

#include <memory>
#include <string>
#include <string_view>

struct SDL_Window;

namespace Core {

inline constexpr std::string_view kGameTitle = "Vaar Cindral";
inline constexpr std::string_view kWindowIconName = "vaar_icon.bmp";

struct WindowDestroyer {
    void operator()(SDL_Window* window) const;
};
using WindowHandle = std::unique_ptr<SDL_Window, WindowDestroyer>;

/// Opens the resizable game window with the game's title and the embedded
/// icon, `width` x `height` pixels, windowed or full screen. Needs SDL's
/// video subsystem. On failure returns null and fills `error`; a missing
/// icon is only logged.
[[nodiscard]] WindowHandle CreateGameWindow(int width, int height, bool windowed, std::string& error);

}  // namespace Core

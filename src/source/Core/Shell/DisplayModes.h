#pragma once
// The resolutions the game window's display offers.

#include <utility>
#include <vector>

struct SDL_Window;

/// The full-screen modes (width, height) of the game window's display, or of
/// the primary display when the window's is unknown, in the system's order
/// with duplicates kept. Empty without a window or display, or on failure
/// (logged on `platform`).
std::vector<std::pair<int, int>> VaarGetSupportedDisplayResolutions();

namespace Core {

/// The same for a given window (null: empty).
std::vector<std::pair<int, int>> SupportedDisplayResolutions(SDL_Window* window);

}  // namespace Core

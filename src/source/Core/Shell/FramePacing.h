#pragma once
// The shell's frame-loop flags and the display's frame-rate limit. When a
// frame is due and how the loop waits belong to the scenes' frame pacing,
// which the frame body reaches through its frame steps (FrameSteps.h).

struct SDL_Window;

/// Set once at start-up: wait for the next frame with sub-millisecond
/// precision instead of whole-millisecond sleeps.
extern bool g_preciseTimer;
/// Set when the player or the program asked to leave; the loop ends at the
/// top of the next frame.
extern bool Destroy;

/// The rounded refresh rate of the game window's display, else of the
/// primary display, else 60.
int GetFPSLimit();

namespace Core {

/// The window whose display sets the frame rate; null before it exists.
void SetPacingWindow(SDL_Window* window);

}  // namespace Core

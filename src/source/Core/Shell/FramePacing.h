#pragma once
// Frame pacing: when the next frame is due and how the loop waits for it.

struct SDL_Window;

/// True while frames are paused; the frame body then only sleeps briefly.
extern bool FramesPaused;
/// Set once at start-up: wait for the next frame with sub-millisecond
/// precision instead of whole-millisecond sleeps.
extern bool g_preciseTimer;
/// Set when the player or the program asked to leave; the loop ends at the
/// top of the next frame.
extern bool Destroy;

/// The rounded refresh rate of the game window's display, else of the
/// primary display, else 60.
int GetFPSLimit();

/// True when a frame is due now; marks it as drawn.
bool CheckRenderNextFrame();

/// Waits until the next frame is due or an input event arrives.
void WaitForNextActivity(bool precise);

namespace Core {

/// Schedules frames at a fixed rate. Pure: callers pass the time.
class FramePacer {
public:
    /// Frames per second to pace at; 0 or less draws every turn.
    void SetTargetFps(double fps);
    [[nodiscard]] double TargetFps() const { return m_targetFps; }

    /// True when a frame is due at `nowMs`.
    [[nodiscard]] bool IsDue(double nowMs) const;

    /// Records a frame drawn at `nowMs` and schedules the next one: one
    /// interval after the previous due time, so the rate holds on average;
    /// after falling behind by more than an interval, from now.
    void MarkDrawn(double nowMs);

    /// Milliseconds from `nowMs` until the next frame is due (0 when due).
    [[nodiscard]] double MillisecondsUntilDue(double nowMs) const;

private:
    double m_targetFps = 0.0;
    double m_nextDueMs = 0.0;
};

/// Caps the frame rate below the display's (0 removes the cap).
void SetFrameRateCap(int fps);

/// Turns pacing off (every loop turn draws a frame) or back on: for
/// measuring the most frames the client can draw.
void SetFramePacingEnabled(bool enabled);

/// The window whose display sets the frame rate; null before it exists.
void SetPacingWindow(SDL_Window* window);

}  // namespace Core

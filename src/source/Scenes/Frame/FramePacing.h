#pragma once
// Frame pacing: when the next frame is due, how the main thread waits in
// between, the frame-rate target with its caps, and the pause of the loop.
//
// The shell's frame body asks through its frame steps, which the client
// registers (InstallFramePacing): every loop turn it first asks FramesPaused,
// then, after the network and load pumps, CheckRenderNextFrame; when no frame
// is due it calls WaitForNextActivity, which never waits more than 10 ms, so
// input and network polling keep running between frames. The scene update
// writes the record's last-frame time (and the water clock) when it runs a
// frame.
//
// The target starts unlimited. The configuration's FpsCap is a request
// (SetTargetFps), re-requested when vertical sync changes; the graphics
// settings' MaxFps (30, 40 or 45) caps every request. All times are
// milliseconds of the update timer. Main thread only.

struct FrameTimingRecord {
    double fpsInForce = -1.0;    // after the caps; -1 unlimited
    double requestedFps = -1.0;  // as last requested; -1 unlimited
    double frameInterval = 0.0;  // 1000 / fpsInForce; 0 no pacing
    double lastFrameTime = 0.0;  // "now" of the last updated frame
    double now = 0.0;            // time of the last next-frame test
    double waterClock = 0.0;     // last step of the water animation
};

extern FrameTimingRecord g_frameTiming;

/// Requests a frame rate: negative means unlimited, 0 changes nothing. With
/// vertical sync on, a request at or above the display's rate is unlimited.
void SetTargetFps(double fps);

/// Applies the graphics settings' cap anew to the stored request.
void ReapplyFrameRateCap();

/// The requested rate; -1 when unlimited.
[[nodiscard]] double GetTargetFps();

/// Takes the time and answers whether a frame is due; `sinceLastFrameMs`
/// (optional) receives the time since the last updated frame.
[[nodiscard]] bool CheckRenderNextFrame(double* sinceLastFrameMs = nullptr);

/// Waits for part of the time left to the next frame (at most 10 ms), or
/// only yields the time slice. `precise`: the shell's precise-timer flag.
void WaitForNextActivity(bool precise);

/// Pauses the frame loop for that many seconds from now.
void PauseFrames(unsigned seconds);
/// Whether the pause is still running.
[[nodiscard]] bool FramesPaused();

namespace Core {
struct FrameSteps;
}

namespace Scenes {

/// What caps a request.
struct FrameRateLimits {
    bool vsync = false;        // vertical sync in force
    int displayLimit = 60;     // the display's rounded refresh rate
    int settingsCap = 0;       // graphics settings' MaxFps; 30, 40 and 45 cap
    bool mobileCeiling = false;
};

/// The limits in force now.
[[nodiscard]] FrameRateLimits CurrentFrameRateLimits();

/// SetTargetFps on `timing` with `limits`.
void ApplyTargetFps(FrameTimingRecord& timing, double fps, const FrameRateLimits& limits);

/// ReapplyFrameRateCap on `timing` with `limits`.
void ApplyFrameRateCap(FrameTimingRecord& timing, const FrameRateLimits& limits);

/// CheckRenderNextFrame on `timing` at `nowMs`.
[[nodiscard]] bool TestFrameDue(FrameTimingRecord& timing, double nowMs, double* sinceLastFrameMs = nullptr);

/// What WaitForNextActivity does with `timing`: the milliseconds it sleeps,
/// or 0 when it only yields.
[[nodiscard]] double NextActivityWaitMs(const FrameTimingRecord& timing, bool precise, bool mobileCeiling);

/// Registers the pause, the frame test and the wait in the frame body's
/// steps. Main thread, once, during assembly.
void InstallFramePacing(Core::FrameSteps& steps);

/// Back to the start: unlimited, no pause, all times 0. For tests.
void ResetFramePacingForTests();

}  // namespace Scenes

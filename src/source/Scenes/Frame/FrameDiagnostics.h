#pragma once
// What the diagnostics overlay shows and the render timing log writes.
//
// The scene draw builds a FrameSummary every drawn frame of the login,
// character and world scenes and hands it to the overlay (a hook); the
// diagnostics lines are built only while full diagnostics are on. The render
// timing log is on when VAAR_RENDER_TIMING is set (read once) and writes two
// lines on "render" every 60th frame. Main thread only.

#include <string>
#include <vector>

namespace Scenes {

struct FrameSummary {
    bool showDiagnostics = false;
    bool showRendererStats = false;
    bool showFrameCounter = false;
    double objectLayerAverageFps = 0.0;  // FPS_AVG
    double averageFps = 0.0;
    double onePercentLowFps = 0.0;
    double slowestFrameFps = 0.0;
    double averageFrameMs = 0.0;         // 0 when the average rate is 0
    double cpuUsage = -1.0;              // -1 while the sampler does not run
    bool vsync = false;
    const float* frameTimes = nullptr;   // the statistics' ring of 300 durations
    int frameCount = 0;
    int oldestIndex = 0;                 // the ring's oldest sample once it is full, else 0
    std::vector<std::string> lines;      // empty unless full diagnostics are on
};

/// The summary of this frame.
[[nodiscard]] FrameSummary BuildFrameSummary();

/// The diagnostics lines: build, system, GPU and the active camera, each at
/// most 159 characters.
[[nodiscard]] std::vector<std::string> DiagnosticsLines();

/// Writes the render timing lines on every 60th frame while the log is on;
/// the frame profiler's log timing follows the switch every frame.
void LogFrameTiming();

}  // namespace Scenes

#pragma once
// Frame-time statistics and the diagnostics display switches.
//
// While full diagnostics are on, the scene draw samples every drawn frame of
// the login, character and world scenes (RestartFrameStatsOnSceneChange,
// then UpdateFrameStats with the world time) and the statistics are computed
// about twice a second: average, one-percent-low and slowest-frame rates.
// Main thread only.

#include <array>
#include <span>

namespace Scenes {

inline constexpr int kFrameSampleCount = 300;

struct FrameStatistics {
    std::array<float, kFrameSampleCount> frameTimesMs{};  // ring of frame durations
    int index = 0;                 // next slot
    int count = 0;                 // filled slots, at most kFrameSampleCount
    double lastSampleTime = 0.0;   // world time of the last sample; 0 none
    double lastStatsUpdate = 0.0;  // world time of the last computation
    float avgFps = 0.0f;
    float onePercentLow = 0.0f;
    float slowestFrameFps = 0.0f;
    int scene = 0;  // the scene the samples belong to
    bool sceneTaken = false;
};

/// Rates from frame durations: the average, the one-percent low (the mean of
/// the slowest count/100 samples from 200 samples on, else the slowest one)
/// and the slowest frame's; 0 for a rate whose duration is not above 0.
struct FrameRates {
    float average = 0.0f;
    float onePercentLow = 0.0f;
    float slowest = 0.0f;
};
[[nodiscard]] FrameRates ComputeFrameRates(std::span<const float> samplesMs);

/// The process's statistics.
[[nodiscard]] const FrameStatistics& TheFrameStatistics();

/// Resets the statistics when `scene` differs from theirs, and takes it.
void RestartFrameStatsOnSceneChange(int scene);

/// Samples a frame at `worldTimeMs` (at least 0.5 ms after the previous
/// sample) and, when more than 500 ms passed since the last computation and
/// at least 11 samples exist, computes the statistics.
void UpdateFrameStats(double worldTimeMs);

/// Whether any display switch is on; the CPU-usage sampler runs meanwhile.
[[nodiscard]] bool AnyDiagnosticsShown();

/// The renderer statistics overlay switch.
[[nodiscard]] bool GetShowGLStats();

/// Statistics cleared and every switch off: for tests.
void ResetFrameStatisticsForTests();

}  // namespace Scenes

/// Clears the statistics (samples, times and results); the scene stays.
void ResetFrameStats();

/// Full diagnostics on (statistics restarted when they were off, frame
/// counter off) or off.
void SetShowDebugInfo(bool on);
/// The frame counter alone; on turns full diagnostics off.
void SetShowFpsCounter(bool on);
/// The renderer statistics overlay, with the profiler's counters and the
/// renderer's statistics collection.
void SetShowGLStats(bool on);
[[nodiscard]] bool GetShowDebugInfo();
[[nodiscard]] bool GetShowFpsCounter();

#include "Scenes/Frame/FrameStatistics.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"

namespace Scenes {
namespace {

constexpr double kMinimumFrameMs = 0.5;
constexpr double kComputeEveryMs = 500.0;
constexpr int kMinimumSamples = 11;

struct Switches {
    bool debugInfo = false;
    bool fpsCounter = false;
    bool glStats = false;
};

FrameStatistics& Statistics()
{
    static FrameStatistics statistics;
    return statistics;
}

Switches& DisplaySwitches()
{
    static Switches switches;
    return switches;
}

float RateOf(double milliseconds)
{
    return milliseconds > 0.0 ? static_cast<float>(1000.0 / milliseconds) : 0.0f;
}

}  // namespace

FrameRates ComputeFrameRates(std::span<const float> samplesMs)
{
    FrameRates rates;
    if (samplesMs.empty())
        return rates;
    std::array<float, kFrameSampleCount> buffer{};
    const std::size_t count = std::min(samplesMs.size(), buffer.size());
    std::copy_n(samplesMs.begin(), count, buffer.begin());
    const auto sorted = std::span<float>(buffer.data(), count);
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    const double sum = std::accumulate(sorted.begin(), sorted.end(), 0.0);
    rates.average = RateOf(sum / static_cast<double>(count));
    const std::size_t slowest = count >= 200 ? count / 100 : 1;
    const double slowestSum = std::accumulate(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(slowest), 0.0);
    rates.onePercentLow = RateOf(slowestSum / static_cast<double>(slowest));
    rates.slowest = RateOf(sorted[0]);
    return rates;
}

const FrameStatistics& TheFrameStatistics()
{
    return Statistics();
}

void RestartFrameStatsOnSceneChange(int scene)
{
    FrameStatistics& s = Statistics();
    if (s.sceneTaken && s.scene == scene)
        return;
    ResetFrameStats();
    s.scene = scene;
    s.sceneTaken = true;
}

void UpdateFrameStats(double worldTimeMs)
{
    FrameStatistics& s = Statistics();
    if (s.lastSampleTime > 0.0) {
        const double frameMs = std::max(kMinimumFrameMs, worldTimeMs - s.lastSampleTime);
        s.frameTimesMs[static_cast<std::size_t>(s.index)] = static_cast<float>(frameMs);
        s.index = (s.index + 1) % kFrameSampleCount;
        s.count = std::min(s.count + 1, kFrameSampleCount);
    }
    s.lastSampleTime = worldTimeMs;
    if (worldTimeMs - s.lastStatsUpdate > kComputeEveryMs && s.count >= kMinimumSamples) {
        const FrameRates rates =
            ComputeFrameRates(std::span<const float>(s.frameTimesMs.data(), static_cast<std::size_t>(s.count)));
        s.avgFps = rates.average;
        s.onePercentLow = rates.onePercentLow;
        s.slowestFrameFps = rates.slowest;
        s.lastStatsUpdate = worldTimeMs;
    }
}

bool AnyDiagnosticsShown()
{
    const Switches& switches = DisplaySwitches();
    return switches.debugInfo || switches.fpsCounter || switches.glStats;
}

bool GetShowGLStats()
{
    return DisplaySwitches().glStats;
}

void ResetFrameStatisticsForTests()
{
    Statistics() = FrameStatistics{};
    DisplaySwitches() = Switches{};
}

}  // namespace Scenes

void ResetFrameStats()
{
    Scenes::FrameStatistics& s = Scenes::Statistics();
    const int scene = s.scene;
    const bool sceneTaken = s.sceneTaken;
    s = Scenes::FrameStatistics{};
    s.scene = scene;
    s.sceneTaken = sceneTaken;
}

void SetShowDebugInfo(bool on)
{
    Scenes::Switches& switches = Scenes::DisplaySwitches();
    if (on) {
        if (!switches.debugInfo)
            ResetFrameStats();
        switches.debugInfo = true;
        switches.fpsCounter = false;
    } else {
        switches.debugInfo = false;
    }
}

void SetShowFpsCounter(bool on)
{
    Scenes::Switches& switches = Scenes::DisplaySwitches();
    switches.fpsCounter = on;
    if (on)
        switches.debugInfo = false;
}

void SetShowGLStats(bool on)
{
    Scenes::DisplaySwitches().glStats = on;
    FrameProfiler::g_CountersEnabled = on;
    vaar::GetRenderer().SetStatsEnabled(on);
}

bool GetShowDebugInfo()
{
    return Scenes::DisplaySwitches().debugInfo;
}

bool GetShowFpsCounter()
{
    return Scenes::DisplaySwitches().fpsCounter;
}

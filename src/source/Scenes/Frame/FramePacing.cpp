#include "Scenes/Frame/FramePacing.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>

#include <sched.h>

#include <SDL3/SDL_timer.h>

#include "Core/Platform/LocalSettings.h"
#include "Core/Shell/FramePacing.h"
#include "Core/Shell/FrameSteps.h"
#include "Core/Shell/Timers.h"
#include "Core/Time/Ticks.h"
#include "Core/Time/Timer.h"
#include "Render/Drawing/LegacyView.h"

FrameTimingRecord g_frameTiming;

namespace Scenes {
namespace {

constexpr double kLongestWaitMs = 10.0;
constexpr double kMobileFps = 60.0;

Uint64 s_framesPausedUntilMs = 0;

double UpdateTimerMs()
{
    return g_pTimer != nullptr ? g_pTimer->GetTimeElapsed() : Core::Time::TickMillisecondsPrecise();
}

bool IsCappingValue(int cap)
{
    return cap == 30 || cap == 40 || cap == 45;
}

// The caps (graphics settings, mobile ceiling) and the rate in force.
void ApplyCapsAndRate(FrameTimingRecord& timing, double fps, const FrameRateLimits& limits)
{
    if (IsCappingValue(limits.settingsCap) && fps != 0.0)
        fps = fps < 0.0 ? limits.settingsCap : std::min<double>(limits.settingsCap, fps);
    if (limits.mobileCeiling && (fps < 0.0 || fps > kMobileFps)) {
        timing.fpsInForce = kMobileFps;
        timing.frameInterval = 1000.0 / kMobileFps;
        return;
    }
    if (fps < 0.0) {
        timing.fpsInForce = -1.0;
        timing.frameInterval = 0.0;
    } else if (fps > 0.0) {
        timing.fpsInForce = fps;
        timing.frameInterval = 1000.0 / fps;
    }
}

// Sleeps, resuming after signals with the time that was left.
void SleepMilliseconds(double ms)
{
    const auto wholeSeconds = static_cast<std::time_t>(ms / 1000.0);
    timespec request{};
    request.tv_sec = wholeSeconds;
    request.tv_nsec = static_cast<long>((ms - static_cast<double>(wholeSeconds) * 1000.0) * 1'000'000.0);
    timespec remaining{};
    while (nanosleep(&request, &remaining) == -1 && errno == EINTR)
        request = remaining;
}

}  // namespace

FrameRateLimits CurrentFrameRateLimits()
{
    FrameRateLimits limits;
    limits.vsync = IsVSyncEnabled();
    limits.displayLimit = GetFPSLimit();
    limits.settingsCap = vaar::graphics::MutableGraphicsSettings().MaxFps;
    limits.mobileCeiling = vaar::graphics::UsesMobileFrameCeiling();
    return limits;
}

void ApplyTargetFps(FrameTimingRecord& timing, double fps, const FrameRateLimits& limits)
{
    if (limits.vsync && fps >= limits.displayLimit) {
        // Vertical sync already holds the frame rate at the display's.
        timing.requestedFps = -1.0;
        fps = -1.0;
    } else if (fps > 0.0 || std::isnan(fps)) {
        timing.requestedFps = fps;
    } else if (fps < 0.0) {
        timing.requestedFps = -1.0;
    }
    ApplyCapsAndRate(timing, fps, limits);
}

void ApplyFrameRateCap(FrameTimingRecord& timing, const FrameRateLimits& limits)
{
    ApplyCapsAndRate(timing, timing.requestedFps, limits);
}

bool TestFrameDue(FrameTimingRecord& timing, double nowMs, double* sinceLastFrameMs)
{
    timing.now = nowMs;
    const double sinceLast = nowMs - timing.lastFrameTime;
    if (sinceLastFrameMs != nullptr)
        *sinceLastFrameMs = sinceLast;
    return timing.frameInterval <= 0.0 || sinceLast >= timing.frameInterval;
}

double NextActivityWaitMs(const FrameTimingRecord& timing, bool precise, bool mobileCeiling)
{
    const double interval = timing.frameInterval;
    const double elapsed = timing.now - timing.lastFrameTime;
    if (!(interval > 0.0 && elapsed > 0.0 && interval > elapsed))
        return 0.0;
    const double remaining = interval - elapsed;
    if (mobileCeiling)
        return remaining > 0.5 ? std::min(remaining - 0.5, kLongestWaitMs) : 0.0;
    const double margin = precise ? 1.0 : 4.0;
    const double threshold = precise ? 4.0 : 16.0;
    const double r = remaining - margin;
    return r > threshold ? std::min(kLongestWaitMs, std::floor(r)) : 0.0;
}

void InstallFramePacing(Core::FrameSteps& steps)
{
    steps.framesPaused = [] { return FramesPaused(); };
    steps.frameDue = [] { return CheckRenderNextFrame(); };
    steps.waitForNextActivity = [](bool precise) { WaitForNextActivity(precise); };
}

void ResetFramePacingForTests()
{
    g_frameTiming = FrameTimingRecord{};
    s_framesPausedUntilMs = 0;
}

}  // namespace Scenes

void SetTargetFps(double fps)
{
    Scenes::ApplyTargetFps(g_frameTiming, fps, Scenes::CurrentFrameRateLimits());
}

void ReapplyFrameRateCap()
{
    Scenes::ApplyFrameRateCap(g_frameTiming, Scenes::CurrentFrameRateLimits());
}

double GetTargetFps()
{
    return g_frameTiming.requestedFps;
}

bool CheckRenderNextFrame(double* sinceLastFrameMs)
{
    return Scenes::TestFrameDue(g_frameTiming, Scenes::UpdateTimerMs(), sinceLastFrameMs);
}

void WaitForNextActivity(bool precise)
{
    const double waitMs =
        Scenes::NextActivityWaitMs(g_frameTiming, precise, vaar::graphics::UsesMobileFrameCeiling());
    if (waitMs > 0.0)
        Scenes::SleepMilliseconds(waitMs);
    else
        sched_yield();
}

void PauseFrames(unsigned seconds)
{
    Scenes::s_framesPausedUntilMs = SDL_GetTicks() + static_cast<Uint64>(seconds) * 1000u;
}

bool FramesPaused()
{
    return SDL_GetTicks() < Scenes::s_framesPausedUntilMs;
}

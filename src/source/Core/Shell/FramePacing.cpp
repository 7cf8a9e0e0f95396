#include "Core/Shell/FramePacing.h"

#include <cmath>

#include <SDL3/SDL_events.h>
#include <SDL3/SDL_timer.h>
#include <SDL3/SDL_video.h>

#include "Core/Time/Ticks.h"

bool FramesPaused = false;
bool g_preciseTimer = false;
bool Destroy = false;

namespace Core {
namespace {

SDL_Window* s_window = nullptr;
int s_frameRateCap = 0;
bool s_pacingEnabled = true;

FramePacer& Pacer()
{
    static FramePacer pacer;
    return pacer;
}

double TargetFps()
{
    if (!s_pacingEnabled)
        return 0.0;
    const int limit = GetFPSLimit();
    if (s_frameRateCap > 0 && s_frameRateCap < limit)
        return s_frameRateCap;
    return limit;
}

}  // namespace

void FramePacer::SetTargetFps(double fps)
{
    m_targetFps = fps;
}

bool FramePacer::IsDue(double nowMs) const
{
    return m_targetFps <= 0.0 || nowMs >= m_nextDueMs;
}

void FramePacer::MarkDrawn(double nowMs)
{
    if (m_targetFps <= 0.0) {
        m_nextDueMs = nowMs;
        return;
    }
    const double interval = 1000.0 / m_targetFps;
    m_nextDueMs += interval;
    if (m_nextDueMs < nowMs - interval || m_nextDueMs > nowMs + interval)
        m_nextDueMs = nowMs + interval;
}

double FramePacer::MillisecondsUntilDue(double nowMs) const
{
    if (IsDue(nowMs))
        return 0.0;
    return m_nextDueMs - nowMs;
}

void SetFrameRateCap(int fps)
{
    s_frameRateCap = fps > 0 ? fps : 0;
}

void SetFramePacingEnabled(bool enabled)
{
    s_pacingEnabled = enabled;
}

void SetPacingWindow(SDL_Window* window)
{
    s_window = window;
}

}  // namespace Core

int GetFPSLimit()
{
    SDL_DisplayID display = 0;
    if (Core::s_window != nullptr)
        display = SDL_GetDisplayForWindow(Core::s_window);
    const SDL_DisplayMode* mode = display != 0 ? SDL_GetCurrentDisplayMode(display) : nullptr;
    if (mode == nullptr || mode->refresh_rate <= 0.0f) {
        const SDL_DisplayID primary = SDL_GetPrimaryDisplay();
        mode = primary != 0 ? SDL_GetCurrentDisplayMode(primary) : nullptr;
    }
    if (mode == nullptr || mode->refresh_rate <= 0.0f)
        return 60;
    return static_cast<int>(std::lround(mode->refresh_rate));
}

bool CheckRenderNextFrame()
{
    Core::FramePacer& pacer = Core::Pacer();
    pacer.SetTargetFps(Core::TargetFps());
    const double now = Core::Time::TickMillisecondsPrecise();
    if (!pacer.IsDue(now))
        return false;
    pacer.MarkDrawn(now);
    return true;
}

void WaitForNextActivity(bool precise)
{
    const double wait = Core::Pacer().MillisecondsUntilDue(Core::Time::TickMillisecondsPrecise());
    if (wait <= 0.0)
        return;
    const auto wholeMs = static_cast<Sint32>(wait);
    // An input event ends the wait early so that input is never held back
    // for a frame interval.
    if (wholeMs > 0 && SDL_WaitEventTimeout(nullptr, wholeMs))
        return;
    if (precise) {
        const double rest = Core::Pacer().MillisecondsUntilDue(Core::Time::TickMillisecondsPrecise());
        if (rest > 0.0)
            SDL_DelayPrecise(static_cast<Uint64>(rest * 1'000'000.0));
    }
}

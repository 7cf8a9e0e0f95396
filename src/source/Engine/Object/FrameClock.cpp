#include "Engine/Object/FrameClock.h"

#include <algorithm>

#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Engine/Object/Angles.h"

namespace Engine::Object {
namespace {

constexpr int kWorldScene = 5;
constexpr double kAverageWindowMs = 2000.0;
constexpr int kAverageWindowFrames = 25;

struct ClockState {
    bool started = false;
    double windowStart = 0.0;
    double last = 0.0;
    int windowFrames = 0;
    float referenceFrames = 0.0f;  // carried fraction of a reference frame, 0..1
    SkillDelayCountdown skillDelay = nullptr;
};

ClockState& Clock()
{
    static ClockState clock;
    return clock;
}

}  // namespace

void SetSkillDelayCountdown(SkillDelayCountdown countdown)
{
    Clock().skillDelay = countdown;
}

void ResetFrameClockForTests()
{
    const SkillDelayCountdown countdown = Clock().skillDelay;
    Clock() = ClockState{};
    Clock().skillDelay = countdown;
    WorldTime = 0.0;
    FPS = 0.0;
    FPS_AVG = 0.0;
    FPS_ANIMATION_FACTOR = 0.0f;
    FRAME_REFERENCE_FRAMES = 0.0f;
    REFERENCE_FRAME_STEP = 0;
    RENDERED_FRAME = 0;
}

}  // namespace Engine::Object

void CalcFPSAt(double timeMs)
{
    Engine::Object::ClockState& clock = Engine::Object::Clock();
    if (!clock.started) {
        clock.windowStart = timeMs;
        clock.started = true;
    }
    double delta = timeMs - clock.last;
    ++clock.windowFrames;
    WorldTime = timeMs;

    double rawFactor = 0.0;
    if (delta < 0.001) {
        // The same time stamp twice (or a clock that stepped back): a very
        // short frame, never a division by zero.
        FPS = 1'000'000.0;
        rawFactor = 25.0 / 1'000'000.0;
        delta = 0.001;
    } else {
        FPS = 1000.0 / delta;
        if (FPS > 0.0)
            rawFactor = std::max(0.0, 25.0 / FPS);
    }
    FRAME_REFERENCE_FRAMES = static_cast<float>(rawFactor);
    FPS_ANIMATION_FACTOR = std::min(1.0f, FRAME_REFERENCE_FRAMES);
    REFERENCE_FRAME_STEP = TakeReferenceFrameSteps(clock.referenceFrames, FPS_ANIMATION_FACTOR);
    ++RENDERED_FRAME;

    const double windowMs = WorldTime - clock.windowStart;
    if (windowMs > Engine::Object::kAverageWindowMs || clock.windowFrames > Engine::Object::kAverageWindowFrames) {
        // A window of frames that all carried one time stamp has no length:
        // the average keeps its last value rather than becoming infinite.
        if (windowMs > 0.0)
            FPS_AVG = clock.windowFrames * 1000.0 / windowMs;
        clock.windowStart = WorldTime;
        clock.windowFrames = 0;
    }
    clock.last = WorldTime;

    if (SceneFlag == Engine::Object::kWorldScene && clock.skillDelay != nullptr)
        clock.skillDelay(static_cast<int>(delta));
}

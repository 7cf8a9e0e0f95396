#include "Core/Shell/FrameTiming.h"

#include <cmath>

#include "Core/Time/Ticks.h"

double WorldTime = 0.0;
float FPS_ANIMATION_FACTOR = 1.0f;
float FRAME_REFERENCE_FRAMES = 0.0f;
int REFERENCE_FRAME_STEP = 0;
double FPS_AVG = 0.0;

namespace Core {

FrameClock::Values FrameClock::Advance(double nowMs)
{
    Values values;
    values.worldTime = nowMs;
    if (!m_started) {
        m_started = true;
        m_lastMs = nowMs;
        return values;
    }
    // A clock that stepped back is treated as no time passing.
    const double delta = nowMs > m_lastMs ? nowMs - m_lastMs : 0.0;
    m_lastMs = nowMs;

    if (delta > 0.0) {
        if (m_deltaCount == kAverageWindow)
            m_deltaSum -= m_deltas[m_deltaNext];
        else
            ++m_deltaCount;
        m_deltas[m_deltaNext] = delta;
        m_deltaSum += delta;
        m_deltaNext = (m_deltaNext + 1) % kAverageWindow;
        const double fps = 1000.0 / delta;
        values.animationFactor = static_cast<float>(std::fmin(1.0, 25.0 / fps));
    }
    values.averageFps = m_deltaSum > 0.0 ? 1000.0 * m_deltaCount / m_deltaSum : 0.0;
    values.referenceFrames = static_cast<float>(delta / kReferenceFrameMs);

    m_referenceRemainder += delta;
    values.referenceSteps = static_cast<int>(std::floor(m_referenceRemainder / kReferenceFrameMs));
    m_referenceRemainder -= values.referenceSteps * kReferenceFrameMs;
    return values;
}

void UpdateFrameTiming()
{
    static FrameClock clock;
    const FrameClock::Values values = clock.Advance(Time::TickMillisecondsPrecise());
    WorldTime = values.worldTime;
    FPS_ANIMATION_FACTOR = values.animationFactor;
    FRAME_REFERENCE_FRAMES = values.referenceFrames;
    REFERENCE_FRAME_STEP = values.referenceSteps;
    FPS_AVG = values.averageFps;
}

}  // namespace Core

#pragma once
// Frame timing: the world clock and the per-frame factors that keep
// animation speed independent of the frame rate (the game's motion was tuned
// for 25 frames a second).

#include <atomic>
#include <cstdint>

/// Milliseconds on the world clock; advanced once per drawn frame, before the
/// world update.
extern double WorldTime;
/// 25 divided by the current frame rate, at most 1 (1 at 25 fps and below).
extern float FPS_ANIMATION_FACTOR;
/// Reference frames (1/25 s) this frame lasted, with fractions.
extern float FRAME_REFERENCE_FRAMES;
/// Whole reference frames elapsed this frame; the remainder carries over.
extern int REFERENCE_FRAME_STEP;
/// Averaged frame rate over the last frames.
extern double FPS_AVG;

namespace Core {

inline constexpr double kReferenceFrameMs = 40.0;

/// Turns drawn-frame timestamps into the timing values above. Pure: the
/// caller passes the time, so tests can drive it.
class FrameClock {
public:
    struct Values {
        double worldTime = 0.0;
        float animationFactor = 1.0f;
        float referenceFrames = 0.0f;
        int referenceSteps = 0;
        double averageFps = 0.0;
    };

    /// Advances to a frame drawn at `nowMs` (milliseconds, any steady epoch).
    Values Advance(double nowMs);

private:
    static constexpr int kAverageWindow = 30;
    bool m_started = false;
    double m_lastMs = 0.0;
    double m_referenceRemainder = 0.0;
    double m_deltas[kAverageWindow] = {};
    int m_deltaCount = 0;
    int m_deltaNext = 0;
    double m_deltaSum = 0.0;
};

/// Advances the process's frame clock to now and writes the globals above.
/// Called once per drawn frame by the frame body.
void UpdateFrameTiming();

}  // namespace Core

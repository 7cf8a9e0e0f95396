#pragma once
// The boss health bar's trail: after a hit the trail stays where the bar
// was for a moment, then slides down until it meets the bar, so the size
// of each hit stays visible. Hits landing while the trail is held or
// sliding do not restart the hold. Fractions are of the full bar (0..1).

namespace UI::BossHealth {

struct BossHealthTrail {
    static constexpr float kHoldSeconds = 0.45f;
    static constexpr float kSlidePerSecond = 0.8f;

    float trail = 0.0f;
    float lastHitFill = 0.0f;
    float hold = 0.0f;  ///< seconds the trail still waits before sliding

    /// A new target: the trail starts at its fill, without hold.
    void Restart(float fill);
    /// The same target, `seconds` after the previous step.
    void Step(float fill, float seconds);
};

}  // namespace UI::BossHealth

#include "UI/Hud/BossHealthTrail.h"

#include <algorithm>

namespace UI::BossHealth {

void BossHealthTrail::Restart(float fill)
{
    trail = fill;
    lastHitFill = fill;
    hold = 0.0f;
}

void BossHealthTrail::Step(float fill, float seconds)
{
    if (fill >= trail) {
        Restart(fill);
        return;
    }
    if (fill < lastHitFill) {
        const float previous = lastHitFill;
        lastHitFill = fill;
        if (previous >= trail) {  // the trail had caught up: this hit starts a hold
            hold = kHoldSeconds;
            return;
        }
    }
    const float spent = std::min(seconds, hold);
    hold -= spent;
    const float rest = seconds - spent;
    if (rest > 0.0f)
        trail = std::max(trail - rest * kSlidePerSecond, fill);
}

}  // namespace UI::BossHealth

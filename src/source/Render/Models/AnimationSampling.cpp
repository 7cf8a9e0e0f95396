#include "Render/Models/AnimationSampling.h"

#include <algorithm>
#include <cmath>

namespace Render::Models::AnimationSampling {

namespace {

int PositiveModulo(int value, int n)
{
    return ((value % n) + n) % n;
}

}  // namespace

int KeyIntervals(const ActionTimeline& timeline)
{
    const int intervals = timeline.LockPositions ? timeline.KeyCount - 1 : timeline.KeyCount;
    return intervals <= 0 ? 1 : intervals;
}

KeySample KeyAt(std::uint16_t action, int key)
{
    KeySample sample;
    sample.Action = action;
    sample.Time = static_cast<float>(key);
    sample.Key0 = key;
    sample.Key1 = key;
    sample.Fraction = 0.0f;
    return sample;
}

KeySample SampleAt(const ActionTimeline& timeline, std::uint16_t action, float time)
{
    const int n = KeyIntervals(timeline);
    const auto span = static_cast<float>(n);
    float t = std::fmod(time, span);
    if (t < 0.0f)
        t += span;
    if (!(t >= 0.0f && t < span))
        t = 0.0f;
    KeySample sample;
    sample.Action = action;
    sample.Time = t;
    sample.Key0 = std::min(static_cast<int>(std::floor(t)), n - 1);
    sample.Key1 = (sample.Key0 + 1) % n;
    sample.Fraction = t - static_cast<float>(sample.Key0);
    return sample;
}

PosePlan PlanPose(const ActionTimeline& from, std::uint16_t fromAction, float fromFrame, const ActionTimeline& to,
                  std::uint16_t toAction, float toFrame)
{
    auto keyOf = [](float frame, int count) {
        const float whole = std::floor(frame);
        return (whole >= 0.0f && whole <= static_cast<float>(count - 1)) ? static_cast<int>(whole) : 0;
    };
    const int keyTo = keyOf(toFrame, to.KeyCount);
    const int keyFrom = keyOf(fromFrame, from.KeyCount);
    PosePlan plan;
    plan.From = KeyAt(fromAction, keyFrom);
    plan.To = KeyAt(toAction, keyTo);
    plan.Weight = toFrame - std::floor(toFrame);
    plan.Mode = PoseMode::PlainKeys;
    if (to.KeyCount <= 1 || from.KeyCount <= 0)
        return plan;
    if (fromAction != toAction) {
        plan.Mode = PoseMode::ActionChange;
        if (fromFrame >= 1.0f && from.PlaySpeed > 0.0f && from.KeyCount != 1)
            plan.From = SampleAt(from, fromAction, fromFrame - 1.0f);
        plan.To = SampleAt(to, toAction, toFrame > 1.0f ? toFrame - 1.0f : 0.0f);
        return plan;
    }
    if (to.HoldsLastKey && keyFrom > keyTo)
        return plan;
    if (PositiveModulo(keyTo - keyFrom, KeyIntervals(to)) <= 1)
        return plan;
    plan.Mode = PoseMode::SkippedKeys;
    plan.From = SampleAt(to, toAction, toFrame - 1.0f);
    plan.To = plan.From;
    plan.Weight = 0.0f;
    return plan;
}

std::optional<KeySample> VaarBlendPhase(const ActionTimeline& timeline, const PosePlan& plan)
{
    if (plan.Mode != PoseMode::PlainKeys || plan.From.Action != plan.To.Action || timeline.KeyCount <= 1 ||
        plan.Weight == 0.0f)
        return std::nullopt;
    if (timeline.HoldsLastKey && plan.To.Key0 < plan.From.Key0)
        return std::nullopt;
    if (PositiveModulo(plan.To.Key0 - plan.From.Key0, KeyIntervals(timeline)) != 1)
        return std::nullopt;
    return SampleAt(timeline, plan.From.Action, static_cast<float>(plan.From.Key0) + plan.Weight);
}

float CrossfadeKeyTime(const ActionTimeline& timeline, float setting)
{
    const float t = timeline.PlaySpeed * setting;
    const float limit = timeline.HoldsLastKey
                            ? std::max(0.0f, static_cast<float>(timeline.KeyCount - 1))
                            : std::max(0.0f, static_cast<float>(KeyIntervals(timeline)) - timeline.PlaySpeed);
    return t > 0.0f ? std::min(t, limit) : 0.0f;
}

void SetCrossfadeLength(PosePlan& plan, float frame, float crossfadeTime)
{
    if (plan.Mode != PoseMode::ActionChange)
        return;
    plan.Weight = crossfadeTime > 0.0f ? std::clamp(frame / crossfadeTime, 0.0f, 1.0f) : 1.0f;
}

bool CrossfadeContinues(float frame, float crossfadeTime)
{
    return frame < crossfadeTime;
}

}  // namespace Render::Models::AnimationSampling

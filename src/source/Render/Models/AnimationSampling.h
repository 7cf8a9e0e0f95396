#pragma once
// Which keys of which actions a pose mixes: the planning shared by plain
// and glTF-replaced models. Frame f shows the pose of time f - 1; the last
// interval of a looping action blends back into key 0; an action that locks
// positions repeats its first key as its last, which is never sampled.
// Pure functions: any thread.

#include <cstdint>
#include <optional>

namespace Render::Models::AnimationSampling {

struct ActionTimeline {
    int KeyCount = 0;
    bool LockPositions = false;
    float PlaySpeed = 0.0f;
    bool HoldsLastKey = false;
};

struct KeySample {
    std::uint16_t Action = 0;
    float Time = 0.0f;  // frames
    int Key0 = 0;
    int Key1 = 0;
    float Fraction = 0.0f;  // weight of Key1
};

enum class PoseMode : std::uint8_t { PlainKeys = 0, SkippedKeys = 1, ActionChange = 2 };

struct PosePlan {
    PoseMode Mode = PoseMode::PlainKeys;
    KeySample From;
    KeySample To;
    float Weight = 0.0f;  // weight of To
};

[[nodiscard]] int KeyIntervals(const ActionTimeline& timeline);
[[nodiscard]] KeySample KeyAt(std::uint16_t action, int key);
[[nodiscard]] KeySample SampleAt(const ActionTimeline& timeline, std::uint16_t action, float time);
[[nodiscard]] PosePlan PlanPose(const ActionTimeline& from, std::uint16_t fromAction, float fromFrame,
                                const ActionTimeline& to, std::uint16_t toAction, float toFrame);
/// The one sample between two neighbouring keys of one action (glTF models).
[[nodiscard]] std::optional<KeySample> VaarBlendPhase(const ActionTimeline& timeline, const PosePlan& plan);
/// Crossfade length in frames of an action with a crossfade setting.
[[nodiscard]] float CrossfadeKeyTime(const ActionTimeline& timeline, float setting);
void SetCrossfadeLength(PosePlan& plan, float frame, float crossfadeTime);
[[nodiscard]] bool CrossfadeContinues(float frame, float crossfadeTime);

}  // namespace Render::Models::AnimationSampling

#include "Engine/Object/Angles.h"

#include <algorithm>
#include <cmath>

#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"

namespace {

constexpr float kDegreesPerRadian = 57.295776f;
constexpr float kCoincident = 1.1920929e-7f;
constexpr float kSpringSubStep = 0.004166667f;  // 1/240 s
constexpr float kTwoPi = 6.2831855f;

float Normalise(float angle)
{
    const float r = std::fmod(angle, 360.0f);
    return r < 0.0f ? r + 360.0f : r;
}

// One correction only: the inputs are differences of two normalised angles.
float Wrap(float difference)
{
    if (difference > 180.0f)
        return difference - 360.0f;
    if (difference < -180.0f)
        return difference + 360.0f;
    return difference;
}

}  // namespace

float CreateAngle(float x1, float y1, float x2, float y2)
{
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    if (std::fabs(dx) < kCoincident && std::fabs(dy) < kCoincident)
        return 0.0f;
    return Normalise(std::atan2(dx, -dy) * kDegreesPerRadian);
}

float CreateAngle2D(const float* from, const float* to)
{
    return CreateAngle(from[0], from[1], to[0], to[1]);
}

int CalcAngle(float x1, float y1, float x2, float y2)
{
    return static_cast<int>(std::lround(CreateAngle(x1, y1, x2, y2)) % 360);
}

float TurnAngle2(float angle, float target, float step)
{
    if (step <= 0.0f)
        return Normalise(angle);
    const float d = Wrap(Normalise(target) - Normalise(angle));
    return Normalise(angle + std::clamp(d, -step, step));
}

float FarAngle(float a, float b, bool absolute)
{
    const float d = Wrap(Normalise(b) - Normalise(a));
    return absolute ? std::fabs(d) : d;
}

float StepEasedTurn(float current, float target, float& rate, float dt, float maxRate, float acceleration)
{
    if (dt <= 0.0f)
        return Normalise(current);
    const float d = Wrap(Normalise(target) - Normalise(current));
    if (std::fabs(d) < 0.01f) {
        rate = 0.0f;
        return Normalise(target);
    }
    float desired = std::min(std::sqrt(2.0f * acceleration * std::fabs(d)), maxRate);
    if (!(d > 0.0f))
        desired = -desired;
    const float change = acceleration * dt;
    rate += std::clamp(desired - rate, -change, change);

    const float step = dt * rate;
    const bool sameSign = (step > 0.0f) == (d > 0.0f);
    if (sameSign && std::fabs(step) >= std::fabs(d)) {
        rate = 0.0f;
        return Normalise(target);
    }
    return Normalise(current + step);
}

void StepSpring(float& value, float& velocity, float dt, float frequencyHz, float damping)
{
    if (dt <= 0.0f)
        return;
    const float omega = frequencyHz * kTwoPi;
    float remaining = dt;
    while (remaining > 0.0f) {
        const float h = std::min(remaining, kSpringSubStep);
        velocity += (-omega * omega * value - 2.0f * damping * omega * velocity) * h;
        value += velocity * h;
        remaining -= h;
    }
}

int TakeReferenceFrameSteps(float& accumulator, float increment)
{
    accumulator += increment;
    const int steps = static_cast<int>(accumulator);
    accumulator -= static_cast<float>(steps);
    return steps;
}

bool rand_fps_check(int n)
{
    return Random::FpsCheck(n, FPS_ANIMATION_FACTOR);
}

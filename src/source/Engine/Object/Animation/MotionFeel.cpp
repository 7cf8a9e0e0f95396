#include "Engine/Object/Animation/MotionFeel.h"

#include <algorithm>
#include <cmath>

#include "Core/Math/LegacyMath.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/Animation/PlayerActionRules.h"
#include "Engine/Object/Animation/PlayerActions.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Terrain/ZzzLodTerrain.h"

namespace Engine::Characters {
namespace {

constexpr float kDegrees = 3.14159265f / 180.0f;

bool Enhanced()
{
    return Detail::s_enhancedMovement;
}

float FrameSeconds()
{
    return FPS_ANIMATION_FACTOR / 25.0f;
}

float Smoothing()
{
    const float dt = FrameSeconds();
    return dt <= 0.0f ? 0.0f : 1.0f - std::exp(-4.0f * dt);
}

// The x and y of (0, 0, 65) turned by `angle`.
void PivotOf(const float angle[3], float out[2])
{
    float matrix[3][4];
    AngleMatrix(angle, matrix);
    const float point[3] = {0.0f, 0.0f, 65.0f};
    float turned[3];
    VectorRotate(point, matrix, turned);
    out[0] = turned[0];
    out[1] = turned[1];
}

}  // namespace

bool IsRiding(const CHARACTER* c)
{
    if (c == nullptr || c->Object.Type != kPlayerModelType || c->SafeZone != 0)
        return false;
    const int mount = c->Companion.Type;
    return mount == 7864 || mount == 7865 || mount == 7866 || mount == 7899;
}

bool IsFlyingOrHovering(const OBJECT* o)
{
    if (o == nullptr || o->Type != kPlayerModelType)
        return false;
    const int a = o->CurrentAction;
    return a == 11 || a == 12 || a == 34 || a == 35;
}

float MountLeanFromRider(float lean)
{
    return 2.0f * lean;
}

void ForgetFlightPivotShift(CHARACTER* c)
{
    if (c == nullptr)
        return;
    c->FlightPivotShift[0] = 0.0f;
    c->FlightPivotShift[1] = 0.0f;
}

void UpdateFlightFeel(CHARACTER* c)
{
    if (c == nullptr)
        return;
    OBJECT& o = c->Object;
    const bool flying = Enhanced() && IsFlyingOrHovering(&o);
    const bool riding = Enhanced() && !flying && IsRiding(c);
    if (!flying && !riding && c->FlightBank == 0.0f && c->HoverWeight == 0.0f && c->HoverBob == 0.0f &&
        c->FlightPivotShift[0] == 0.0f && c->FlightPivotShift[1] == 0.0f)
        return;
    const float k = Smoothing();
    const float v = std::clamp(c->TurnSpeed / 300.0f, -1.0f, 1.0f);
    const float goal = flying ? 8.0f * v : (riding && c->Walking != 0 ? 5.0f * v : 0.0f);
    if (goal == 0.0f && std::fabs(c->FlightBank) <= 0.01f) {
        o.Angle[1] -= c->FlightBank;
        c->FlightBank = 0.0f;
    } else {
        const float change = (goal - c->FlightBank) * k;
        c->FlightBank += change;
        o.Angle[1] += change;
    }
    float shift[2] = {0.0f, 0.0f};
    if (flying && c->FlightBank != 0.0f) {
        const float without[3] = {o.Angle[0], o.Angle[1] - c->FlightBank, o.Angle[2]};
        float a[2];
        float b[2];
        PivotOf(without, a);
        PivotOf(o.Angle, b);
        shift[0] = a[0] - b[0];
        shift[1] = a[1] - b[1];
    }
    for (int i = 0; i < 2; ++i) {
        o.Position[i] += shift[i] - c->FlightPivotShift[i];
        c->FlightPivotShift[i] = shift[i];
    }
    const float weightGoal = flying ? 1.0f : 0.0f;
    c->HoverWeight += (weightGoal - c->HoverWeight) * k;
    if (std::fabs(weightGoal - c->HoverWeight) <= 0.01f)
        c->HoverWeight = weightGoal;
    const float amplitude = 30.0f * c->HoverWeight;
    const double p = WorldTime * 0.001 * 0.15 + static_cast<double>(c->Key) * 0.37;
    const float f = static_cast<float>(p - std::floor(p));
    const float t = 1.0f - std::fabs(2.0f * f - 1.0f);
    const float bob = (6.0f * t * t - 15.0f * t + 10.0f) * t * t * t * amplitude;
    o.Position[2] += bob - c->HoverBob;
    c->HoverBob = bob;
}

void UpdateTurnLag(CHARACTER* c)
{
    if (c == nullptr)
        return;
    OBJECT& o = c->Object;
    if (o.Type != kPlayerModelType) {
        c->TurnLag = c->TurnLagSpeed = 0.0f;
        c->TurnLagLastYaw = std::nanf("");
        return;
    }
    if (std::isnan(c->TurnLagLastYaw))
        c->TurnLagLastYaw = o.Angle[2];
    const float d = Enhanced() ? FarAngle(c->TurnLagLastYaw, o.Angle[2], false) : 0.0f;
    c->TurnLagLastYaw = o.Angle[2];
    if (d == 0.0f && c->TurnLag == 0.0f && c->TurnLagSpeed == 0.0f)
        return;
    c->TurnLag -= d;
    if (std::fabs(c->TurnLag) > 12.0f) {
        c->TurnLag = std::copysign(12.0f, c->TurnLag);
        if (c->TurnLagSpeed * c->TurnLag > 0.0f)
            c->TurnLagSpeed = 0.0f;
    }
    StepSpring(c->TurnLag, c->TurnLagSpeed, FrameSeconds(), 2.5f, 0.6f);
    if (std::fabs(c->TurnLag) < 0.01f && std::fabs(c->TurnLagSpeed) < 0.1f)
        c->TurnLag = c->TurnLagSpeed = 0.0f;
}

void UpdateSnapTurn(CHARACTER* c)
{
    if (c == nullptr)
        return;
    const OBJECT& o = c->Object;
    if (std::isnan(c->SnapTurnLastYaw))
        c->SnapTurnLastYaw = o.Angle[2];
    const float d = FarAngle(c->SnapTurnLastYaw, o.Angle[2], false);
    c->SnapTurnLastYaw = o.Angle[2];
    if (Enhanced() && std::fabs(d) >= 30.0f)
        c->SnapTurnOffset = std::clamp(c->SnapTurnOffset - d, -180.0f, 180.0f);
    if (c->SnapTurnOffset == 0.0f && c->SnapTurnSpeed == 0.0f)
        return;
    float eased = StepEasedTurn(c->SnapTurnOffset, 0.0f, c->SnapTurnSpeed, FrameSeconds(), 2400.0f, 31999.998f);
    if (eased > 180.0f)
        eased -= 360.0f;
    c->SnapTurnOffset = eased;
}

void UpdateSlopeLean(CHARACTER* c)
{
    if (c == nullptr)
        return;
    OBJECT& o = c->Object;
    const bool riding = IsRiding(c);
    const bool active = Enhanced() && o.Type == kPlayerModelType &&
                        (riding || (c->Walking != 0 && !IsFlyingOrHovering(&o)));
    float goal = 0.0f;
    if (active) {
        const float h = o.Angle[2] * kDegrees;
        const float ahead = RequestTerrainHeight(o.Position[0] + 60.0f * std::sin(h), o.Position[1] - 60.0f * std::cos(h));
        const float behind = RequestTerrainHeight(o.Position[0] - 60.0f * std::sin(h), o.Position[1] + 60.0f * std::cos(h));
        const float slope = std::atan2(ahead - behind, 120.0f) / kDegrees;
        goal = riding ? std::clamp(-1.5f * slope, -25.0f, 25.0f) : std::clamp(0.5f * slope, -10.0f, 10.0f);
    }
    if (goal == 0.0f && c->SlopeLean == 0.0f)
        return;
    float next = c->SlopeLean + (goal - c->SlopeLean) * Smoothing();
    if (std::fabs(goal - next) <= 0.01f)
        next = goal;
    o.Angle[0] += next - c->SlopeLean;
    c->SlopeLean = next;
}

float StepMomentum(CHARACTER* c)
{
    if (c == nullptr)
        return 1.0f;
    if (!Enhanced()) {
        c->MomentumFrame = 0;
        c->MomentumRamp = c->Momentum = 1.0f;
        return 1.0f;
    }
    const auto now = static_cast<std::uint32_t>(RENDERED_FRAME);
    float ramp = 0.0f;
    if (c->MomentumFrame != 0 && now <= c->MomentumFrame + 2)
        ramp = c->MomentumRamp;
    c->MomentumFrame = now;
    ramp += FrameSeconds() / 0.06f;
    if (ramp < 1.0f) {
        c->MomentumRamp = ramp;
        c->Momentum = (3.0f - 2.0f * ramp) * ramp * ramp;
    } else {
        c->MomentumRamp = c->Momentum = 1.0f;
    }
    return c->Momentum;
}

bool StandsOnFoot(const CHARACTER* c)
{
    if (c == nullptr)
        return false;
    const OBJECT& o = c->Object;
    const int a = o.CurrentAction;
    const BMD* body = Engine::Object::ActionRules::PlayerBody();
    const int bodyActions = body != nullptr ? body->NumActions : 0;
    const int actions = Models != nullptr && o.Type >= 0 && o.Type < kModelSlotCount ? Models[o.Type].NumActions : 0;
    if (o.Type != kPlayerModelType && (actions == 0 || actions != bodyActions))
        return a == 0 || a == 1;
    return (a >= 1 && a <= 10) || a == 76 || a == 142 || a == 283;
}

}  // namespace Engine::Characters

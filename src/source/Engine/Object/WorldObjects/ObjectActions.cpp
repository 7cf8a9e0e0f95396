#include "Engine/Object/WorldObjects/ObjectActions.h"

#include <cmath>

#include "Core/Math/LegacyMath.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/Object.h"
#include "Render/Models/ModelLimits.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace {

int ActionCount(int type)
{
    if (Models == nullptr || type < 0 || type >= kModelSlotCount)
        return 0;
    return Models[type].NumActions;
}

float WrapNegative(float angle)
{
    return angle < 0.0f ? angle + 360.0f : angle;
}

}  // namespace

void SetAction(OBJECT* object, int action, bool blend)
{
    if (object == nullptr || action < 0 || action >= ActionCount(object->Type) || action == object->CurrentAction)
        return;
    object->PriorAction = object->CurrentAction;
    object->CurrentAction = static_cast<std::uint16_t>(action);
    object->PriorAnimationFrame = blend ? object->AnimationFrame : 0.0f;
    object->AnimationFrame = 0.0f;
}

bool IsZodudRideAction_UniDino(std::uint16_t action)
{
    return action == 161 || action == 162 || action == 165 || action == 166 || action == 169 || action == 170;
}

bool IsZodudRideAction_Vozuve(std::uint16_t action)
{
    return action == 163 || action == 167 || action == 171;
}

void Alpha(OBJECT* o)
{
    if (o == nullptr)
        return;
    if (!o->AlphaEnable) {
        o->Alpha += (o->AlphaTarget - o->Alpha) * 0.1f;
    } else if (o->Alpha < o->AlphaTarget) {
        o->Alpha = std::fmin(o->Alpha + 0.05f, o->AlphaTarget);
    } else if (o->Alpha > o->AlphaTarget) {
        o->Alpha = std::fmax(o->Alpha - 0.05f, o->AlphaTarget);
    }
    if (o->AlphaEnable)
        o->Alpha = std::fmin(1.0f, std::fmax(0.0f, o->Alpha));
    if (o->BlendMeshLight > o->Alpha)
        o->BlendMeshLight = o->Alpha;
}

void LookAtTarget(OBJECT* o, const CHARACTER* target)
{
    if (o == nullptr || target == nullptr)
        return;
    const float yaw = CreateAngle2D(o->Position, target->Object.Position);
    if (std::fabs(o->Angle[2] - yaw) < 90.0f) {
        o->HeadTargetAngle[0] = WrapNegative(o->Angle[2] - yaw);
        o->HeadTargetAngle[1] = WrapNegative((target->Object.Position[2] - (o->Position[2] + 50.0f)) * 0.2f);
    } else {
        o->HeadTargetAngle[0] = 0.0f;
        o->HeadTargetAngle[1] = 0.0f;
    }
}

void SmoothHeadAngles(float* head, const float* target, float power)
{
    if (head == nullptr || target == nullptr || !(power > 0.0f))
        return;
    const float fraction = power >= 1.0f ? 0.2f : 1.0f - std::pow(0.8f, power);
    for (int i = 0; i < 2; ++i)
        head[i] = TurnAngle2(head[i], target[i], FarAngle(head[i], target[i], true) * fraction);
}

float MoveHumming(float* position, float* angle, const float* target, float turn, bool scaleByFrameRate)
{
    const float step = scaleByFrameRate ? turn * FPS_ANIMATION_FACTOR : turn;
    angle[2] = TurnAngle2(angle[2], CreateAngle2D(position, target), step);
    const float dx = target[0] - position[0];
    const float dy = target[1] - position[1];
    const float horizontal = std::sqrt(dx * dx + dy * dy);
    const float pitch = CreateAngle(position[2], horizontal, target[2], 0.0f);
    angle[0] = TurnAngle2(angle[0], 360.0f - pitch, step);
    const float dz = target[2] - position[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void MovePosition(float* position, const float* angle, const float* offset)
{
    float matrix[3][4];
    AngleMatrix(angle, matrix);
    float rotated[3];
    VectorRotate(offset, matrix, rotated);
    for (int i = 0; i < 3; ++i)
        position[i] += rotated[i] * FPS_ANIMATION_FACTOR;
}

std::uint8_t CalcTargetPos(float x, float y, int targetX, int targetY)
{
    const int low = (static_cast<int>(static_cast<float>(targetX) / 100.0f) + 8 - static_cast<int>(x / 100.0f)) & 15;
    const int high = (static_cast<int>(static_cast<float>(targetY) / 100.0f) + 8 - static_cast<int>(y / 100.0f)) << 4;
    return static_cast<std::uint8_t>(low | high);
}

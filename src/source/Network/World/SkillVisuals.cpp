#include "Network/World/Internal/SkillVisuals.h"

#include <cmath>

#include "Core/Random/Random.h"
#include "Engine/Object/Object.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Render/Models/ModelLimits.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace Network::World {
namespace {

constexpr float kTile = 100.0f;
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

void Request(Render::EffectPools::RequestKind kind, std::string_view symbol, const float position[3],
             const OBJECT* owner, int subType, float scale, int carried)
{
    Render::EffectPools::EffectRequest request;
    request.kind = kind;
    request.symbol = symbol;
    request.owner = owner;
    request.subType = subType;
    request.scale = scale;
    request.carried = carried;
    for (int i = 0; i < 3; ++i)
        request.position[i] = position[i];
    Render::EffectPools::Request(request);
}

}  // namespace

void EffectAt(std::string_view symbol, const float position[3], const OBJECT* owner, int subType, float scale,
              int carried)
{
    Request(Render::EffectPools::RequestKind::CreateEffect, symbol, position, owner, subType, scale, carried);
}

void JointAt(std::string_view symbol, const float position[3], const OBJECT* owner, int subType, float scale)
{
    Request(Render::EffectPools::RequestKind::CreateJoint, symbol, position, owner, subType, scale, 0);
}

void PointAhead(const OBJECT& o, float out[3])
{
    const float radians = o.Angle[2] * kDegreesToRadians;
    out[0] = o.Position[0] + std::sin(radians) * kTile;
    out[1] = o.Position[1] - std::cos(radians) * kTile;
    out[2] = o.Position[2];
}

void RandomBonePoint(const OBJECT& o, float out[3])
{
    for (int i = 0; i < 3; ++i)
        out[i] = o.Position[i];
    if (Models == nullptr || o.Type < 0 || o.Type >= kModelSlotCount)
        return;
    const BMD& model = Models[o.Type];
    if (model.NumBones <= 0)
        return;
    model.TransformByObjectBone(out, &o, Random::Rand() % model.NumBones);
}

void SummonFlares(const OBJECT& at, bool kindedTwilights)
{
    for (int i = 0; i < 19; ++i)
        JointAt("BITMAP_FLARE", at.Position, &at, 47, 1.0f);
    EffectAt("MODEL_SUMMON", at.Position, &at, 0, 1.0f);
    float bone[3];
    for (int kind = 0; kind < 3; ++kind) {
        RandomBonePoint(at, bone);
        EffectAt("BITMAP_TWLIGHT", bone, &at, kindedTwilights ? kind : 0, 1.0f);
    }
    for (int i = 0; i < 2; ++i) {
        RandomBonePoint(at, bone);
        EffectAt("BITMAP_FLARE", bone, &at, 3, 1.0f);
    }
}

void ChaoticBladeVisuals(const OBJECT& caster)
{
    for (int i = 0; i < 5; ++i)
        EffectAt("BITMAP_SHINY+6", caster.Position, &caster, 3, 1.0f);
    for (int i = 0; i < 8; ++i) {
        const float at[3] = {caster.Position[0] + static_cast<float>(Random::Rand() % 240 - 119),
                             caster.Position[1],
                             caster.Position[2] + 49.0f + static_cast<float>(Random::Rand() % 60)};
        JointAt("BITMAP_2LINE_GHOST", at, &caster, 0, 20.0f);
    }
}

void MultiShotVisuals(const OBJECT& caster, int casterSlot)
{
    float ahead[3];
    PointAhead(caster, ahead);
    struct Shot {
        std::string_view symbol;
        int count;
    };
    static constexpr Shot kShots[] = {{"MODEL_MULTI_SHOT3", 2}, {"MODEL_MULTI_SHOT1", 3}, {"MODEL_MULTI_SHOT2", 2}};
    for (const Shot& shot : kShots)
        for (int i = 0; i < shot.count; ++i)
            EffectAt(shot.symbol, ahead, &caster, 0, 1.0f);
    EffectAt("MODEL_BLADE_SKILL", caster.Position, &caster, 1, 1.0f, casterSlot);
}

}  // namespace Network::World

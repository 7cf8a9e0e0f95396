#include "Engine/Object/CharacterDrawing/LinkedPartEffects.h"

#include <cmath>

#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterDrawing/Internal/EffectRow.h"
#include "Engine/Object/CharacterDrawing/Internal/LinkedPartEffectRows.h"
#include "Engine/Object/WorldObjects/ObjectMovement.h"
#include "Render/Effects/Pools/Sprites.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

using Engine::Object::Internal::EffectRow;
using Engine::Object::Internal::R;
using Engine::Object::Internal::Rgb;

namespace {

constexpr int kMaxPoseBones = 200;

BMD* ModelOf(int type)
{
    if (Models == nullptr || type < 0 || type >= kModelSlotCount)
        return nullptr;
    return &Models[type];
}

int BoneCountOf(const BMD* model)
{
    if (model == nullptr || model->NumBones <= 0)
        return 0;
    return model->NumBones < kMaxPoseBones ? model->NumBones : kMaxPoseBones;
}

// Lends the part's bones to the template for the call, so that effects that
// look bones up through the part object find this pose.
class LentPose {
public:
    LentPose(OBJECT* o, float (*bones)[3][4]) : m_object(o), m_saved(o != nullptr ? o->BoneTransform : nullptr)
    {
        if (m_object != nullptr)
            m_object->BoneTransform = bones;
    }
    ~LentPose()
    {
        if (m_object != nullptr)
            m_object->BoneTransform = m_saved;
    }
    LentPose(const LentPose&) = delete;
    LentPose& operator=(const LentPose&) = delete;

private:
    OBJECT* m_object;
    float (*m_saved)[3][4];
};

bool CreatesNothing(int model)
{
    return model == 7892 || model == 7399 || model == 7480 || model == 7485;
}

}  // namespace

void SpawnLinkedPartEffects(CHARACTER* c, int model, OBJECT* partObject, float (*bones)[3][4], const float* offset)
{
    (void)offset;
    if (c == nullptr)
        return;
    OBJECT scratch;
    OBJECT* part = partObject != nullptr ? partObject : &scratch;
    LentPose lent(part, bones);
    BMD* partModel = ModelOf(model);
    Engine::Object::GetCharacterEffectServices().spawnPartObjectEffect(partModel, *part, model, bones);
    if (CreatesNothing(model)) {
        (void)R(1);
        return;
    }
    RefreshStunSkull(part, c->PartLight);
    const float flicker = static_cast<float>(R(30) + 70) * 0.005f;
    Engine::Object::Internal::LinkedPartContext ctx{*c, *part, partModel, bones, BoneCountOf(partModel), flicker};
    Engine::Object::Internal::RunLinkedPartRow(ctx, model);
}

void SpawnBoneLight(OBJECT* o, int spriteType, float scale, int bone, float x, float y, float z)
{
    if (o == nullptr)
        return;
    const BMD* model = ModelOf(o->Type);
    EffectRow row(model, o->BoneTransform, BoneCountOf(model), o, o->Angle);
    if (!row.At(bone, x, y, z))
        return;
    const float h = Engine::Object::Internal::SinT(0.002) * 0.3f + 0.7f;
    row.Sprite(spriteType, scale, Rgb{h, 0.6f * h, 0.4f * h});
}

void SpawnEyeLights(OBJECT* o, int boneA, int boneB, float scale)
{
    if (o == nullptr)
        return;
    const BMD* model = ModelOf(o->Type);
    EffectRow row(model, o->BoneTransform, BoneCountOf(model), nullptr, o->Angle);
    const float e = Engine::Object::Internal::SinT(0.002) * 0.3f + 0.8f;
    const Rgb light{e, e, e};
    row.At(boneA, 5.0f, 0.0f, 0.0f);
    row.Sprite(32116, scale, light);
    if (row.At(boneB, -5.0f, 0.0f, 0.0f)) {
        row.Sprite(32116, scale, light);
        float* eye = Engine::Object::EyePoint(*o, 0);
        for (int i = 0; i < 3; ++i)
            eye[i] = row.Point()[i];
    }
}

namespace Engine::Object {

float* EyePoint(OBJECT& o, int entry)
{
    switch (entry) {
    case 1:
        return o.EyeRight;
    case 2:
        return o.EyeLeft2;
    case 3:
        return o.EyeRight2;
    case 4:
        return o.EyeLeft3;
    case 5:
        return o.EyeRight3;
    default:
        return o.EyeLeft;
    }
}

void ResetLinkedPartEffectsForTests()
{
    Internal::ResetSharedDrop();
}

}  // namespace Engine::Object

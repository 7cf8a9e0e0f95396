#include "Engine/Object/CharacterDrawing/Internal/EffectRow.h"

#include <cmath>

#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Object.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Render/Effects/Pools/Particles.h"
#include "Render/Effects/Pools/Sprites.h"
#include "Render/Models/ZzzBMD.h"

namespace Engine::Object::Internal {

EffectRow::EffectRow(const BMD* model, const float (*bones)[3][4], int boneCount, OBJECT* spriteOwner,
                     const float* angle)
    : m_model(model), m_bones(bones), m_boneCount(boneCount), m_spriteOwner(spriteOwner), m_angle(angle)
{
}

bool EffectRow::At(int bone, float x, float y, float z)
{
    m_valid = m_model != nullptr && m_bones != nullptr && bone >= 0 && bone < m_boneCount;
    if (!m_valid)
        return false;
    const float offset[3] = {x, y, z};
    m_model->TransformPosition(m_bones[bone], offset, m_point, true);
    return true;
}

void EffectRow::SetPoint(const float* p)
{
    for (int i = 0; i < 3; ++i)
        m_point[i] = p[i];
    m_valid = true;
}

void EffectRow::Sprite(int id, float scale, const Rgb& light, float rotation, int subType)
{
    SpriteOwned(id, scale, light, m_spriteOwner, rotation, subType);
}

void EffectRow::SpriteOwned(int id, float scale, const Rgb& light, OBJECT* owner, float rotation, int subType)
{
    if (m_valid)
        (void)CreateSprite(id, m_point, scale, light.data(), owner, rotation, subType);
}

void EffectRow::Particle(int id, const Rgb& light, int subType, float scale, const float* angle, OBJECT* owner)
{
    if (m_valid)
        CreateParticle(id, m_point, angle != nullptr ? angle : m_angle, light.data(), subType, scale, owner);
}

void EffectRow::Effect(int id, const Rgb&, int subType, OBJECT* owner, float scale, const float* at)
{
    if (at != nullptr)
        CreateEffect(id, at, owner, subType, scale);
    else if (m_valid)
        CreateEffect(id, m_point, owner, subType, scale);
}

void EffectRow::Joint(int id, int subType, OBJECT* owner, float scale, const float*, const float* target)
{
    (void)target;
    if (m_valid)
        CreateJoint(id, m_point, owner, subType, scale);
}

int R(int n)
{
    return Random::Rand() % n;
}

float SinT(double k)
{
    return static_cast<float>(std::sin(k * WorldTime));
}

double T()
{
    return WorldTime;
}

}  // namespace Engine::Object::Internal

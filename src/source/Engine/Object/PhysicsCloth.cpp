#include "Engine/Object/PhysicsCloth.h"

bool CPhysicsCloth::Create(OBJECT* owner, int bone, float x, float y, float z, int columns, int rows, float width,
                           float height, int texture, int secondTexture, std::uint32_t flags)
{
    Owner = owner;
    Mesh = false;
    Bone = bone;
    Offset[0] = x;
    Offset[1] = y;
    Offset[2] = z;
    Columns = columns;
    Rows = rows;
    Width = width;
    Height = height;
    Texture = texture;
    SecondTexture = secondTexture;
    Flags = flags;
    Spheres.clear();
    m_built = true;
    return true;
}

bool CPhysicsCloth::CreateMesh(OBJECT* owner, int mesh, int bone, std::uint32_t flags, int texture)
{
    Owner = owner;
    Mesh = true;
    Columns = mesh;
    Bone = bone;
    Flags = flags;
    Texture = texture;
    Spheres.clear();
    m_built = true;
    return true;
}

void CPhysicsCloth::AddCollisionSphere(float x, float y, float z, float radius, int bone)
{
    Spheres.push_back({x, y, z, radius, bone});
}

void CPhysicsCloth::SetWind(int range, int base)
{
    WindRange = range;
    WindBase = base;
}

int CPhysicsCloth::Move2(float step, int count)
{
    static_cast<void>(count);
    ++Steps;
    LastStep = step;
    return StepResult;
}

void CPhysicsCloth::SpawnLights()
{
    ++Lights;
}

void CPhysicsCloth::Render(const float* /*tint*/, int /*mode*/)
{
    ++Renders;
}

void CPhysicsCloth::Destroy()
{
    m_built = false;
}

#include "Engine/Object/PhysicsCloth.h"

#include <cmath>

#include "Engine/Object/Object.h"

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
    m_particles.clear();
    m_previous.clear();
    m_anchors.clear();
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
    m_particles.clear();
    m_previous.clear();
    m_anchors.clear();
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
    ++Steps;
    LastStep = step;
    if (m_built && !Mesh && Columns > 1 && Rows > 1 && StepResult != 0) {
        if (m_particles.empty())
            Hang();
        // The owner stands still during the frame's sub-steps: its edge once.
        for (int c = 0; c < Columns; ++c)
            Anchor(c, &m_anchors[static_cast<std::size_t>(c) * 3]);
        for (int i = 0; i < count; ++i)
            Simulate(step);
    }
    return StepResult;
}

// Point `column` of the hanging edge: the bone's point of the owner's pose
// (bone space offset, then the owner's scale and position), spread across
// the cloth's width sideways of the owner's heading.
void CPhysicsCloth::Anchor(int column, float out[3]) const
{
    float p[3] = {Offset[0], Offset[1], Offset[2]};
    float scale = 1.0f;
    float base[3] = {};
    if (Owner != nullptr) {
        scale = Owner->Scale > 0.0f ? Owner->Scale : 1.0f;
        for (int i = 0; i < 3; ++i)
            base[i] = Owner->Position[i];
        if (Owner->BoneTransform != nullptr && Bone >= 0 && Bone < 200) {
            const float (*m)[4] = Owner->BoneTransform[Bone];
            for (int i = 0; i < 3; ++i)
                p[i] = m[i][0] * Offset[0] + m[i][1] * Offset[1] + m[i][2] * Offset[2] + m[i][3];
        }
    }
    const float heading = Owner != nullptr ? Owner->Angle[2] * 3.14159265f / 180.0f : 0.0f;
    const float across = (static_cast<float>(column) / static_cast<float>(Columns - 1) - 0.5f) * Width;
    out[0] = base[0] + p[0] * scale + std::cos(heading) * across;
    out[1] = base[1] + p[1] * scale + std::sin(heading) * across;
    out[2] = base[2] + p[2] * scale;
}

void CPhysicsCloth::Hang()
{
    const std::size_t count = static_cast<std::size_t>(Rows) * static_cast<std::size_t>(Columns) * 3;
    m_particles.assign(count, 0.0f);
    const float drop = Height / static_cast<float>(Rows - 1);
    for (int c = 0; c < Columns; ++c) {
        float top[3];
        Anchor(c, top);
        for (int r = 0; r < Rows; ++r) {
            float* p = &m_particles[(static_cast<std::size_t>(r) * Columns + c) * 3];
            p[0] = top[0];
            p[1] = top[1];
            p[2] = top[2] - drop * static_cast<float>(r);
        }
    }
    m_previous = m_particles;
    m_anchors.assign(static_cast<std::size_t>(Columns) * 3, 0.0f);
}

void CPhysicsCloth::Simulate(float step)
{
    constexpr float kGravity = -600.0f;  // world units per second squared
    constexpr float kDamping = 0.98f;
    const float dt = step > 0.0f ? step : 1.0f / 60.0f;
    const float windStrength = static_cast<float>(WindBase) + static_cast<float>(WindRange) * 0.5f;
    const float heading = Owner != nullptr ? Owner->Angle[2] * 3.14159265f / 180.0f : 0.0f;
    // The wind blows behind the owner and gusts with the step count.
    const float gust = windStrength * (1.0f + 0.5f * std::sin(static_cast<float>(Steps) * 0.7f));
    const float wind[3] = {std::sin(heading) * gust, -std::cos(heading) * gust, 0.0f};
    const std::size_t columns = static_cast<std::size_t>(Columns);
    float* const points = m_particles.data();
    float* const previous = m_previous.data();
    for (std::size_t k = 0; k < columns * 3; ++k)
        points[k] = previous[k] = m_anchors[k];
    const std::size_t total = m_particles.size();
    for (std::size_t k = columns * 3; k < total; k += 3)
        for (int i = 0; i < 3; ++i) {
            const float now = points[k + i];
            const float force = (i == 2 ? kGravity : 0.0f) + wind[i];
            points[k + i] = now + (now - previous[k + i]) * kDamping + force * dt * dt;
            previous[k + i] = now;
        }
    // Keep each particle its spacing below the one above and beside it.
    const float down = Height / static_cast<float>(Rows - 1);
    const float side = Width / static_cast<float>(Columns - 1);
    for (int pass = 0; pass < 3; ++pass)
        for (std::size_t r = 1; r < static_cast<std::size_t>(Rows); ++r)
            for (std::size_t c = 0; c < columns; ++c) {
                float* p = points + (r * columns + c) * 3;
                const float* up = points + ((r - 1) * columns + c) * 3;
                float d[3] = {p[0] - up[0], p[1] - up[1], p[2] - up[2]};
                const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
                if (length > 1e-4f)
                    for (int i = 0; i < 3; ++i)
                        p[i] = up[i] + d[i] * (down / length);
                if (c == 0)
                    continue;
                float* left = points + (r * columns + c - 1) * 3;
                float e[3] = {p[0] - left[0], p[1] - left[1], p[2] - left[2]};
                const float apart = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
                if (apart > 1e-4f) {
                    const float fix = (apart - side) / apart * 0.5f;
                    for (int i = 0; i < 3; ++i) {
                        left[i] += e[i] * fix;
                        p[i] -= e[i] * fix;
                    }
                }
            }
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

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
    BuildLinks();
    m_built = true;
    return true;
}

// The links of the grid between the rest points: for each point in row-major
// order, to the point below, to the right, below right and above right (from
// the third row on), each as long as the points lie apart at rest.
void CPhysicsCloth::BuildLinks()
{
    m_links.clear();
    m_linkCapacity = 0;
    if (Columns < 2 || Rows < 2 || Columns * Rows > 65536)
        return;
    m_linkCapacity = 2 * (Rows * (Columns - 1) + Columns * (Rows - 1));
    m_links.reserve(static_cast<std::size_t>(m_linkCapacity));
    constexpr float kPi = 3.14159265f;
    const bool curved = (Flags & 0xC) == 8;
    const bool tapered = (Flags & 0xC) == 4;
    const bool vertical = (Flags & 0x300) == 0x100;
    const float rowSpacing = Height / static_cast<float>(Rows - 1);
    std::vector<float> rest(static_cast<std::size_t>(Columns * Rows) * 3);
    for (int r = 0; r < Rows; ++r) {
        const float rowWidth = tapered ? (0.6f + 0.4f * static_cast<float>(r) / static_cast<float>(Rows - 1)) * Width
                                       : Width;
        const float spacing = rowWidth / static_cast<float>(Columns - 1);
        for (int c = 0; c < Columns; ++c) {
            float* p = &rest[static_cast<std::size_t>(r * Columns + c) * 3];
            const float across = static_cast<float>(c) / static_cast<float>(Columns - 1);
            if (curved) {
                p[0] = spacing * static_cast<float>(c);
                p[1] = std::sin(across * kPi) * 100.0f - 30.0f;
                p[2] = rowSpacing * static_cast<float>(r);
            } else {
                p[0] = spacing * static_cast<float>(c) - 0.5f * rowWidth;
                p[1] = 20.0f;
                p[2] = -rowSpacing * static_cast<float>(r);
            }
            if ((Flags & 0x3) == 1) {
                const float a = std::fabs(across - 0.5f);
                p[1] -= 40.0f * a * a;
            } else if ((Flags & 0x3) == 2) {
                p[1] = 0.0f;
            }
        }
    }
    const auto link = [&](int a, int b, std::uint8_t flags) {
        const float* pa = &rest[static_cast<std::size_t>(a) * 3];
        const float* pb = &rest[static_cast<std::size_t>(b) * 3];
        const float d[3] = {pa[0] - pb[0], pa[1] - pb[1], pa[2] - pb[2]};
        const float length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        m_links.push_back({static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b), 0.8f * length, length, flags});
    };
    const std::uint8_t down = vertical ? kLinkSpring : kLinkSpring | kLinkHard;
    const std::uint8_t diagonal = vertical ? 0 : kLinkSoft;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c) {
            const int i = r * Columns + c;
            if (r + 1 < Rows)
                link(i, i + Columns, down);
            if (c + 1 < Columns)
                link(i, i + 1, kLinkSoft | kLinkSpring);
            if (r + 1 < Rows && c + 1 < Columns)
                link(i, i + Columns + 1, diagonal);
            if (r >= 2 && c + 1 < Columns)
                link(i, i - Columns + 1, diagonal);
        }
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
    if (StepResult == 0)
        return 0;
    if (m_built && !Mesh && Columns > 1 && Rows > 1) {
        if (m_particles.empty())
            Hang();
        // A frozen owner's cloth stays as it is.
        if (!(step > 0.0f))
            return 1;
        // The owner stands still during the frame's sub-steps: its edge once.
        for (int c = 0; c < Columns; ++c)
            Anchor(c, &m_anchors[static_cast<std::size_t>(c) * 3]);
        for (int i = 0; i < count; ++i)
            if (!Simulate(step))
                return 0;
    }
    return 1;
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

bool CPhysicsCloth::Simulate(float step)
{
    constexpr float kGravity = -600.0f;  // world units per second squared
    constexpr float kDamping = 0.98f;
    const float dt = step;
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
    // A hard-limited link pulled far beyond its length (the owner jumped
    // away) tears the cloth.
    for (const Link& link : m_links) {
        if ((link.flags & kLinkHard) == 0 || link.b < columns)
            continue;
        const float* a = points + static_cast<std::size_t>(link.a) * 3;
        const float* b = points + static_cast<std::size_t>(link.b) * 3;
        const float d[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
        if (std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) > kTearFactor * link.maximum)
            return false;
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
    return true;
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

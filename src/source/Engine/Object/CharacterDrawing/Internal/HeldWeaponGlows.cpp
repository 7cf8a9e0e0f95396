#include "Engine/Object/CharacterDrawing/Internal/HeldWeaponGlows.h"

#include <cmath>

#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterAttachments.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterDrawing/CharacterVisibility.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace Engine::Object {
namespace {

constexpr int kLight = 32002;
constexpr int kShiny1 = 32114;
constexpr int kShiny2 = 32115;
constexpr int kSpark = 32048;
constexpr int kSpark1 = 32049;

struct Light {
    float rgb[3];
};

Light LevelLight(int level, float g)
{
    if (level <= 2)
        return {{0.3f * g, 0.3f * g, 0.3f * g}};
    if (level <= 4)
        return {{0.5f * g, 0.3f * g, 0.3f * g}};
    if (level <= 6)
        return {{0.3f * g, 0.3f * g, 0.5f * g}};
    return {{0.5f * g, 0.4f * g, 0.3f * g}};
}

// Everything one weapon's glow needs.
class Glow {
public:
    Glow(CHARACTER& c, const _PART_t& part, const Attachments::BoneMatrix* planned, const BMD* body)
        : m_o(c.Object), m_part(part), m_planned(planned), m_body(body)
    {
        if (Models != nullptr && part.Type >= 0 && part.Type < kModelSlotCount)
            m_weapon = &Models[part.Type];
    }

    // A point on the weapon: its link bone with a local offset.
    void Point(float x, float y, float z, float* out) const
    {
        const float offset[3] = {x, y, z};
        if (m_body == nullptr || m_o.BoneTransform == nullptr) {
            for (int i = 0; i < 3; ++i)
                out[i] = m_o.Position[i];
            return;
        }
        m_body->TransformPosition(m_o.BoneTransform[m_part.LinkBone], offset, out, true);
    }

    void Sprite(int type, float x, float y, float z, float scale, const Light& light, float rotation = 0.0f)
    {
        float p[3];
        Point(x, y, z, p);
        GetCharacterEffectServices().createSprite(type, p, scale, light.rgb, rotation, &m_o);
    }

    void Planned(int type, int bone, float scale, const Light& light, float rotation = 0.0f)
    {
        SpawnBrightSprite(m_weapon, m_planned, type, bone, scale, light.rgb, &m_o, rotation);
    }

    OBJECT& Object() { return m_o; }

private:
    OBJECT& m_o;
    const _PART_t& m_part;
    const Attachments::BoneMatrix* m_planned;
    const BMD* m_body;
    const BMD* m_weapon = nullptr;
};

void GlowOf(CHARACTER& c, const _PART_t& part, const Attachments::BoneMatrix* planned, const BMD* body, float g)
{
    Glow glow(c, part, planned, body);
    OBJECT& o = glow.Object();
    auto& effects = GetAnimationServices();
    const float time = static_cast<float>(WorldTime);
    const float rotationTime = static_cast<float>(static_cast<long long>(WorldTime));
    const Light level = LevelLight(part.Level, g);
    switch (part.Type) {
    case 1210:
    case 1211:
    case 1219:
        glow.Sprite(kLight, 0, -110, 5, 1.4f, level);
        break;
    case 1213:
    case 1216:
        glow.Sprite(kLight, 0, -110, 0, 1.4f, level);
        break;
    case 1214:
    case 1215:
        glow.Sprite(kLight, 0, -110, -5, 1.4f, level);
        break;
    case 1217:
    case 1220:
        glow.Sprite(kLight, 0, -150, 0, 1.4f, level);
        break;
    case 1218:
        glow.Sprite(kLight, 0, -160, 0, 1.4f, {{g, g, g}});
        break;
    case 1223: {
        const float scale = 20.0f + 10.0f * std::sin(0.004f * time);
        float a[3];
        float b[3];
        glow.Point(0, -20, -40, a);
        glow.Point(0, -160, -10, b);
        effects.createJoint(32132, a, b, o.Angle, 4, &o, scale);
        glow.Point(0, -10, 28, a);
        glow.Point(0, -145, 18, b);
        effects.createJoint(32132, a, b, o.Angle, 4, &o, scale);
        break;
    }
    case 1224: {
        const float v = 0.3f + 0.3f * std::sin(0.004f * time);
        glow.Sprite(kShiny1, 0, -20, 15, 1.0f + v, {{0.2f * v, 0.2f * v, v}});
        float a[3];
        float b[3];
        glow.Point(0, -20, 15, a);
        glow.Point(0, -133, 7, b);
        for (int i = 0; i < 3; ++i)
            effects.createJoint(32134, a, b, o.Angle, 10, nullptr, 20.0f + 20.0f * v);
        break;
    }
    case 2235: {
        const Light light{{g, 0.6f * g, 0.4f * g}};
        for (int y = -30; y >= -170; y -= 20)
            if (Random::Rand() % 4 != 3)
                glow.Sprite(kLight, 0, static_cast<float>(y), 0, 1.0f, light);
        break;
    }
    case 2236: {
        const float v = 0.7f + 0.3f * std::sin(0.004f * time);
        const Light light{{v, 0.2f * v, 0.1f * v}};
        glow.Sprite(kShiny1, 0, -84, 0, 1.5f + v, light);
        for (int y = -10; y >= -90; y -= 20)
            glow.Sprite(kShiny1, 0, static_cast<float>(y), 0, 1.0f, light);
        const Light dim{{0.5f * v, 0.1f * v, 0.05f * v}};
        glow.Planned(kShiny1, 2, 1.0f, dim);
        glow.Planned(kShiny1, 6, 1.0f, dim);
        break;
    }
    case 3267:
    case 3268: {
        const Light light = part.Type == 3267 ? Light{{0.2f * g, 0.4f * g, 0.6f * g}} : Light{{0.6f * g, 0.4f * g, 0.2f * g}};
        for (int z = 0; z >= -100; z -= 20)
            glow.Sprite(kLight, 0, -20, static_cast<float>(z), 2.0f, light);
        break;
    }
    case 3270: {
        const Light light{{0.4f * g, 0.6f * g, g}};
        for (int z = 0; z >= -100; z -= 20)
            glow.Sprite(kLight, 0, -10, static_cast<float>(z), 2.0f, light);
        break;
    }
    case 3770:
        glow.Sprite(kShiny1, 0, -90, 0, 2.0f, {{0.4f * g, 0.8f * g, 0.6f * g}});
        break;
    case 3771: {
        const Light light{{0.4f * g, 0.6f * g, g}};
        glow.Sprite(kShiny1, 0, -145, 0, 1.5f, light);
        glow.Sprite(32066, 0, -145, 0, 0.3f, light);
        break;
    }
    case 3772: {
        const Light light{{g, 0.6f * g, 0.4f * g}};
        glow.Sprite(kSpark, 0, -145, 0, 3.0f, light);
        glow.Sprite(kShiny2, 0, -145, 0, 1.5f, light);
        for (int i = 0; i < 4; ++i) {
            if (!RandFpsCheck(1))
                continue;
            const float x = static_cast<float>(Random::Rand() % 20 - 10);
            const float y = static_cast<float>(Random::Rand() % 20 - 100);
            const float z = static_cast<float>(Random::Rand() % 20 - 10);
            float p[3];
            glow.Point(x, y, z, p);
            effects.createParticle(kSpark, p, o.Angle, light.rgb, 1, 1.0f, &o);
        }
        const Light red{{g, 0.2f * g, 0.1f * g}};
        for (int y = 60; y >= -120; y -= 20)
            if (Random::Rand() % 4 != 3)
                glow.Sprite(kLight, 0, static_cast<float>(y), 0, 1.0f, red);
        break;
    }
    case 3773: {
        const Light light{{0.4f * g, 0.6f * g, g}};
        glow.Planned(kShiny1, 27, 2.0f, light);
        for (int bone = 28; bone <= 37; ++bone)
            glow.Planned(kLight, bone, 1.5f, light);
        break;
    }
    case 3775: {
        const Light light{{0.6f * g, 0.6f * g, 2.0f * g}};
        glow.Sprite(kShiny1, 0, -120, 5, 1.5f, light);
        glow.Sprite(kLight, 0, -120, 5, 1.0f + g, light);
        glow.Sprite(kLight, 0, 100, 10, 1.0f + g, light);
        break;
    }
    case 3781: {
        const Light light{{0.2f * g, 0.3f * g, 1.4f * g}};
        glow.Planned(kShiny1, 1, 1.0f, light, -0.1f * rotationTime);
        glow.Planned(kShiny1, 2, 0.5f, light, 0.1f * rotationTime);
        break;
    }
    case 3782: {
        const Light light{{g, 0.3f * g, 0.4f * g}};
        glow.Planned(kShiny1, 1, 1.0f, light, -0.1f * rotationTime);
        glow.Planned(kShiny1, 1, 1.0f, light, -0.13f * rotationTime);
        break;
    }
    case 3783:
    case 3784:
    case 3785: {
        const float s = std::fabs(std::sin(0.002f * time));
        const float scale = 1.0f + 0.2f * s;
        const Light light{{0.5f + 0.4f * s, 0.2f + 0.4f * s, 0.9f + 0.4f * s}};
        const Light warm{{0.8f + 0.4f * s, 0.6f + 0.4f * s, 0.3f + 0.4f * s}};
        if (part.Type == 3783) {
            for (int bone = 1; bone <= 4; ++bone)
                glow.Planned(kLight, bone, scale, light);
        } else if (part.Type == 3784) {
            for (int bone = 1; bone <= 2; ++bone) {
                glow.Planned(kShiny1, bone, scale, light);
                glow.Planned(kLight, bone, scale, light);
            }
            glow.Planned(kLight, 3, scale, warm);
        } else {
            glow.Planned(kLight, 2, scale, light);
            glow.Planned(kLight, 3, scale, light);
            glow.Planned(kShiny2, 2, scale, warm);
        }
        break;
    }
    case 3786: {
        const Light cloud{{1.0f, 0.2f, 0.1f}};
        glow.Planned(31749, 2, 0.25f, cloud, -0.1f * rotationTime);
        glow.Planned(31749, 2, 0.25f, cloud, -0.2f * rotationTime);
        glow.Planned(kShiny1, 2, 1.0f, {{1.0f, 0.4f, 0.3f}});
        if (RandFpsCheck(1) && planned != nullptr && Models != nullptr) {
            const float spark[3] = {1.0f, 0.2f, 0.0f};
            const float origin[3] = {0.0f, 0.0f, 0.0f};
            float p[3];
            Models[part.Type].TransformPosition(planned[2], origin, p, true);
            effects.createParticle(kSpark1, p, o.Angle, spark, 16, 1.0f, &o);
            effects.createParticle(kSpark1, p, o.Angle, spark, 23, 1.0f, &o);
        }
        break;
    }
    case 4292:
        glow.Sprite(kShiny1, 20, 0, 0, 1.5f, {{0.4f * g, 0.6f * g, 1.5f * g}});
        break;
    default:
        break;
    }
}

}  // namespace

void SpawnHeldWeaponGlows(CHARACTER& c, const BMD* body)
{
    const float g = static_cast<float>(Random::Rand() % 30 + 70) * 0.01f;
    const OBJECT& o = c.Object;
    auto& services = GetCharacterEffectServices();
    for (int hand = 0; hand < 2; ++hand) {
        _PART_t& part = c.Weapons[hand];
        if (hand == 0) {
            if ((o.CurrentAction == 66 && o.AnimationFrame <= 4.0f) || c.PostMoveProcess_IsProcessing() ||
                part.Type == -1)
                continue;
        } else if (part.Type == -1) {
            return;
        }
        if (services.isAmmunition(part.Type) || part.Type == 7867 || services.isSwordformGloves(part.Type))
            continue;
        const Attachments::BoneMatrix* planned = Attachments::PlannedBonesOf(&c, &part);
        if (planned == nullptr || c.PkLevel > 5 || c.Level == 4)
            continue;
        GlowOf(c, part, planned, body, g);
    }
}

}  // namespace Engine::Object

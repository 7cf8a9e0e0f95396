#include "Engine/Object/CharacterDrawing/Internal/LinkedPartEffectRows.h"

#include <cmath>

#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterDrawing/Internal/EffectRow.h"
#include "Engine/Object/CharacterDrawing/LinkedPartEffects.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "World/MapManager/MapManager.h"

namespace Engine::Object::Internal {
namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;

// The running drop of one sword, shared by every carrier.
float s_dropHeight = 0.0f;
int s_dropBone = 0;

float Turn(double perMs)
{
    return static_cast<float>(T() * perMs * 360.0);
}

int TimeStep(double k)
{
    return static_cast<int>(k * T());
}

float Rf(int n, float divisor)
{
    return static_cast<float>(R(n)) / divisor;
}

class Rows {
public:
    explicit Rows(LinkedPartContext& ctx)
        : m_ctx(ctx), m_o(ctx.c.Object), m_row(ctx.model, ctx.bones, ctx.boneCount, &ctx.c.Object, ctx.c.Object.Angle),
          L(ctx.flicker)
    {
    }

    void Run(int model);

private:
    // The lightning of three swords, only during action 144.
    void SwordLightning(int bone)
    {
        if (m_o.CurrentAction != 144 || gMapManager.WorldActive == 10 || !rand_fps_check(2) ||
            GetCharacterEffectServices().rezoScene())
            return;
        m_row.At(bone);
        float* p = m_row.Point();
        p[0] += static_cast<float>(R(30) - 15);
        p[1] += static_cast<float>(R(30) - 15);
        p[2] += 20.0f;
        for (int i = 0; i < 4; ++i) {
            const float angle[3] = {static_cast<float>(R(60) + 150), 0.0f, m_o.Angle[2]};
            m_row.Joint(32222, 0, nullptr, 10.0f, angle);
            m_row.Particle(32048, Rgb{1.0f, 1.0f, 1.0f}, 0, 1.0f, angle);
        }
    }

    // The point becomes the anchor of an energy joint of the character.
    void EnergyJoint(int subType, float scale, int entry)
    {
        if (m_row.Valid()) {
            float* eye = EyePoint(m_o, entry);
            for (int i = 0; i < 3; ++i)
                eye[i] = m_row.Point()[i];
        }
        if (rand_fps_check(1))
            m_row.Joint(32223, subType, &m_o, scale, m_o.Angle);
    }

    void Sparkle()
    {
        if (R(3) == 0) {
            const float rotation = static_cast<float>(R(360));
            m_row.Sprite(32114, 0.6f, Rgb{0.4f, 0.4f, 0.4f}, rotation);
        }
        m_row.Sprite(32002, 2.0f, Rgb{L, 0.3f * L, 0.1f * L});
    }

    void BrightSprites(int first, int last, const Rgb& light)
    {
        for (int k = first; k <= last; ++k) {
            m_row.At(k);
            m_row.Sprite(32114, 1.0f, light);
        }
    }

    void PartModels557();
    void Marks627();
    void Swords(int model);
    void Group2(int model);
    void Group2Late(int model);
    void Bows(int model);
    void Staffs(int model);
    void Staffs2(int model);
    void Shields(int model);

    LinkedPartContext& m_ctx;
    OBJECT& m_o;
    EffectRow m_row;
    float L;
};

void Rows::PartModels557()
{
    const BMD* body = (Models != nullptr && m_o.Type >= 0 && m_o.Type < kModelSlotCount) ? &Models[m_o.Type] : nullptr;
    if (body == nullptr || m_ctx.bones == nullptr || m_ctx.boneCount <= 0)
        return;
    float p[3];
    body->TransformByBoneMatrix(p, m_ctx.bones[0], m_o.Position);
    m_row.SetPoint(p);
    const float a = std::fabs(SinT(0.01));
    m_row.Sprite(32140, 0.12f, Rgb{0.2f * a, 0.4f * a, a});
    m_row.Sprite(32118, 0.4f, Rgb{0.4f, 0.7f, 1.0f});
    m_row.Sprite(32374, 0.6f, Rgb{0.1f, 0.3f, 1.0f}, 90.0f);
}

void Rows::Marks627()
{
    const float s = 0.3f + Rf(30, 300.0f);
    for (const auto& [first, last] : {std::pair{3, 10}, std::pair{13, 20}})
        for (int k = first; k <= last; ++k) {
            m_row.At(k);
            const float rotation = static_cast<float>(R(360));
            m_row.SpriteOwned(32378, s, Rgb{0.18f, 0.45f, 0.22f}, &m_ctx.part, rotation);
        }
}

void Rows::Swords(int model)
{
    switch (model) {
    case 1225:
        for (int k = 2; k <= 8; ++k) {
            m_row.At(k);
            Sparkle();
        }
        break;
    case 1226: {
        const float w = SinT(0.002) * 0.35f + 0.65f;
        for (int k = 1; k <= 2; ++k) {
            m_row.At(k);
            m_row.Sprite(32002, 0.9f * w, Rgb{0.43f * w, 0.14f * w, 0.6f * w});
            m_row.Sprite(32002, SinT(0.002) * 0.5f + 0.4f, Rgb{0.3f, 0.3f, 0.3f});
        }
        break;
    }
    case 1227:
    case 1237:
        SwordLightning(1);
        break;
    case 1228: {
        const float v = SinT(0.4) * 0.25f + 0.7f;
        for (float x : {5.0f, -5.0f}) {
            m_row.At(0, x, -22.0f, -10.0f);
            m_row.Sprite(32003, 0.75f, Rgb{v, v - 0.5f, v - 0.5f});
        }
        break;
    }
    case 1229: {
        const float a = Rf(60, 20.0f) - 1.5f;
        const float s = 1.5f + Rf(30, 20.0f);
        const float c = SinT(0.7) * 0.2f + 0.5f;
        const Rgb light{0.2f, 0.2f, c};
        const float turn = Turn(0.0006);
        m_row.At(4, 0.0f, a, a);
        m_row.Sprite(32114, s, light, turn);
        m_row.Sprite(32114, s - 0.4f, light, turn + 90.0f);
        m_row.Sprite(32002, 2.3f, light);
        m_row.At(4, 30.0f, 0.0f, 0.0f);
        m_row.Sprite(32002, 2.0f, light);
        for (int k : {6, 7}) {
            m_row.At(k);
            m_row.Sprite(32002, 2.0f, light);
        }
        m_row.At(8);
        m_row.Sprite(32002, 1.0f, light);
        break;
    }
    case 1230: {
        const Rgb grey{0.6f, 0.6f, 0.6f};
        for (float z : {3.0f, -3.0f}) {
            m_row.At(2, 0.0f, 0.0f, z);
            m_row.Sprite(32003, 0.45f, grey);
        }
        m_row.At(2);
        m_row.Sprite(32114, 0.7f, grey);
        m_row.Sprite(32114, Rf(100, 180.0f) + 0.5f, grey, Turn(0.0006));
        const float v = SinT(0.4) * 0.25f + 0.6f;
        m_row.Sprite(32002, 3.0f, Rgb{v, v, v});
        break;
    }
    case 1231: {
        m_row.At(1);
        m_row.Sprite(32002, 1.0f, Rgb{1.0f, 0.1f, 0.0f});
        const float w = SinT(0.7) * 0.2f + 0.3f;
        m_row.Sprite(32005, Rf(30, 60.0f) + 0.2f, Rgb{w + 0.1f, 0.2f, 0.0f}, Turn(0.0006));
        float h = 0.0f;
        if (s_dropHeight >= 20.0f) {
            s_dropHeight = 0.0f;
            s_dropBone = R(5) + 2;
        } else {
            s_dropHeight += 1.5f;
            h = s_dropHeight;
        }
        m_row.At(s_dropBone, 0.0f, h, 0.0f);
        m_row.Sprite(32289, 0.7f, Rgb{1.0f - w, 0.0f, 0.0f});
        m_row.Sprite(32287, 0.3f, Rgb{0.1f, 0.1f, 0.1f});
        for (int k = 2; k <= 6; ++k) {
            m_row.At(k);
            m_row.Sprite(32002, 1.1f, Rgb{SinT(0.4) * 0.25f + 1.0f, 0.1f, 0.0f});
        }
        SwordLightning(6);
        break;
    }
    case 1232: {
        m_row.At(11);
        m_row.Sprite(32002, 0.6f, Rgb{0.8f, 0.6f, 0.2f});
        m_row.Sprite(32002, 0.6f, Rgb{0.8f, 0.6f, 0.2f});
        for (float scale : {0.5f, 0.3f})
            for (int k : {12, 13}) {
                m_row.At(k);
                m_row.Sprite(32002, scale, Rgb{0.3f, 0.8f, 0.7f});
            }
        const float scales[] = {0.8f, 0.7f, 0.7f, 0.7f, 0.6f, 0.5f, 0.5f};
        for (int k = 1; k <= 7; ++k) {
            m_row.At(k);
            m_row.Sprite(32400, scales[k - 1], Rgb{0.9f, 0.1f, 0.1f});
        }
        break;
    }
    case 1233: {
        const Rgb green{0.1f, 0.9f, 0.1f};
        const float scales[] = {0.6f, 0.5f, 0.5f, 0.5f, 0.4f, 0.3f, 0.3f};
        for (int k = 1; k <= 7; ++k) {
            m_row.At(k);
            m_row.Sprite(32400, scales[k - 1], green);
        }
        for (int k = 1; k <= 7; ++k)
            if (rand_fps_check(4)) {
                m_row.At(k);
                m_row.Particle(32289, green, 12, 0.5f, m_ctx.part.Angle, &m_ctx.part);
            }
        break;
    }
    case 1234: {
        const float s = Rf(15, 30.0f) + 0.5f;
        const Rgb own{m_o.Light[0], m_o.Light[1], m_o.Light[2]};
        const Rgb blue{0.1f, 0.4f, 0.9f};
        m_row.At(8);
        m_row.Sprite(32229, 0.4f, own);
        m_row.Sprite(32119, s, blue);
        EnergyJoint(17, 25.0f, 0);
        m_row.At(9);
        m_row.Sprite(32229, 0.4f, own);
        m_row.Sprite(32119, s, blue);
        for (int k : {10, 11}) {
            m_row.At(k);
            m_row.Sprite(32229, 0.4f, own);
            m_row.Sprite(32119, 0.4f, blue);
        }
        const float scales[] = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.1f};
        for (int k = 2; k <= 7; ++k) {
            m_row.At(k);
            m_row.Sprite(32400, scales[k - 2], Rgb{0.0f, 0.3f, 0.7f});
        }
        break;
    }
    default:
        break;
    }
}

void Rows::Group2(int model)
{
    switch (model) {
    case 2237:
        m_row.At(1);
        m_row.Sprite(32002, 2.0f, Rgb{L, 0.9f * L, 0.0f});
        m_row.Sprite(32002, SinT(0.002) + 0.5f, Rgb{0.5f, 0.5f, 0.5f});
        break;
    case 2238: {
        const float s = 1.0f + SinT(0.001);
        for (float x : {-15.0f, 10.0f}) {
            m_row.At(1, x, 0.0f, 0.0f);
            m_row.Sprite(32002, s, Rgb{0.2f * L, 0.1f * L, 3.0f * L});
        }
        const float v = SinT(0.001) * 0.5f + 0.5f;
        const float q = 360.0f * SinT(0.01);
        m_row.Sprite(32114, 0.6f, Rgb{v, v, v}, 360.0f - q);
        m_row.Sprite(32114, 0.6f, Rgb{v, v, v}, q);
        break;
    }
    case 2239: {
        const float j = SinT(0.002) * 0.35f + 0.65f;
        for (int k = 2; k <= 5; ++k) {
            m_row.At(k, -10.0f, 0.0f, 0.0f);
            m_row.Sprite(32002, 1.0f, Rgb{0.6f * j, 0.8f * j, j});
            if (k == 4) {
                const float rotation = static_cast<float>(R(360));
                m_row.Sprite(32114, 0.6f, Rgb{0.5f, 0.5f, 0.5f}, rotation);
            }
        }
        break;
    }
    case 2240: {
        const float v = SinT(0.001) * 0.5f + 0.7f;
        const Rgb warm{v, 0.8f * v, 0.6f * v};
        m_row.At(2);
        m_row.Sprite(32002, 1.5f, warm);
        m_row.Sprite(32114, 0.5f * v, warm);
        const float r = static_cast<float>(R(360));
        const Rgb cool{0.6f, 0.8f, 1.0f};
        m_row.At(1, -10.0f * v, 0.0f, 0.0f);
        m_row.Sprite(32002, 0.7f, cool);
        m_row.Sprite(32114, 0.5f, cool, r);
        m_row.Sprite(32114, 0.4f, cool, 360.0f - r);
        break;
    }
    case 2241: {
        const Rgb light{1.0f, 0.6f, 0.3f};
        m_row.At(1);
        m_row.Sprite(32002, 1.3f, light);
        for (float x : {-10.0f, 5.0f, 20.0f}) {
            m_row.At(2, x, 0.0f, 0.0f);
            m_row.Sprite(32002, 1.3f, light);
            const float rotation = static_cast<float>(R(360));
            m_row.Sprite(32114, 0.4f, light, rotation);
        }
        break;
    }
    case 2242: {
        const float r = static_cast<float>(R(360));
        const float j = SinT(0.002) * 0.3f + 0.7f;
        m_row.At(1);
        m_row.Sprite(32002, 2.0f, Rgb{0.0f, 0.5f * j, j});
        m_row.Sprite(32114, 1.0f, Rgb{0.5f, 0.5f, 0.5f}, r);
        m_row.Sprite(32114, 1.0f, Rgb{0.5f, 0.5f, 0.5f}, 360.0f - r);
        break;
    }
    case 2243:
        m_row.At(0);
        Sparkle();
        break;
    case 2244: {
        const Rgb light{1.0f, 0.3f, 0.0f};
        const float a = Rf(60, 20.0f) - 1.5f;
        float s = Rf(10, 20.0f) + 1.4f;
        m_row.At(0, 0.0f, a - 100.0f, a);
        m_row.Sprite(32114, s, light);
        m_row.Sprite(32114, s - 0.3f, light, 20.0f);
        const float b = Rf(60, 20.0f) - 1.5f;
        s = Rf(10, 20.0f) + 1.0f;
        m_row.At(0, 0.0f, b - 100.0f, b);
        m_row.Sprite(32002, s + 0.3f, light);
        const float d = Rf(40, 20.0f) - 1.0f;
        s = Rf(8, 20.0f) + 0.4f;
        m_row.At(0, 0.0f, d + 100.0f, d);
        m_row.Sprite(32114, s, light);
        m_row.Sprite(32114, s - 0.2f, light, 90.0f);
        break;
    }
    case 2245: {
        const float w = SinT(0.002) * 0.3f + 0.1f;
        m_row.At(1);
        m_row.Sprite(32114, 1.7f + Rf(10, 30.0f), Rgb{w + 0.8f, w + 0.5f, w + 0.1f});
        m_row.Sprite(32002, 3.0f, Rgb{0.7f, 0.5f, 0.3f});
        m_row.At(2);
        m_row.Sprite(32002, 1.5f, Rgb{0.8f, 0.6f, 0.4f});
        m_row.At(3);
        m_row.Sprite(32002, 1.2f, Rgb{0.8f, 0.6f, 0.4f});
        break;
    }
    default:
        Group2Late(model);
        break;
    }
}

void Rows::Group2Late(int model)
{
    switch (model) {
    case 2246: {
        for (int k : {11, 10}) {
            m_row.At(k);
            m_row.Sprite(32119, 0.2f, Rgb{0.5f, 0.8f, 0.5f});
        }
        const Rgb red{0.9f, 0.1f, 0.3f};
        for (int k : {9, 8, 1}) {
            m_row.At(k);
            m_row.Sprite(32119, 0.2f, red);
        }
        m_row.Sprite(32002, 0.8f, red);
        const Rgb light{0.5f, 0.8f, 0.6f};
        m_row.At(24);
        const bool qValid = m_row.Valid();
        float q[3] = {m_row.Point()[0], m_row.Point()[1], m_row.Point()[2]};
        m_row.Sprite(32119, 0.3f, light);
        m_row.Sprite(32002, 2.0f, light);
        m_row.Sprite(32374, 0.5f, light, static_cast<float>(TimeStep(0.04) % 360));
        m_row.Sprite(32374, 0.7f, light, -static_cast<float>(TimeStep(0.03) % 360));
        m_row.Sprite(32374, 0.9f, light, static_cast<float>(TimeStep(0.02) % 360));
        if (rand_fps_check(3) && qValid) {
            const float low[3] = {q[0], q[1], q[2] - 15.0f};
            m_row.SetPoint(low);
            m_row.Particle(32260, Rgb{0.5f, 0.8f, 0.8f}, 9, 0.4f);
        }
        float q2[3];
        for (int i = 0; i < 3; ++i)
            q2[i] = q[i] + static_cast<float>((R(20) - 10) * 3);
        if (rand_fps_check(10) && qValid) {
            m_row.SetPoint(q2);
            m_row.Effect(498, light, 0, &m_ctx.part, 0.22f);
        }
        for (int k = 12; k <= 23; ++k) {
            m_row.At(k);
            m_row.Sprite(32002, k <= 15 ? 0.2f : (k <= 20 ? 0.3f : 0.4f), light);
        }
        break;
    }
    case 2247: {
        OBJECT& part = m_ctx.part;
        if ((TimeStep(1.0) / 100) % 10 == 0) {
            part.StateValue = R(100);
            float* drift1 = EyePoint(part, 1);
            for (int i = 0; i < 3; ++i)
                drift1[i] = static_cast<float>(R(10) - 5);
            float* drift3 = EyePoint(part, 3);
            for (int i = 0; i < 3; ++i)
                drift3[i] = static_cast<float>(R(10) - 5) * 1.2f;
        }
        const int k = 32387 + (part.StateValue / 10) % 3;
        const float a = std::fabs(SinT(0.0008)) * 0.8f + 0.2f;
        const Rgb violet{0.6f, 0.5f, 0.8f};
        const Rgb dim{0.6f * a, 0.5f * a, 0.8f * a};
        const Rgb white{0.8f, 0.8f, 0.8f};
        struct End {
            int bone;
            int entry;
            float lightScale;
            float lightBase;
            float shineScale;
            float boltDivisor;
            float boltBase;
        };
        float ends[2][3] = {};
        bool valid[2] = {};
        for (int i = 0; i < 2; ++i) {
            valid[i] = m_row.At(i == 0 ? 3 : 4);
            for (int j = 0; j < 3; ++j)
                ends[i][j] = m_row.Point()[j];
        }
        const End steps[2] = {{3, 1, 10.0f, 1.0f, 0.5f, 100.0f, 0.5f}, {4, 3, 5.0f, 1.5f, 1.0f, 50.0f, 0.8f}};
        for (int i = 0; i < 2; ++i) {
            const End& e = steps[i];
            if (valid[i])
                m_row.SetPoint(ends[i]);
            else
                m_row.At(-1);
            m_row.Sprite(32002, Rf(10, e.lightScale) + e.lightBase, violet);
            m_row.Sprite(32114, e.shineScale, dim);
            if (valid[i]) {
                const float* drift = EyePoint(part, e.entry);
                float moved[3];
                for (int j = 0; j < 3; ++j)
                    moved[j] = ends[i][j] + drift[j];
                m_row.SetPoint(moved);
            }
            const float r = static_cast<float>(R(380));
            m_row.Sprite(k, static_cast<float>(R(11) - 20) / e.boltDivisor + e.boltBase, white, r);
        }
        break;
    }
    case 2248: {
        OBJECT* part = &m_ctx.part;
        m_row.OwnSpritesBy(part);
        m_row.At(5);
        m_row.Sprite(32114, 0.5f, Rgb{0.5f, 0.8f, 0.9f});
        m_row.Sprite(32400, 1.0f, Rgb{0.4f, 0.7f, 0.9f});
        if (TimeStep(1.0) % 14 == 0)
            m_row.Particle(32119, Rgb{0.4f, 0.6f, 0.9f}, 1, 1.0f);
        m_row.At(6);
        m_row.Sprite(32114, 1.1f, Rgb{0.5f, 0.6f, 0.9f});
        for (int k : {2, 3}) {
            m_row.At(k);
            m_row.Sprite(32114, 0.5f, Rgb{0.8f, 0.5f, 0.2f});
        }
        m_row.At(4);
        m_row.Sprite(32131, std::fabs(SinT(0.0015)) * 0.5f, Rgb{1.0f, 1.0f, 1.0f});
        break;
    }
    case 2752:
        for (int k = 1; k <= 8; ++k) {
            m_row.At(k);
            m_row.Sprite(32002, 1.3f, Rgb{0.2f * L, 0.1f * L, 0.8f * L});
        }
        break;
    case 2753: {
        m_row.OwnSpritesBy(&m_ctx.part);
        const Rgb light{0.9f, 0.2f, 0.7f};
        for (int k : {3, 4}) {
            m_row.At(k);
            m_row.Sprite(32119, 0.8f, light);
            m_row.Sprite(32119, 0.3f, light);
        }
        m_row.At(5);
        m_row.Sprite(32002, 1.5f, Rgb{0.2f, 0.9f, 0.1f});
        break;
    }
    default:
        break;
    }
}

void Rows::Bows(int model)
{
    switch (model) {
    case 3258:
    case 3259:
        for (int k : {2, 6}) {
            m_row.At(k);
            m_row.Sprite(32114, 1.0f, Rgb{L, 0.6f * L, 0.2f * L});
        }
        break;
    case 3260:
        BrightSprites(13, 18, Rgb{0.6f * L, L, 0.8f * L});
        break;
    case 3271:
        BrightSprites(13, 18, Rgb{0.5f * L, 0.5f * L, 0.8f * L});
        BrightSprites(5, 8, Rgb{0.5f * L, 0.5f * L, 0.8f * L});
        break;
    case 3273: {
        const Rgb light{0.5f * L, 0.5f * L, 0.8f * L};
        for (int k = 1; k <= 5; ++k) {
            m_row.At(k, 0.0f, 0.0f, 10.0f);
            m_row.Sprite(32114, 1.0f, light);
            m_row.Sprite(32002, 2.0f, k == 5 ? Rgb{1.0f, 1.0f, 1.0f} : light);
        }
        break;
    }
    case 3274: {
        const float s = (1.0f + SinT(0.001)) * 0.8f;
        for (int k : {6, 2}) {
            m_row.At(k);
            m_row.Sprite(32002, s, Rgb{3.0f * L, L, L});
        }
        if (m_ctx.c.SafeZone == 0) {
            const float v = SinT(0.001) * 0.3f + 0.3f;
            const float q = SinT(0.01) * 360.0f;
            m_row.At(9, 10.0f, 0.0f, 0.0f);
            m_row.Sprite(32002, s, Rgb{v, v, v});
            m_row.Sprite(32114, 0.8f, Rgb{3.0f * v, v, v}, 360.0f - q);
            m_row.Sprite(32114, 0.8f, Rgb{3.0f * v, v, v}, q);
        }
        break;
    }
    case 3275: {
        if (rand_fps_check(2))
            for (int k : {4, 12}) {
                m_row.At(k);
                m_row.Particle(32049, Rgb{0.8f, 0.8f, 0.2f}, 11, 0.8f);
            }
        for (int k : {7, 15}) {
            m_row.At(k);
            m_row.Sprite(32002, 2.0f, Rgb{0.5f, 0.5f, 0.1f});
        }
        m_row.At(0, 20.0f, 0.0f, 0.0f);
        for (float scale : {0.8f, 1.3f, 2.0f})
            m_row.Sprite(32002, scale, Rgb{1.0f, 1.0f, 0.4f});
        break;
    }
    case 3276: {
        constexpr int kBones[] = {10, 28, 34, 16};
        for (int k : kBones) {
            m_row.At(k);
            m_row.Sprite(32002, 1.2f, Rgb{0.0f, 0.7f, 0.0f});
        }
        if (rand_fps_check(2))
            for (int k : kBones) {
                m_row.At(k);
                m_row.Particle(32049, Rgb{0.3f, 0.9f, 0.2f}, 14, 0.05f);
            }
        break;
    }
    case 3277: {
        const int n = R(3);
        const Rgb light{0.2f, 0.25f, 0.3f};
        for (int k = 0; k <= 43; ++k) {
            if (k == 1)
                continue;
            m_row.At(k);
            m_row.SpriteOwned(32002, 0.8f, light, &m_ctx.part);
        }
        const float frame = m_o.AnimationFrame;
        if (frame >= 4.5f && frame <= 5.0f && rand_fps_check(1)) {
            // The feathers start at both ends of the bow: its first and last bone.
            const int ends[2] = {0, m_ctx.boneCount - 1};
            for (int i = 0; i < n; ++i)
                for (int end : ends) {
                    m_row.At(end);
                    m_row.Effect(300, light, 0, nullptr, 0.6f);
                    m_row.Effect(300, light, 1, nullptr, 0.6f);
                }
        }
        break;
    }
    case 3278: {
        m_row.OwnSpritesBy(&m_ctx.part);
        Rgb g{0.2f, 0.8f, 0.5f};
        for (int k : {7, 11}) {
            m_row.At(k);
            m_row.Sprite(32002, 0.8f, g);
            m_row.Sprite(32002, 0.8f, g);
            for (float a : {static_cast<float>(TimeStep(0.02) % 90), static_cast<float>(TimeStep(0.05) % 60 + 30)}) {
                const float h = std::fabs(std::sin((a + 90.0f) * kDegrees));
                g = Rgb{0.2f * h, 0.8f * h, 0.5f * h};
                m_row.Sprite(32278, std::fabs(std::sin(a * kDegrees)) * 0.3f, g);
            }
        }
        const int action = m_o.CurrentAction;
        if ((action >= 38 && action <= 155) || (action >= 289 && action <= 302))
            for (int k = 22; k <= 29; ++k) {
                m_row.At(k);
                m_row.Sprite(32131, 0.4f, Rgb{0.2f, 0.8f, 0.5f});
            }
        break;
    }
    default:
        break;
    }
}

void Rows::Staffs(int model)
{
    const float turn = Turn(0.0006);
    switch (model) {
    case 3776:
        for (int i = 0; i <= 9; ++i) {
            m_row.At(0, static_cast<float>(30 * i - 180), -40.0f, 0.0f);
            Sparkle();
        }
        break;
    case 3777: {
        const float r = static_cast<float>(R(360));
        const float j = SinT(0.002) * 0.3f + 0.7f;
        const Rgb blue{0.0f, 0.5f * j, j};
        const Rgb grey{0.5f, 0.5f, 0.5f};
        for (int k : {5, 6}) {
            m_row.At(k);
            m_row.Sprite(32002, 1.0f, blue);
            m_row.Sprite(32114, 0.5f, grey, r);
            m_row.Sprite(32114, 0.5f, grey, 360.0f - r);
        }
        m_row.At(8);
        m_row.Sprite(32002, 2.0f, blue);
        m_row.Sprite(32114, 1.0f, grey, r);
        m_row.Sprite(32114, 1.0f, grey, 360.0f - r);
        break;
    }
    case 3778: {
        const float a = Rf(60, 20.0f) - 1.5f;
        float s = Rf(15, 20.0f) + 1.8f;
        m_row.At(0, 0.0f, a - 170.0f, a);
        m_row.Sprite(32049, s, Rgb{0.4f, 0.4f, 0.4f});
        EnergyJoint(17, 30.0f, 0);
        const float b = Rf(60, 20.0f) - 1.5f;
        s = Rf(15, 20.0f) + 1.0f;
        const Rgb pink{1.0f, 0.4f, 1.0f};
        m_row.At(0, 0.0f, b - 170.0f, b);
        m_row.Sprite(32002, s, pink);
        m_row.Sprite(32114, s, pink);
        m_row.Sprite(32114, s - 0.3f, pink, 90.0f);
        if (rand_fps_check(1))
            m_row.Particle(32049, pink, 11, 2.0f);
        const float w = SinT(0.7) * 0.2f + 0.4f;
        const Rgb light{w, 0.1f, w};
        struct Spot {
            int bone;
            float x, y, big, small;
        };
        for (const Spot& spot : {Spot{2, 0.0f, 10.0f, 1.5f, 1.2f}, Spot{1, -40.0f, -10.0f, 1.0f, 0.7f},
                                 Spot{1, -160.0f, -5.0f, 1.2f, 1.0f}}) {
            m_row.At(spot.bone, spot.x, spot.y, 0.0f);
            m_row.Sprite(32114, spot.big, light, turn);
            m_row.Sprite(32114, spot.small, light, turn + 90.0f);
        }
        break;
    }
    case 3779: {
        const float w = SinT(0.7) * 0.2f + 0.3f;
        m_row.At(9);
        m_row.Sprite(32002, Rf(10, 500.0f) + 0.3f, Rgb{0.7f, 0.7f, 0.7f});
        m_row.Sprite(32002, Rf(10, 500.0f) + 4.0f, Rgb{0.2f, w + 0.6f, 0.2f});
        m_row.Sprite(32114, Rf(30, 60.0f) + 1.2f, Rgb{0.4f, w + 0.5f, 0.4f}, -Turn(0.0004));
        float e = static_cast<float>(R(10));
        m_row.Sprite(32140, e / 500.0f + 0.25f, Rgb{0.6f, 1.0f, 0.6f}, turn);
        for (int k = 5; k <= 8; ++k) {
            m_row.At(k);
            m_row.Sprite(32002, 0.2f, Rgb{0.1f, 0.8f, 0.1f});
        }
        for (int k = 10; k <= 13; ++k) {
            m_row.At(k);
            m_row.Sprite(32002, 0.3f, Rgb{0.5f, 0.5f, 0.5f});
        }
        m_row.At(4);
        m_row.Sprite(32114, e / 500.0f + 0.6f, Rgb{0.1f, 0.8f, 0.1f}, turn);
        e = static_cast<float>(R(10));
        m_row.At(2);
        m_row.Sprite(32140, e / 500.0f + 0.15f, Rgb{0.6f, 1.0f, 0.6f}, turn);
        m_row.Sprite(32002, 0.7f + e / 500.0f, Rgb{0.8f, 0.8f, 0.8f}, -turn);
        m_row.Sprite(32114, 0.5f + e / 500.0f, Rgb{0.1f, 1.0f, 0.1f}, turn);
        m_row.Sprite(32002, e / 500.0f + 2.0f, Rgb{0.2f, w + 0.6f, 0.2f});
        break;
    }
    default:
        Staffs2(model);
        break;
    }
}

void Rows::Staffs2(int model)
{
    switch (model) {
    case 3796: {
        const float scales[] = {0.8f, 0.4f, 0.8f, 0.8f, 2.0f, 0.8f};
        for (int k = 4; k <= 9; ++k) {
            m_row.At(k);
            m_row.Sprite(32002, scales[k - 4], Rgb{0.8f, 0.3f, 0.1f});
        }
        const float a = std::fabs(SinT(0.001)) * 0.8f + 0.2f;
        const float s = 0.8f + Rf(10, 20.0f);
        for (int k : {2, 3}) {
            m_row.At(k);
            m_row.Sprite(32002, 2.0f, Rgb{0.8f * a, 0.1f * a, 0.3f * a});
            m_row.Sprite(32119, s, Rgb{0.8f, 0.2f, 0.4f});
        }
        EnergyJoint(47, 25.0f, 1);
        break;
    }
    case 3797: {
        const Rgb blue{0.3f, 0.3f, 0.9f};
        m_row.At(2);
        m_row.Sprite(32002, 2.0f, blue);
        m_row.Sprite(32002, 2.0f, blue);
        m_row.At(3);
        m_row.Sprite(32002, 2.5f, blue);
        m_row.Sprite(32002, 2.5f, blue);
        m_row.At(4);
        m_row.Sprite(32002, 3.0f, blue);
        m_row.At(5);
        m_row.Sprite(32002, 2.0f, Rgb{0.7f, 0.1f, 0.2f});
        const Rgb pink{0.9f, 0.3f, 0.5f};
        m_row.Sprite(32119, 0.8f, pink);
        const float s = Rf(15, 20.0f) + 1.0f;
        m_row.Sprite(32114, s, pink);
        m_row.Sprite(32114, s - 0.3f, pink, 90.0f);
        if (rand_fps_check(1)) {
            m_row.Particle(32049, pink, 11, 2.0f);
            m_row.Joint(32223, 17, &m_o, 30.0f, m_o.Angle);
        }
        if (m_row.Valid()) {
            float* eye = EyePoint(m_o, 0);
            for (int i = 0; i < 3; ++i)
                eye[i] = m_row.Point()[i];
        }
        m_row.Sprite(32115, 2.0f, Rgb{0.7f, 0.7f, 0.7f});
        break;
    }
    case 3798: {
        OBJECT& part = m_ctx.part;
        m_row.At(1);
        m_row.Sprite(32119, 0.7f, Rgb{1.0f, 0.1f, 0.2f});
        m_row.Sprite(32400, 0.6f, Rgb{1.0f, 0.1f, 0.2f});
        m_row.Sprite(32002, 2.0f, Rgb{1.0f, 0.1f, 0.2f});
        m_row.Sprite(32278, 0.65f, Rgb{0.7f, 0.1f, 0.6f}, -static_cast<float>(TimeStep(0.05) % 360));
        part.BouncePhase += 0.01f * FPS_ANIMATION_FACTOR;
        float* pulse = EyePoint(part, 1);
        if (part.BouncePhase <= 0.1f || part.BouncePhase > 0.9f) {
            part.BouncePhase = 0.15f;
            pulse[0] = 0.7f;
            pulse[1] = 0.1f;
            pulse[2] = 0.6f;
        } else if (part.BouncePhase > 0.5f) {
            const float fade = std::pow(0.95f, FPS_ANIMATION_FACTOR);
            for (int i = 0; i < 3; ++i)
                pulse[i] *= fade;
        }
        m_row.Sprite(32278, part.BouncePhase, Rgb{pulse[0], pulse[1], pulse[2]});
        m_row.Sprite(32400, Rf(5, 25.0f) + 0.3f, Rgb{0.9f, 0.5f, 0.2f});
        for (int k : {2, 3}) {
            m_row.At(k);
            m_row.Sprite(32119, k == 2 ? 0.3f : 0.2f, Rgb{0.9f, 0.7f, 0.4f});
            m_row.Sprite(32400, k == 2 ? 0.4f : 0.3f, Rgb{0.9f, 0.1f, 0.3f});
        }
        break;
    }
    case 3799: {
        m_row.OwnSpritesBy(&m_ctx.part);
        m_row.At(8);
        m_row.Sprite(32002, 3.5f, Rgb{0.9f, 0.1f, 0.4f});
        const float a = std::fabs(SinT(0.0008));
        const Rgb m{0.8f * a + 0.1f, 0.1f * a, 0.4f * a + 0.1f};
        m_row.Sprite(32140, 0.3f, m);
        if (rand_fps_check(1))
            m_row.Effect(216, m, 2, nullptr, 0.12f);
        m_row.Sprite(32114, 1.0f, Rgb{0.8f, 0.8f, 0.2f});
        for (int k = 1; k <= 7; ++k) {
            m_row.At(k);
            m_row.Sprite(32002, 0.6f, Rgb{0.8f, 0.1f, 0.4f});
            m_row.Sprite(32140, 0.12f, Rgb{0.8f, 0.1f, 0.4f});
            m_row.Sprite(32114, 0.3f, Rgb{0.8f, 0.8f, 0.2f});
        }
        break;
    }
    case 3800: {
        m_row.OwnSpritesBy(&m_ctx.part);
        m_row.At(1);
        m_row.Sprite(32119, 1.4f, Rgb{0.4f, 0.2f, 1.0f});
        m_row.Sprite(32002, 1.5f, Rgb{0.7f, 0.1f, 0.9f});
        m_row.Sprite(32115, 1.5f, Rgb{0.0f, 0.0f, 1.0f});
        m_row.Sprite(32374, 0.7f, Rgb{0.4f, 0.4f, 1.0f}, -static_cast<float>(TimeStep(0.04) % 360));
        m_row.Sprite(32374, 0.8f, Rgb{0.4f, 0.4f, 1.0f}, -static_cast<float>(TimeStep(0.03) % 360));
        float a = static_cast<float>(TimeStep(0.02) % 90);
        float h = std::fabs(std::sin((a + 90.0f) * kDegrees));
        m_row.Sprite(32140, std::fabs(std::sin(a * kDegrees)) * 0.5f, Rgb{0.7f * h, 0.1f * h, 0.9f * h});
        a = static_cast<float>(TimeStep(0.05) % 60 + 30);
        h = std::fabs(std::sin((a + 90.0f) * kDegrees));
        m_row.Sprite(32140, std::fabs(std::sin(a * kDegrees)) * 0.5f,
                     Rgb{0.7f * h + 0.1f, 0.1f * h, 0.3f * h + 0.1f});
        m_row.At(2);
        m_row.Sprite(32119, 0.8f, Rgb{0.9f, 0.0f, 0.1f});
        m_row.At(3);
        m_row.Sprite(32119, 0.6f, Rgb{0.9f, 0.4f, 0.7f});
        break;
    }
    default:
        break;
    }
}

void Rows::Shields(int model)
{
    switch (model) {
    case 4293: {
        const Rgb light{0.6f * L, 0.6f * L, 2.0f * L};
        m_row.At(1, 15.0f, -15.0f, 0.0f);
        m_row.Sprite(32114, 1.5f, light);
        m_row.Sprite(32002, L + 1.5f, light);
        break;
    }
    case 4295: {
        for (int k = 4; k <= 10; ++k) {
            m_row.At(k);
            m_row.Sprite(32002, 1.5f, Rgb{0.8f, 0.6f, 0.2f});
        }
        const float a = std::fabs(SinT(0.0005));
        m_row.At(1);
        m_row.Sprite(32231, 0.5f, Rgb{a, a, a});
        for (int k : {2, 3}) {
            m_row.At(k);
            m_row.Sprite(32231, 0.3f, Rgb{a, a, a});
        }
        break;
    }
    case 4296: {
        m_row.At(1);
        m_row.Sprite(32002, 2.0f, Rgb{0.9f, 0.0f, 0.2f});
        if (rand_fps_check(1)) {
            constexpr int kFlames[3][2] = {{32390, 0}, {32369, 4}, {32391, 0}};
            const int pick = R(3);
            m_row.Particle(kFlames[pick][0], Rgb{1.0f, 1.0f, 1.0f}, kFlames[pick][1], 0.7f, m_ctx.part.Angle);
        }
        break;
    }
    case 4298: {
        const float a = std::fabs(SinT(0.001)) + 0.1f;
        for (int k = 1; k <= 6; ++k) {
            m_row.At(k);
            m_row.Sprite(32002, 1.5f, Rgb{0.8f * a, 0.3f * a, 0.8f * a});
        }
        break;
    }
    case 4299: {
        m_row.OwnSpritesBy(&m_ctx.part);
        const float a = std::fabs(SinT(0.001)) + 0.1f;
        for (int k = 4; k <= 13; ++k) {
            m_row.At(k);
            if (k <= 7)
                m_row.Sprite(32002, 1.2f, Rgb{0.2f * a, 0.2f * a, 0.8f * a});
            else
                m_row.Sprite(32002, 1.4f, Rgb{0.2f * a, 0.6f * a, 0.6f * a});
        }
        break;
    }
    default:
        break;
    }
}

void Rows::Run(int model)
{
    if (model >= 557 && model <= 565)
        PartModels557();
    else if (model == 627)
        Marks627();
    else if ((model >= 1225 && model <= 1234) || model == 1237)
        Swords(model);
    else if (model >= 2237 && model <= 2753)
        Group2(model);
    else if (model >= 3258 && model <= 3278)
        Bows(model);
    else if (model >= 3776 && model <= 3800)
        Staffs(model);
    else if (model >= 4293 && model <= 4299)
        Shields(model);
}

}  // namespace

void RunLinkedPartRow(LinkedPartContext& ctx, int model)
{
    Rows(ctx).Run(model);
}

void ResetSharedDrop()
{
    s_dropHeight = 0.0f;
    s_dropBone = 0;
}

}  // namespace Engine::Object::Internal

#include "Engine/Object/WorldObjects/ObjectVisuals.h"

#include <cmath>
#include <cstdlib>

#include "Core/Random/LegacyRandom.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/Object.h"
#include "Engine/Object/WorldObjects/ObjectDrawList.h"
#include "Engine/Object/WorldObjects/ObjectDrawing.h"
#include "Engine/Object/WorldObjects/WorldObjectHooks.h"
#include "Render/Effects/Pools/Particles.h"
#include "Render/Effects/Pools/Sprites.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "World/MapManager/MapManager.h"

namespace WO = Engine::Object::WorldObjects;

float Time_Effect = 0.0f;

namespace {

constexpr int kLightSprite = 32002;
constexpr int kSmokeParticle = 32101;
constexpr int kCloudParticle = 32146;
constexpr int kLightParticle = 32005;

int s_lastPass = -1;

BMD* ModelOf(int type)
{
    if (Models == nullptr || type < 0 || type >= kModelSlotCount)
        return nullptr;
    BMD* model = &Models[type];
    return model->NumBones > 0 ? model : nullptr;
}

/// The world point of `offset` on bone `bone` of the object's pose; the
/// object's position without a pose or model.
void BonePoint(const OBJECT& o, int bone, const float offset[3], float out[3])
{
    const BMD* model = ModelOf(o.Type);
    const float (*pose)[3][4] = DrawnPose(&o);
    if (model == nullptr || pose == nullptr || bone < 0 || bone >= model->NumBones) {
        for (int i = 0; i < 3; ++i)
            out[i] = o.Position[i] + offset[i];
        return;
    }
    model->TransformPosition(pose[bone], offset, out, true);
}

void LightAt(OBJECT& o, int bone, float size, const float light[3])
{
    const float zero[3] = {};
    float at[3];
    BonePoint(o, bone, zero, at);
    CreateSprite(kLightSprite, at, size, light, &o);
}

/// Worlds whose objects never reach the per-map hooks.
bool TableWorld(int world)
{
    return world == 0 || world == 2 || world == 3 || world == 4 || world == 6 || world == 8 || world == 9 ||
           world == 10 || (world >= 11 && world <= 17) || world == 52;
}

/// The built-in table rows this build knows; true when the object had one.
bool WorldTable(OBJECT& o, int world, float flicker)
{
    const float angle[3] = {};
    if (world == 0 && o.Type == 56) {
        const float light[3] = {0.6f * flicker, 0.3f * flicker, 0.1f * flicker};
        LightAt(o, 48, 5.0f * flicker, light);
        LightAt(o, 57, 5.0f * flicker, light);
        return true;
    }
    if (world == 0 && o.Type == 105) {
        o.BlendMeshLight = 1.0f;
        o.BlendMeshTexCoordV = -static_cast<float>(std::fmod(WorldTime, 1000.0)) * 0.001f;
        if (rand_fps_check(2)) {
            const float light[3] = {1.0f, 1.0f, 1.0f};
            for (const int bone : {1, 4}) {
                const float offset[3] = {static_cast<float>(Rand() % 16 - 8), static_cast<float>(Rand() % 16 - 8),
                                         0.0f};
                float at[3];
                BonePoint(o, bone, offset, at);
                CreateParticle(kSmokeParticle, at, angle, light);
            }
        }
        return true;
    }
    if ((world == 4 || world == 6) && o.Type == 9) {
        const float light[3] = {flicker, flicker, flicker};
        LightAt(o, 1, 5.0f * flicker, light);
        return true;
    }
    if (world == 10 && o.Type >= 0 && o.Type <= 5) {
        if (o.HiddenMesh != -2) {
            const int count = o.Type <= 2 ? 20 : 10;
            const float light[3] = {1.0f, 1.0f, 1.0f};
            for (int i = 0; i < count; ++i)
                CreateParticle(kCloudParticle, o.Position, angle, light, o.Type);
            o.HiddenMesh = -2;
        }
        return true;
    }
    if (world == 10 && o.Type == 10) {
        const float light[3] = {1.0f, 1.0f, 1.0f};
        const float zero[3] = {};
        float at[3];
        BonePoint(o, 3, zero, at);
        CreateParticle(kLightParticle, at, angle, light);
        return true;
    }
    return false;
}

}  // namespace

namespace Engine::Object::WorldObjects {

void ResetObjectEffectsForTests()
{
    s_lastPass = -1;
    Time_Effect = 0.0f;
}

}  // namespace Engine::Object::WorldObjects

void UpdateObjectVisual(OBJECT* object)
{
    if (object == nullptr)
        return;
    // The map object sounds hear of drawn objects from the movement pass.
    OBJECT& o = *object;
    const int world = gMapManager.WorldActive;
    const bool quiet = o.HiddenMesh == -2 || o.RenderType == 128 || o.Alpha < 0.01f;
    if (!quiet) {
        if (gMapManager.InDederUvover() && (o.Type == 28 || o.Type == 29)) {
            o.HiddenMesh = -1;
            return;
        }
        if (world == 55 && o.Type == 90) {
            o.Alpha = 1.0f;
            o.BlendMeshLight = 1.0f;
            if (const WO::ObjectHook hook = WO::Hooks().updateEffects)
                static_cast<void>(hook(o));
            return;
        }
    }
    const float flicker = static_cast<float>(Rand() % 30 + 70) / 100.0f;
    if (WorldTable(o, world, flicker))
        return;
    if (TableWorld(world))
        return;
    if (const WO::ObjectHook hook = WO::Hooks().updateEffects)
        static_cast<void>(hook(o));
}

void DrawnItemPosition(int index, const float position[3], float out[3])
{
    for (int i = 0; i < 3; ++i)
        out[i] = position[i];
    const int world = gMapManager.WorldActive;
    if (world == 10 || (world == 39 && WO::IsRezoScene()))
        out[2] += 10.0f * static_cast<float>(std::sin((static_cast<double>(index) * 1237.0 + WorldTime) * 0.002));
}

void UpdateObjectEffects()
{
    const int pass = WO::ObjectCullFrame();
    if (pass == s_lastPass)
        return;
    s_lastPass = pass;
    if (Time_Effect > 40.0f)
        Time_Effect = 0.0f;
    Time_Effect += FPS_ANIMATION_FACTOR;
    for (OBJECT* o : WO::ObjectsToDraw()) {
        if (o == nullptr || o->DrawnCullFrame != pass)
            continue;
        UpdateDrawnObjectHold(o);
        if (BMD* model = ModelOf(o->Type))
            PlaceObjectModel(o, model);
        UpdateObjectVisual(o);
    }
}

#include "Engine/Object/WorldObjects/ObjectDefaults.h"

#include <cmath>

#include "Engine/Object/Object.h"
#include "Engine/Object/WorldObjects/ObjectBlocks.h"
#include "Engine/Object/WorldObjects/WorldObjectHooks.h"
#include "World/MapManager/MapManager.h"

namespace Engine::Object::WorldObjects {

namespace {

constexpr int kLoginScene = 2;
constexpr int kCharacterScene = 4;

void SetLight(OBJECT& o, float value)
{
    o.Light[0] = o.Light[1] = o.Light[2] = value;
}

void MakeSeat(OBJECT& o)
{
    CreateOperate(&o);
    o.BoundingBoxMax[0] = 40.0f;
    o.BoundingBoxMax[1] = 40.0f;
    o.BoundingBoxMax[2] = 160.0f;
    o.HiddenMesh = -2;
}

void EffectAt(OBJECT& o, int type, float dx, float dy, float dz, int subType)
{
    const float position[3] = {o.Position[0] + dx, o.Position[1] + dy, o.Position[2] + dz};
    CreateObjectEffect(type, position, o.Angle, o.Light, subType, nullptr, 1.0f);
}

void World0(OBJECT& o)
{
    switch (o.Type) {
    case 0:
    case 1:
        o.BoundingBoxMin[0] = -150.0f;
        o.BoundingBoxMin[1] = -150.0f;
        o.BoundingBoxMin[2] = 0.0f;
        o.BoundingBoxMax[0] = 150.0f;
        o.BoundingBoxMax[1] = 150.0f;
        o.BoundingBoxMax[2] = 500.0f;
        o.Velocity = o.Scale != 0.0f ? 0.4f / o.Scale : 0.0f;
        break;
    case 6: case 145: case 146: CreateOperate(&o); break;
    case 52: o.BlendMesh = 1; break;
    case 59: o.Velocity = 0.0f; break;
    case 80: o.CollisionRange = -50.0f; break;
    case 90: case 150: o.BlendMesh = 1; o.Velocity = 0.3f; break;
    case 96: case 97: o.Velocity = 0.3f; break;
    case 98: case 119: o.BlendMesh = 2; break;
    case 105: o.BlendMesh = 3; break;
    case 117: case 122: o.BlendMesh = 4; break;
    case 118: o.BlendMesh = 8; break;
    case 133: MakeSeat(o); break;
    default: break;
    }
}

void World2(OBJECT& o)
{
    switch (o.Type) {
    case 19: case 92: case 93: o.BlendMesh = 0; break;
    case 22: case 25: case 40: case 45: case 55: case 73: CreateOperate(&o); break;
    case 54: case 56: o.BlendMesh = 1; break;
    case 20: case 65: case 86: case 88:
        // Doors: the rest heading is a whole degree; they glide back to
        // their rest position and heading.
        o.Angle[2] = static_cast<float>(static_cast<int>(o.Angle[2]) % 360);
        for (int i = 0; i < 3; ++i) {
            o.HeadAngle[i] = o.Angle[i];
            o.HeadTargetAngle[i] = o.Position[i];
        }
        break;
    case 78: o.BlendMesh = 3; break;
    case 91: MakeSeat(o); break;
    case 100: o.HiddenMesh = -2; break;
    case 374:
        EffectAt(o, 374, 0, 0, 360, 1);
        EffectAt(o, 375, 0, 4, 360, 1);
        EffectAt(o, 376, 0, 20, 360, 1);
        break;
    default: break;
    }
}

void World3(OBJECT& o)
{
    switch (o.Type) {
    case 1: o.BlendMesh = 1; break;
    case 8: CreateOperate(&o); break;
    case 9: o.BlendMesh = 3; break;
    case 17: case 19: case 37: o.BlendMesh = 0; break;
    case 18: o.BlendMesh = 2; break;
    case 38: CreateOperate(&o); o.HiddenMesh = -2; break;
    case 374:
        EffectAt(o, 374, 0, 0, 350, 0);
        EffectAt(o, 375, 0, 4, 350, 0);
        EffectAt(o, 374, 0, 8, 350, 0);
        EffectAt(o, 375, 0, 12, 350, 0);
        EffectAt(o, 376, 0, 20, 350, 0);
        break;
    default: break;
    }
}

void World55(OBJECT& o)
{
    if (o.Type != 86 && o.Type != 90)
        return;
    o.Position[0] = 8600.0f;
    o.Position[1] = 25000.0f;
    o.Position[2] = 5000.0f;
    o.Angle[0] = o.Angle[1] = o.Angle[2] = 0.0f;
    o.Scale = o.Type == 90 ? 110.0f : 60.0f;
}

void RunCreationHooks(OBJECT& o)
{
    const WorldObjectHooks& hooks = Hooks();
    bool taken = hooks.createVuzavUduroz != nullptr && hooks.createVuzavUduroz(o);
    if (!taken)
        taken = hooks.createRuzivu != nullptr && hooks.createRuzivu(o);
    if (!taken && hooks.createOthers != nullptr)
        hooks.createOthers(o);
}

}  // namespace

void ApplySceneLook(OBJECT& o, int scene)
{
    if (scene != kLoginScene && scene != kCharacterScene)
        return;
    switch (o.Type) {
    case 60: o.Scale = 0.8f; SetLight(o, 0.2f); break;
    case 160:
        o.Scale = 0.044f;
        o.BlendMesh = 1;
        o.BlendMeshLight = 1.0f;
        o.LightEnable = false;
        SetLight(o, 1.0f);
        break;
    case 161: o.Scale = 0.8f; o.BlendMesh = 0; o.BlendMeshLight = 1.0f; SetLight(o, 1.0f); break;
    case 162: o.Scale = 2.2f; o.BlendMesh = 1; o.LightEnable = false; break;
    case 163: o.Scale = 3.0f; o.BlendMesh = 0; SetLight(o, 0.5f); break;
    case 164: o.BlendMesh = 10; SetLight(o, 1.0f); break;
    case 183:
        o.HiddenMesh = -2;
        SetLight(o, 1.0f);
        CreateObjectEffect(183, o.Position, o.Angle, o.Light, 0, &o, 1.6f);
        break;
    default: break;
    }
}

void ApplyWorldDefaults(OBJECT& o)
{
    switch (gMapManager.WorldActive) {
    case 0: World0(o); return;
    case 1:
        if (o.Type == 59)
            CreateOperate(&o);
        else if (o.Type == 60)
            MakeSeat(o);
        return;
    case 2: World2(o); return;
    case 3: World3(o); return;
    case 7:
        if (o.Type == 39) {
            CreateOperate(&o);
            o.HiddenMesh = -2;
        }
        return;
    case 8:
        if (o.Type == 78)
            CreateOperate(&o);
        return;
    case 55: World55(o); return;
    default: RunCreationHooks(o); return;
    }
}

void ReleaseObjectPose(OBJECT& o)
{
    if (o.OwnsBoneBuffer)
        delete[] o.BoneTransform;
    if (o.OwnsBoneBuffer || o.PoseCached)
        o.BoneTransform = nullptr;
    o.OwnsBoneBuffer = false;
    o.PoseCached = false;
}

}  // namespace Engine::Object::WorldObjects

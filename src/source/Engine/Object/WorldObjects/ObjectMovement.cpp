#include "Engine/Object/WorldObjects/ObjectMovement.h"

#include <cmath>

#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/Object.h"
#include "Engine/Object/WorldFrame.h"
#include "Engine/Object/WorldObjects/ObjectActions.h"
#include "Engine/Object/WorldObjects/ObjectBlocks.h"
#include "Engine/Object/WorldObjects/ObjectCulling.h"
#include "Engine/Object/WorldObjects/WorldObjectHooks.h"
#include "Render/Models/ModelLimits.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Terrain/TerrainLighting.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "World/MapManager/MapManager.h"

int g_iActionWorld = -1;
int g_iActionObjectType = -1;
int g_iActionTime = -1;
float g_fActionObjectVelocity = -1.0f;

namespace Engine::Object::WorldObjects {
namespace {

int s_visibleObject = 0;

constexpr int kDoorSwingSound = 17;
constexpr int kDoorSlideSound = 18;
constexpr int kActionFallSound = 137;

int Rand()
{
    return Random::Rand();
}

int WorldTimeMs()
{
    return static_cast<int>(WorldTime);
}

bool HasHero()
{
    return Hero != nullptr && Hero->Object.Live;
}

void TerrainLightAt(const OBJECT& o, float r, float g, float b, int range)
{
    const float colour[3] = {r, g, b};
    AddTerrainLight(o.Position[0], o.Position[1], colour, range, PrimaryTerrainLight);
}

void FireAt(const OBJECT& o, int kind, float dx, float dy, float dz)
{
    const float position[3] = {o.Position[0] + dx, o.Position[1] + dy, o.Position[2] + dz};
    CreateObjectFire(kind, o, position);
}

bool IsIceMap(int world)
{
    return world == 57 || world == 58 || world == 65;
}

void MoveDoor(OBJECT& o)
{
    if (!HasHero())
        return;
    const float* rest = o.HeadTargetAngle;
    const float dx = Hero->Object.Position[0] - rest[0];
    const float dy = Hero->Object.Position[1] - rest[1];
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d < 200.0f) {
        if (o.Type == 86) {
            const float p = (200.0f - d) * 2.0f;
            const int heading = static_cast<int>(o.Angle[2]);
            if (heading == 90)
                o.Position[1] = rest[1] + p;
            else if (heading == 270)
                o.Position[1] = rest[1] - p;
            else if (heading == 0)
                o.Position[0] = rest[0] + p;
            else if (heading == 180)
                o.Position[0] = rest[0] - p;
            PlayObjectSound(kDoorSlideSound, &o);
        } else {
            const float q = (200.0f - d) * 0.5f;
            const int restHeading = static_cast<int>(o.HeadAngle[2]);
            if (restHeading == 90)
                o.Angle[2] = 30.0f - q;
            else if (restHeading == 270)
                o.Angle[2] = 330.0f + q;
            else if (restHeading == 0)
                o.Angle[2] = 300.0f - q;
            else if (restHeading == 180)
                o.Angle[2] = 240.0f + q;
            PlayObjectSound(kDoorSwingSound, &o);
        }
        return;
    }
    o.Angle[2] = TurnAngle2(o.Angle[2], o.HeadAngle[2], 10.0f);
    o.Position[0] += (rest[0] - o.Position[0]) * 0.2f;
    o.Position[1] += (rest[1] - o.Position[1]) * 0.2f;
}

void PlayModelAnimation(OBJECT& o, int world)
{
    if (Models == nullptr || o.Type < 0 || o.Type >= kModelSlotCount)
        return;
    BMD& model = Models[o.Type];
    model.PlayingAction = o.CurrentAction;
    float speed = o.Velocity;
    if (world == 8 && o.Type == 8)
        speed *= 4.0f;
    else if (IsIceMap(world) && (o.Type == 16 || o.Type == 17 || o.Type == 68) && model.Actions != nullptr &&
             o.CurrentAction < model.NumActions)
        speed = model.Actions[o.CurrentAction].PlaySpeed;
    if (model.NumActions <= 0 || model.Actions == nullptr)
        return;
    model.PlayAnimation(&o.AnimationFrame, &o.PriorAnimationFrame, &o.PriorAction, speed, o.Position, o.Angle);
}

void ScrollV(OBJECT& o, float value) { o.BlendMeshTexCoordV = value; }
void ScrollU(OBJECT& o, float value) { o.BlendMeshTexCoordU = value; }

void MarkScrolledMesh(int type, int mesh)
{
    if (Models != nullptr && type >= 0 && type < kModelSlotCount)
        Models[type].ScrolledMesh = static_cast<std::uint8_t>(mesh);
}

float RandLight(int modulo, int base)
{
    return static_cast<float>(Rand() % modulo + base) * 0.1f;
}

void World0(OBJECT& o, int t)
{
    switch (o.Type) {
    case 50: FireAt(o, 0, 0, 0, 200); break;
    case 51: FireAt(o, 0, 0, -30, 60); break;
    case 52: FireAt(o, 0, 0, 0, 60); o.BlendMeshLight = RandLight(6, 4); break;
    case 55: FireAt(o, 0, -150, -150, 140); FireAt(o, 0, 150, -150, 140); break;
    case 80: FireAt(o, 0, 90, -200, 30); FireAt(o, 0, 90, 200, 30); break;
    case 90: {
        const float w = static_cast<float>(6 + Rand() % 2);
        TerrainLightAt(o, 0.1f * w, 0.08f * w, 0.06f * w, 3);
        break;
    }
    case 117: case 122: o.BlendMeshLight = RandLight(4, 4); break;
    case 118: case 119: ScrollV(o, -static_cast<float>(t % 1000) * 0.001f); break;
    case 130: case 131: case 132: FireAt(o, o.Type - 130, 0, 0, 0); o.HiddenMesh = -2; break;
    case 150: {
        const float w = static_cast<float>(3 + Rand() % 4);
        TerrainLightAt(o, 0.1f * w, 0.06f * w, 0.02f * w, 3);
        break;
    }
    default: break;
    }
}

void World1(OBJECT& o, int t)
{
    switch (o.Type) {
    case 22: case 23: case 24: MarkScrolledMesh(o.Type, 1); ScrollV(o, -static_cast<float>(t % 1000) * 0.001f); break;
    case 39: case 40: case 51: o.HiddenMesh = -2; break;
    case 41: FireAt(o, 0, 0, -30, 240); break;
    case 42: FireAt(o, 0, 0, 0, 190); break;
    case 52:
        if (rand_fps_check(3))
            CreateObjectEffect(266, o.Position, o.Angle, o.Light, 0, &o, 1.0f);
        o.HiddenMesh = -2;
        break;
    default: break;
    }
}

void World2(OBJECT& o)
{
    switch (o.Type) {
    case 20: case 65: case 86: case 88: MoveDoor(o); break;
    case 30: {
        const float position[3] = {o.Position[0], o.Position[1], o.Position[2] + 160.0f};
        if (rand_fps_check(1))
            CreateObjectParticle(32282, position, o.Angle, o.Light, 0, o.Scale);
        if (rand_fps_check(1))
            CreateObjectParticle(32101, position, o.Angle, o.Light, 21, 0.5f + static_cast<float>(Rand() % 9) * 0.1f);
        break;
    }
    case 66: FireAt(o, 0, 0, 0, 50); break;
    case 78: o.BlendMeshLight = RandLight(4, 4); break;
    default: break;
    }
}

void World3(OBJECT& o, int t)
{
    switch (o.Type) {
    case 18: ScrollV(o, static_cast<float>(t % 1000) * 0.001f); break;
    case 39: o.BlendMesh = 1; break;
    case 41: o.BlendMesh = 0; ScrollV(o, static_cast<float>(t % 2000) * 0.0005f); break;
    case 42: MarkScrolledMesh(42, 0); ScrollU(o, static_cast<float>(t % 500) * -0.002f); break;
    case 43: MarkScrolledMesh(43, 0); ScrollU(o, static_cast<float>(t % 500) * 0.002f); break;
    case 374: {
        const float position[3] = {o.Position[0], o.Position[1] - 50.0f, o.Position[2] + 350.0f};
        const float light[3] = {0.5f, 0.5f, 0.5f};
        CreateObjectParticle(32049, position, o.Angle, light, 9, 1.4f);
        break;
    }
    default: break;
    }
}

void World4(OBJECT& o, int t)
{
    switch (o.Type) {
    case 3: case 4: ScrollU(o, -static_cast<float>(t % 1000) * 0.001f); break;
    case 18: case 23: o.BlendMesh = 1; break;
    case 19: case 20: o.BlendMesh = 4; ScrollU(o, -static_cast<float>(t % 1000) * 0.001f); break;
    case 24:
        o.HiddenMesh = -2;
        if (rand_fps_check(64))
            CreateObjectEffect(32077, o.Position, o.Angle, o.Light, 0, &o, 1.0f);
        break;
    case 25: o.HiddenMesh = -2; break;
    default: break;  // 38 and 39: the skull check belongs to the trail pools
    }
}

void World5To7(OBJECT& o, int world, int t)
{
    const float tf = static_cast<float>(t);
    if (world == 5) {
        if (o.Type == 2)
            o.BlendMesh = 0;
        else if (o.Type == 3) {
            o.BlendMesh = 0;
            o.BlendMeshLight = RandLight(4, 6);
        }
    } else if (world == 6) {
        if (o.Type == 21) {
            o.BlendMesh = 3;
            ScrollV(o, -static_cast<float>(t % 1000) * 0.001f);
        } else if (o.Type == 38) {
            o.HiddenMesh = -2;
        }
    } else {
        switch (o.Type) {
        case 22:
            o.HiddenMesh = -2;
            o.Timer += 0.1f * FPS_ANIMATION_FACTOR;
            if (o.Timer > 10.0f)
                o.Timer = 0.0f;
            if (o.Timer > 5.0f)
                CreateObjectParticle(32214, o.Position, o.Angle, o.Light, 0, 1.0f);
            break;
        case 23: o.BlendMesh = 0; o.BlendMeshLight = std::sin(0.002f * tf) * 0.3f + 0.5f; break;
        case 32: case 34: o.BlendMesh = 1; o.BlendMeshLight = std::sin(0.004f * tf) * 0.5f + 0.5f; break;
        case 38: o.BlendMesh = 0; break;
        case 40:
            o.BlendMesh = 0;
            o.Velocity = 0.05f;
            o.BlendMeshLight = std::sin(0.004f * tf) * 0.3f + 0.5f;
            break;
        default: break;
        }
    }
}

void World8(OBJECT& o, int t)
{
    const float tf = static_cast<float>(t);
    switch (o.Type) {
    case 2: o.BlendMesh = 0; ScrollU(o, -static_cast<float>(t % 1000) * 0.001f); break;
    case 4: {
        o.BlendMesh = 0;
        const float l = std::sin(0.002f * tf) * 0.35f + 0.65f;
        o.BlendMeshLight = l;
        ScrollV(o, -static_cast<float>(t % 10000) * 0.0001f);
        TerrainLightAt(o, l, l, l, 3);
        break;
    }
    case 7: {
        o.BlendMesh = 0;
        const float l = std::sin((100.0f * o.Angle[2] + tf) * 0.002f) * 0.35f + 0.65f;
        o.BlendMeshLight = l;
        TerrainLightAt(o, l, 0.6f * l, 0.2f * l, 3);
        break;
    }
    case 12: {
        const float v = -static_cast<float>(t % 50000) * 0.00005f;
        ScrollU(o, v);
        ScrollV(o, v);
        break;
    }
    case 61: case 65: case 66: {
        o.BlendMesh = 1;
        ScrollV(o, -static_cast<float>(t % 1000) * 0.001f);
        const float u = std::sin(0.002f * tf) * 0.35f + 0.65f;
        TerrainLightAt(o, u, 0.6f * u, 0.2f * u, 2);
        break;
    }
    case 63: case 64: o.HiddenMesh = -2; break;
    case 72: o.BlendMesh = 0; ScrollV(o, -static_cast<float>(t % 10000) * 0.0002f); break;
    case 11: case 13: case 73: case 75: case 79: ScrollV(o, -static_cast<float>(t % 10000) * 0.0002f); break;
    case 82: o.BlendMesh = 0; o.Light[0] = o.Light[1] = o.Light[2] = 1.0f; break;
    default: break;
    }
}

void World55(OBJECT& o)
{
    switch (o.Type) {
    case 84: case 85: case 87: case 89: o.HiddenMesh = -2; break;
    case 90:
        o.Alpha = 1.0f;
        o.Light[0] = o.Light[1] = o.Light[2] = 1.0f;
        o.Angle[2] -= 0.23f * FPS_ANIMATION_FACTOR;
        o.BlendMesh = -2;
        break;
    case 86:
        o.Alpha = 0.2f;
        o.Light[0] = 1.0f;
        o.Light[1] = o.Light[2] = 0.0f;
        o.Angle[2] -= 0.6f * FPS_ANIMATION_FACTOR;
        o.BlendMesh = -2;
        break;
    default: break;
    }
}

bool IsDederUvoverGateWorld(int world)
{
    return (world >= 11 && world <= 17) || world == 52;
}

void RemoveActionTiles()
{
    for (int y = 70; y <= 75; ++y)
        for (int x = 13; x <= 15; ++x)
            TerrainWall[static_cast<std::size_t>(y * kTerrainSize + x)] &= static_cast<std::uint16_t>(~TW_NOGROUND);
}

bool ActionPending()
{
    return g_iActionWorld >= 0 && g_iActionObjectType >= 0 && g_iActionTime >= 0;
}

}  // namespace

int VisibleObjectCount()
{
    return s_visibleObject;
}

}  // namespace Engine::Object::WorldObjects

using namespace Engine::Object::WorldObjects;

void MoveObject(OBJECT* object)
{
    if (object == nullptr)
        return;
    OBJECT& o = *object;
    const int world = gMapManager.WorldActive;
    const int t = WorldTimeMs();

    if (world == 9 && t % 4000 < 1000 && rand_fps_check(100) && HasHero()) {
        const float h = static_cast<float>(Rand() % 12 + 4) * 0.1f;
        const float colour[3] = {0.2f * h, 0.3f * h, 0.5f * h};
        AddTerrainLight(Hero->Object.Position[0] + static_cast<float>(Rand() % 1200 - 600),
                        Hero->Object.Position[1] + static_cast<float>(Rand() % 1200 - 600), colour, 12,
                        PrimaryTerrainLight);
    }
    if (world == 2 && (o.Type == 81 || o.Type == 82 || o.Type == 96 || o.Type == 98 || o.Type == 99)) {
        const int tile = HeroTile();
        o.AlphaTarget = (tile == 3 || tile > 9) ? 0.0f : 1.0f;
    } else if (world == 0 && (o.Type == 125 || o.Type == 126)) {
        o.AlphaTarget = HeroTile() == 4 ? 0.0f : 1.0f;
    }
    Alpha(&o);
    if (o.Alpha < 0.01f)
        return;
    PlayModelAnimation(o, world);

    constexpr int kLoginScene = 2;
    constexpr int kCharacterScene = 4;
    if (SceneFlag == kLoginScene || SceneFlag == kCharacterScene) {
        if (o.Type == 160 || o.Type == 161)
            o.BlendMeshTexCoordV = -static_cast<float>(t % 4000) * 0.00025f;
    }

    switch (world) {
    case 0: World0(o, t); return;
    case 1: World1(o, t); return;
    case 2: World2(o); return;
    case 3: World3(o, t); return;
    case 4: World4(o, t); return;
    case 5: case 6: case 7: World5To7(o, world, t); return;
    case 8: World8(o, t); return;
    case 10: return;
    case 55: World55(o); return;
    default: break;
    }
    if (IsDederUvoverGateWorld(world)) {
        if ((o.Type == 9 || o.Type == 10) && o.PKKey != 4.0f)
            o.HiddenMesh = -2;
        return;
    }
    if (Hooks().move != nullptr)
        Hooks().move(o);
}

int MoveHeavenThunder()
{
    if (gMapManager.WorldActive != 10 || !rand_fps_check(50) || !HasHero())
        return 0;
    const float o = static_cast<float>(Rand() % 4 + 4) * 0.05f;
    const float light[3] = {0.3f * o, 0.3f * o, 0.081f * o};
    AddTerrainLight(Hero->Object.Position[0] + static_cast<float>(Rand() % 300 - 150), Hero->Object.Position[1], light,
                    2, PrimaryTerrainLight);
    const float zero[3] = {};
    CreateObjectEffect(190, Hero->Object.Position, zero, light, 0, nullptr, 1.0f);
    // The bolt pairs belong to the joint pool.
    return s_visibleObject != 0 ? Rand() % s_visibleObject : 0;
}

void MoveObjectSetting(int& setting)
{
    if (Hooks().setting != nullptr && Hooks().setting(setting, s_visibleObject))
        return;
    const int world = gMapManager.WorldActive;
    if (world == 10) {
        setting = MoveHeavenThunder();
        if (Rand() % 10 == 0 && HasHero()) {
            const float* h = Hero->Object.Position;
            const float position[3] = {h[0] + static_cast<float>(Rand() % 5000 - 2500),
                                       h[1] + static_cast<float>(Rand() % 5000 - 2500), h[2] - 1000.0f};
            const float zero[3] = {};
            const float white[3] = {1.0f, 1.0f, 1.0f};
            CreateObjectEffect(32002, position, zero, white, 0, nullptr, 1.0f);
        }
    } else if (gMapManager.InDederUvover() && rand_fps_check(4) && HasHero()) {
        const float* h = Hero->Object.Position;
        const float position[3] = {h[0] + static_cast<float>(Rand() % 900 - 300),
                                   h[1] + static_cast<float>(Rand() % 900 - 300),
                                   h[2] + static_cast<float>(Rand() % 50 + 250)};
        const float zero[3] = {};
        const float white[3] = {1.0f, 1.0f, 1.0f};
        CreateObjectParticle(32131, position, zero, white, 3, 0.19f);
    }
}

void MoveObjectOnEffect(OBJECT* object, int setting, int& counter)
{
    if (object == nullptr)
        return;
    if (gMapManager.WorldActive != 10) {
        if (Hooks().moveOnEffect != nullptr)
            Hooks().moveOnEffect(*object);
        return;
    }
    ++counter;
    if (setting == 0)
        return;
    if (rand_fps_check(10) && object->Type < 6) {
        const float light[3] = {static_cast<float>(Rand() % 10) / 50.0f, static_cast<float>(Rand() % 10) / 50.0f,
                                static_cast<float>(Rand() % 10) / 50.0f};
        CreateObjectEffect(32147, object->Position, object->Angle, light, 0, HasHero() ? &Hero->Object : nullptr,
                           0.5f);
        return;
    }
    --counter;
}

void MoveObjects()
{
    int setting = 0;
    MoveObjectSetting(setting);
    s_visibleObject = 0;
    for (int index = 0; index < kObjectBlockCount; ++index) {
        _OBJECT_BLOCK& block = ObjectBlock[static_cast<std::size_t>(index)];
        if (block.Visible) {
            for (OBJECT* o = block.Head; o != nullptr; o = o->Next) {
                if (!o->Live || !o->Visible)
                    continue;
                if (Hooks().objectDrawn != nullptr)
                    Hooks().objectDrawn(*o);
                MoveObject(o);
                MoveObjectOnEffect(o, setting, s_visibleObject);
                ActionObject(o);
            }
            continue;
        }
        if (!ActionPending() && BlockHidden(index))
            continue;
        SetBlockHidden(index, true);
        for (OBJECT* o = block.Head; o != nullptr; o = o->Next) {
            if (o->Live)
                ActionObject(o);
            o->Visible = false;
        }
    }
    // Every object of the type is hidden at time 0 before the action ends,
    // so the last frame reaches all of them, not only the first one met.
    if (ActionPending() && g_iActionTime == 0 && g_iActionWorld == gMapManager.WorldActive) {
        RemoveActionTiles();
        ClearActionObject();
    }
    --g_iActionTime;
    if (Hooks().drawnObjectsDone != nullptr)
        Hooks().drawnObjectsDone();
}

void SetActionObject(int world, int type, int time, float velocity)
{
    g_iActionWorld = world;
    g_iActionObjectType = type;
    g_iActionTime = time;
    g_fActionObjectVelocity = velocity;
}

void ClearActionObject()
{
    g_iActionWorld = -1;
    g_iActionObjectType = -1;
    g_iActionTime = -1;
    g_fActionObjectVelocity = -1.0f;
}

void ActionObject(OBJECT* object)
{
    if (object == nullptr || !ActionPending() || g_iActionWorld != gMapManager.WorldActive)
        return;
    OBJECT& o = *object;
    if (Hooks().action != nullptr && Hooks().action(o))
        return;
    if (o.Type == 9 || o.Type == 10) {
        if (g_iActionTime == 0) {
            o.HiddenMesh = -1;
            o.PKKey = 4.0f;
        }
        return;
    }
    if (o.Type != g_iActionObjectType)
        return;
    if (g_iActionTime == 20) {
        o.HiddenMesh = -1;
        o.Angle[0] = 35.0f;
        PlayObjectSound(kActionFallSound, &o);
    }
    o.Angle[0] += g_fActionObjectVelocity;
    g_fActionObjectVelocity += 1.5f;
    if (o.Angle[0] >= 90.0f) {
        g_fActionObjectVelocity = 2.0f;
        o.Angle[0] -= static_cast<float>(g_iActionTime);
        if (o.Angle[0] == 80.0f) {
            for (int i = 0; i < 10; ++i) {
                if (!rand_fps_check(1))
                    continue;
                const float position[3] = {o.Position[0] + static_cast<float>(Rand() % 300 - 150),
                                           o.Position[1] - static_cast<float>(600 + Rand() % 20), o.Position[2]};
                CreateObjectParticle(32102, position, o.Angle, o.Light, 0, 1.0f);
            }
        }
    }
    if (g_iActionTime == 0) {
        o.HiddenMesh = -2;
        o.Angle[0] = 90.0f;
    }
}

bool SetEarthQuakeAt(const float position[3], float strength)
{
    if (!HasHero() || position == nullptr)
        return false;
    const float dx = position[0] - Hero->Object.Position[0];
    const float dy = position[1] - Hero->Object.Position[1];
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d >= 1200.0f)
        return false;
    EarthQuake = (1.0f - d / 1200.0f) * strength;
    return true;
}

void RefreshStunSkull(OBJECT* object, const float light[3])
{
    constexpr int kStunMark = 32226;
    constexpr int kStunSubType = 5;
    if (object == nullptr || object->Buff.isBuff(18) || object->Buff.isBuff(55) || object->Buff.isBuff(86))
        return;
    if (!object->Buff.isBuff(61))
        return;
    DeleteObjectEffect(kStunMark, object, kStunSubType);
    CreateObjectEffect(kStunMark, object->Position, object->Angle, light, kStunSubType, object, 1.0f);
}

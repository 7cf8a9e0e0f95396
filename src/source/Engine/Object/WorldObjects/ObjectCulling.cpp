#include "Engine/Object/WorldObjects/ObjectCulling.h"

#include <array>
#include <cmath>

#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/GroundItems.h"
#include "Engine/Object/Object.h"
#include "Engine/Object/WorldObjects/Boids.h"
#include "Engine/Object/WorldObjects/Mounts.h"
#include "Engine/Object/WorldObjects/ObjectBlocks.h"
#include "Engine/Object/WorldObjects/ObjectDrawList.h"
#include "Engine/Object/WorldObjects/WorldObjectHooks.h"
#include "Render/Terrain/TerrainCulling.h"
#include "Scenes/Cameras/CameraState.h"
#include "World/MapManager/MapManager.h"

namespace Engine::Object::WorldObjects {

namespace {

std::array<bool, kObjectBlockCount> s_blockHidden{};

constexpr int kPkField = 63;
constexpr int kZivudezevizo2 = 66;

bool ViewTest(const OBJECT& o, float margin)
{
    return TestFrustrum2D(o.Position[0] * 0.01f, o.Position[1] * 0.01f, margin);
}

float CameraGroundDistance(const OBJECT& o)
{
    const float dx = o.Position[0] - g_Camera.position[0];
    const float dy = o.Position[1] - g_Camera.position[1];
    return std::sqrt(dx * dx + dy * dy);
}

bool IsOneOf(int type, std::initializer_list<int> types)
{
    for (int t : types)
        if (t == type)
            return true;
    return false;
}

void RiseToward1(float& value)
{
    value += 0.03f * FPS_ANIMATION_FACTOR;
    if (value > 1.0f)
        value = 1.0f;
}

bool World51Type(int type)
{
    return (type >= 4 && type <= 14) || type == 87 || type == 88 || type == 129;
}

bool SpecialPassWorld(int world)
{
    return world == 51 || world == 73 || world == 74 || world == 57 || world == 58 || world == 65 ||
           world == kPkField || world == kZivudezevizo2;
}

void World73(OBJECT& o)
{
    const float d = CameraGroundDistance(o);
    const bool inView = ViewTest(o, -500.0f);
    if (IsOneOf(o.Type, {122, 123, 124, 126, 127, 129, 159})) {
        if (inView && d < 11806.0f) {
            MarkDrawn(&o);
            RiseToward1(o.BlendMeshLight);
            RiseToward1(o.AlphaTarget);
            return;
        }
    }
    if (inView && d < 5903.0f && o.Type <= 160) {
        MarkDrawn(&o);
        RiseToward1(o.AlphaTarget);
    } else if (d > 5903.0f && o.AlphaTarget != 0.0f) {
        o.BlendMeshLight = 0.0f;
        o.AlphaTarget = 0.0f;
        o.Alpha = 0.0f;
    }
}

void SpecialPass(OBJECT& o, int world, bool rezo)
{
    if (rezo && (o.Type == 405 || o.Type == 0))
        MarkDrawn(&o);
    switch (world) {
    case 73: World73(o); break;
    case 51:
        if (World51Type(o.Type) && ViewTest(o, -400.0f))
            MarkDrawn(&o);
        break;
    case 74:
        if (o.Type == 98 || o.Type == 129)
            MarkDrawn(&o);
        break;
    case 57:
    case 58:
        if ((o.Type == 30 || o.Type == 31) && ViewTest(o, -600.0f))
            MarkDrawn(&o);
        break;
    case kPkField:
    case kZivudezevizo2:
        if (IsOneOf(o.Type, {16, 67, 68}) && ViewTest(o, -600.0f))
            MarkDrawn(&o);
        break;
    default: break;
    }
}

bool HandledBySpecialPass(const OBJECT& o, int world)
{
    switch (world) {
    case 73: return true;
    case 51: return World51Type(o.Type);
    case 57:
    case 58: return o.Type == 30 || o.Type == 31 || o.Type == 76;
    case 74: return o.Type == 98 || o.Type == 129;
    case kPkField:
    case kZivudezevizo2: return IsOneOf(o.Type, {16, 67, 68});
    default: return false;
    }
}

bool HiddenForHeroLevel(const OBJECT& o, int world)
{
    if (world != 2 || o.Type != 100)
        return false;
    const int baseClass = HeroBaseClass();
    const int needed = (baseClass == 3 || baseClass == 4 || baseClass == 6) ? 33 : 50;
    return HeroLevel() < needed;
}

}  // namespace

bool BlockHidden(int block)
{
    return s_blockHidden[static_cast<std::size_t>(block)];
}

void SetBlockHidden(int block, bool hidden)
{
    s_blockHidden[static_cast<std::size_t>(block)] = hidden;
}

}  // namespace Engine::Object::WorldObjects

void CullObjects()
{
    using namespace Engine::Object::WorldObjects;
    BeginCull();
    const int world = gMapManager.WorldActive;
    const float margin = world == 10 ? -10.0f : 0.0f;
    const bool rezo = IsRezoScene();
    const bool special = rezo || SpecialPassWorld(world);
    const bool seesAll = CameraSeesAll();

    for (int bx = 0; bx < kObjectBlockSide; ++bx) {
        for (int by = 0; by < kObjectBlockSide; ++by) {
            const int index = bx * kObjectBlockSide + by;
            _OBJECT_BLOCK& block = ObjectBlock[static_cast<std::size_t>(index)];
            ClearBlockDrawn(index);
            SetCullingBlock(index);
            block.Visible = TestFrustrum2D(static_cast<float>(bx * 16 + 8), static_cast<float>(by * 16 + 8), -180.0f);

            if (special)
                for (OBJECT* o = block.Head; o != nullptr; o = o->Next)
                    if (o->Live)
                        SpecialPass(*o, world, rezo);

            if (!block.Visible && !seesAll)
                continue;
            SetBlockHidden(index, false);
            for (OBJECT* o = block.Head; o != nullptr; o = o->Next) {
                if (!o->Live)
                    continue;
                o->Visible = TestFrustrum2D(o->Position[0] * 0.01f, o->Position[1] * 0.01f, margin + o->CollisionRange);
                if (HandledBySpecialPass(*o, world))
                    continue;
                if (!o->Visible && !seesAll)
                    continue;
                if (HiddenForHeroLevel(*o, world))
                    continue;
                MarkDrawn(o);
            }
        }
    }
}

void CullWorld()
{
    // Characters, pets and effects are culled by their own pools.
    CullObjects();
    for (ITEM_t& place : Engine::Object::GroundItems())
        if (place.Object.Live)
            place.Object.Visible = TestFrustrum(place.Object.Position, 400.0f);
    CullMounts();
    CullBoids();
}

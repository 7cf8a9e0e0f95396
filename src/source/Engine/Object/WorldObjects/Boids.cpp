#include "Engine/Object/WorldObjects/Boids.h"

#include <array>
#include <cmath>

#include "Audio/DSPlaySound.h"
#include "Core/Math/LegacyMath.h"
#include "Core/Random/LegacyRandom.h"
#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/Object.h"
#include "Engine/Object/WorldObjects/ObjectActions.h"
#include "Engine/Object/WorldObjects/ObjectDrawing.h"
#include "Render/Terrain/TerrainCulling.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "World/MapManager/MapManager.h"

namespace WO = Engine::Object::WorldObjects;

namespace {

constexpr int kBird = 176;
constexpr int kButterfly = 177;
constexpr int kBat = 178;
constexpr int kPlayerBody = 1198;
constexpr int kPlacesPerWorld = 5;
constexpr float kStrayDistance = 1500.0f;
constexpr float kBoidHearing = 600.0f;

std::array<OBJECT, kMaxBoids>& Places()
{
    static std::array<OBJECT, kMaxBoids> places;
    return places;
}

std::array<OBJECT, kMaxFishs>& Fish()
{
    static std::array<OBJECT, kMaxFishs> fish;
    return fish;
}

bool LeastAllEffects()
{
    return true;
}

float DistanceToHero(const OBJECT& o)
{
    const float dx = o.Position[0] - Hero->Object.Position[0];
    const float dy = o.Position[1] - Hero->Object.Position[1];
    return std::sqrt(dx * dx + dy * dy);
}

int TileAttribute(float x, float y)
{
    const int tx = static_cast<int>(x / 100.0f);
    const int ty = static_cast<int>(y / 100.0f);
    if (tx < 0 || ty < 0 || tx >= kTerrainSize || ty >= kTerrainSize)
        return 0;
    return TerrainWall[static_cast<std::size_t>(ty * kTerrainSize + tx)];
}

/// The boid type a world spawns; 0 for none.
int SpawnTypeOf(int world)
{
    switch (world) {
    case 0: return kBird;
    case 1:
    case 4: return kBat;
    case 3: return kButterfly;
    default: return 0;
    }
}

void Spawn(OBJECT& o, int type)
{
    o.Initialize();
    o.Live = true;
    o.LightEnable = true;
    o.LifeTime = 0.0f;
    o.SubType = 0;
    o.Light[0] = o.Light[1] = o.Light[2] = 0.5f;
    o.AlphaTarget = 1.0f;
    o.Alpha = 0.0f;
    o.Gravity = 13.0f;
    o.AIState = 0;
    o.CurrentAction = 0;
    o.Velocity = 1.0f;
    o.Type = type;
    if (type == kButterfly) {
        o.Velocity = 0.3f;
        o.LightEnable = false;
        o.Light[0] = o.Light[1] = o.Light[2] = 1.0f;
    }
    o.AlphaEnable = true;
    o.Scale = 0.8f;
    o.CollisionRange = 10.0f;
    o.HiddenMesh = -1;
    o.BlendMesh = -1;
    o.Timer = static_cast<float>(Rand() % 314) * 0.01f;
    o.Position[0] = Hero->Object.Position[0] + static_cast<float>(Rand() % 1024 - 512);
    o.Position[1] = Hero->Object.Position[1] + static_cast<float>(Rand() % 1024 - 512);
    o.Position[2] = RequestTerrainHeight(o.Position[0], o.Position[1]) + static_cast<float>(Rand() % 200 + 150);
    o.Angle[0] = o.Angle[1] = o.Angle[2] = 0.0f;
}

bool HeroStill()
{
    const OBJECT& hero = Hero->Object;
    return Engine::AI::BirdLanding::IsHeroStill(hero.CurrentAction, hero.Type == kPlayerBody);
}

void TakeOff(OBJECT& o)
{
    o.AIState = 3;
    o.Velocity = 1.1f;
    o.Direction[2] = 20.0f;
    o.CurrentAction = 0;
}

void MoveBird(OBJECT& o)
{
    const float factor = FPS_ANIMATION_FACTOR;
    switch (o.AIState) {
    case 0: {
        const double phase = std::fmod(WorldTime, 8192.0);
        const float d = DistanceToHero(o);
        if (phase < 2048.0 && d >= 200.0f && d <= 400.0f)
            o.AIState = 1;
        o.Velocity = 1.0f;
        o.Position[2] += static_cast<float>(Rand() % 16 - 8) * factor;
        if (o.Position[2] < 200.0f)
            o.Direction[2] = 10.0f;
        else if (o.Position[2] > 600.0f)
            o.Direction[2] = -10.0f;
        break;
    }
    case 1: {
        o.Direction[2] = -20.0f;
        const float ground = RequestTerrainHeight(o.Position[0], o.Position[1]);
        if (ground > o.Position[2]) {
            if (Engine::AI::BirdLanding::CanLandOn(TileAttribute(o.Position[0], o.Position[1])) && HeroStill()) {
                o.AIState = 2;
                o.Position[2] = ground;
                o.CurrentAction = 1;
            } else {
                TakeOff(o);
            }
        }
        break;
    }
    case 2:
        if (!HeroStill() || rand_fps_check(256))
            TakeOff(o);
        break;
    case 3:
        o.Position[2] += static_cast<float>(Rand() % 16 - 8) * factor;
        o.Velocity -= 0.005f * factor;
        if (o.Velocity <= 1.0f)
            o.AIState = 0;
        break;
    default: break;
    }
}

void MoveButterfly(OBJECT& o)
{
    const float factor = FPS_ANIMATION_FACTOR;
    if (rand_fps_check(32)) {
        o.Angle[2] = static_cast<float>(Rand() % 360);
        o.Direction[2] = static_cast<float>(Rand() % 15 - 7);
    }
    o.Direction[2] += static_cast<float>(Rand() % 15 - 7) * 0.2f * factor;
    const float ground = RequestTerrainHeight(o.Position[0], o.Position[1]);
    const float damping = std::pow(0.8f, factor);
    if (o.Position[2] < ground + 50.0f)
        o.Direction[2] = damping * o.Direction[2] + factor;
    else if (o.Position[2] > ground + 300.0f)
        o.Direction[2] = damping * o.Direction[2] - factor;
    o.Position[2] += static_cast<float>(Rand() % 15 - 7) * 0.3f;
}

void MoveBat(OBJECT& o)
{
    o.Position[2] = RequestTerrainHeight(o.Position[0], o.Position[1]) + 350.0f - 150.0f * std::fabs(std::sin(o.Timer));
    o.Timer += 0.2f * FPS_ANIMATION_FACTOR;
}

void Sounds(OBJECT& o)
{
    if (DistanceToHero(o) >= kBoidHearing)
        return;
    if (o.Type == kBird) {
        if (rand_fps_check(512))
            static_cast<void>(PlayBuffer(static_cast<ESound>(12), &o));
        if (rand_fps_check(512))
            static_cast<void>(PlayBuffer(static_cast<ESound>(13), &o));
    } else if (o.Type == kBat && rand_fps_check(256)) {
        static_cast<void>(PlayBuffer(static_cast<ESound>(14), &o));
    }
}

constexpr int kPond = 181;
constexpr int kWaterLayer = 5;

/// Whether the tile at (x, y) is open water (its first texture layer).
bool IsWaterAt(float x, float y)
{
    const int tx = static_cast<int>(x / 100.0f);
    const int ty = static_cast<int>(y / 100.0f);
    if (tx < 0 || ty < 0 || tx >= kTerrainSize || ty >= kTerrainSize)
        return false;
    return TerrainMappingLayer1[static_cast<std::size_t>(ty * kTerrainSize + tx)] == kWaterLayer;
}

void SpawnFish(OBJECT& f)
{
    const float x = Hero->Object.Position[0] + static_cast<float>(Rand() % 1024 - 512);
    const float y = Hero->Object.Position[1] + static_cast<float>(Rand() % 1024 - 512);
    if (gMapManager.WorldActive != 0 || !IsWaterAt(x, y))
        return;
    f.Initialize();
    f.Live = true;
    f.BlendMesh = -1;
    f.AlphaTarget = static_cast<float>(Rand() % 2 + 1) * 0.1f;
    f.Alpha = 0.0f;
    f.Light[0] = f.Light[1] = f.Light[2] = 0.5f;
    f.LightEnable = true;
    f.AlphaEnable = true;
    f.SubType = 0;
    f.HiddenMesh = -1;
    f.LifeTime = static_cast<float>(Rand() % 128);
    f.Gravity = 13.0f;
    f.RenderShadow = true;
    f.Scale = static_cast<float>(Rand() % 4 + 4) * 0.1f;
    f.Type = kPond;
    f.Velocity = 0.6f / f.Scale;
    f.Position[0] = x;
    f.Position[1] = y;
    f.Position[2] = Hero->Object.Position[2];
}

void Swim(OBJECT& f, int index)
{
    const float factor = FPS_ANIMATION_FACTOR;
    f.CurrentAction = 0;
    MoveBoid(f, index, Fish(), factor);
    AngleMatrix(f.Angle, f.Matrix);
    const float forward[3] = {static_cast<float>(Rand() % 4 + 6) * f.Velocity, 0.0f, 0.0f};
    float turned[3];
    VectorRotate(forward, f.Matrix, turned);
    for (int i = 0; i < 3; ++i)
        f.Position[i] += turned[i] * factor;
    f.Position[2] = RequestTerrainHeight(f.Position[0], f.Position[1]);
    f.Direction[0] = f.Position[0] + 3.0f * turned[0];
    f.Direction[1] = f.Position[1] + 3.0f * turned[1];
    if (!IsWaterAt(f.Position[0], f.Position[1])) {
        f.Angle[2] = std::fmod(f.Angle[2] + 180.0f, 360.0f);
        f.SubType += 1;
    } else if (f.SubType > 0) {
        f.SubType -= 1;
    }
    if (f.SubType > 1)
        f.Live = false;
    f.EyeLeft[0] = f.Position[0];
    f.EyeLeft[1] = f.Position[1];
    f.EyeLeft[2] = f.Position[2];
    if (DistanceToHero(f) >= kStrayDistance)
        f.Live = false;
}

}  // namespace

namespace Engine::Object::WorldObjects {

std::span<OBJECT> BoidPlaces()
{
    return Places();
}

std::span<OBJECT> FishPlaces()
{
    return Fish();
}

BoidServices& GetBoidServices()
{
    static BoidServices services{LeastAllEffects};
    return services;
}

void ResetBoidServices()
{
    GetBoidServices() = {LeastAllEffects};
}

bool BoidsEnabled()
{
    const auto& allEffects = GetBoidServices().renderAllEffects;
    return !allEffects || allEffects();
}

}  // namespace Engine::Object::WorldObjects

namespace Engine::AI::BoidSteering {

void AddDirection(float dx, float dy, float& sumX, float& sumY)
{
    const float lengthSquared = dx * dx + dy * dy;
    if (!(lengthSquared > 0.0f) || !std::isfinite(lengthSquared))
        return;
    const float length = std::sqrt(lengthSquared);
    sumX += dx / length;
    sumY += dy / length;
}

float TurnTowards(float angle, float target, float step, float weight)
{
    const float w = weight < 0.0f ? 0.0f : (weight > 1.0f ? 1.0f : weight);
    return TurnAngle2(angle, target, step * w);
}

}  // namespace Engine::AI::BoidSteering

namespace Engine::AI::BirdLanding {

bool IsHeroStill(int action, bool playerModel)
{
    if (!playerModel)
        return action == 0 || action == 1;
    if (action >= 0 && action <= 14)
        return true;
    for (const auto& range : {std::array<int, 2>{76, 76}, {78, 78}, {122, 125}, {142, 142}, {233, 240}, {261, 261},
                              {274, 277}, {283, 286}})
        if (action >= range[0] && action <= range[1])
            return true;
    return false;
}

bool CanLandOn(int attribute)
{
    return (attribute & (0x02 | 0x04 | 0x08 | 0x10)) == 0;
}

}  // namespace Engine::AI::BirdLanding

void MoveBoid(OBJECT& boid, int self, std::span<OBJECT> boids, float weight)
{
    float sumX = 0.0f;
    float sumY = 0.0f;
    int counted = 0;
    for (int i = 0; i < static_cast<int>(boids.size()); ++i) {
        const OBJECT& member = boids[static_cast<std::size_t>(i)];
        if (i == self || !member.Live)
            continue;
        const float d[3] = {boid.Position[0] - member.Position[0], boid.Position[1] - member.Position[1],
                            boid.Position[2] - member.Position[2]};
        const float distanceSquared = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
        if (!(distanceSquared < 160000.0f))
            continue;
        ++counted;
        if (distanceSquared < 6400.0f) {
            Engine::AI::BoidSteering::AddDirection(d[0], d[1], sumX, sumY);
        } else {
            const float ax = (member.Direction[0] - member.Position[0]) + (member.Direction[0] - boid.Position[0]);
            const float ay = (member.Direction[1] - member.Position[1]) + (member.Direction[1] - boid.Position[1]);
            Engine::AI::BoidSteering::AddDirection(ax, ay, sumX, sumY);
        }
    }
    if (counted == 0 || (sumX == 0.0f && sumY == 0.0f))
        return;
    const float toX = boid.Position[0] + sumX / static_cast<float>(counted);
    const float toY = boid.Position[1] + sumY / static_cast<float>(counted);
    const float target = CreateAngle(boid.Position[0], boid.Position[1], toX, toY);
    boid.Angle[2] = Engine::AI::BoidSteering::TurnTowards(boid.Angle[2], target, boid.Gravity, weight);
}

void MoveBoidGroup(OBJECT& boid, int index)
{
    if (!WO::BoidsEnabled() || boid.AIState == 2)
        return;
    const float factor = FPS_ANIMATION_FACTOR;
    float weight = factor;
    if (boid.Type == kButterfly)
        weight = Random::FpsCheck(4, factor) ? 1.0f : 0.0f;
    if (weight > 0.0f)
        MoveBoid(boid, index, WO::BoidPlaces(), weight);
    AngleMatrix(boid.Angle, boid.Matrix);
    const float forward[3] = {25.0f * boid.Velocity, 0.0f, boid.Direction[2]};
    float turned[3];
    VectorRotate(forward, boid.Matrix, turned);
    for (int i = 0; i < 3; ++i)
        boid.Position[i] += turned[i] * factor;
    boid.Direction[0] = boid.Position[0] + 3.0f * turned[0];
    boid.Direction[1] = boid.Position[1] + 3.0f * turned[1];
    if (gMapManager.WorldActive != 51 && rand_fps_check(512))
        boid.Live = false;
    if (DistanceToHero(boid) > kStrayDistance)
        boid.Live = false;
}

void MoveBoids()
{
    if (!WO::BoidsEnabled() || Hero == nullptr)
        return;
    const int type = SpawnTypeOf(gMapManager.WorldActive);
    std::span<OBJECT> places = WO::BoidPlaces();
    for (int i = 0; i < kPlacesPerWorld; ++i) {
        OBJECT& o = places[static_cast<std::size_t>(i)];
        if (!o.Live) {
            if (type != 0)
                Spawn(o, type);
            continue;
        }
        switch (o.Type) {
        case kBird: MoveBird(o); break;
        case kButterfly: MoveButterfly(o); break;
        case kBat: MoveBat(o); break;
        default: break;
        }
        MoveBoidGroup(o, i);
        if (o.SubType > 1)
            o.Live = false;
        o.LifeTime -= FPS_ANIMATION_FACTOR;
        Sounds(o);
        Alpha(&o);
    }
}

void CullBoids()
{
    for (std::span<OBJECT> pool : {WO::BoidPlaces(), WO::FishPlaces()})
        for (OBJECT& o : pool)
            if (o.Live)
                o.Visible = TestFrustrum2D(o.Position[0] * 0.01f, o.Position[1] * 0.01f, -20.0f);
}

void MoveFishs()
{
    if (!WO::BoidsEnabled() || Hero == nullptr)
        return;
    // Three places outside the fish worlds; world 0 is the one built here.
    constexpr int kPlaces = 3;
    for (int i = 0; i < kPlaces; ++i) {
        OBJECT& f = Fish()[static_cast<std::size_t>(i)];
        if (!f.Live) {
            SpawnFish(f);
            continue;
        }
        Swim(f, i);
        f.LifeTime -= FPS_ANIMATION_FACTOR;
        if (f.LifeTime <= 0.0f && rand_fps_check(64))
            f.LifeTime = static_cast<float>(Rand() % 128);
        Alpha(&f);
    }
}

void RenderFishs()
{
    if (!WO::BoidsEnabled())
        return;
    for (OBJECT& f : WO::FishPlaces()) {
        if (!f.Live || !f.Visible || f.Type < 0)
            continue;
        OBJECT copy = f;
        const Random::DrawnAs drawnAs(&copy, &f);
        RenderObject(&copy, false, 0, 0, nullptr);
    }
}

void RenderBoids(bool late)
{
    if (!WO::BoidsEnabled())
        return;
    for (OBJECT& o : WO::BoidPlaces()) {
        if (!o.Live || !o.Visible || o.LateDraw != late)
            continue;
        OBJECT copy = o;
        const Random::DrawnAs drawnAs(&copy, &o);
        RenderObject(&copy, true, 0, 0, nullptr);
    }
}

void DeleteBoids()
{
    for (OBJECT& o : WO::BoidPlaces())
        o.Live = false;
}

#include "Engine/Object/WorldObjects/Mounts.h"

#include <array>
#include <cmath>
#include <initializer_list>

#include "Core/Math/LegacyMath.h"
#include "Core/Random/LegacyRandom.h"
#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/CharacterTableServices.h"
#include "Engine/Object/Object.h"
#include "Engine/Object/WorldObjects/ObjectActions.h"
#include "Engine/Object/WorldObjects/ObjectDrawing.h"
#include "Engine/Object/WorldObjects/WorldObjectHooks.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Terrain/TerrainCulling.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "World/MapManager/MapManager.h"

namespace WO = Engine::Object::WorldObjects;

namespace {

constexpr int kPlayerBody = 1198;
constexpr int kDarkHorse = 227;
constexpr int kUnicorn = 234;
constexpr int kDinorant = 324;
constexpr int kFirstVozuve = 385;
constexpr int kLastVozuve = 388;
constexpr int kFlyingCompanion = 7862;
constexpr int kGroundCompanion = 7863;

std::array<OBJECT, kMaxMounts>& Places()
{
    static std::array<OBJECT, kMaxMounts> places;
    return places;
}

bool InRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

bool IsVozuve(int type)
{
    return InRange(type, kFirstVozuve, kLastVozuve);
}

bool IsRidingMount(int type)
{
    return type == kDarkHorse || type == kUnicorn || type == kDinorant || IsVozuve(type);
}

bool OwnerInSafeZone(const OBJECT& owner)
{
    const int x = static_cast<int>(owner.Position[0] / 100.0f);
    const int y = static_cast<int>(owner.Position[1] / 100.0f);
    if (x < 0 || y < 0 || x >= kTerrainSize || y >= kTerrainSize)
        return false;
    return (TerrainWall[static_cast<std::size_t>(y * kTerrainSize + x)] & TW_SAFEZONE) != 0;
}

bool LowWorld()
{
    const int world = gMapManager.WorldActive;
    return world == 8 || world == 10 || WO::IsRezoScene();
}

void Follow(OBJECT& m, const OBJECT& owner, bool head)
{
    for (int i = 0; i < 3; ++i) {
        m.Position[i] = owner.Position[i];
        m.Angle[i] = owner.Angle[i];
        if (head)
            m.HeadAngle[i] = owner.HeadAngle[i];
    }
}

void TeleportFade(OBJECT& m, const OBJECT& owner)
{
    if (owner.TeleportState == 1 || owner.TeleportState == 2) {
        m.Alpha -= 0.1f * FPS_ANIMATION_FACTOR;
        if (m.Alpha < 0.0f)
            m.Alpha = 0.0f;
    } else {
        m.Alpha = 1.0f;
    }
}

void SetMountAction(OBJECT& m, int action, float speed)
{
    m.CurrentAction = static_cast<std::uint16_t>(action);
    m.Velocity = speed;
}

void DarkHorseStep(OBJECT& m, const OBJECT& owner)
{
    Follow(m, owner, true);
    const int a = owner.CurrentAction;
    if (a == 87)
        SetMountAction(m, 3, 0.34f);
    else if (a == 79)
        SetMountAction(m, 1, 0.34f);
    else if (InRange(a, 82, 86))
        SetMountAction(m, 2, 0.34f);
    else if (a == 88)
        SetMountAction(m, 5, 1.0f);
    else if (a == 89)
        SetMountAction(m, 6, 1.0f);
    else {
        SetMountAction(m, 0, 0.3f);
        m.EffectCounter = 0;
    }
}

void UnicornOrDinorantStep(OBJECT& m, const OBJECT& owner)
{
    TeleportFade(m, owner);
    for (int i = 0; i < 3; ++i)
        m.Position[i] = owner.Position[i];
    m.Angle[0] = owner.Angle[0];
    m.Angle[1] = owner.Angle[1];
    m.Angle[2] = owner.Angle[2];
    const bool dinorant = m.Type == kDinorant;
    const bool low = dinorant && LowWorld();
    if (dinorant && SceneFlag == 5)
        m.Position[2] -= low ? 10.0f : 30.0f;
    const auto action = static_cast<std::uint16_t>(owner.CurrentAction);
    const int a = action;
    int mountAction = 0;
    if (InRange(a, 15, 37) || a == 74 || a == 75 || a == 259 || a == 260 || a == 287 || a == 288)
        mountAction = low ? 3 : 2;
    else if (a == 68 || a == 69)
        mountAction = low ? 7 : 6;
    else if (InRange(a, 38, 59) || InRange(a, 289, 292) || IsZodudRideAction_UniDino(action))
        mountAction = dinorant ? (low ? 5 : 4) : 3;
    else
        mountAction = low ? 1 : 0;
    SetMountAction(m, mountAction, 0.34f);
}

void VozuveStep(OBJECT& m, const OBJECT& owner)
{
    TeleportFade(m, owner);
    Follow(m, owner, true);
    const auto action = static_cast<std::uint16_t>(owner.CurrentAction);
    const int a = action;
    if (InRange(a, 90, 101) || IsZodudRideAction_Vozuve(action))
        SetMountAction(m, 3, 0.4f);
    else if (InRange(a, 102, 105) || InRange(a, 262, 265))
        SetMountAction(m, 4, 0.4f);
    else if (InRange(a, 106, 109) || InRange(a, 278, 281))
        SetMountAction(m, 5, 0.4f);
    else if (InRange(a, 110, 121) || InRange(a, 270, 273))
        SetMountAction(m, 2, 0.6f);
    else if (InRange(a, 122, 125) || a == 231 || InRange(a, 247, 256) || InRange(a, 274, 277))
        SetMountAction(m, 0, 0.4f);
    else if (InRange(a, 126, 129) || InRange(a, 266, 269))
        SetMountAction(m, 1, 1.0f);
    else if (a == 282)
        SetMountAction(m, 3, 0.4f);
}

void CompanionFlight(OBJECT& m, const OBJECT& owner)
{
    const float factor = FPS_ANIMATION_FACTOR;
    const float dx = m.Position[0] - owner.Position[0];
    const float dy = m.Position[1] - owner.Position[1];
    const bool far = dx * dx + dy * dy >= 150.0f * 150.0f;
    if (far)
        m.Angle[2] = TurnAngle2(m.Angle[2], CreateAngle(m.Position[0], m.Position[1], owner.Position[0],
                                                        owner.Position[1]),
                                20.0f);
    AngleMatrix(m.Angle, m.Matrix);
    float step[3];
    VectorRotate(m.Direction, m.Matrix, step);
    for (int i = 0; i < 3; ++i)
        m.Position[i] += step[i] * factor;
    m.Position[2] += static_cast<float>(Rand() % 16 - 8);
    if (rand_fps_check(32)) {
        m.Direction[0] = 0.0f;
        m.Direction[1] = -static_cast<float>(Rand() % 64 + (far ? 128 : 16)) * 0.1f;
        m.Direction[2] = static_cast<float>(Rand() % 64 - 32) * 0.1f;
        if (!far)
            m.Angle[2] = static_cast<float>(Rand() % 360);
    }
    if (m.Position[2] < owner.Position[2] + 100.0f)
        m.Direction[2] += 1.5f * factor;
    if (m.Position[2] > owner.Position[2] + 200.0f)
        m.Direction[2] -= 1.5f * factor;
}

}  // namespace

namespace Engine::Object::WorldObjects {

std::span<OBJECT> MountPlaces()
{
    return Places();
}

void InstallMounts()
{
    GetCharacterTableServices().deleteMount = [](OBJECT& owner) { DeleteMount(&owner); };
}

}  // namespace Engine::Object::WorldObjects

bool CreateMountSub(int modelType, const float position[3], OBJECT* owner, OBJECT* place, int subType, int /*unused*/)
{
    if (gMapManager.InVuzavUduroz())
        return false;
    if (place == nullptr || place->Live)
        return true;
    OBJECT& m = *place;
    m.Type = modelType;
    m.AlphaTarget = 1.0f;
    m.Alpha = 0.0f;
    m.Scale = 0.7f;
    m.BlendMeshLight = 1.0f;
    m.LifeTime = 30.0f;
    m.BlendMesh = -1;
    m.Live = true;
    for (int i = 0; i < 3; ++i) {
        m.Position[i] = position[i];
        m.Angle[i] = owner != nullptr ? owner->Angle[i] : 0.0f;
        m.Light[i] = 3.0f;
    }
    m.Owner = owner;
    m.SubType = subType;
    m.HiddenMesh = -1;
    m.AnimationFrame = 0.0f;
    m.PriorAnimationFrame = 0.0f;
    m.Velocity = 0.5f;
    m.LightEnable = true;
    m.Visible = false;
    m.AlphaEnable = false;
    if (modelType == kDarkHorse) {
        m.Scale = 1.0f;
    } else if (modelType == kUnicorn || modelType == kDinorant || IsVozuve(modelType)) {
        m.Scale = 0.9f;
    } else if (modelType == kFlyingCompanion) {
        m.BlendMesh = 1;
        m.Position[0] += static_cast<float>(Rand() % 512 - 256);
        m.Position[1] += static_cast<float>(Rand() % 512 - 256);
        m.Position[2] += static_cast<float>(Rand() % 128 + 128);
    } else if (modelType == kGroundCompanion) {
        m.Position[0] += static_cast<float>(Rand() % 128 - 64);
        m.Position[1] += static_cast<float>(Rand() % 128 - 64);
        m.Position[2] = RequestTerrainHeight(m.Position[0], m.Position[1]) + static_cast<float>(Rand() % 100);
    }
    return false;
}

void CreateMount(int modelType, const float position[3], OBJECT* owner, int subType, int unused)
{
    if (gMapManager.InVuzavUduroz() || owner == nullptr)
        return;
    if (owner->Type != kPlayerBody && modelType != kFlyingCompanion)
        return;
    for (OBJECT& place : Places())
        if (!CreateMountSub(modelType, position, owner, &place, subType, unused))
            return;
}

void DeleteMount(const OBJECT* owner)
{
    for (OBJECT& place : Places())
        if (place.Live && place.Owner == owner)
            place.Live = false;
}

bool IsMount(const tagITEM* item)
{
    if (item == nullptr)
        return false;
    return (item->Type >= 6656 && item->Type <= 6659) || item->Type == 6693;
}

void CullMounts()
{
    for (OBJECT& m : Places()) {
        if (!m.Live)
            continue;
        m.Visible = TestFrustrum2D(m.Position[0] * 0.01f, m.Position[1] * 0.01f, -20.0f);
        if (!m.Visible || m.Owner == nullptr)
            continue;
        const bool playerOwner = m.Owner->Type == kPlayerBody;
        if (!playerOwner && m.Type != kFlyingCompanion)
            continue;
        if (!IsVozuve(m.Type) || !playerOwner)
            m.Scale = SceneFlag == 4 ? 1.2f : 1.0f;
    }
}

void MoveMount(OBJECT* mount, bool force)
{
    if (mount == nullptr || !mount->Live)
        return;
    OBJECT& m = *mount;
    OBJECT* owner = m.Owner;
    const int world = gMapManager.WorldActive;
    if (owner == nullptr || (SceneFlag == 5 && !(world >= 65 && world <= 68) && (!owner->Live || owner->Kind != 1))) {
        m.Live = false;
        return;
    }
    Alpha(&m);
    const bool hiddenInSafeZone = IsRidingMount(m.Type) && !force && OwnerInSafeZone(*owner);
    if (hiddenInSafeZone) {
        m.Alpha = 0.0f;
    } else if (m.Type == kDarkHorse) {
        DarkHorseStep(m, *owner);
        m.Live = owner->Live;
    } else if (m.Type == kUnicorn || m.Type == kDinorant) {
        UnicornOrDinorantStep(m, *owner);
        m.Live = owner->Live;
    } else if (IsVozuve(m.Type)) {
        VozuveStep(m, *owner);
        m.Live = owner->Live;
    }
    if (Models != nullptr && m.Type >= 0 && m.Type < kModelSlotCount) {
        BMD& model = Models[m.Type];
        model.PlayingAction = m.CurrentAction;
        if (model.NumActions > 0) {
            std::uint16_t prior = m.PriorAction;
            model.PlayAnimation(&m.AnimationFrame, &m.PriorAnimationFrame, &prior, m.Velocity, m.Position, m.Angle);
            m.PriorAction = prior;
        }
    }
    if (m.Type == kFlyingCompanion || m.Type == kGroundCompanion)
        CompanionFlight(m, *owner);
}

void MoveMounts()
{
    for (OBJECT& m : Places())
        MoveMount(&m, false);
}

void RenderMount(OBJECT* mount, bool force)
{
    if (mount == nullptr || !mount->Live || !(force || mount->Visible) || mount->Owner == nullptr)
        return;
    if (mount->Owner->Type != kPlayerBody && mount->Type != kFlyingCompanion)
        return;
    RenderObject(mount, false, 0, mount->Owner->Buff.isBuff(18) ? 10 : 0);
}

void RenderMount()
{
    for (OBJECT& m : Places())
        RenderMount(&m, false);
}

#include "Engine/Object/WorldObjects/ObjectDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Core/Math/LegacyMath.h"
#include "Core/Shell/WindowState.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/Object.h"
#include "Engine/Object/WorldObjects/AfterCharacterDraws.h"
#include "Engine/Object/WorldObjects/ObjectDrawCases.h"
#include "Engine/Object/WorldObjects/ObjectDrawList.h"
#include "Render/Models/Gltf/SkinnedModel.h"
#include "Render/Models/ModelLimits.h"
#include "Render/Models/ModelLods.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Terrain/TerrainLighting.h"
#include "Scenes/Cameras/CameraProjection.h"
#include "Scenes/Cameras/CameraState.h"
#include "World/MapManager/MapManager.h"

namespace Engine::Object::WorldObjects {
namespace {

struct Bones {
    float matrices[kMaxBones][3][4];
};

std::unordered_map<const OBJECT*, const float (*)[3][4]> s_drawnPoses;
std::unordered_map<std::uint64_t, std::uint8_t> s_drawnLods;
std::unordered_map<std::uint64_t, std::uint8_t> s_lastFrameLods;
bool s_shadowPass = false;
int s_shadowHiddenMesh = -2;

// Pooled bone buffers handed out for the current frame.
std::vector<std::unique_ptr<Bones>> s_bonePool;
std::size_t s_bonePoolUsed = 0;

float (*PooledBones())[3][4]
{
    if (s_bonePoolUsed == s_bonePool.size())
        s_bonePool.push_back(std::make_unique<Bones>());
    return s_bonePool[s_bonePoolUsed++]->matrices;
}

BMD* ModelOf(const OBJECT& o)
{
    if (Models == nullptr || o.Type < 0 || o.Type >= kModelSlotCount)
        return nullptr;
    return &Models[o.Type];
}

// The object's own pose is current when it was computed for this type,
// action and frame.
bool OwnPoseIsCurrent(const OBJECT& o, float frame)
{
    return o.BoneTransform != nullptr && o.PoseCache.Type == o.Type &&
           o.PoseCache.CurrentAction == o.CurrentAction && o.PoseCache.AnimationFrame == frame &&
           o.PoseCache.PriorAnimationFrame == o.PriorAnimationFrame;
}

void AnimateInto(const OBJECT& o, BMD& model, float (*bones)[3][4], float frame)
{
    if (model.NumBones <= 0 || model.Actions == nullptr)
        return;
    model.Animation(bones, frame, o.PriorAnimationFrame, o.PriorAction, o.Angle, o.HeadAngle, false, true);
}

bool OwnerHoldsPose(const OBJECT& o)
{
    return o.Owner != nullptr && (o.Owner->Buff.isBuff(61) || o.Owner->Buff.isBuff(72));
}

void LoadModel(OBJECT& o, BMD& model, const float* origin)
{
    model.OwnerByte = o.ModelDrawFlag ? 1 : 0;
    BodyLight(&o, &model);
    PlaceObjectModel(&o, &model);
    if (origin != nullptr)
        for (int i = 0; i < 3; ++i)
            model.Origin[i] = origin[i];
}

void OutlineShells(OBJECT& o, BMD& model, const float (*bones)[3][4], bool transform)
{
    const bool npc = o.Kind == 4 && !gMapManager.InVuzavUduroz();
    struct Shell {
        float light[3];
        float scale;
    };
    Shell shells[2];
    if (!npc) {
        float outer = o.Type == 712 ? 1.2f : 0.1f / o.Scale + 1.0f;
        float inner = o.Type == 712 ? 1.08f : 0.04f / o.Scale + 1.0f;
        if (o.OutlineScale != 1.2f) {
            outer = o.OutlineScale;
            inner = std::max(o.OutlineScale - 0.04f, 1.01f);
        }
        shells[0] = {{0.1f, 0.01f, 0.0f}, outer};
        shells[1] = {{0.7f, 0.07f, 0.0f}, inner};
    } else {
        shells[0] = {{0.02f, 0.1f, 0.0f}, o.OutlineScale};
        shells[1] = {{0.16f, 0.7f, 0.0f}, std::max(o.OutlineScale - 0.12f, 1.01f)};
    }
    model.LightingOn = false;
    for (const Shell& shell : shells) {
        for (int i = 0; i < 3; ++i)
            model.LightColor[i] = shell.light[i];
        BoneScale = shell.scale;
        model.Transform(bones, o.BoundingBoxMin, o.BoundingBoxMax, nullptr, transform);
        model.RenderBody(64, o.Alpha, o.BlendMesh, o.BlendMeshLight, o.BlendMeshTexCoordU, o.BlendMeshTexCoordV,
                         o.HiddenMesh);
    }
    BodyLight(&o, &model);
    BoneScale = 1.0f;
}

void ChooseLod(OBJECT& o, BMD& model)
{
    const Render::Models::Gltf::SkinnedModel* skinned = Render::Models::Gltf::SkinnedModelOf(model);
    if (skinned == nullptr || skinned->lods.empty())
        return;
    const int last = DrawnLod(LodFrame::Last, &o);
    float matrix[3][4];
    AngleMatrix(o.Angle, matrix);
    std::array<float, 8> rows{};
    int projected = 0;
    for (int i = 0; i < 8; ++i) {
        const float corner[3] = {((i & 1) ? skinned->restBoundsMax[0] : skinned->restBoundsMin[0]) * o.Scale,
                                 ((i & 2) ? skinned->restBoundsMax[1] : skinned->restBoundsMin[1]) * o.Scale,
                                 ((i & 4) ? skinned->restBoundsMax[2] : skinned->restBoundsMin[2]) * o.Scale};
        float world[3];
        VectorRotate(corner, matrix, world);
        for (int k = 0; k < 3; ++k)
            world[k] += o.Position[k];
        float x = 0.0f;
        if (!CameraProjection::WorldToWindowPixel(g_Camera, world, x, rows[static_cast<std::size_t>(i)]))
            break;
        ++projected;
    }
    const float fraction = Render::Models::ScreenHeightFraction(
        std::span<const float>(rows.data(), static_cast<std::size_t>(projected)), projected == 8,
        static_cast<float>(WindowHeight));
    const int level = Render::Models::SelectLod(fraction, last, skinned->lodSettings,
                                                static_cast<int>(skinned->lods.size()) + 1);
    s_drawnLods[Random::DrawKey(&o)] = static_cast<std::uint8_t>(level);
    model.LodLevel = level;
}

}  // namespace

int DrawnLod(LodFrame frame, const OBJECT* object)
{
    const auto& map = frame == LodFrame::Current ? s_drawnLods : s_lastFrameLods;
    const auto found = map.find(Random::DrawKey(object));
    return found != map.end() ? found->second : 0;
}

}  // namespace Engine::Object::WorldObjects

using namespace Engine::Object::WorldObjects;

void BeginObjectDraws()
{
    Engine::Object::WorldObjects::ClearSentAfterCharacter();
    s_drawnPoses.clear();
    std::swap(s_drawnLods, s_lastFrameLods);
    s_drawnLods.clear();
    s_bonePoolUsed = 0;
}

void PlaceObjectModel(const OBJECT* object, BMD* model)
{
    if (object == nullptr || model == nullptr)
        return;
    model->PlayingAction = object->CurrentAction;
    model->Scale = object->Scale;
    ObjectModelOrigin(object, model->Origin);
    model->HeightOffset = 0.0f;
}

void BodyLight(const OBJECT* o, BMD* model)
{
    if (o == nullptr || model == nullptr)
        return;
    float* light = model->LightColor;
    if (o->Type == 735) {
        light[0] = light[1] = light[2] = 0.6f;
        return;
    }
    if (o->Type == 276) {
        const float grey = std::sin(0.003f * static_cast<float>(WorldTime)) * 0.5f + 0.5f;
        light[0] = light[1] = light[2] = grey;
        return;
    }
    model->LightingOn = o->LightEnable;
    if (o->LightEnable) {
        RequestModelTerrainLight(o->Position[0], o->Position[1], light);
        for (int i = 0; i < 3; ++i)
            light[i] += o->Light[i];
    } else {
        RequestTerrainLight(o->Position[0], o->Position[1], light);
        for (int i = 0; i < 3; ++i)
            light[i] = light[i] * 0.1f + o->Light[i];
    }
}

bool Calc_RenderObject(OBJECT* object, bool transform, int select, int /*mode*/, const float* origin,
                       const ObjectGhost* ghost)
{
    if (object == nullptr)
        return false;
    OBJECT& o = *object;
    const float alpha = ghost != nullptr ? ghost->Alpha : o.Alpha;
    if (alpha < 0.01f)
        return false;
    BMD* model = ModelOf(o);
    if (model == nullptr)
        return false;
    LoadModel(o, *model, origin);

    const float frame = ghost != nullptr ? ghost->AnimationFrame : o.AnimationFrame;
    const float (*bones)[3][4] = nullptr;
    if (o.PoseCached && ghost == nullptr && OwnPoseIsCurrent(o, frame)) {
        bones = o.BoneTransform;
    } else if (o.PoseCached) {
        float (*pooled)[3][4] = PooledBones();
        AnimateInto(o, *model, pooled, frame);
        bones = pooled;
    } else {
        AnimateInto(o, *model, ::BoneTransform, frame);
        bones = ::BoneTransform;
    }

    BoneScale = select == 3 ? 1.4f : select == 2 ? 1.2f : 1.0f;
    if (select == 1)
        OutlineShells(o, *model, bones, transform);
    model->Transform(bones, o.BoundingBoxMin, o.BoundingBoxMax, nullptr, transform, 0.0f);
    BoneScale = 1.0f;
    return true;
}

bool Calc_ObjectAnimation(OBJECT* object, bool /*transform*/, int /*select*/)
{
    if (object == nullptr || object->Alpha < 0.01f)
        return false;
    OBJECT& o = *object;
    BMD* model = ModelOf(o);
    if (model == nullptr)
        return true;
    model->OwnerByte = o.ModelDrawFlag ? 1 : 0;
    BodyLight(&o, model);
    model->HeightOffset = 0.0f;
    model->Scale = o.Scale;
    model->PlayingAction = o.CurrentAction;
    for (int i = 0; i < 3; ++i)
        model->Origin[i] = o.Position[i];
    if (o.PoseCached && OwnPoseIsCurrent(o, o.AnimationFrame)) {
        s_drawnPoses.erase(&o);
        return true;
    }
    if (o.PoseCached) {
        float (*pooled)[3][4] = PooledBones();
        AnimateInto(o, *model, pooled, o.AnimationFrame);
        s_drawnPoses[&o] = pooled;
    } else {
        AnimateInto(o, *model, ::BoneTransform, o.AnimationFrame);
        s_drawnPoses.erase(&o);
    }
    return true;
}

void RenderObject(OBJECT* object, bool transform, int select, int mode, const ObjectGhost* ghost)
{
    if (object == nullptr)
        return;
    BMD* model = ModelOf(*object);
    if (model == nullptr)
        return;
    ChooseLod(*object, *model);
    if (Calc_RenderObject(object, transform, select, mode, nullptr, ghost))
        Draw_RenderObject(object, transform, select, mode, ghost);
    model->LodLevel = 0;
}

void RenderObjects()
{
    for (OBJECT* o : ObjectsToDraw()) {
        // Object visuals (lights, smoke, sparks) follow each draw in their
        // own pool once it exists.
        RenderObject(o, false, 0, 0, nullptr);
    }
}

void UpdateDrawnObjectHold(OBJECT* object)
{
    if (object == nullptr)
        return;
    if (gMapManager.InVuzavUduroz() && Hero != nullptr && Hero->Object.OneShot)
        object->Alpha -= 0.15f * FPS_ANIMATION_FACTOR;
    if (OwnerHoldsPose(*object))
        object->AnimationFrame = 0.0f;
}

bool DrawsShadow(const OBJECT* object)
{
    return object != nullptr && (object->ForceShadow || s_shadowPass);
}

const float (*DrawnPose(const OBJECT* object))[3][4]
{
    if (object == nullptr)
        return nullptr;
    const auto found = s_drawnPoses.find(object);
    return found != s_drawnPoses.end() ? found->second : object->BoneTransform;
}

ShadowPass::ShadowPass(int hiddenMesh) : m_previousFlag(s_shadowPass), m_previousMesh(s_shadowHiddenMesh)
{
    s_shadowPass = true;
    s_shadowHiddenMesh = hiddenMesh;
}

ShadowPass::~ShadowPass()
{
    s_shadowPass = m_previousFlag;
    s_shadowHiddenMesh = m_previousMesh;
}

namespace {

struct SavedShadowPass {
    bool flag;
    int mesh;
};
constexpr int kShadowPassDepth = 8;
SavedShadowPass s_savedPasses[kShadowPassDepth];
int s_passDepth = 0;
int s_ignoredPasses = 0;

}  // namespace

void BeginShadowPass(int hiddenMesh)
{
    if (s_passDepth == kShadowPassDepth) {
        ++s_ignoredPasses;
        return;
    }
    s_savedPasses[s_passDepth++] = {s_shadowPass, s_shadowHiddenMesh};
    s_shadowPass = true;
    s_shadowHiddenMesh = hiddenMesh;
}

void EndShadowPass()
{
    if (s_ignoredPasses > 0) {
        --s_ignoredPasses;
        return;
    }
    if (s_passDepth == 0)
        return;
    const SavedShadowPass& saved = s_savedPasses[--s_passDepth];
    s_shadowPass = saved.flag;
    s_shadowHiddenMesh = saved.mesh;
}

int ShadowPassHiddenMesh()
{
    return s_shadowHiddenMesh;
}

bool InShadowPass()
{
    return s_shadowPass;
}

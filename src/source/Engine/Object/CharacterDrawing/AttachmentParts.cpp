#include "Engine/Object/CharacterDrawing/AttachmentParts.h"

#include <cmath>

#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterTableServices.h"
#include "Engine/Object/WorldObjects/ObjectDrawing.h"
#include "Render/Effects/Pools/Particles.h"
#include "Render/Effects/Pools/Sprites.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "World/Events/EventMaps.h"

namespace {

constexpr int kPlayerBody = 1198;
constexpr int kGlowingBodyVariant = 199;
constexpr int kPartBone = 20;
constexpr int kGameMasterKind = 5;
constexpr int kFirstMarkKind = 6;
constexpr int kLastMarkKind = 13;
constexpr int kGuildMaster = 0x80;
constexpr std::uint16_t kHiddenPartsBuff = 18;
constexpr std::uint16_t kGameMasterBuff = 28;
constexpr int kLightSprite = 32002;
constexpr int kSparkParticle = 32113;

BMD* ModelOf(int type)
{
    if (Models == nullptr || type < 0 || type >= kModelSlotCount)
        return nullptr;
    BMD* model = &Models[type];
    return model->NumMeshes > 0 || model->NumBones > 0 ? model : nullptr;
}

bool IsGameMaster(const CHARACTER& c)
{
    return (c.GmFlags & (0x08 | 0x20)) != 0 || c.Object.Buff.isBuff(kGameMasterBuff);
}

bool IsFormationMark(int kind)
{
    return kind >= kFirstMarkKind && kind <= kLastMarkKind;
}

/// Parts are neither moved nor drawn under buff 18, nor formation marks while
/// no siege runs.
bool PartsHidden(const CHARACTER& c)
{
    if (c.Object.Buff.isBuff(kHiddenPartsBuff))
        return true;
    return IsFormationMark(c.HeadMarkType) && !battleCastle::IsBattleCastleStart();
}

void Defaults(OBJECT& o)
{
    o.Live = true;
    o.LifeTime = 30.0f;
    o.BlendMesh = -1;
    o.HiddenMesh = -1;
    o.Scale = 1.0f;
    o.BlendMeshLight = 1.0f;
    o.LightEnable = true;
    o.Visible = false;
    o.AlphaEnable = false;
    o.CurrentAction = 0;
    o.PriorAction = 0;
    o.Velocity = 0.5f;
    o.AnimationFrame = 0.0f;
    o.PriorAnimationFrame = 0.0f;
    o.AlphaTarget = 1.0f;
    o.Alpha = 1.0f;
    o.Light[0] = o.Light[1] = o.Light[2] = 1.0f;
    for (float& a : o.HeadAngle)
        a = 0.0f;
    o.Owner = nullptr;
    o.Buff.ClearBuff();
}

}  // namespace

CSIPartsMDL::CSIPartsMDL(int bone, float x, float y, float z) : m_bone(bone), m_offset{x, y, z}
{
    Defaults(m_object);
}

void CSIPartsMDL::BonePoint(const CHARACTER& c, float out[3]) const
{
    const OBJECT& o = c.Object;
    const BMD* model = ModelOf(o.Type);
    if (model == nullptr || o.BoneTransform == nullptr || m_bone < 0 || m_bone >= 200) {
        for (int i = 0; i < 3; ++i)
            out[i] = o.Position[i];
        return;
    }
    model->TransformPosition(o.BoneTransform[m_bone], m_offset, out, true);
}

CSParts::CSParts(int modelType, int bone, bool keepOwnAngles, float x, float y, float z, float angleX, float angleY,
                 float angleZ)
    : CSIPartsMDL(bone, x, y, z), m_keepOwnAngles(keepOwnAngles)
{
    m_object.Type = modelType;
    m_object.Angle[0] = angleX;
    m_object.Angle[1] = angleY;
    m_object.Angle[2] = angleZ;
}

void CSParts::IUpdate(CHARACTER* c)
{
    OBJECT& o = m_object;
    if (c == nullptr || o.Alpha < 0.01f)
        return;
    BonePoint(*c, o.Position);
    if (!m_keepOwnAngles)
        for (int i = 0; i < 3; ++i)
            o.Angle[i] = c->Object.Angle[i];
    if (o.Type == kGlowingPartModel)
        o.Angle[2] -= c->Object.HeadAngle[0];
    if (BMD* model = ModelOf(o.Type); model != nullptr && model->NumActions > 0) {
        model->PlayingAction = o.CurrentAction;
        std::uint16_t prior = o.PriorAction;
        model->PlayAnimation(&o.AnimationFrame, &o.PriorAnimationFrame, &prior, o.Velocity, o.Position, o.Angle);
        o.PriorAction = prior;
    }
}

void CSParts::IRender(const CHARACTER* /*c*/)
{
    if (m_object.Alpha < 0.01f)
        return;
    if (BMD* model = ModelOf(m_object.Type); model != nullptr) {
        model->LightColor[0] = model->LightColor[1] = model->LightColor[2] = 1.0f;
        RenderObject(&m_object, true, 0, 0, nullptr);
    }
}

CSParts2D::CSParts2D(int spriteType, int subType, int bone, float x, float y, float z) : CSIPartsMDL(bone, x, y, z)
{
    m_object.Type = spriteType;
    m_object.SubType = subType;
}

void CSParts2D::IUpdate(CHARACTER* c)
{
    if (c == nullptr)
        return;
    OBJECT& o = m_object;
    float point[3];
    BonePoint(*c, point);
    o.Position[0] = c->Object.Position[0];
    o.Position[1] = c->Object.Position[1];
    o.Position[2] = point[2];
    int cell = o.SubType;
    const int kind = c->HeadMarkType;
    const bool siegeMark = kind == 6 || kind == 7 || kind == 8 || kind == 12;
    if (siegeMark && c->GuildStatus == kGuildMaster) {
        const auto& isUnionMaster = Engine::Object::GetAttachmentPartServices().isUnionMasterGuild;
        if (!isUnionMaster || isUnionMaster(c->GuildMarkIndex))
            cell += kind == 12 ? 1 : 3;
    }
    CreateSprite(o.Type, o.Position, 1.0f, o.Light, nullptr, 0.0f, cell);
}

void CSParts2D::IRender(const CHARACTER* /*c*/)
{
    // The sprite pool draws the mark.
}

CSIPartsMDL* CreatePartsByType(int kind)
{
    if (kind == kGameMasterKind)
        return new CSParts(kGameMasterSignModel, kPartBone, false, 70.0f, -5.0f, 0.0f, 0.0f, 0.0f, 45.0f);
    if (IsFormationMark(kind))
        return new CSParts2D(kFormationMarkSprite, kind - kFirstMarkKind, kPartBone, 120.0f, 0.0f, 0.0f);
    return nullptr;
}

void DeleteParts(CHARACTER* c)
{
    if (c == nullptr)
        return;
    if (c->HeadMark != nullptr) {
        delete c->HeadMark;
        c->HeadMark = nullptr;
        c->HeadMarkType = 0;
    }
    if (c->SecondPartObject != nullptr) {
        delete c->SecondPartObject;
        c->SecondPartObject = nullptr;
    }
}

void CreatePartsFactory(CHARACTER* c)
{
    if (c == nullptr)
        return;
    if (IsGameMaster(*c)) {
        if (c->HeadMark != nullptr && c->HeadMarkType == kGameMasterKind)
            return;
        if (c->HeadMark != nullptr)
            DeleteParts(c);
        c->HeadMarkType = kGameMasterKind;
        c->HeadMark = CreatePartsByType(kGameMasterKind);
        return;
    }
    if (c->HeadMark == nullptr && c->HeadMarkType != 0)
        c->HeadMark = CreatePartsByType(c->HeadMarkType);
}

void SpawnPartLights(OBJECT* object)
{
    if (object == nullptr)
        return;
    OBJECT& o = *object;
    BMD* model = ModelOf(o.Type);
    float bone[3][4] = {{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}};
    if (model != nullptr && model->NumBones > 0) {
        PlaceObjectModel(&o, model);
        static BoneMatrix34 bones[kMaxBones];
        model->Animation(bones, o.AnimationFrame, o.PriorAnimationFrame, o.PriorAction, o.Angle, o.HeadAngle);
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 4; ++k)
                bone[r][k] = bones[0][r][k];
    }
    const float b = 0.05f * (static_cast<float>(std::sin(0.004 * WorldTime)) + 1.0f);
    o.Light[0] = 0.8f + b;
    o.Light[1] = 0.8f + b;
    o.Light[2] = 0.3f + b;
    const float offsets[2][3] = {{18.0f, 0.0f, 6.0f}, {-18.0f, 0.0f, 6.0f}};
    const float white[3] = {1.0f, 1.0f, 1.0f};
    for (const auto& offset : offsets) {
        float point[3];
        if (model != nullptr) {
            model->TransformPosition(bone, offset, point, true);
        } else {
            for (int i = 0; i < 3; ++i)
                point[i] = o.Position[i] + offset[i];
        }
        CreateSprite(kLightSprite, point, 0.4f, o.Light, &o, 0.5f);
        if (rand_fps_check(15))
            CreateParticle(kSparkParticle, point, o.Angle, white, 5, 0.5f);
    }
}

void UpdateParts(CHARACTER* c)
{
    if (c == nullptr)
        return;
    CreatePartsFactory(c);
    if (PartsHidden(*c))
        return;
    for (CSIPartsMDL* part : {c->SecondPartObject, c->HeadMark}) {
        if (part == nullptr)
            continue;
        part->IUpdate(c);
        UpdateDrawnObjectHold(&part->Object());
        if (part->Object().Type == kGlowingPartModel && !(part->Object().Alpha < 0.01f))
            SpawnPartLights(&part->Object());
    }
}

void RenderParts(const CHARACTER* c)
{
    if (c == nullptr || PartsHidden(*c))
        return;
    for (CSIPartsMDL* part : {c->SecondPartObject, c->HeadMark}) {
        if (part != nullptr)
            part->IRender(c);
    }
}

namespace Engine::Object {

AttachmentPartServices& GetAttachmentPartServices()
{
    static AttachmentPartServices services{[](int) { return true; }};
    return services;
}

void ResetAttachmentPartServices()
{
    GetAttachmentPartServices() = {[](int) { return true; }};
}

void InstallAttachmentParts()
{
    CharacterEffectServices& effects = GetCharacterEffectServices();
    effects.updateParts = [](CHARACTER& c) { UpdateParts(&c); };
    effects.renderParts = [](CHARACTER& c) { RenderParts(&c); };
    effects.createExtraPart = [](CHARACTER& c) {
        if (c.SecondPartObject != nullptr || c.Object.Kind != 1 || c.Object.Type != kPlayerBody ||
            c.Object.SubType != kGlowingBodyVariant)
            return;
        auto* part = new CSParts(kGlowingPartModel, kPartBone, false);
        part->Object().Velocity = 0.25f;
        part->Object().Owner = &c.Object;
        c.SecondPartObject = part;
    };
    GetCharacterTableServices().deleteParts = [](CHARACTER& c) { DeleteParts(&c); };
}

}  // namespace Engine::Object

#include "Engine/Object/CharacterDrawing/CharacterCloth.h"

#include <cstdint>
#include <initializer_list>
#include <span>

#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterDrawing/LinkedPartRules.h"
#include "Engine/Object/CharacterManager.h"
#include "Engine/Object/MonsterBody.h"
#include "Engine/Object/PhysicsCloth.h"
#include "Engine/Object/WorldObjects/ObjectDrawing.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace {

constexpr int kPlayerBody = 1198;
constexpr int kBuffInvisible = 18;
constexpr float kClothStep = 0.005f;
constexpr int kClothSubSteps = 5;

using Sphere = CPhysicsCloth::Sphere;

struct Row {
    int bone;
    float x, y, z;
    int columns, rows;
    float width, height;
    int texture;
    int secondTexture;
    std::uint32_t flags;
};

void Build(CPhysicsCloth& cloth, OBJECT& o, const Row& row, std::initializer_list<Sphere> spheres = {})
{
    cloth.Create(&o, row.bone, row.x, row.y, row.z, row.columns, row.rows, row.width, row.height, row.texture,
                 row.secondTexture, row.flags);
    for (const Sphere& s : spheres)
        cloth.AddCollisionSphere(s.x, s.y, s.z, s.radius, s.bone);
}

// The paired spheres on bone 17 at x -10 and 10.
void AddPair(CPhysicsCloth& cloth, float y, float z, float r)
{
    cloth.AddCollisionSphere(-10.0f, y, z, r, 17);
    cloth.AddCollisionSphere(10.0f, y, z, r, 17);
}

CPhysicsCloth* NewCloths(OBJECT& o, int count)
{
    o.Cloth = new CPhysicsCloth[static_cast<std::size_t>(count)];
    return o.Cloth;
}

void FreeCloths(CPhysicsCloth*& cloths, int count)
{
    if (cloths == nullptr)
        return;
    for (int i = 0; i < count; ++i)
        cloths[i].Destroy();
    delete[] cloths;
    cloths = nullptr;
}

BMD* ModelOf(int type)
{
    if (Models == nullptr || type < 0 || type >= kModelSlotCount)
        return nullptr;
    return &Models[type];
}

// One garment cloth of a monster kind: built when missing, stepped, and
// everything deleted when the step fails.
void StepGarment(CHARACTER& c, OBJECT& o, void (*build)(OBJECT&))
{
    if (o.Cloth == nullptr) {
        NewCloths(o, 1);
        o.ClothCount = 1;
        build(o);
    }
    if (o.Cloth[0].Move2(kClothStep, kClothSubSteps) == 0)
        DeleteCloth(&c, &o, nullptr);
}

void BuildGarment71(OBJECT& o)
{
    Build(o.Cloth[0], o, {19, 0, 10, 0, 5, 15, 30, 300, 30554, 0, 0x1100});
}

void BuildGarment74(OBJECT& o)
{
    Build(o.Cloth[0], o, {19, 0, 10, 0, 5, 15, 30, 300, 30556, 0, 0x1100});
}

void BuildGarment77(OBJECT& o)
{
    Build(o.Cloth[0], o, {10, 0, -10, 0, 5, 12, 15, 240, 32227, 0, 0x1100}, {{0, 0, 40, 30, 10}});
}

void BuildGarmentMesh(OBJECT& o)
{
    o.Cloth[0].CreateMesh(&o, 2, 18, 1024, -1);
    o.Cloth[0].AddCollisionSphere(0, 0, 0, 50, 18);
    o.Cloth[0].AddCollisionSphere(0, -20, 0, 30, 18);
}

// Monster 77 wears its garment on a second model, Type + 1.
void StepGarmentOfSecondModel(CHARACTER& c, OBJECT& o)
{
    static float secondModelBones[kMaxBones][3][4];
    const int type = o.Type;
    float (*pose)[3][4] = o.BoneTransform;
    if (BMD* second = ModelOf(type + 1); second != nullptr && second->NumBones > 0)
        second->Animation(secondModelBones, o.AnimationFrame, o.PriorAnimationFrame, o.PriorAction, o.Angle,
                          o.HeadAngle);
    o.Type = type + 1;
    o.BoneTransform = secondModelBones;
    StepGarment(c, o, BuildGarment77);
    o.Type = type;
    o.BoneTransform = pose;
}

void BuildArmourCloth(CPhysicsCloth& cloth, OBJECT& o, int armour, bool whenMade)
{
    const int texture = armour == 9452 ? 32277 : 30567;
    const Row row = whenMade ? Row{18, 0, 10, -5, 5, 5, 50, 90, texture, 0, 0x1406}
                             : Row{18, 0, 8, -5, 5, 5, 50, 90, texture, 0, 0x1407};
    Build(cloth, o, row, {{0, -15, -20, 30, 2}});
}

void BuildBaseClass4(CHARACTER& c, OBJECT& o)
{
    const int wing = c.Wing.Type;
    const int armour = c.BodyParts[BODYPART_ARMOR].Type;
    const bool longCape = wing == 7390;
    CPhysicsCloth* cloths = NewCloths(o, longCape ? 6 : 4);
    Build(cloths[0], o, {20, 0, 0, 20, 6, 5, 30, 70, 30557, 0, 0xC0000205});
    AddPair(cloths[0], 20, 20, 27);
    cloths[0].SetWind(50, 10);
    Build(cloths[1], o, {20, 0, 5, 18, 5, 5, 30, 70, 30557, 0, 0x80002205});
    AddPair(cloths[1], 20, 20, 27);
    cloths[1].SetWind(40, 8);
    if (longCape) {
        Build(cloths[2], o, {19, 0, 8, 10, 10, 10, 180, 180, 30560, 0, 0x1405});
    } else {
        const float size = wing == 7480 ? 100.0f : 180.0f;
        Build(cloths[2], o, {19, 0, 8, 10, 10, 10, size, size, 30558, 0, 0x1005});
    }
    AddPair(cloths[2], -10, -10, 25);
    AddPair(cloths[2], -10, 20, 27);
    if (armour == 9452 || armour == 9466)
        BuildArmourCloth(cloths[3], o, armour, true);
    if (longCape) {
        Build(cloths[4], o, {19, 30, 15, 10, 2, 5, 12, 200, 30561, 0, 0x1000}, {{0, -15, -20, 30, 2}, {0, 0, 0, 35, 17}});
        Build(cloths[5], o, {19, -30, 20, 10, 2, 5, 12, 200, 30561, 0, 0x1000}, {{0, -15, -20, 30, 2}, {0, 0, 0, 35, 17}});
    }
    o.ClothCount = longCape ? 6 : 3;
}

void BuildBaseClass6(CHARACTER& c, OBJECT& o)
{
    const int wing = c.Wing.Type;
    const bool wings = wing == 7400;
    CPhysicsCloth* cloths = NewCloths(o, wings ? 3 : 1);
    const float width = wing == 7485 ? 150.0f : 180.0f;
    const float height = wing == 7485 ? 130.0f : 170.0f;
    Build(cloths[0], o, {19, 0, 15, 5, 10, 10, width, height, wings ? 32476 : 32474, 0, 0x1405});
    AddPair(cloths[0], -10, -10, 35);
    AddPair(cloths[0], -10, 20, 37);
    if (wings) {
        Build(cloths[1], o, {19, 25, 15, 2, 2, 5, 12, 180, 32475, 0, 0x9000}, {{0, -15, -20, 35, 2}, {0, 0, 0, 45, 17}});
        Build(cloths[2], o, {19, -25, 15, 2, 2, 5, 12, 180, 32475, 0, 0xD000}, {{0, -15, -20, 35, 2}, {0, 0, 0, 50, 17}});
    }
    o.ClothCount = wings ? 3 : 1;
}

void BuildBaseClass7(CHARACTER& c, OBJECT& o)
{
    const std::span<const Engine::Object::CapeClothDescription> rows = Engine::Object::LancerCapeCloth(c.Wing.Type);
    if (rows.empty())
        return;
    CPhysicsCloth* cloths = NewCloths(o, static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        cloths[i].Create(&o, r.bone, r.offset[0], r.offset[1], r.offset[2], r.columns, r.rows, r.width, r.height,
                         r.texture, r.texture, r.flags);
        for (int s = 0; s < r.sphereCount; ++s)
            cloths[i].AddCollisionSphere(r.spheres[s].x, r.spheres[s].y, r.spheres[s].z, r.spheres[s].radius,
                                         r.spheres[s].bone);
    }
    o.ClothCount = static_cast<std::uint8_t>(rows.size());
}

void BuildSingleCape(CHARACTER& c, OBJECT& o)
{
    CPhysicsCloth& cloth = NewCloths(o, 1)[0];
    if (c.MonsterIndex == 55) {
        Build(cloth, o, {19, 0, 10, 0, 10, 10, 55, 140, 30553, 0, 0x1001});
        AddPair(cloth, -10, -10, 35);
        cloth.AddCollisionSphere(0, -10, -40, 50, 19);
    } else if (c.MonsterIndex == 361) {
        Build(cloth, o, {2, 0, 0, 0, 6, 6, 180, 100, 32249, 0, 0x1008});
    } else if (c.Wing.Type == 7389) {
        Build(cloth, o, {19, 0, 15, 0, 10, 10, 120, 120, 30559, 0, 0x1405});
    } else {
        Build(cloth, o, {19, 0, 10, 0, 10, 10, 75, 120, 30551, 30552, 0x405});
    }
    o.ClothCount = 1;
}

// The armour cloth of base class 4 (index 3) follows the armour part.
void FollowArmour(CHARACTER& c, OBJECT& o)
{
    const int armour = c.BodyParts[BODYPART_ARMOR].Type;
    if (armour == 9452 || armour == 9466) {
        if (o.ClothCount == 3) {
            BuildArmourCloth(o.Cloth[3], o, armour, false);
            o.ClothCount = 4;
        } else if (o.ClothCount == 6 && !o.Cloth[3].IsBuilt()) {
            BuildArmourCloth(o.Cloth[3], o, armour, false);
        }
        return;
    }
    if (o.ClothCount >= 4 && o.Cloth[3].IsBuilt())
        o.Cloth[3].Destroy();
    if (o.ClothCount == 4)
        o.ClothCount = 3;
}

}  // namespace

void UpdateCharacterCloth(CHARACTER* c)
{
    if (c == nullptr)
        return;
    OBJECT& o = c->Object;
    if (BMD* model = ModelOf(o.Type); model != nullptr)
        PlaceObjectModel(&o, model);

    switch (c->MonsterIndex) {
    case 71:
        StepGarment(*c, o, BuildGarment71);
        break;
    case 74:
    case 301:
        StepGarment(*c, o, BuildGarment74);
        break;
    case 77:
        StepGarmentOfSecondModel(*c, o);
        break;
    case 89:
    case 95:
    case 112:
    case 118:
    case 124:
    case 130:
    case 143:
        StepGarment(*c, o, BuildGarmentMesh);
        break;
    default:
        break;
    }

    const bool invisible = o.Buff.isBuff(kBuffInvisible);
    if (o.Type == kPlayerBody && o.Kind == 1 && o.SubType == 195 && !invisible && o.Cloth == nullptr) {
        CPhysicsCloth* cloths = NewCloths(o, 2);
        Build(cloths[0], o, {20, 0, 5, 10, 6, 5, 30, 70, 32310, 0, 0x1004});
        AddPair(cloths[0], 20, 20, 27);
        cloths[0].SetWind(20, 10);
        Build(cloths[1], o, {20, 0, 5, 25, 4, 4, 30, 40, 32311, 0, 0x1004});
        AddPair(cloths[1], 20, 20, 27);
        cloths[1].SetWind(15, 8);
        o.ClothCount = 2;
    }

    const Engine::Object::Cloak cloak = Engine::Object::CloakOf(c, &o);
    if (!cloak.drawsCape)
        return;
    const int base = gCharacterManager.GetBaseClass(c->Class);
    if (o.Cloth != nullptr && base == 4)
        FollowArmour(*c, o);
    if (o.Cloth == nullptr) {
        switch (base) {
        case 4:
            BuildBaseClass4(*c, o);
            break;
        case 6:
            BuildBaseClass6(*c, o);
            break;
        case 7:
            BuildBaseClass7(*c, o);
            break;
        default:
            BuildSingleCape(*c, o);
            break;
        }
    }

    if (invisible || o.ClothCount == 0 || o.Cloth == nullptr)
        return;
    const float step = o.Buff.isBuff(61) || o.Buff.isBuff(72) ? 0.0f : kClothStep;
    for (int i = 0; i < o.ClothCount; ++i) {
        CPhysicsCloth& cloth = o.Cloth[i];
        if (!cloth.IsBuilt() || IsCloakClothHidden(c, i, cloak.tint))
            continue;
        if (cloth.Move2(step, kClothSubSteps) == 0) {
            DeleteCloth(c, &o, nullptr);
            return;
        }
        cloth.SpawnLights();
    }
}

bool IsCloakClothHidden(const CHARACTER* c, int index, const float* tint)
{
    auto& services = Engine::Object::GetCharacterEffectServices();
    const OBJECT& o = c->Object;
    const int base = gCharacterManager.GetBaseClass(c->Class);
    const bool white = tint[0] == 1.0f && tint[1] == 1.0f && tint[2] == 1.0f;
    const int wing = c->Wing.Type;
    if (base == 4) {
        if (index == 2 && wing != 7390 && wing != 7480 && wing != 7892 && white)
            return true;
        if ((index == 0 || index == 1 || index == 3) && services.vudoDadoHair(o.SubType))
            return true;
    } else if (base == 6) {
        if (index == 0 && wing != 7399 && wing != 7400 && wing != 7485 && white)
            return true;
    }
    if (index == 0 && services.darkCloak(c->Class, o.SubType))
        return true;
    return o.SubType == 257 || o.SubType == 258;
}

void DeleteCloth(CHARACTER* c, OBJECT* o, _PART_t* part)
{
    if (o != nullptr && o->Cloth != nullptr) {
        FreeCloths(o->Cloth, o->ClothCount);
        o->ClothCount = 0;
    }
    auto freePart = [](_PART_t& p) {
        auto* cloths = static_cast<CPhysicsCloth*>(p.PartCloth);
        FreeCloths(cloths, p.ClothCount);
        p.PartCloth = nullptr;
    };
    if (c != nullptr)
        for (_PART_t& p : c->BodyParts)
            freePart(p);
    if (part != nullptr)
        freePart(*part);
}

void SimulateTransformSkinCloth(OBJECT* o)
{
    if (o == nullptr || o->Cloth == nullptr)
        return;
    constexpr int kFrozenSubTypeExempt = 249;
    const bool frozen = (o->Buff.isBuff(61) || o->Buff.isBuff(72)) && o->SubType != kFrozenSubTypeExempt;
    const float step = frozen ? 0.0f : kClothStep;
    for (int i = 0; i < o->ClothCount; ++i) {
        if (o->Cloth[i].Move2(step, kClothSubSteps) == 0) {
            DeleteCloth(nullptr, o, nullptr);
            return;
        }
    }
}

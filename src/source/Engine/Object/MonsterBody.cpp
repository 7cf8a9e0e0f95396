#include "Engine/Object/MonsterBody.h"

#include "Data/Monsters/MonsterModelDatabase.h"
#include "Engine/Object/Character.h"

namespace Engine::Object::MonsterBody {

Vec3 GetBoxMin(const Data::Monsters::MonsterModelBody* body)
{
    return body != nullptr && body->min ? *body->min : DefaultBoxMin;
}

Vec3 GetBoxMax(const Data::Monsters::MonsterModelBody* body)
{
    return body != nullptr && body->max ? *body->max : DefaultBoxMax;
}

void ApplyBoundingBox(OBJECT& object, const Data::Monsters::MonsterModelBody& body)
{
    const Vec3 min = GetBoxMin(&body);
    const Vec3 max = GetBoxMax(&body);
    for (int i = 0; i < 3; ++i) {
        object.BoundingBoxMin[i] = min[static_cast<std::size_t>(i)];
        object.BoundingBoxMax[i] = max[static_cast<std::size_t>(i)];
    }
}

void ApplyLinkBones(CHARACTER& character, const Data::Monsters::MonsterModelBody& body)
{
    if (!body.linkBones) {
        character.Weapons[0].LinkBone = DefaultRightHandBone;
        character.Weapons[1].LinkBone = DefaultLeftHandBone;
        return;
    }
    const std::vector<int>& bones = *body.linkBones;
    if (!bones.empty())
        character.Weapons[0].LinkBone = static_cast<std::uint8_t>(bones[0]);
    if (bones.size() >= 2)
        character.Weapons[1].LinkBone = static_cast<std::uint8_t>(bones[1]);
}

const Data::Monsters::MonsterModelBody* FindBody(int modelType)
{
    const Data::Monsters::MonsterModelDefinition* definition =
        Data::Monsters::MonsterModelDatabase::GetInstance().Find(modelType);
    return definition != nullptr ? &definition->body : nullptr;
}

}  // namespace Engine::Object::MonsterBody

namespace Engine::Object {
namespace {

constexpr CapeClothSphere kBodySpheres[4] = {
    {-10.0f, -10.0f, -10.0f, 35.0f, 17},
    {10.0f, -10.0f, -10.0f, 35.0f, 17},
    {-10.0f, -10.0f, 20.0f, 37.0f, 17},
    {10.0f, -10.0f, 20.0f, 37.0f, 17},
};

constexpr CapeClothDescription Cape(float width, float height, std::int32_t texture)
{
    return CapeClothDescription{19,
                                {0.0f, 15.0f, 5.0f},
                                10,
                                10,
                                width,
                                height,
                                texture,
                                0x1405,
                                {kBodySpheres[0], kBodySpheres[1], kBodySpheres[2], kBodySpheres[3]},
                                4};
}

constexpr CapeClothDescription kCloakOfLimitCloth[1] = {Cape(180.0f, 170.0f, 30562)};
constexpr CapeClothDescription kCloakOfTranscendenceCloth[1] = {Cape(180.0f, 170.0f, 30563)};
constexpr CapeClothDescription kSmallCloakOfLimitCloth[1] = {Cape(150.0f, 130.0f, 30562)};

}  // namespace

std::span<const CapeClothDescription> LancerCapeCloth(int model)
{
    switch (model) {
    case 7401: return kCloakOfLimitCloth;
    case 7402: return kCloakOfTranscendenceCloth;
    case 7403: return kSmallCloakOfLimitCloth;
    default: return {};
    }
}

}  // namespace Engine::Object

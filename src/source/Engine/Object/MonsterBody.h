#pragma once
// Body rules applied when a character slot is set up: a monster model
// definition's own bounding box and weapon link bones, and the cloth
// descriptions of the three class-7 capes. Stateless.

#include <array>
#include <cstdint>
#include <span>

class CHARACTER;
struct OBJECT;

namespace Data::Monsters {
struct MonsterModelBody;
}

namespace Engine::Object::MonsterBody {

using Vec3 = std::array<float, 3>;

inline constexpr Vec3 DefaultBoxMin = {-60.0f, -60.0f, 0.0f};
inline constexpr Vec3 DefaultBoxMax = {50.0f, 50.0f, 150.0f};
inline constexpr std::uint8_t DefaultRightHandBone = 33;
inline constexpr std::uint8_t DefaultLeftHandBone = 42;

/// The body's box corners; each falls back to its default on its own (also for a null body).
[[nodiscard]] Vec3 GetBoxMin(const Data::Monsters::MonsterModelBody* body);
[[nodiscard]] Vec3 GetBoxMax(const Data::Monsters::MonsterModelBody* body);
void ApplyBoundingBox(OBJECT& object, const Data::Monsters::MonsterModelBody& body);
/// Right and left weapon bones from the body's list; without a list 33 and
/// 42; a weapon without an entry keeps its bone.
void ApplyLinkBones(CHARACTER& character, const Data::Monsters::MonsterModelBody& body);
/// The body of the model type's monster model definition; null when none.
[[nodiscard]] const Data::Monsters::MonsterModelBody* FindBody(int modelType);

}  // namespace Engine::Object::MonsterBody

namespace Engine::Object {

struct CapeClothSphere {
    float x, y, z;
    float radius;
    std::int32_t bone;
};

struct CapeClothDescription {
    std::int32_t bone;
    float offset[3];
    std::int32_t columns;
    std::int32_t rows;
    float width;
    float height;
    std::int32_t texture;
    std::uint32_t flags;
    CapeClothSphere spheres[4];
    std::int32_t sphereCount;
};

/// One description for cape models 7401, 7402 and 7403; empty for others.
[[nodiscard]] std::span<const CapeClothDescription> LancerCapeCloth(int model);

}  // namespace Engine::Object

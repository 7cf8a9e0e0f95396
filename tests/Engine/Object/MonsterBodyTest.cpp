#include "Engine/Object/MonsterBody.h"

#include <gtest/gtest.h>

#include "Data/Monsters/MonsterModelDefinition.h"
#include "Engine/Object/CharacterTable.h"

namespace {

namespace MonsterBody = Engine::Object::MonsterBody;
using Data::Monsters::MonsterModelBody;

TEST(MonsterBodyTest, CornersFallBackOnTheirOwn)
{
    EXPECT_EQ(MonsterBody::GetBoxMin(nullptr), MonsterBody::DefaultBoxMin);
    EXPECT_EQ(MonsterBody::GetBoxMax(nullptr), MonsterBody::DefaultBoxMax);
    MonsterModelBody body;
    body.max = std::array<float, 3>{10.0f, 20.0f, 30.0f};
    EXPECT_EQ(MonsterBody::GetBoxMin(&body), MonsterBody::DefaultBoxMin);
    EXPECT_EQ(MonsterBody::GetBoxMax(&body), (std::array<float, 3>{10.0f, 20.0f, 30.0f}));

    OBJECT object;
    object.BoundingBoxMax[2] = 999.0f;
    MonsterBody::ApplyBoundingBox(object, MonsterModelBody{});
    EXPECT_FLOAT_EQ(object.BoundingBoxMin[0], -60.0f);
    EXPECT_FLOAT_EQ(object.BoundingBoxMax[2], 150.0f);
}

TEST(MonsterBodyTest, LinkBonesFromTheList)
{
    CHARACTER c;
    c.Weapons[0].LinkBone = 1;
    c.Weapons[1].LinkBone = 2;
    MonsterModelBody body;
    body.linkBones = std::vector<int>{};
    MonsterBody::ApplyLinkBones(c, body);
    EXPECT_EQ(c.Weapons[0].LinkBone, 1);  // a present, empty list changes nothing
    EXPECT_EQ(c.Weapons[1].LinkBone, 2);
    body.linkBones = std::vector<int>{17};
    MonsterBody::ApplyLinkBones(c, body);
    EXPECT_EQ(c.Weapons[0].LinkBone, 17);
    EXPECT_EQ(c.Weapons[1].LinkBone, 2);
    body.linkBones = std::vector<int>{5, 6, 7};
    MonsterBody::ApplyLinkBones(c, body);
    EXPECT_EQ(c.Weapons[0].LinkBone, 5);
    EXPECT_EQ(c.Weapons[1].LinkBone, 6);
    MonsterBody::ApplyLinkBones(c, MonsterModelBody{});
    EXPECT_EQ(c.Weapons[0].LinkBone, 33);
    EXPECT_EQ(c.Weapons[1].LinkBone, 42);
}

TEST(MonsterBodyTest, ClassSevenCapeCloth)
{
    EXPECT_TRUE(Engine::Object::LancerCapeCloth(7399).empty());
    ASSERT_EQ(Engine::Object::LancerCapeCloth(7403).size(), 1u);
    const Engine::Object::CapeClothDescription& small = Engine::Object::LancerCapeCloth(7403)[0];
    EXPECT_FLOAT_EQ(small.width, 150.0f);
    EXPECT_FLOAT_EQ(small.height, 130.0f);
    EXPECT_EQ(small.texture, 30562);
    EXPECT_EQ(small.flags, 0x1405u);
    EXPECT_EQ(small.sphereCount, 4);
    EXPECT_FLOAT_EQ(small.spheres[3].radius, 37.0f);
    EXPECT_EQ(Engine::Object::LancerCapeCloth(7402)[0].texture, 30563);
}

}  // namespace

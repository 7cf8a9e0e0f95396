#include <gtest/gtest.h>

#include "Engine/Object/CharacterTable.h"
#include "Render/Models/BoneManager.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace {

class BoneManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        AllocateModelSlots();
        vaar::test::BuildModel(vaar::test::SmallModel(), Models[7]);
        Models[7].Scale = 1.0f;
        first.Object.Type = 7;
        second.Object.Type = 7;
    }
    void TearDown() override
    {
        BoneManager::UnregisterAll();
        DestroyModelSlots();
    }
    CHARACTER first;
    CHARACTER second;
};

TEST_F(BoneManagerTest, RegisteringANameAgainKeepsOneEntryAtTheEnd)
{
    BoneManager::RegisterBone(&first, L"Claw", 1);
    BoneManager::RegisterBone(&first, L"Tail", 0);
    BoneManager::RegisterBone(&first, L"Claw", 0);
    const auto listing = BoneManager::ListBones(&first);
    ASSERT_EQ(listing.size(), 2u);
    EXPECT_EQ(listing[0].Name, L"Tail");
    EXPECT_EQ(listing[1].Name, L"Claw");
    EXPECT_EQ(listing[1].Bone, 0);
    EXPECT_TRUE(BoneManager::ListBones(&second).empty());
}

TEST_F(BoneManagerTest, CharactersAreToldApartByTheirObjects)
{
    BoneManager::RegisterBone(&first, L"Claw", 1);
    BoneManager::RegisterBone(&second, L"Claw", 0);
    EXPECT_EQ(BoneManager::GetBoneNumber(&first.Object, L"Claw"), 1);
    EXPECT_EQ(BoneManager::GetBoneNumber(&second.Object, L"Claw"), 0);
    EXPECT_EQ(BoneManager::GetOwnCharacter(&second.Object, L"Claw"), &second);
    BoneManager::UnregisterBone(&first);
    EXPECT_EQ(BoneManager::GetBoneNumber(&first.Object, L"Claw"), -1);
    EXPECT_EQ(BoneManager::GetBoneNumber(&second.Object, L"Claw"), 0);
    BoneManager::UnregisterBone(&second, L"Claw");
    EXPECT_TRUE(BoneManager::ListBones(&second).empty());
}

TEST_F(BoneManagerTest, PositionsComeFromTheObjectsBonesScaleAndPlace)
{
    float bones[kMaxBones][3][4] = {};
    for (auto& m : bones)
        for (int r = 0; r < 3; ++r)
            m[r][r] = 1.0f;
    bones[1][0][3] = 2.0f;
    first.Object.BoneTransform = bones;
    first.Object.Scale = 3.0f;
    first.Object.Position[2] = 100.0f;
    BoneManager::RegisterBone(&first, L"Claw", 1);
    float out[3] = {-1, -1, -1};
    const float offset[3] = {0, 1, 0};
    ASSERT_TRUE(BoneManager::GetBonePosition(&first.Object, L"Claw", offset, out));
    EXPECT_FLOAT_EQ(out[0], 6.0f);
    EXPECT_FLOAT_EQ(out[1], 3.0f);
    EXPECT_FLOAT_EQ(out[2], 100.0f);

    float untouched[3] = {-1, -1, -1};
    EXPECT_FALSE(BoneManager::GetBonePosition(&first.Object, L"Wing", untouched));
    EXPECT_FLOAT_EQ(untouched[0], -1.0f);

    first.Object.BoneTransform = nullptr;  // no bones: the object's own position
    ASSERT_TRUE(BoneManager::GetBonePosition(&first.Object, L"Claw", out));
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[2], 100.0f);
}

}  // namespace

#include "Engine/Object/PhysicsCloth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Object/Object.h"

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 5;

class PhysicsClothTest : public testing::Test {
protected:
    PhysicsClothTest()
    {
        for (int b = 0; b < 3; ++b) {
            m_pose[b][0][0] = m_pose[b][1][1] = m_pose[b][2][2] = 1.0f;
            m_pose[b][2][3] = 100.0f;  // every bone 100 above the feet
        }
        m_owner.Scale = 1.0f;
        m_owner.Position[0] = 500.0f;
        m_owner.Position[1] = 600.0f;
        m_owner.BoneTransform = m_pose;
        m_cloth.Create(&m_owner, 2, 0.0f, 0.0f, 0.0f, kColumns, kRows, 30.0f, 40.0f, 1, 1, 0x1405);
    }

    const float* At(int row, int column) const { return &m_cloth.Particles()[(row * kColumns + column) * 3]; }

    float m_pose[3][3][4] = {};
    OBJECT m_owner;
    CPhysicsCloth m_cloth;
};

TEST_F(PhysicsClothTest, HangsFromItsBoneAndKeepsItsSpacing)
{
    EXPECT_TRUE(m_cloth.Particles().empty()) << "nothing before the first step";
    ASSERT_EQ(m_cloth.Move2(0.005f, 5), 1);
    ASSERT_EQ(m_cloth.Particles().size(), static_cast<std::size_t>(kColumns * kRows * 3));
    // The hanging edge spans the width at the bone, heading 0 along x.
    EXPECT_NEAR(At(0, 0)[0], 485.0f, 1e-3f);
    EXPECT_NEAR(At(0, kColumns - 1)[0], 515.0f, 1e-3f);
    EXPECT_NEAR(At(0, 0)[2], 100.0f, 1e-3f);
    for (int r = 1; r < kRows; ++r) {
        const float* up = At(r - 1, 1);
        const float* p = At(r, 1);
        const float d = std::sqrt((p[0] - up[0]) * (p[0] - up[0]) + (p[1] - up[1]) * (p[1] - up[1]) +
                                  (p[2] - up[2]) * (p[2] - up[2]));
        EXPECT_NEAR(d, 10.0f, 0.5f) << "row " << r;
        EXPECT_LT(p[2], up[2]) << "it hangs down";
    }
}

TEST_F(PhysicsClothTest, FollowsItsOwnerAndSwings)
{
    m_cloth.SetWind(20, 10);
    m_cloth.Move2(0.005f, 5);
    const std::vector<float> before = m_cloth.Particles();
    m_owner.Position[0] += 50.0f;
    m_owner.Angle[2] = 90.0f;
    for (int i = 0; i < 4; ++i)
        m_cloth.Move2(0.005f, 5);
    EXPECT_NEAR(At(0, 0)[0], 550.0f, 1e-3f) << "the edge turned with the owner";
    EXPECT_NEAR(At(0, 0)[1], 585.0f, 1e-3f);
    EXPECT_GT(std::fabs(At(kRows - 1, 0)[0] - before[((kRows - 1) * kColumns) * 3]), 1.0f);
}

TEST_F(PhysicsClothTest, FailedStepAndMeshClothsSimulateNothing)
{
    m_cloth.StepResult = 0;
    EXPECT_EQ(m_cloth.Move2(0.005f, 5), 0);
    EXPECT_TRUE(m_cloth.Particles().empty());
    CPhysicsCloth mesh;
    mesh.CreateMesh(&m_owner, 0, 2, 0x1405, 1);
    EXPECT_EQ(mesh.Move2(0.005f, 5), 1);
    EXPECT_TRUE(mesh.Particles().empty());
    CPhysicsCloth ownerless;
    ownerless.Create(nullptr, 0, 1.0f, 2.0f, 3.0f, 2, 2, 10.0f, 10.0f, 1, 1, 0);
    EXPECT_EQ(ownerless.Move2(0.005f, 1), 1);
    EXPECT_EQ(ownerless.Particles().size(), 12u) << "without an owner it hangs from its offset";
}

}  // namespace

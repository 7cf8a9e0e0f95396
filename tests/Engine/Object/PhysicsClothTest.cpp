#include "Engine/Object/PhysicsCloth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "Engine/Object/Object.h"
#include "Engine/Object/WorldFrame.h"
#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"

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


TEST(PhysicsClothLinksTest, AFiveByEightGridHasItsLinkPlacesAndFourLinkSets)
{
    struct Case {
        const char* name;
        std::uint32_t flags;
        int down;
        int diagonal;
    };
    for (const Case& c : {Case{"plain", 0x1000, 6, 1}, Case{"vertical_wind", 0x1100, 2, 0}}) {
        CPhysicsCloth cloth;
        cloth.Create(nullptr, 0, 0.0f, 0.0f, 0.0f, 5, 8, 40.0f, 70.0f, 1, 1, c.flags);
        EXPECT_EQ(cloth.LinkCapacity(), 134) << c.name;
        int down = 0;
        int right = 0;
        int downRight = 0;
        int upRight = 0;
        for (const CPhysicsCloth::Link& link : cloth.Links()) {
            const int step = static_cast<int>(link.b) - static_cast<int>(link.a);
            EXPECT_FLOAT_EQ(link.minimum, 0.8f * link.maximum) << c.name;
            if (step == 5) {
                ++down;
                EXPECT_EQ(link.flags, c.down) << c.name;
                EXPECT_FLOAT_EQ(link.maximum, 10.0f) << c.name;
            } else if (step == 1) {
                ++right;
                EXPECT_EQ(link.flags, 3) << c.name;
                EXPECT_FLOAT_EQ(link.maximum, 10.0f) << c.name;
            } else if (step == 6) {
                ++downRight;
                EXPECT_EQ(link.flags, c.diagonal) << c.name;
            } else if (step == -4) {
                ++upRight;
                EXPECT_EQ(link.flags, c.diagonal) << c.name;
                EXPECT_GE(link.a, 10) << "rows 0 and 1 have no link above right";
            } else {
                ADD_FAILURE() << c.name << ": link " << link.a << "-" << link.b;
            }
        }
        EXPECT_EQ(down, 5 * 7) << c.name;
        EXPECT_EQ(right, 4 * 8) << c.name;
        EXPECT_EQ(downRight, 4 * 7) << c.name;
        EXPECT_EQ(upRight, 4 * 6) << c.name;
    }
}

TEST_F(PhysicsClothTest, AHardLinkStretchedTwentyTimesItsLengthTearsTheStep)
{
    ASSERT_EQ(m_cloth.Move2(0.005f, 5), 1);
    m_owner.Position[0] += 150.0f;  // 15 times the row spacing: still holds
    EXPECT_EQ(m_cloth.Move2(0.005f, 1), 1);
    m_owner.Position[0] += 1000.0f;  // the edge jumps 100 times the row spacing
    EXPECT_EQ(m_cloth.Move2(0.005f, 5), 0);

    CPhysicsCloth loose;  // vertical wind cloths have no hard limits
    loose.Create(&m_owner, 2, 0.0f, 0.0f, 0.0f, kColumns, kRows, 30.0f, 40.0f, 1, 1, 0x1100);
    ASSERT_EQ(loose.Move2(0.005f, 5), 1);
    m_owner.Position[0] += 1000.0f;
    EXPECT_EQ(loose.Move2(0.005f, 5), 1);
}

TEST_F(PhysicsClothTest, AStepOfZeroHoldsTheClothStill)
{
    ASSERT_EQ(m_cloth.Move2(0.005f, 5), 1);
    const std::vector<float> before = m_cloth.Particles();
    m_owner.Position[0] += 40.0f;
    EXPECT_EQ(m_cloth.Move2(0.0f, 5), 1);
    EXPECT_EQ(m_cloth.Particles(), before);
}

TEST(PhysicsManagerTest, TheWindStaysWithinItsRangeHoweverManyFramesPass)
{
    Random::SetSeed(7);
    const float saved = FPS_ANIMATION_FACTOR;
    CPhysicsManager manager;
    CPhysicsManager::s_fWind = 0.0f;
    float lowest = 1.0f;
    float highest = -1.0f;
    for (const float factor : {1.0f, 4.0f, 40.0f}) {
        FPS_ANIMATION_FACTOR = factor;
        for (int frame = 0; frame < 5000; ++frame) {
            manager.Move(0.025f);
            lowest = std::min(lowest, CPhysicsManager::s_fWind);
            highest = std::max(highest, CPhysicsManager::s_fWind);
        }
    }
    FPS_ANIMATION_FACTOR = saved;
    EXPECT_GE(lowest, -0.2f);
    EXPECT_LE(highest, 1.0f);
    EXPECT_LT(lowest, highest) << "the wind drifts";
    CPhysicsManager::s_fWind = 0.0f;
}

}  // namespace

#include "Engine/Object/WorldObjects/PartObjectDrawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Object/Object.h"
#include "Engine/Object/PhysicsCloth.h"
#include "Engine/Object/WorldObjects/ItemObjects.h"
#include "Engine/Object/WorldObjects/ObjectDrawing.h"
#include "Render/Models/Drawing/GroundShadows.h"
#include "Render/Models/Drawing/ModelDrawer.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "WorldObjectsFixture.h"

namespace {

constexpr int kPart = 9448;
constexpr int kUnloaded = 9449;

class NotingDrawer final : public Render::ModelDrawing::ModelDrawer {
public:
    void DrawMesh(const Render::ModelDrawing::MeshDraw& draw) override
    {
        meshes.push_back(draw);
        bones.push_back(draw.skin.bones);
    }
    void DrawShadow(const Render::ModelDrawing::ShadowDraw& draw) override
    {
        shadows.push_back(draw.hiddenMesh);
        clothCounts.push_back(draw.clothCount);
    }

    std::vector<Render::ModelDrawing::MeshDraw> meshes;
    std::vector<const float (*)[3][4]> bones;
    std::vector<int> shadows;
    std::vector<int> clothCounts;
};

class PartObjectDrawingTest : public vaar::test::WorldObjectsTest {
protected:
    void SetUp() override
    {
        WorldObjectsTest::SetUp();
        AllocateModelSlots();
        vaar::test::BuildModel(vaar::test::SmallModel(), Models[kPart]);
        Render::ModelDrawing::SetModelDrawer(&m_drawer);
        BeginObjectDraws();
        m_owner.Live = true;
        m_owner.Scale = 1.25f;
        m_owner.HiddenMesh = -1;
        m_owner.Position[0] = 300.0f;
        m_owner.BoneTransform = m_pose;
    }
    void TearDown() override
    {
        Render::ModelDrawing::SetModelDrawer(nullptr);
        Models[kPart].Release();
        WorldObjectsTest::TearDown();
    }

    NotingDrawer m_drawer;
    OBJECT m_owner;
    float m_pose[200][3][4] = {};
};

TEST_F(PartObjectDrawingTest, DrawsOnTheOwnersPoseAtItsPlace)
{
    const float light[3] = {0.5f, 0.25f, 1.0f};
    RenderPartObject(&m_owner, kPart, light, 0.75f, 2);
    ASSERT_FALSE(m_drawer.meshes.empty());
    const auto& draw = m_drawer.meshes.front();
    EXPECT_EQ(m_drawer.bones.front(), m_pose);
    EXPECT_TRUE(draw.skin.toWorld) << "the pose is in the body's own frame";
    EXPECT_FLOAT_EQ(draw.origin[0], 300.0f);
    EXPECT_FLOAT_EQ(draw.scale, 1.25f);
    EXPECT_FLOAT_EQ(draw.alpha, 0.75f);
    EXPECT_FLOAT_EQ(draw.lightColor[1], 0.25f);
    EXPECT_TRUE(m_drawer.shadows.empty());
}

TEST_F(PartObjectDrawingTest, ShadowPassDrawsTheShadowWithClothWhenAsked)
{
    CPhysicsCloth cloths[2];
    cloths[0].Create(&m_owner, 0, 0, 0, 0, 2, 2, 10, 10, 1, 1, 0);
    cloths[1].Create(&m_owner, 0, 0, 0, 0, 2, 2, 10, 10, 1, 1, 0);
    for (CPhysicsCloth& cloth : cloths)
        cloth.Move2(0.005f, 1);
    InstallClothShadowReader();
    m_owner.Cloth = cloths;
    m_owner.ClothCount = 2;
    const float light[3] = {1, 1, 1};
    BeginShadowPass(-2);
    RenderPartObject(&m_owner, kPart, light, 1.0f, 2, true);
    RenderPartObject(&m_owner, kPart, light, 1.0f, 2, false);
    EndShadowPass();
    Render::ModelDrawing::SetClothReader(nullptr);
    m_owner.Cloth = nullptr;
    m_owner.ClothCount = 0;
    EXPECT_TRUE(m_drawer.meshes.empty());
    ASSERT_EQ(m_drawer.clothCounts.size(), 2u);
    EXPECT_EQ(m_drawer.clothCounts[0], 2);
    EXPECT_EQ(m_drawer.clothCounts[1], 0);
    EXPECT_EQ(m_drawer.shadows[0], -1) << "mode -2 hides the owner's own mesh";
}

TEST_F(PartObjectDrawingTest, NothingWithoutModelOwnerOrPose)
{
    const float light[3] = {1, 1, 1};
    RenderPartObject(&m_owner, kUnloaded, light, 1.0f, 2);
    RenderPartObject(nullptr, kPart, light, 1.0f, 2);
    RenderPartObject(&m_owner, -5, light, 1.0f, 2);
    m_owner.BoneTransform = nullptr;
    RenderPartObject(&m_owner, kPart, light, 1.0f, 2);
    EXPECT_TRUE(m_drawer.meshes.empty());
    EXPECT_TRUE(m_drawer.shadows.empty());
}

TEST_F(PartObjectDrawingTest, LinkedPartDrawsWithTheActiveBonesOrItsShadow)
{
    const float light[3] = {1, 1, 1};
    SetActiveBoneTransform(m_pose);
    RenderLinkedPartModel(kPart, light, 1.0f, 2);
    ASSERT_EQ(m_drawer.bones.size(), static_cast<std::size_t>(Models[kPart].NumMeshes));
    EXPECT_EQ(m_drawer.bones.front(), m_pose);
    {
        const ShadowPass pass(-2);
        RenderLinkedPartModel(kPart, light, 1.0f, 2);
    }
    EXPECT_EQ(m_drawer.shadows.size(), 1u);
    SetActiveBoneTransform(nullptr);
}

TEST_F(PartObjectDrawingTest, ShadowPassesNestAndUnbalancedEndsAreHarmless)
{
    OBJECT o;
    EXPECT_FALSE(InShadowPass());
    EndShadowPass();
    EXPECT_FALSE(InShadowPass());
    BeginShadowPass(3);
    BeginShadowPass(5);
    EXPECT_EQ(ShadowPassHiddenMesh(), 5);
    EndShadowPass();
    EXPECT_EQ(ShadowPassHiddenMesh(), 3);
    EXPECT_TRUE(DrawsShadow(&o));
    EndShadowPass();
    EXPECT_FALSE(InShadowPass());
    // Past the depth the opens are ignored, and so are their closes.
    for (int i = 0; i < 12; ++i)
        BeginShadowPass(i);
    for (int i = 0; i < 12; ++i)
        EndShadowPass();
    EXPECT_FALSE(InShadowPass());
    EXPECT_EQ(ShadowPassHiddenMesh(), -2);
}

TEST(ItemObjects, OneTemplatePerModelType)
{
    Engine::Object::WorldObjects::ResetItemObjectsForTests();
    OBJECT* sword = ItemObjectOf(1229);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(ItemObjectOf(1229), sword) << "shared by every carrier";
    sword->StateValue = 7;
    EXPECT_EQ(ItemObjectOf(1229)->StateValue, 7);
    EXPECT_NE(ItemObjectOf(0), nullptr);
    EXPECT_NE(ItemObjectOf(kItemObjectCount - 1), nullptr);
    EXPECT_EQ(ItemObjectOf(-1), nullptr);
    EXPECT_EQ(ItemObjectOf(kItemObjectCount), nullptr);
    Engine::Object::WorldObjects::ResetItemObjectsForTests();
    EXPECT_EQ(ItemObjectOf(1229)->StateValue, 0);
}

}  // namespace

TEST_F(PartObjectDrawingTest, AlphaOfOnePercentDrawsNothingNotEvenTheShadow)
{
    const float light[3] = {1, 1, 1};
    RenderPartObject(&m_owner, kPart, light, 0.01f, 2);
    BeginShadowPass(-2);
    RenderPartObject(&m_owner, kPart, light, 0.01f, 2);
    EndShadowPass();
    EXPECT_TRUE(m_drawer.meshes.empty());
    EXPECT_TRUE(m_drawer.shadows.empty());
    RenderPartObject(&m_owner, kPart, light, 0.02f, 2);
    EXPECT_FALSE(m_drawer.meshes.empty());
}

TEST_F(PartObjectDrawingTest, ACloakedOwnerShowsOnlyTheChromeGhost)
{
    const float light[3] = {0.2f, 0.2f, 0.2f};
    m_owner.Buff.RegisterBuff(18);
    RenderPartObject(&m_owner, kPart, light, 1.0f, 2);
    ASSERT_FALSE(m_drawer.meshes.empty());
    for (const auto& draw : m_drawer.meshes) {
        EXPECT_EQ(draw.flags, 16448);
        EXPECT_FLOAT_EQ(draw.alpha, 0.5f);
        EXPECT_EQ(draw.texture, 32216);
    }
}

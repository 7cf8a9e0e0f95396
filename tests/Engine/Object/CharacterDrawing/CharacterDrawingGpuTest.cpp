// A dressed hero and a placeholder monster drawn through the character
// drawing on the GPU renderer, seen from the side: the sample armour, a
// sword in the right hand, wings with their capes and a sample monster box.
// The model drawer in between notes every mesh and ground-shadow request, so
// that the test checks where each part was placed (its projected position
// on the capture, and that something was drawn there) rather than comparing
// pixels with a stored image.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "../../../Render/Renderer/GpuRendererFixture.h"
#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterAttachments.h"
#include "Engine/Object/CharacterDrawing/CharacterCloth.h"
#include "Engine/Object/CharacterDrawing/CharacterDrawing.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterDrawing/CharacterEffects.h"
#include "Engine/Object/CharacterDrawing/LinkedParts.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/PhysicsCloth.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Render/Effects/Pools/Particles.h"
#include "Render/Effects/Pools/Sprites.h"
#include "Render/Models/Drawing/ModelDrawer.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Renderer/RendererAccess.h"
#include "SampleModels.h"
#include "World/MapManager/MapManager.h"

namespace vaar::test {
namespace {

namespace Sample = Tools::SampleData;

constexpr int kHeroSlot = 1;
constexpr int kMonsterSlot = 2;
constexpr int kMonsterType = 240;
constexpr int kSword = 1229;
constexpr int kWing = 7350;
constexpr int kHand = 33;
// The armour, helm and boots ranges of the player body part models.
constexpr int kArmour = 9448;
constexpr int kHelm = 9424;
constexpr int kBoots = 9520;
constexpr float kHero[3] = {1000.0f, 1000.0f, 0.0f};
constexpr float kMonsterAt[3] = {1100.0f, 1000.0f, 0.0f};

// The view: x 900 .. 1160 across (about 4 units a pixel), z -20 .. 175 up,
// y into the depth.
constexpr float kLeft = 900.0f;
constexpr float kRight = 1160.0f;
constexpr float kBottom = -20.0f;
constexpr float kTop = 175.0f;

/// Where a world point lands on the capture (column, row from the top).
struct Pixel {
    int x;
    int y;
};
Pixel Project(const float* p)
{
    const float u = (p[0] - kLeft) / (kRight - kLeft);
    const float v = (p[2] - kBottom) / (kTop - kBottom);
    return {static_cast<int>(u * GpuRendererFixture::kWidth),
            static_cast<int>((1.0f - v) * GpuRendererFixture::kHeight)};
}

/// Notes every request and draws it.
class NotingDrawer final : public Render::ModelDrawing::ModelDrawer {
public:
    struct Mesh {
        const BMD* model;
        float origin[3];
        float scale;
        float rootBone[3];  // where bone 0 stands in the world
    };
    struct Shadow {
        const BMD* model;
        int clothCount;
    };

    void DrawMesh(const Render::ModelDrawing::MeshDraw& draw) override
    {
        Mesh mesh{draw.model, {}, draw.scale, {}};
        std::memcpy(mesh.origin, draw.origin, sizeof mesh.origin);
        if (draw.skin.bones != nullptr)
            for (int i = 0; i < 3; ++i) {
                const float t = draw.skin.bones[0][i][3];
                mesh.rootBone[i] = draw.skin.toWorld ? draw.origin[i] + t * draw.scale : t;
            }
        meshes.push_back(mesh);
        draw.model->DrawMesh(draw);
    }
    void DrawShadow(const Render::ModelDrawing::ShadowDraw& draw) override
    {
        shadows.push_back({draw.model, draw.clothCount});
        draw.model->DrawShadow(draw);
    }

    [[nodiscard]] const Mesh* First(int type) const
    {
        for (const Mesh& m : meshes)
            if (m.model == &Models[type])
                return &m;
        return nullptr;
    }

    std::vector<Mesh> meshes;
    std::vector<Shadow> shadows;
};

/// A box model of one bone and one action, white.
ModelRecipe Box(float half, float height)
{
    ModelRecipe recipe;
    recipe.name = "box";
    MeshSpec mesh;
    mesh.texture = "white.jpg";
    mesh.vertices = {{0, {-half, -half, 0}},     {0, {half, -half, 0}},     {0, {half, half, 0}},
                     {0, {-half, half, 0}},      {0, {-half, -half, height}}, {0, {half, -half, height}},
                     {0, {half, half, height}},  {0, {-half, half, height}}};
    mesh.normals = {{0, {0, -1, 0}, 0}, {0, {0, -1, 0}, 1}, {0, {0, -1, 0}, 5}, {0, {0, -1, 0}, 4}};
    mesh.texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The side facing the viewer (negative y) and the one behind it.
    mesh.triangles = {MakeTriangle(0, 1, 5), MakeTriangle(0, 5, 4), MakeTriangle(3, 7, 6), MakeTriangle(3, 6, 2)};
    recipe.meshes.push_back(mesh);
    recipe.actions = {{1, false, {}}};
    BoneSpec root{"Root", -1, false, {}};
    root.keys = {{{{0, 0, 0}, {0, 0, 0}}}};
    recipe.bones = {root};
    return recipe;
}

bool BuildSample(const std::string& path, BMD& model)
{
    for (const Sample::SampleModel& sample : Sample::SampleModels())
        if (sample.path == path) {
            if (!Sample::BuildSampleModel(sample, model))
                return false;
            for (int t = 0; t < model.NumMeshes; ++t)
                model.TextureBitmaps[t] = 0;  // the white texture
            return true;
        }
    return false;
}

bool Lit(const Rgb& p)
{
    return p[0] + p[1] + p[2] > 60;
}

class CharacterDrawingGpuTest : public GpuRendererFixture {
protected:
    void SetUp() override
    {
        GpuRendererFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Render::Drawing::ResetLegacyStateCacheForTests();
        Render::ModelDrawing::SetModelDrawer(&m_drawer);
        AllocateModelSlots();
        ASSERT_TRUE(BuildSample("Data/Player/Player.bmd", Models[kPlayerModelType]));
        ASSERT_TRUE(BuildSample("Data/Player/ArmorClass05.bmd", Models[kArmour]));
        ASSERT_TRUE(BuildSample("Data/Player/HelmClass05.bmd", Models[kHelm]));
        ASSERT_TRUE(BuildSample("Data/Player/BootClass05.bmd", Models[kBoots]));
        BuildModel(Box(6.0f, 60.0f), Models[kSword]);
        BuildModel(Box(25.0f, 30.0f), Models[kWing]);
        BuildModel(Box(20.0f, 40.0f), Models[kMonsterType]);
        for (int type : {kSword, kWing, kMonsterType})
            Models[type].TextureBitmaps[0] = 0;
        for (int type : m_types)
            Models[type].ScrolledMesh = 255;

        Engine::Object::ResetCharactersForTests();
        Engine::Object::ResetAnimationServices();
        Engine::Object::ResetCharacterEffectServices();
        Engine::Object::ResetCharacterEffectsForTests();
        Engine::Object::UsePartObjectDrawing();
        Random::SetSeed(3);
        gMapManager.WorldActive = 0;
        SceneFlag = 5;
        WorldTime = 5000.0;
        FPS_ANIMATION_FACTOR = 1.0f;
        MakeHero();
        MakeMonster();
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            for (int i = 0; i < kMaxCharactersClient; ++i) {
                CHARACTER& c = CharactersClient[i];
                DeleteCloth(&c, &c.Object, nullptr);
                c.Object.BoneTransform = nullptr;
            }
            Engine::Object::ResetCharactersForTests();
            Engine::Object::ResetCharacterEffectServices();
            Engine::Object::ResetAnimationServices();
            ClearSprites();
            Render::EffectPools::ClearParticles();
            Render::EffectPools::ClearEffectRequests();
            for (int type : m_types)
                Models[type].Release();
            Render::ModelDrawing::SetModelDrawer(nullptr);
            Render::Drawing::ResetLegacyStateCacheForTests();
            gMapManager.WorldActive = -1;
            SceneFlag = 0;
            WorldTime = 0.0;
            FPS_ANIMATION_FACTOR = 0.0f;
        }
        GpuRendererFixture::TearDown();
    }

    // The sample skeleton's five bones, posed; the hand, back and wing bones
    // above them stand where a full skeleton has them.
    void MakeHero()
    {
        CHARACTER* c = &CharactersClient[kHeroSlot];
        c->Initialize();
        OBJECT& o = c->Object;
        o.Live = o.Visible = true;
        o.Kind = 1;
        o.HiddenMesh = -1;
        o.Type = kPlayerModelType;
        o.Scale = 1.0f;
        o.Alpha = 1.0f;
        std::memcpy(o.Position, kHero, sizeof o.Position);
        c->MonsterIndex = -1;
        c->Class = 4;
        for (_PART_t& part : c->BodyParts)
            part.Type = -1;
        c->BodyParts[BODYPART_ARMOR].Type = kArmour;
        c->BodyParts[BODYPART_HELM].Type = kHelm;
        c->BodyParts[BODYPART_BOOTS].Type = kBoots;
        c->Weapons[0].Type = kSword;
        c->Weapons[0].LinkBone = kHand;
        c->Weapons[1].Type = -1;
        c->Wing.Type = kWing;
        c->Companion.Type = -1;

        std::memset(m_pose, 0, sizeof m_pose);
        const float angles[3] = {};
        const float head[3] = {};
        // Character poses are in the body's own frame: placed by the drawing.
        Models[kPlayerModelType].Animation(m_pose, 0.0f, 0.0f, 0, angles, head, false, false);
        for (int b = 5; b < 200; ++b) {
            m_pose[b][0][0] = m_pose[b][1][1] = m_pose[b][2][2] = 1.0f;
            m_pose[b][2][3] = 100.0f;
        }
        m_pose[kHand][0][3] = -30.0f;  // the right hand, beside the hip
        m_pose[kHand][2][3] = 60.0f;
        m_pose[47][1][3] = 12.0f;      // the back
        m_pose[47][2][3] = 120.0f;
        o.BoneTransform = m_pose;
    }

    void MakeMonster()
    {
        CHARACTER* m = &CharactersClient[kMonsterSlot];
        m->Initialize();
        OBJECT& o = m->Object;
        o.Live = o.Visible = true;
        o.Kind = 2;
        o.HiddenMesh = -1;
        o.Type = kMonsterType;
        // No terrain lights this test's world: the box glows by its own light.
        o.Light[0] = o.Light[1] = o.Light[2] = 0.8f;
        o.Scale = 1.0f;
        o.Alpha = 1.0f;
        std::memcpy(o.Position, kMonsterAt, sizeof o.Position);
        m->MonsterIndex = 0;
        for (_PART_t& part : m->BodyParts)
            part.Type = -1;
        m->Weapons[0].Type = m->Weapons[1].Type = m->Wing.Type = m->Companion.Type = -1;
        const float angles[3] = {};
        Models[kMonsterType].Animation(m_monsterPose, 0.0f, 0.0f, 0, angles, angles, false, false);
        o.BoneTransform = m_monsterPose;
    }

    /// One frame: the effect pass, then the drawing inside a captured frame.
    FramePixels DrawFrame()
    {
        m_drawer.meshes.clear();
        m_drawer.shadows.clear();
        ClearSprites();
        Render::EffectPools::ClearParticles();
        UpdateCharacterEffects();
        Engine::Object::Attachments::BeginFrame();
        PrepareCharactersForDraw();
        const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        const float sx = 2.0f / (kRight - kLeft);
        const float sz = 2.0f / (kTop - kBottom);
        // x across, z up, y into the depth.
        // Depth: y 1000 lands halfway.
        const float projection[16] = {sx, 0, 0, 0, 0, 0, 0.0002f, 0, 0, sz, 0, 0,
                                      -(kRight + kLeft) * 0.5f * sx, -(kTop + kBottom) * 0.5f * sz, 0.3f, 1};
        const FramePixels pixels = Frame([&](IVaarRenderer& renderer) {
            renderer.SetClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            renderer.SetMatrixMode(5889);
            renderer.LoadMatrix(projection);
            renderer.SetMatrixMode(5888);
            renderer.LoadMatrix(identity);
            Render::Drawing::ResetLegacyState();
            DisableCullFace();
            RenderCharactersClient();
        });
        WorldTime += 40.0;
        return pixels;
    }

    /// The world point of bone `bone` of the hero's pose.
    static void BodyBone(int bone, const float (*pose)[3][4], float out[3])
    {
        for (int i = 0; i < 3; ++i)
            out[i] = kHero[i] + pose[bone][i][3];
    }

    NotingDrawer m_drawer;
    float m_pose[200][3][4];
    float m_monsterPose[200][3][4] = {};
    std::vector<int> m_types{kPlayerModelType, kArmour, kHelm, kBoots, kMonsterType, kSword, kWing};
};

TEST_F(CharacterDrawingGpuTest, PartsSitAtTheirBones)
{
    const FramePixels pixels = DrawFrame();
    ASSERT_FALSE(pixels.rgb.empty());
    const CHARACTER& hero = CharactersClient[kHeroSlot];

    // The body parts are drawn on the body's pose at the hero's position.
    for (int type : {kArmour, kHelm, kBoots}) {
        const NotingDrawer::Mesh* part = m_drawer.First(type);
        ASSERT_NE(part, nullptr) << type;
        EXPECT_FLOAT_EQ(part->origin[0], kHero[0]) << type;
        EXPECT_NEAR(part->rootBone[2], m_pose[0][2][3], 1e-3f) << "skinned with the body's bones";
    }
    // The armour box wraps bone 2 (the chest, 100 to 130 up): lit there.
    float chest[3];
    BodyBone(2, m_pose, chest);
    chest[2] = 115.0f;
    const Pixel chestPixel = Project(chest);
    EXPECT_TRUE(Lit(PixelAt(pixels, chestPixel.x, chestPixel.y))) << chestPixel.x << "," << chestPixel.y;

    // The sword hangs at the hand bone and is drawn there.
    const NotingDrawer::Mesh* sword = m_drawer.First(kSword);
    ASSERT_NE(sword, nullptr);

    float hand[3];
    BodyBone(kHand, m_pose, hand);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(sword->rootBone[i], hand[i], 1e-3f) << i;
    int swordDraws = 0;
    for (const auto& m : m_drawer.meshes)
        swordDraws += m.model == &Models[kSword] ? 1 : 0;
    EXPECT_EQ(swordDraws, 1) << "the shadow pass draws the held sword's shadow, not the sword";
    bool swordShadow = false;
    for (const auto& s : m_drawer.shadows)
        swordShadow = swordShadow || s.model == &Models[kSword];
    EXPECT_TRUE(swordShadow);
    const float swordMiddle[3] = {hand[0], hand[1], hand[2] + 30.0f};
    const Pixel swordPixel = Project(swordMiddle);
    EXPECT_TRUE(Lit(PixelAt(pixels, swordPixel.x, swordPixel.y))) << swordPixel.x << "," << swordPixel.y;

    // The wings are placed where the linked-part placement puts them.
    const NotingDrawer::Mesh* wing = m_drawer.First(kWing);
    ASSERT_NE(wing, nullptr);
    const Engine::Object::Placement expected = Engine::Object::PlaceLinkedPart(0, 0, 15, &hero, hero.Wing.LinkBone, 1.0f, kWing,
                                                               false, true);
    float back[3];
    BodyBone(hero.Wing.LinkBone, m_pose, back);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(wing->origin[i], expected.Position[i], 1e-2f) << i;
        EXPECT_NEAR(wing->rootBone[i], expected.Position[i] + expected.ParentMatrix[i][3], 1e-2f) << i;
    }
    EXPECT_NEAR(wing->rootBone[2], back[2] + 15.0f, 1e-2f) << "15 above the back bone";
    const float wingMiddle[3] = {wing->rootBone[0], wing->rootBone[1], wing->rootBone[2] + 15.0f};
    const Pixel wingPixel = Project(wingMiddle);
    EXPECT_TRUE(Lit(PixelAt(pixels, wingPixel.x, wingPixel.y))) << wingPixel.x << "," << wingPixel.y;

    // The monster's box stands at its position, left of nothing but black.
    const NotingDrawer::Mesh* monster = m_drawer.First(kMonsterType);
    ASSERT_NE(monster, nullptr);
    EXPECT_FLOAT_EQ(monster->rootBone[0], kMonsterAt[0]);
    const float monsterMiddle[3] = {kMonsterAt[0], kMonsterAt[1], 20.0f};
    const Pixel monsterPixel = Project(monsterMiddle);
    EXPECT_TRUE(Lit(PixelAt(pixels, monsterPixel.x, monsterPixel.y)));
    const float empty[3] = {kRight - 5.0f, 0.0f, kTop - 5.0f};
    const Pixel emptyPixel = Project(empty);
    EXPECT_FALSE(Lit(PixelAt(pixels, emptyPixel.x, emptyPixel.y))) << "nothing stands in the far corner";
}

TEST_F(CharacterDrawingGpuTest, CapeMovesBetweenFramesAndCastsItsShadow)
{
    DrawFrame();
    const OBJECT& o = CharactersClient[kHeroSlot].Object;
    ASSERT_GT(o.ClothCount, 0);
    const std::vector<float> first = o.Cloth[0].Particles();
    ASSERT_FALSE(first.empty());
    int clothShadows = 0;
    for (const auto& s : m_drawer.shadows)
        clothShadows += s.clothCount;
    EXPECT_GT(clothShadows, 0) << "the armour's shadow carries the capes";

    // The hero turns; the cape's hanging edge follows and the rest swings.
    CharactersClient[kHeroSlot].Object.Angle[2] = 90.0f;
    DrawFrame();
    const std::vector<float>& second = o.Cloth[0].Particles();
    ASSERT_EQ(second.size(), first.size());
    float moved = 0.0f;
    for (std::size_t i = 0; i < first.size(); ++i)
        moved = std::max(moved, std::fabs(second[i] - first[i]));
    EXPECT_GT(moved, 1.0f);
}

TEST_F(CharacterDrawingGpuTest, World10DrawsNoShadows)
{
    DrawFrame();
    EXPECT_FALSE(m_drawer.shadows.empty()) << "shadows elsewhere";
    gMapManager.WorldActive = 10;
    DrawFrame();
    EXPECT_TRUE(m_drawer.shadows.empty());
    EXPECT_NE(m_drawer.First(kArmour), nullptr) << "the bodies are still drawn";
    EXPECT_NE(m_drawer.First(kMonsterType), nullptr);
}

}  // namespace
}  // namespace vaar::test

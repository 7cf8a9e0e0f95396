// The world draw and its draw parity check over the sample world's terrain,
// a few generated square models standing on it and a few frame sprites,
// drawn into draw call logs.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "Render/Drawing/DrawCallLog.h"
#include "Render/Drawing/DrawParity.h"
#include "Render/Drawing/RenderDebugSwitches.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Terrain/WaterTerrain.h"
#include "SampleWorldScene.h"
#include "Scenes/World/WorldDraw.h"

namespace vaar::test {
namespace {

constexpr int kSpriteBitmap = SampleWorldScene::kSpriteBitmap;
constexpr std::uint32_t kDirectQuadTexture = 77;

/// A draw hook that puts one quad straight on the renderer, past every
/// recorder, before the object's own draw.
bool DrawQuadPastTheRecorders(OBJECT&, int)
{
    const std::array<Vertex3D, 4> quad{};
    GetRenderer().RenderQuad3D(quad, kDirectQuadTexture);
    return false;
}

/// An effect drawer that counts the sprites it is handed.
class SpriteCounter : public Render::EffectDrawing::EffectDrawer {
public:
    int sprites = 0;
    void SetState(const Render::EffectDrawing::EffectState&) override {}
    void DrawSprite(const Render::EffectDrawing::SpriteDraw&) override { ++sprites; }
    void DrawQuads(const Render::EffectDrawing::QuadsDraw&) override {}
    void DrawDecal(const Render::EffectDrawing::DecalDraw&) override {}
    void DrawCircle(const Render::EffectDrawing::CircleDraw&) override {}
    void DrawPlane(const Render::EffectDrawing::PlaneDraw&) override {}
};

class WorldDrawTest : public ::testing::Test {
protected:
    void SetUp() override { m_scene.Build(); }
    void TearDown() override
    {
        SetRendererOverride(nullptr);
        m_scene.Clear();
    }

    /// One world pass into a fresh log, from the reset legacy state.
    static std::vector<std::string> PassLines()
    {
        Render::Drawing::DrawCallLog log;
        SetRendererOverride(&log);
        Render::Drawing::ResetLegacyState();
        std::uint8_t stage = 0;
        RenderGameWorldPass(stage, 640, 480);
        SetRendererOverride(nullptr);
        return log.lines;
    }

    SampleWorldScene m_scene;

    static std::size_t CountContaining(const std::vector<std::string>& lines, const std::string& text)
    {
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
};

TEST_F(WorldDrawTest, ThePassDrawsTerrainModelsAndSprites)
{
    const std::vector<std::string> lines = PassLines();
    EXPECT_GT(CountContaining(lines, "Quad3D 0 "), 0u) << "terrain tiles, with the bound texture";
    EXPECT_EQ(CountContaining(lines, " reorderable 1 "), 3u) << "one draw per square, inside the reorderable scope";
    EXPECT_EQ(CountContaining(lines, "Quad3D " + std::to_string(kSpriteBitmap) + " "), 3u) << "the sprites";
    EXPECT_EQ(CountContaining(PassLines(), "Quad3D " + std::to_string(kSpriteBitmap) + " "), 0u)
        << "drawn flags set: a second pass of the frame draws no sprite again";
}

TEST_F(WorldDrawTest, SampleWorldDrawsTheSameDirectlyAndDeferred)
{
    Render::Drawing::RequestDrawParity(true);
    std::uint8_t stage = 0;
    RenderGameWorld(stage, 640, 480);

    const Render::Drawing::DrawParityReport& report = Render::Drawing::LastDrawParityReport();
    ASSERT_TRUE(report.valid);
    EXPECT_TRUE(report.later);
    EXPECT_GT(report.directLines, 10u);
    EXPECT_EQ(report.laterLines, report.directLines);
    EXPECT_EQ(report.firstDifference, report.directLines)
        << "direct: " << report.directLine << "\nlater:  " << report.laterLine;
    EXPECT_EQ(report.directOnly, 0);
    EXPECT_EQ(report.laterOnly, 0);
    EXPECT_EQ(stage, 0) << "the caller's draw-stage byte";
    EXPECT_FALSE(Render::Drawing::DrawsWorldLater()) << "the deferred-draw switch is put back";
    bool later = false;
    EXPECT_FALSE(Render::Drawing::TakeDrawParityRequest(later)) << "the request was taken";
}

TEST_F(WorldDrawTest, AReorderedDrawIsNamedAsTheFirstDifference)
{
    // The hook's quad passes the deferred recorder, so the deferred pass
    // draws it before everything the recorder holds back.
    Engine::Object::WorldObjects::Hooks().renderMesh = DrawQuadPastTheRecorders;
    Render::Drawing::RequestDrawParity(true);
    std::uint8_t stage = 0;
    RenderGameWorld(stage, 640, 480);

    const Render::Drawing::DrawParityReport& report = Render::Drawing::LastDrawParityReport();
    ASSERT_TRUE(report.valid);
    EXPECT_EQ(report.laterLines, report.directLines);
    ASSERT_LT(report.firstDifference, report.directLines);
    const std::string quad = "Quad3D " + std::to_string(kDirectQuadTexture) + " ";
    EXPECT_EQ(report.laterLine.rfind(quad, 0), 0u) << report.laterLine;
    EXPECT_NE(report.directLine.rfind(quad, 0), 0u) << report.directLine;
}

TEST_F(WorldDrawTest, ADirectRequestComparesTwoDirectPasses)
{
    Engine::Object::WorldObjects::Hooks().renderMesh = DrawQuadPastTheRecorders;
    Render::Drawing::SetDrawsWorldLater(true);
    Render::Drawing::RequestDrawParity(false);
    std::uint8_t stage = 0;
    RenderGameWorld(stage, 640, 480);

    const Render::Drawing::DrawParityReport& report = Render::Drawing::LastDrawParityReport();
    ASSERT_TRUE(report.valid);
    EXPECT_FALSE(report.later);
    EXPECT_EQ(report.firstDifference, report.directLines) << "later: " << report.laterLine;
    EXPECT_TRUE(Render::Drawing::DrawsWorldLater()) << "the deferred-draw switch is put back";
}

TEST_F(WorldDrawTest, EveryPassStartsFromTheFramesSpriteFlags)
{
    SpriteCounter counter;
    Render::EffectDrawing::SetEffectDrawer(&counter);
    Render::Drawing::RequestDrawParity(false);
    std::uint8_t stage = 0;
    RenderGameWorld(stage, 640, 480);
    EXPECT_EQ(counter.sprites, 9) << "three sprites in each checking pass and in the ordinary pass";
    const SpriteDrawnFlags flags = SpritesDrawnThisFrame();
    EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 3);

    counter.sprites = 0;
    RenderGameWorld(stage, 640, 480);
    EXPECT_EQ(counter.sprites, 0) << "without a check the frame's flags hold";
}

}  // namespace
}  // namespace vaar::test

namespace vaar::test {
namespace {

class WorldPassOrderTest : public ::testing::Test {
protected:
    void SetUp() override { m_scene.Build(); }
    void TearDown() override
    {
        GetWorldPassHooks() = {};
        SetDisableEffects(false);
        SetRendererOverride(nullptr);
        m_scene.Clear();
    }

    static std::vector<std::string> PassLinesIn(int world)
    {
        gMapManager.WorldActive = world;
        Render::Drawing::DrawCallLog log;
        SetRendererOverride(&log);
        Render::Drawing::ResetLegacyState();
        std::uint8_t stage = 0;
        RenderGameWorldPass(stage, 640, 480);
        SetRendererOverride(nullptr);
        return log.lines;
    }

    static std::ptrdiff_t FirstContaining(const std::vector<std::string>& lines, const std::string& text)
    {
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&](const std::string& line) { return line.find(text) != std::string::npos; });
        return found == lines.end() ? -1 : found - lines.begin();
    }

    SampleWorldScene m_scene;
};

TEST_F(WorldPassOrderTest, TheFieldMapsDrawObjectsBeforeTerrainAndOnlyOnce)
{
    for (const int world : {63, 66}) {
        const std::vector<std::string> lines = PassLinesIn(world);
        const std::ptrdiff_t object = FirstContaining(lines, " reorderable 1 ");
        const std::ptrdiff_t terrain = FirstContaining(lines, "Quad3D 0 ");
        ASSERT_GE(object, 0) << world;
        ASSERT_GE(terrain, 0) << world;
        EXPECT_LT(object, terrain) << "world " << world;
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.find(" reorderable 1 ") != std::string::npos; }),
                  3)
            << "world " << world;
    }
    const std::vector<std::string> ordinary = PassLinesIn(Tools::SampleData::kSampleWorld);
    EXPECT_LT(FirstContaining(ordinary, "Quad3D 0 "), FirstContaining(ordinary, " reorderable 1 "));
}

TEST_F(WorldPassOrderTest, World10DrawsNoTerrainButEverythingElse)
{
    const std::vector<std::string> lines = PassLinesIn(10);
    EXPECT_EQ(FirstContaining(lines, "Quad3D 0 "), -1);
    EXPECT_GE(FirstContaining(lines, " reorderable 1 "), 0);
    EXPECT_GE(FirstContaining(lines, "Quad3D " + std::to_string(SampleWorldScene::kSpriteBitmap) + " "), 0);
}

TEST_F(WorldPassOrderTest, World39DrawsNoTerrainDuringTheBossScene)
{
    bool bossScene = false;
    GetWorldPassHooks().revuzuzBossScene = [&bossScene] { return bossScene; };
    EXPECT_GE(FirstContaining(PassLinesIn(39), "Quad3D 0 "), 0);
    bossScene = true;
    EXPECT_EQ(FirstContaining(PassLinesIn(39), "Quad3D 0 "), -1);
    EXPECT_GE(FirstContaining(PassLinesIn(38), "Quad3D 0 "), 0) << "only world 39 asks";
}

TEST_F(WorldPassOrderTest, AWaterMapDrawsTheSurfaceStageLastAndLeavesTheStageByteAt2)
{
    ASSERT_TRUE(CreateWaterTerrain(24));
    std::vector<bool> effects;
    GetWorldPassHooks().renderEffects = [&](bool overWater) { effects.push_back(overWater); };
    SetDisableEffects(true);
    gMapManager.WorldActive = 24;
    Render::Drawing::DrawCallLog log;
    SetRendererOverride(&log);
    Render::Drawing::ResetLegacyState();
    std::uint8_t stage = 0;
    RenderGameWorldPass(stage, 640, 480);
    SetRendererOverride(nullptr);
    DeleteWaterTerrain();
    EXPECT_EQ(stage, 2);
    EXPECT_EQ(FirstContaining(log.lines, "Quad3D 0 "), -1) << "no tile terrain on a water map";
    EXPECT_EQ(effects, std::vector<bool>{true}) << "the surface stage's effects ignore the switch";
}

TEST_F(WorldPassOrderTest, TheEffectsSwitchIsReadOncePerPass)
{
    std::vector<bool> effects;
    int pets = 0;
    GetWorldPassHooks().renderEffects = [&](bool overWater) { effects.push_back(overWater); };
    GetWorldPassHooks().renderPets = [&] { ++pets; };
    (void)PassLinesIn(Tools::SampleData::kSampleWorld);
    EXPECT_EQ(effects, std::vector<bool>{false});
    EXPECT_EQ(pets, 1);
    SetDisableEffects(true);
    effects.clear();
    (void)PassLinesIn(Tools::SampleData::kSampleWorld);
    EXPECT_TRUE(effects.empty());
    EXPECT_EQ(pets, 2) << "pets are not effects";
}

}  // namespace
}  // namespace vaar::test

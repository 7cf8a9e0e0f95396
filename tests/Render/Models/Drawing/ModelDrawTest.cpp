#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "Core/FrameProfiler/FrameProfiler.h"
#include "Core/Shell/FrameTiming.h"
#include "ModelDrawFixture.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Models/Drawing/ModelDraw.h"
#include "Render/Models/Drawing/RenderFlags.h"
#include "Render/Models/ModelTable.h"
#include "Render/Terrain/TerrainDrawing.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Render/Textures/TextureScript.h"

namespace vaar::test {
namespace {

using Render::ModelDrawing::MaterialKind;

// AlphaBlendType values of the legacy shorthands.
constexpr int kOpaque = 0;
constexpr int kAlphaTested = 2;
constexpr int kAdditive = 3;
constexpr int kDarkening = 4;

TEST_F(ModelDrawTest, RenderBodyOfAModelWithoutMeshesCallsNothing)
{
    Build(QuadModel({}));
    m_model.RenderBody(MESH_TEXTURE);
    EXPECT_EQ(m_renderer.pushes, 0);
    EXPECT_TRUE(m_renderer.calls.empty());
}

TEST_F(ModelDrawTest, GpuPathCachesEachMeshOnceAndReusesItInLaterFrames)
{
    FrameProfiler::g_CountersEnabled = true;
    Build(QuadModel({QuadMesh(10, 0), QuadMesh(5, 20)}));
    m_model.RenderBody(MESH_TEXTURE);
    Pose();
    m_model.RenderBody(MESH_TEXTURE);

    EXPECT_EQ(m_renderer.pushes, 2);
    EXPECT_EQ(m_renderer.pops, 2);
    EXPECT_EQ(m_renderer.cacheCalls, 2) << "each mesh is cached once";
    const auto cached = m_renderer.Of("Cached");
    ASSERT_EQ(cached.size(), 4u);
    EXPECT_EQ(cached[0]->key, &m_model.Meshes[0]);
    EXPECT_EQ(cached[1]->key, &m_model.Meshes[1]);
    EXPECT_EQ(cached[2]->key, &m_model.Meshes[0]);
    const auto& corners = m_renderer.cache.at(&m_model.Meshes[0]);
    ASSERT_EQ(corners.size(), 6u);
    EXPECT_EQ(corners[2].positionBoneIndex, 1) << "vertex 2 rides bone 1";
    EXPECT_FLOAT_EQ(corners[1].x, 10.0f);
    EXPECT_EQ(FrameProfiler::CounterValue(FrameProfiler::Counter::GpuSkinningSubmissions), 4u);
    EXPECT_EQ(FrameProfiler::CounterValue(FrameProfiler::Counter::CpuSkinningIneligible), 0u);

    const SkinningParameters& p = cached[0]->parameters;
    EXPECT_EQ(p.bonePalette, &m_bones[0][0][0]);
    EXPECT_EQ(p.bonePaletteFloats, 2400u);
    EXPECT_EQ(p.paletteVersion, static_cast<std::uint32_t>(g_BoneTransformVersion) - 1)
        << "the first frame's draw carries the version of its pose";
    EXPECT_EQ(cached[0]->color, 0xFFFFFFFFu);
    EXPECT_EQ(cached[0]->boundTexture, static_cast<std::int32_t>(m_bitmap));
}

TEST_F(ModelDrawTest, RefusedGpuDrawsAreCountedAsFailuresWithoutCpuFallback)
{
    FrameProfiler::g_CountersEnabled = true;
    m_renderer.acceptDraws = false;
    Build(QuadModel({QuadMesh(10, 0)}));
    m_model.RenderBody(MESH_TEXTURE);
    EXPECT_EQ(FrameProfiler::CounterValue(FrameProfiler::Counter::GpuSkinningFailures), 1u);
    EXPECT_TRUE(m_renderer.Of("Triangles").empty());
}

TEST_F(ModelDrawTest, UncachableMeshIsDrawnWhole)
{
    m_renderer.acceptCaching = false;
    Build(QuadModel({QuadMesh(10, 0)}));
    m_model.RenderBody(MESH_TEXTURE);
    const auto skinned = m_renderer.Of("Skinned");
    ASSERT_EQ(skinned.size(), 1u);
    EXPECT_EQ(skinned[0]->skinned.size(), 6u);
}

TEST_F(ModelDrawTest, CpuPathDrawsTheSameCornersWhenTheRendererRefusesGpuSkinning)
{
    FrameProfiler::g_CountersEnabled = true;
    m_renderer.gpuSkinning = false;
    m_bones[1][0][3] = 100.0f;  // bone 1 moved along x
    Build(QuadModel({QuadMesh(10, 0)}));
    m_model.RenderBody(MESH_TEXTURE);
    const auto triangles = m_renderer.Of("Triangles");
    ASSERT_EQ(triangles.size(), 1u);
    const auto& v = triangles[0]->vertices;
    ASSERT_EQ(v.size(), 6u);
    EXPECT_FLOAT_EQ(v[0].x, -10.0f);
    EXPECT_FLOAT_EQ(v[2].x, 110.0f) << "vertex 2 follows bone 1";
    EXPECT_FLOAT_EQ(v[1].u, 1.0f);
    EXPECT_EQ(v[0].color, 0xFFFFFFFFu);
    EXPECT_EQ(FrameProfiler::CounterValue(FrameProfiler::Counter::CpuSkinningIneligible), 1u);
}

TEST_F(ModelDrawTest, WaveAndBlackAlwaysTakeTheCpuPathAndBlackStopsTheWave)
{
    Build(QuadModel({QuadMesh(10, 0)}));
    WorldTime = 1000.0;
    m_model.RenderMesh(0, MESH_TEXTURE | MESH_WAVE);
    m_model.RenderMesh(0, MESH_TEXTURE | MESH_WAVE | MESH_BLACK);
    const auto triangles = m_renderer.Of("Triangles");
    ASSERT_EQ(triangles.size(), 2u);
    EXPECT_TRUE(m_renderer.Of("Cached").empty());
    const float wave = 28.0f * std::sin(0.007f * static_cast<float>(931 * 0 + 1000));
    EXPECT_NEAR(triangles[0]->vertices[0].z, wave, 1e-4f) << "vertex 0 moved along its normal";
    EXPECT_FLOAT_EQ(triangles[1]->vertices[0].z, 0.0f);
    EXPECT_EQ(triangles[1]->vertices[0].color, 0xFF000000u) << "black, full alpha";
    WorldTime = 0.0;
}

struct MaterialCase {
    const char* name;
    int flags;
    int blendMesh;
    bool rgba;
    bool noneBlend;
    MaterialKind kind;
    int cornerMode;
};

class MaterialTest : public ::testing::TestWithParam<MaterialCase> {};

TEST_P(MaterialTest, ResolvesKindAndCornerMode)
{
    const MaterialCase& c = GetParam();
    _Mesh_t mesh;
    mesh.Texture = 3;
    mesh.NoneBlend = c.noneBlend;
    BITMAP_t bitmap;
    bitmap.Components = c.rgba ? 4 : 3;
    int cornerMode = -1;
    EXPECT_EQ(Render::ModelDrawing::ResolveMaterial(c.flags, c.blendMesh, &mesh, &bitmap, cornerMode), c.kind);
    if (c.kind != MaterialKind::None)
        EXPECT_EQ(cornerMode, c.cornerMode);
}

INSTANTIATE_TEST_SUITE_P(
    ModelDraw, MaterialTest,
    ::testing::Values(MaterialCase{"FlatColourFirst", MESH_FLAT_COLOR | MESH_SWIRL, -1, false, false,
                                   MaterialKind::FlatColor, 1},
                      MaterialCase{"ShineOnNoneBlendMesh", MESH_SWIRL, -1, false, true, MaterialKind::None, 0},
                      MaterialCase{"OilSheenBeforeSwirl", MESH_OIL_SHEEN | MESH_SWIRL, -1, false, false,
                                   MaterialKind::Shine, 0x8000},
                      MaterialCase{"Swirl", MESH_SWIRL, -1, false, false, MaterialKind::Shine, 0x1000},
                      MaterialCase{"OtherShine", MESH_STRIPES, -1, false, false, MaterialKind::Shine, 4},
                      MaterialCase{"EveryMeshBlends", MESH_TEXTURE, -2, false, false, MaterialKind::BlendMesh, 2},
                      MaterialCase{"SlotBlends", MESH_TEXTURE, 3, false, false, MaterialKind::BlendMesh, 2},
                      MaterialCase{"OtherSlotTextured", MESH_TEXTURE, 2, false, false, MaterialKind::Textured, 2},
                      MaterialCase{"GlowOnRgbaIsNotDrawn", MESH_GLOW, -1, true, false, MaterialKind::None, 0},
                      MaterialCase{"GlowOnRgbaTextured", MESH_GLOW | MESH_TEXTURE, -1, true, false,
                                   MaterialKind::Textured, 2},
                      MaterialCase{"GlowOnly", MESH_GLOW, -1, false, false, MaterialKind::GlowOnly, 64},
                      MaterialCase{"Plain", 0, -1, false, false, MaterialKind::Plain, 2}),
    [](const ::testing::TestParamInfo<MaterialCase>& info) { return std::string(info.param.name); });

struct StateCase {
    const char* name;
    int flags;
    float alpha;
    int blendMesh;
    int blend;       // AlphaBlendType at the draw
    int texture;     // bound texture; 0: the mesh's bitmap, -1: none bound
    bool bloomExcluded;
};

class ModelDrawStateTest : public ModelDrawTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(ModelDrawStateTest, SetsBlendTextureAndBloomAsTheMaterialSays)
{
    const StateCase& c = GetParam();
    Build(QuadModel({QuadMesh(10, 0)}));
    m_model.RenderMesh(0, c.flags, c.alpha, c.blendMesh);
    ASSERT_EQ(m_renderer.calls.size(), 1u);
    const auto& call = m_renderer.calls[0];
    EXPECT_EQ(call.blend, c.blend);
    EXPECT_EQ(call.boundTexture, c.texture == 0 ? static_cast<std::int32_t>(m_bitmap) : c.texture);
    EXPECT_EQ(call.bloomExcluded, c.bloomExcluded);
    EXPECT_EQ(m_renderer.bloomDepth, 0) << "the bloom exclusion is closed after the draw";
}

INSTANTIATE_TEST_SUITE_P(
    ModelDraw, ModelDrawStateTest,
    ::testing::Values(StateCase{"TexturedOpaque", MESH_TEXTURE, 1.0f, -1, kOpaque, 0, false},
                      StateCase{"TexturedTranslucentIsAlphaTested", MESH_TEXTURE, 0.5f, -1, kAlphaTested, 0, false},
                      StateCase{"TexturedGlowIsAdditive", MESH_TEXTURE | MESH_GLOW, 1.0f, -1, kAdditive, 0, false},
                      StateCase{"TexturedDarken", MESH_TEXTURE | MESH_DARKEN, 1.0f, -1, kDarkening, 0, false},
                      StateCase{"EveryMeshBlendIsAdditive", MESH_TEXTURE, 0.3f, -2, kAdditive, 0, false},
                      StateCase{"BlendMeshDarkens", MESH_TEXTURE | MESH_DARKEN, 1.0f, -2, kDarkening, 0, false},
                      StateCase{"SwirlBindsChrome02", MESH_SWIRL, 1.0f, -1, kAdditive, 32216, true},
                      StateCase{"StripesBindChrome06", MESH_STRIPES, 1.0f, -1, kOpaque, 32268, true},
                      StateCase{"SlowDriftBindsChrome01", MESH_SLOW_DRIFT, 1.0f, -1, kOpaque, 32042, true},
                      StateCase{"StillShineBindsShiny01", MESH_STILL_SHINE, 0.5f, -1, kAlphaTested, 32113, true},
                      StateCase{"StrongSwirlKeepsTheBoundTexture", MESH_STRONG_SWIRL, 1.0f, -1, kAdditive, -1, true}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

TEST_F(ModelDrawTest, BlendMeshDrawsAtFullAlphaWithItsLightFactor)
{
    Build(QuadModel({QuadMesh(10, 0)}));
    m_model.RenderMesh(0, MESH_TEXTURE, 0.5f, -2, 0.5f);
    ASSERT_EQ(m_renderer.calls.size(), 1u);
    EXPECT_EQ(m_renderer.calls[0].color, 0xFF7F7F7Fu);
}

TEST_F(ModelDrawTest, DimmingAShineKeepsTheDimmedColourInTheModel)
{
    Build(QuadModel({QuadMesh(10, 0)}));
    m_model.RenderMesh(0, MESH_SWIRL, 0.5f);
    EXPECT_FLOAT_EQ(m_model.LightColor[0], 0.5f);
    m_model.RenderMesh(0, MESH_SWIRL, 0.5f);
    EXPECT_FLOAT_EQ(m_model.LightColor[0], 0.25f);
    m_model.RenderMesh(0, MESH_TEXTURE, 0.5f);
    EXPECT_FLOAT_EQ(m_model.LightColor[0], 0.25f) << "no shine, no dimming";
}

TEST_F(ModelDrawTest, ScriptedMeshesGlowAsBlendMeshAndDrawTheirSecondPass)
{
    auto recipe = QuadModel({QuadMesh(10, 0)});
    Build(recipe);
    TextureScript script;
    script.glow = 1;
    script.doublePass = 1;
    m_model.Meshes[0].Script = &script;
    m_model.RenderBody(MESH_TEXTURE, 1.0f, -1);
    ASSERT_EQ(m_renderer.calls.size(), 2u);
    EXPECT_EQ(m_renderer.calls[0].blend, kAdditive) << "R: drawn as its own blend mesh";
    EXPECT_EQ(m_renderer.calls[1].kind, "Triangles") << "the black pass is drawn on the CPU";
    EXPECT_EQ(m_renderer.calls[1].vertices[0].color, 0xFF000000u);
    EXPECT_EQ(m_renderer.calls[1].blend, kOpaque) << "the second pass is opaque";

    script.hidden = 1;
    m_renderer.calls.clear();
    m_model.RenderBody(MESH_TEXTURE);
    EXPECT_TRUE(m_renderer.calls.empty()) << "H hides the mesh";
    m_model.Meshes[0].Script = nullptr;
}

TEST_F(ModelDrawTest, HiddenMeshAndHiddenTextureAreNotDrawn)
{
    Build(QuadModel({QuadMesh(10, 0), QuadMesh(5, 0, 1)}));
    m_model.RenderBody(MESH_TEXTURE, 1.0f, -1, 1.0f, 0, 0, 0);
    ASSERT_EQ(m_renderer.Of("Cached").size(), 1u);
    EXPECT_EQ(m_renderer.Of("Cached")[0]->key, &m_model.Meshes[1]);

    m_renderer.calls.clear();
    m_model.TextureBitmaps[1] = Render::ModelDrawing::kHiddenTextureBitmap;
    m_model.RenderBody(MESH_TEXTURE);
    ASSERT_EQ(m_renderer.calls.size(), 1u);
    EXPECT_EQ(m_renderer.calls[0].key, &m_model.Meshes[0]);
}

TEST_F(ModelDrawTest, WaterTextureFollowsTheWaterFrameAndOverridesReplaceIt)
{
    Build(QuadModel({QuadMesh(10, 0)}));
    m_model.TextureBitmaps[0] = Render::ModelDrawing::kFirstWaterBitmap;
    WaterTextureNumber = 5;
    m_model.RenderMesh(0, MESH_TEXTURE);
    m_model.RenderMesh(0, MESH_TEXTURE, 1.0f, -1, 1.0f, 0, 0, 31234);
    WaterTextureNumber = 0;
    ASSERT_EQ(m_renderer.calls.size(), 2u);
    EXPECT_EQ(m_renderer.calls[0].boundTexture, 30323);
    EXPECT_EQ(m_renderer.calls[1].boundTexture, 31234) << "an unknown override draws with the placeholder";
}

TEST_F(ModelDrawTest, ItemViewSkipsSkinAndHairTextures)
{
    Build(QuadModel({QuadMesh(10, 0)}));
    m_model.ItemView = true;
    Bitmaps.GetTexture(m_bitmap)->SkinMark = true;
    m_model.RenderBody(MESH_TEXTURE);
    Bitmaps.GetTexture(m_bitmap)->SkinMark = false;
    EXPECT_TRUE(m_renderer.calls.empty());
    m_model.RenderBody(MESH_TEXTURE);
    EXPECT_EQ(m_renderer.calls.size(), 1u);
}

TEST_F(ModelDrawTest, ScrollingSendsTheMeshWholeAndZeroScrollStaysCached)
{
    Build(QuadModel({QuadMesh(10, 0)}));
    m_model.RenderMesh(0, MESH_TEXTURE, 1.0f, 0, 1.0f, 0.0f, 0.0f);
    m_model.RenderMesh(0, MESH_TEXTURE, 1.0f, 0, 1.0f, 0.25f, 0.5f);
    ASSERT_EQ(m_renderer.calls.size(), 2u);
    EXPECT_EQ(m_renderer.calls[0].kind, "Cached");
    ASSERT_EQ(m_renderer.calls[1].kind, "Skinned");
    EXPECT_FLOAT_EQ(m_renderer.calls[1].skinned[1].u, 1.25f);
    EXPECT_FLOAT_EQ(m_renderer.calls[1].parameters.textureCoordinateParameters[0], 0.25f);
}

TEST_F(ModelDrawTest, ShineModeDropsTheScrollAndCarriesTheClock)
{
    Build(QuadModel({QuadMesh(10, 0)}));
    WorldTime = 12345.0;
    m_model.RenderMesh(0, MESH_FAST_SWEEP, 1.0f, 0, 1.0f, 0.25f, 0.5f);
    WorldTime = 0.0;
    ASSERT_EQ(m_renderer.calls.size(), 1u);
    const SkinningParameters& p = m_renderer.calls[0].parameters;
    EXPECT_EQ(p.textureCoordinateMode, 2);
    EXPECT_EQ(p.textureCoordinateParameters[0], 0.0f);
    EXPECT_NEAR(p.textureCoordinateParameter2, 0.2345f, 1e-5f);
    EXPECT_NEAR(p.chromeParameters[0], 2345 * 0.00024f - 0.4f, 1e-5f);
}

TEST_F(ModelDrawTest, BadRequestsDrawNothing)
{
    Build(QuadModel({QuadMesh(10, 0)}));
    m_model.RenderMesh(-1, MESH_TEXTURE);
    m_model.RenderMesh(7, MESH_TEXTURE);
    m_model.Meshes[0].NumTriangles = 0;
    m_model.RenderMesh(0, MESH_TEXTURE);
    EXPECT_TRUE(m_renderer.calls.empty());
}

TEST_F(ModelDrawTest, MeshPastTheCpuRowsIsSkippedOnTheCpuPathOnly)
{
    std::vector<MeshSpec> meshes;
    for (int i = 0; i < kCpuSkinMeshes + 1; ++i)
        meshes.push_back(QuadMesh(1, static_cast<float>(i), static_cast<std::int16_t>(i)));
    Build(QuadModel(meshes));
    m_model.RenderMesh(kCpuSkinMeshes, MESH_TEXTURE);
    EXPECT_EQ(m_renderer.calls.size(), 1u) << "the GPU path has no such limit";
    m_renderer.gpuSkinning = false;
    m_model.RenderMesh(kCpuSkinMeshes, MESH_TEXTURE);
    m_model.RenderMesh(0, MESH_TEXTURE);
    ASSERT_EQ(m_renderer.calls.size(), 2u);
    EXPECT_EQ(m_renderer.calls[1].kind, "Triangles");
}

TEST_F(ModelDrawTest, CpuLightingUsesTheIntensitiesAndTheLightColour)
{
    m_renderer.gpuSkinning = false;
    Build(QuadModel({QuadMesh(10, 0)}));
    m_model.LightingOn = true;
    m_model.LightVector[2] = 1.0f;  // facing the normals: intensity 1.2
    m_model.LightColor[0] = 0.5f;
    m_model.LightColor[1] = 0.25f;
    m_model.LightColor[2] = 0.0f;
    Pose();
    m_model.RenderMesh(0, MESH_TEXTURE);
    ASSERT_EQ(m_renderer.calls.size(), 1u);
    const std::uint32_t colour = m_renderer.calls[0].vertices[0].color;
    EXPECT_NEAR(static_cast<int>(colour & 0xFF), 153, 1);
    EXPECT_NEAR(static_cast<int>((colour >> 8) & 0xFF), 76, 1);
}

TEST_F(ModelDrawTest, ShineCoordinatesFollowTheNormals)
{
    Render::ModelDrawing::ShineClock clock;
    const float up[3] = {0.0f, 0.0f, 1.0f};
    float uv[2];
    Render::ModelDrawing::ShineTexCoord(MESH_STILL_SHINE, up, clock, uv);
    EXPECT_FLOAT_EQ(uv[0], 0.7f);
    EXPECT_FLOAT_EQ(uv[1], 0.5f);
    Render::ModelDrawing::ShineTexCoord(MESH_OIL_SHEEN, up, clock, uv);
    EXPECT_FLOAT_EQ(uv[0], 0.0f);
    Render::ModelDrawing::ShineTexCoord(MESH_FOLLOWS_LIGHT, up, clock, uv);
    EXPECT_FLOAT_EQ(uv[0], -0.8f);
    EXPECT_FLOAT_EQ(uv[1], 1.8f);
}

TEST_F(ModelDrawTest, ColourPackingClampsEachChannel)
{
    EXPECT_EQ(Render::ModelDrawing::PackColor(-1.0f, 2.0f, 0.5f, 1.0f), 0xFF7FFF00u);
}

TEST_F(ModelDrawTest, ScratchGrowsAndKeepsItsContents)
{
    auto first = Render::ModelDrawing::GetRendererVertexScratch(4);
    first[3].x = 7.0f;
    auto second = Render::ModelDrawing::GetRendererVertexScratch(2);
    EXPECT_EQ(second.size(), 2u);
    auto third = Render::ModelDrawing::GetRendererVertexScratch(100000);
    EXPECT_EQ(third.size(), 100000u);
    EXPECT_FLOAT_EQ(third[3].x, 7.0f);
    EXPECT_FLOAT_EQ(third[99999].x, 0.0f);
}

}  // namespace
}  // namespace vaar::test

// Which pipeline each replay pass gives a command, checked against stand-in
// pipeline handles (nothing here touches a GPU).
#include <string>

#include <gtest/gtest.h>

#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuReplay.h"

namespace {

using Render::SdlGpu::ReplaySelection;

SDL_GPUGraphicsPipeline* Fake(std::uintptr_t value)
{
    return reinterpret_cast<SDL_GPUGraphicsPipeline*>(value);
}

// Stand-ins: own pipeline 0x100; sun shadow 0x200 + kind; scene depth 0x300 +
// kind; ground mask 0x400 + 0x10 * light + kind.
class ReplaySelectionFixture {
public:
    ReplaySelectionFixture()
    {
        auto& tables = Render::SdlGpu::Pipelines();
        m_saved = tables;
        for (std::uintptr_t k = 0; k < 3; ++k) {
            tables.sunShadow[k] = Fake(0x200 + k);
            tables.sceneDepth[k] = Fake(0x300 + k);
            tables.groundShadowMask[0][k] = Fake(0x400 + k);
            tables.groundShadowMask[1][k] = Fake(0x410 + k);
        }
    }
    ~ReplaySelectionFixture() { Render::SdlGpu::Pipelines() = m_saved; }
    ReplaySelectionFixture(const ReplaySelectionFixture&) = delete;
    ReplaySelectionFixture& operator=(const ReplaySelectionFixture&) = delete;

private:
    Render::SdlGpu::PipelineTables m_saved;
};

enum class Shape : std::uint8_t { Plain3D, Skinned, Weighted, Quad2D, Text };

vaar::RenderCmd Command(Shape shape)
{
    vaar::RenderCmd cmd;
    cmd.pipeline = Fake(0x100);
    cmd.kind = vaar::RenderCmdKind::TriangleList;
    cmd.vertexStride = 36;
    cmd.depthTest = true;
    cmd.depthWrite = true;
    cmd.blendEnabled = false;
    switch (shape) {
    case Shape::Skinned:
        cmd.kind = vaar::RenderCmdKind::SkinnedMesh;
        cmd.vertexStride = 40;
        break;
    case Shape::Weighted:
        cmd.kind = vaar::RenderCmdKind::SkinnedMesh;
        cmd.vertexStride = 56;
        break;
    case Shape::Quad2D:
        cmd.kind = vaar::RenderCmdKind::QuadList;
        cmd.vertexStride = 20;
        break;
    case Shape::Text:
        cmd.kind = vaar::RenderCmdKind::TextTriangles;
        cmd.vertexStride = 20;
        break;
    case Shape::Plain3D:
        break;
    }
    return cmd;
}

struct SelectionCase {
    const char* name;
    Shape shape;
    bool blend;
    int blendMode;
    bool depthWrite;
    bool alphaTest;
    std::uint8_t vertexAlpha;
    bool character;
    bool groundShadow;
    bool lightShadow;
    bool noSunCaster;
    bool maskReady;
    std::uintptr_t color;      // 0: skipped
    std::uintptr_t sunShadow;  // 0: casts nothing
    std::uintptr_t sceneDepth;
    std::uintptr_t mask;
};

class ReplaySelectionTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(ReplaySelectionTest, EachPassTakesItsOwnDrawsAndPipelines)
{
    const SelectionCase& c = GetParam();
    ReplaySelectionFixture tables;
    vaar::RenderCmd cmd = Command(c.shape);
    cmd.blendEnabled = c.blend;
    cmd.blendMode = static_cast<std::uint8_t>(c.blendMode);
    cmd.depthWrite = c.depthWrite;
    cmd.fragmentUniforms.alphaTestEnabled = c.alphaTest ? 1 : 0;
    cmd.vertexAlpha = c.vertexAlpha;
    cmd.characterDraw = c.character;
    cmd.groundShadow = c.groundShadow || c.lightShadow;
    cmd.lightShadow = c.lightShadow;
    cmd.noSunCaster = c.noSunCaster;
    using Render::SdlGpu::SelectReplayPipeline;
    EXPECT_EQ(SelectReplayPipeline(cmd, ReplaySelection::Color, c.maskReady), Fake(c.color));
    EXPECT_EQ(SelectReplayPipeline(cmd, ReplaySelection::SunShadowCasters, c.maskReady), Fake(c.sunShadow));
    EXPECT_EQ(SelectReplayPipeline(cmd, ReplaySelection::SceneDepth, c.maskReady), Fake(c.sceneDepth));
    EXPECT_EQ(SelectReplayPipeline(cmd, ReplaySelection::GroundShadowMask, c.maskReady), Fake(c.mask));
}

// name, shape, blend, mode, depthWrite, alphaTest, vertexAlpha, character, ground, light, noSun, maskReady,
// color, sun, depth, mask
INSTANTIATE_TEST_SUITE_P(
    Commands, ReplaySelectionTest,
    ::testing::Values(
        SelectionCase{"OpaqueWorld", Shape::Plain3D, false, 0, true, false, 0, false, false, false, false, false,
                      0x100, 0x200, 0x300, 0},
        SelectionCase{"OpaqueSkinned", Shape::Skinned, false, 0, true, false, 0, false, false, false, false, false,
                      0x100, 0x201, 0x301, 0},
        SelectionCase{"OpaqueWeighted", Shape::Weighted, false, 0, true, false, 0, false, false, false, false,
                      false, 0x100, 0x202, 0x302, 0},
        SelectionCase{"NoDepthWrite", Shape::Plain3D, false, 0, false, false, 0, false, false, false, false, false,
                      0x100, 0, 0, 0},
        SelectionCase{"AlphaTestedCutOut", Shape::Plain3D, true, 0, true, true, 0, false, false, false, false,
                      false, 0x100, 0x200, 0x300, 0},
        SelectionCase{"TranslucentVertices", Shape::Plain3D, true, 0, true, true, 1, false, false, false, false,
                      false, 0x100, 0, 0, 0},
        SelectionCase{"AdditiveWorld", Shape::Plain3D, true, 1, true, false, 0, false, false, false, false, false,
                      0x100, 0, 0, 0},
        SelectionCase{"AdditiveCharacter", Shape::Skinned, true, 1, false, false, 1, true, false, false, false,
                      false, 0x100, 0x201, 0, 0},
        SelectionCase{"SubtractCharacter", Shape::Skinned, true, 2, true, false, 0, true, false, false, false,
                      false, 0x100, 0, 0, 0},
        SelectionCase{"NoSunCaster", Shape::Plain3D, false, 0, true, false, 0, false, false, false, true, false,
                      0x100, 0, 0x300, 0},
        SelectionCase{"Quad2D", Shape::Quad2D, false, 0, true, false, 0, false, false, false, false, false, 0x100,
                      0, 0, 0},
        SelectionCase{"Text", Shape::Text, true, 0, false, false, 1, false, false, false, false, false, 0x100, 0,
                      0, 0},
        SelectionCase{"GroundShadowWithoutMask", Shape::Plain3D, true, 0, false, false, 1, false, true, false,
                      false, false, 0x100, 0, 0, 0x400},
        SelectionCase{"GroundShadowWithMask", Shape::Plain3D, true, 0, false, false, 1, false, true, false, false,
                      true, 0, 0, 0, 0x400},
        SelectionCase{"SkinnedGroundShadow", Shape::Skinned, true, 0, false, false, 1, false, true, false, false,
                      true, 0, 0, 0, 0x401},
        SelectionCase{"LightShadow", Shape::Weighted, true, 0, false, false, 1, false, false, true, false, false, 0,
                      0, 0, 0x412}),
    [](const auto& param) { return std::string(param.param.name); });

struct CoverageCase {
    const char* name;
    bool blend;
    int mode;
    bool depthWrite;
    bool alphaTest;
    std::uint8_t vertexAlpha;
    std::uint32_t coverage;
};

class CoverageModeTest : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(CoverageModeTest, FollowsBlendModeAndCutOutState)
{
    const CoverageCase& c = GetParam();
    vaar::RenderCmd cmd = Command(Shape::Plain3D);
    cmd.blendEnabled = c.blend;
    cmd.blendMode = static_cast<std::uint8_t>(c.mode);
    cmd.depthWrite = c.depthWrite;
    cmd.fragmentUniforms.alphaTestEnabled = c.alphaTest ? 1 : 0;
    cmd.vertexAlpha = c.vertexAlpha;
    EXPECT_EQ(Render::SdlGpu::CoverageMode(cmd), c.coverage);
}

INSTANTIATE_TEST_SUITE_P(Modes, CoverageModeTest,
                         ::testing::Values(CoverageCase{"Opaque", false, 5, true, false, 0, 0},
                                           CoverageCase{"AlphaCutOut", true, 0, true, true, 0, 0},
                                           CoverageCase{"AlphaWithVertexAlpha", true, 0, true, true, 1, 1},
                                           CoverageCase{"AlphaWithoutTest", true, 0, true, false, 0, 1},
                                           CoverageCase{"Premultiplied", true, 4, false, false, 0, 1},
                                           CoverageCase{"Additive", true, 1, false, false, 0, 2},
                                           CoverageCase{"Glow", true, 6, false, false, 0, 2},
                                           CoverageCase{"Luminance", true, 7, false, false, 0, 2},
                                           CoverageCase{"Subtract", true, 2, false, false, 0, 0xFFFFFFFFu},
                                           CoverageCase{"LightMap", true, 5, false, false, 0, 0xFFFFFFFFu},
                                           CoverageCase{"Unknown", true, 200, false, false, 0, 0xFFFFFFFFu}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace

namespace {

struct SkinnedSetCase {
    const char* name;
    bool weighted;
    bool lit;
    bool enhanced;
    int set;
};

class SkinnedWorldSetTest : public ::testing::TestWithParam<SkinnedSetCase> {};

TEST_P(SkinnedWorldSetTest, VertexKindLitFlagAndEnhancedLightingPickTheSet)
{
    const SkinnedSetCase& c = GetParam();
    EXPECT_EQ(Render::SdlGpu::SkinnedWorldSet(c.weighted, c.lit, c.enhanced), c.set);
    EXPECT_EQ(Render::SdlGpu::WorldSetInfo(c.set).enhanced, c.enhanced);
}

using namespace Render::SdlGpu;
INSTANTIATE_TEST_SUITE_P(
    Sets, SkinnedWorldSetTest,
    ::testing::Values(SkinnedSetCase{"Classic", false, true, false, kSetSkinned},
                      SkinnedSetCase{"ClassicWeighted", true, false, false, kSetSkinnedWeighted},
                      SkinnedSetCase{"Lit", false, true, true, kSetSkinnedLit},
                      SkinnedSetCase{"Unlit", false, false, true, kSetSkinnedEnhancedFog},
                      SkinnedSetCase{"WeightedLit", true, true, true, kSetSkinnedWeightedLit},
                      SkinnedSetCase{"WeightedUnlit", true, false, true, kSetSkinnedWeightedEnhancedFog}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ProjectedShadowPipelineTest, PicksTheArrayOfTheMeshKindAndDepthState)
{
    auto& tables = Pipelines();
    const PipelineTables saved = tables;
    tables.skinnedShadow[3] = Fake(1);
    tables.skinnedShadowDepthOff[3] = Fake(2);
    tables.skinnedWeightedShadow[3] = Fake(3);
    tables.skinnedWeightedShadowDepthOff[3] = Fake(4);
    EXPECT_EQ(ProjectedShadowPipeline(false, true, 3), Fake(1));
    EXPECT_EQ(ProjectedShadowPipeline(false, false, 3), Fake(2));
    EXPECT_EQ(ProjectedShadowPipeline(true, true, 3), Fake(3));
    EXPECT_EQ(ProjectedShadowPipeline(true, false, 3), Fake(4));
    EXPECT_EQ(ProjectedShadowPipeline(true, false, 9), nullptr);
    EXPECT_EQ(ProjectedShadowPipeline(true, false, -1), nullptr);
    tables = saved;
}

}  // namespace

// Which pipeline key each replay pass gives a command (nothing here touches
// a GPU).
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuReplay.h"

namespace {

using Render::SdlGpu::PipelineKey;
using Render::SdlGpu::ReplaySelection;

/// The command's own key: a 3D world draw.
const PipelineKey kOwnKey = Render::SdlGpu::WorldPipelineKey(Render::SdlGpu::kSet3D, true, true, false, 8);

enum class Shape : std::uint8_t { Plain3D, Skinned, Weighted, Quad2D, Text };

vaar::RenderCmd Command(Shape shape)
{
    vaar::RenderCmd cmd;
    cmd.pipelineKey = kOwnKey.Packed();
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

/// Which mask pipeline the mask pass should pick, of the command's vertex kind.
enum class Pick : std::uint8_t { None, GroundMask, LightMask };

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
    bool color;  // the command's own pipeline in the colour pass
    bool sunShadow;
    bool sceneDepth;
    Pick mask;
};

Render::SdlGpu::ShadowVertexKind KindOf(Shape shape)
{
    if (shape == Shape::Skinned)
        return Render::SdlGpu::kShadowVertexSkinned;
    return shape == Shape::Weighted ? Render::SdlGpu::kShadowVertexWeighted : Render::SdlGpu::kShadowVertex3D;
}

class ReplaySelectionTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(ReplaySelectionTest, EachPassTakesItsOwnDrawsAndPipelines)
{
    const SelectionCase& c = GetParam();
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
    using namespace Render::SdlGpu;
    const ShadowVertexKind kind = KindOf(c.shape);
    const auto expect = [](bool wanted, PipelineKey key) { return wanted ? std::optional(key) : std::nullopt; };
    EXPECT_EQ(SelectReplayPipeline(cmd, ReplaySelection::Color, c.maskReady), expect(c.color, kOwnKey));
    EXPECT_EQ(SelectReplayPipeline(cmd, ReplaySelection::SunShadowCasters, c.maskReady),
              expect(c.sunShadow, SunShadowPipelineKey(kind)));
    EXPECT_EQ(SelectReplayPipeline(cmd, ReplaySelection::SceneDepth, c.maskReady),
              expect(c.sceneDepth, SceneDepthPipelineKey(kind)));
    EXPECT_EQ(SelectReplayPipeline(cmd, ReplaySelection::GroundShadowMask, c.maskReady),
              expect(c.mask != Pick::None, GroundMaskPipelineKey(c.mask == Pick::LightMask, kind)));
}

// name, shape, blend, mode, depthWrite, alphaTest, vertexAlpha, character, ground, light, noSun, maskReady,
// color, sun, depth, mask
INSTANTIATE_TEST_SUITE_P(
    Commands, ReplaySelectionTest,
    ::testing::Values(
        SelectionCase{"OpaqueWorld", Shape::Plain3D, false, 0, true, false, 0, false, false, false, false, false,
                      true, true, true, Pick::None},
        SelectionCase{"OpaqueSkinned", Shape::Skinned, false, 0, true, false, 0, false, false, false, false, false,
                      true, true, true, Pick::None},
        SelectionCase{"OpaqueWeighted", Shape::Weighted, false, 0, true, false, 0, false, false, false, false,
                      false, true, true, true, Pick::None},
        SelectionCase{"NoDepthWrite", Shape::Plain3D, false, 0, false, false, 0, false, false, false, false, false,
                      true, false, false, Pick::None},
        SelectionCase{"AlphaTestedCutOut", Shape::Plain3D, true, 0, true, true, 0, false, false, false, false,
                      false, true, true, true, Pick::None},
        SelectionCase{"TranslucentVertices", Shape::Plain3D, true, 0, true, true, 1, false, false, false, false,
                      false, true, false, false, Pick::None},
        SelectionCase{"AdditiveWorld", Shape::Plain3D, true, 1, true, false, 0, false, false, false, false, false,
                      true, false, false, Pick::None},
        SelectionCase{"AdditiveCharacter", Shape::Skinned, true, 1, false, false, 1, true, false, false, false,
                      false, true, true, false, Pick::None},
        SelectionCase{"SubtractCharacter", Shape::Skinned, true, 2, true, false, 0, true, false, false, false,
                      false, true, false, false, Pick::None},
        SelectionCase{"NoSunCaster", Shape::Plain3D, false, 0, true, false, 0, false, false, false, true, false,
                      true, false, true, Pick::None},
        SelectionCase{"Quad2D", Shape::Quad2D, false, 0, true, false, 0, false, false, false, false, false, true,
                      false, false, Pick::None},
        SelectionCase{"Text", Shape::Text, true, 0, false, false, 1, false, false, false, false, false, true, false,
                      false, Pick::None},
        SelectionCase{"GroundShadowWithoutMask", Shape::Plain3D, true, 0, false, false, 1, false, true, false,
                      false, false, true, false, false, Pick::GroundMask},
        SelectionCase{"GroundShadowWithMask", Shape::Plain3D, true, 0, false, false, 1, false, true, false, false,
                      true, false, false, false, Pick::GroundMask},
        SelectionCase{"SkinnedGroundShadow", Shape::Skinned, true, 0, false, false, 1, false, true, false, false,
                      true, false, false, false, Pick::GroundMask},
        SelectionCase{"LightShadow", Shape::Weighted, true, 0, false, false, 1, false, false, true, false, false,
                      false, false, false, Pick::LightMask}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ReplaySelectionKeyTest, ACommandWithoutAKeyDrawsWithNoPipeline)
{
    vaar::RenderCmd cmd = Command(Shape::Plain3D);
    cmd.pipelineKey = vaar::kNoPipelineKey;
    EXPECT_EQ(Render::SdlGpu::SelectReplayPipeline(cmd, ReplaySelection::Color, false), std::nullopt);
}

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

}  // namespace

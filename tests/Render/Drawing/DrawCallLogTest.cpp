#include "Render/Drawing/DrawCallLog.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <new>
#include <string>

#include "Core/Hash/Fnv1aHash.h"
#include "Render/Renderer/RendererAccess.h"

namespace {

using Core::Hash::Fnv1aHashOf;
using Core::Hash::kFnv1aStart;
using Render::Drawing::DrawCallLog;

constexpr const char* kFreshState =
    " | blend 0 depth 11 cull 1 alphaTest 0 alphaRef 0.250000 texture 1 -1 mode 0 fog 0 bloomExcluded 0"
    " worldLit 0 groundShadow 00 characters 0 noSunCasters 0 reorderable 0 matrix camera";

bool EndsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::array<vaar::Vertex3D, 3> Triangle(float lift)
{
    return {{{0, 0, lift, 0, 0, 1, 0, 0, 0xFFFFFFFF},
             {1, 0, lift, 0, 0, 1, 1, 0, 0xFF00FF00},
             {0, 1, lift, 0, 0, 1, 0, 1, 0x80FF0000}}};
}

// One short world-like sequence: transforms, scopes, state and draws.
void DrawSample(vaar::IVaarRenderer& renderer, float lift)
{
    const auto triangle = Triangle(lift);
    const std::array<vaar::Vertex2D, 4> quad = {{{0, 0, 0, 0, 1}, {8, 0, 1, 0, 2}, {8, 8, 1, 1, 3}, {0, 8, 0, 1, 4}}};
    renderer.PushMatrix();
    renderer.Translate(10.0f, 20.0f, 0.5f);
    renderer.Rotate(90.0f, 0.0f, 0.0f, 1.0f);
    renderer.BeginCharacterDraws();
    renderer.SetBlendMode(vaar::BlendMode::Add);
    renderer.RenderTriangles(triangle, 12);
    renderer.EndCharacterDraws();
    renderer.PopMatrix();
    renderer.DisableBlend();
    renderer.RenderQuad2D(quad, 3);
}

TEST(DrawCallLogTest, AFreshLogShowsTheInitialState)
{
    DrawCallLog log;
    EXPECT_EQ(log.State(), kFreshState);
    EXPECT_TRUE(log.lines.empty());
}

TEST(DrawCallLogTest, ACallWithoutVerticesHashesToTheStartValue)
{
    DrawCallLog log;
    log.RenderQuad3D({}, 5);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "Quad3D 5 " + std::to_string(kFnv1aStart) + kFreshState);
}

TEST(DrawCallLogTest, EachPlainDrawIsOneLineWithItsNameTextureAndVertexHash)
{
    const auto triangle = Triangle(2.0f);
    const std::string hash = std::to_string(Fnv1aHashOf(std::span<const vaar::Vertex3D>(triangle)));
    DrawCallLog log;
    log.RenderTriangles(triangle, 7);
    log.RenderQuad3D(triangle, 8);
    log.RenderQuadStrip(triangle, 9);
    log.RenderLines(triangle, 4294967295u);
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[0], "Triangles 7 " + hash + kFreshState);
    EXPECT_EQ(log.lines[1], "Quad3D 8 " + hash + kFreshState);
    EXPECT_EQ(log.lines[2], "Strip 9 " + hash + kFreshState);
    // Texture ids are widened without sign.
    EXPECT_EQ(log.lines[3], "Lines 4294967295 " + hash + kFreshState);
}

TEST(DrawCallLogTest, IdenticalCallSequencesGiveIdenticalLines)
{
    DrawCallLog first;
    DrawCallLog second;
    DrawSample(first, 1.0f);
    DrawSample(second, 1.0f);
    first.lines.push_back("final" + first.State());
    second.lines.push_back("final" + second.State());
    EXPECT_EQ(first.lines, second.lines);

    DrawCallLog moved;
    DrawSample(moved, 1.5f);
    ASSERT_EQ(moved.lines.size(), 2u);
    EXPECT_NE(moved.lines[0], first.lines[0]);
    EXPECT_EQ(moved.lines[1], first.lines[1]);
}

TEST(DrawCallLogTest, TheStateTextShowsEveryPieceOfState)
{
    DrawCallLog log;
    DrawSample(log, 0.0f);
    const std::string hash = std::to_string(Fnv1aHashOf(std::span<const vaar::Vertex3D>(Triangle(0.0f))));
    EXPECT_EQ(log.lines[0], "Triangles 12 " + hash +
                                " | blend 6 depth 11 cull 1 alphaTest 0 alphaRef 0.250000 texture 1 -1 mode 0 fog 0"
                                " bloomExcluded 0 worldLit 0 groundShadow 00 characters 1 noSunCasters 0"
                                " reorderable 0 matrix camera T10.000000,20.000000,0.500000"
                                " R90.000000,0.000000,0.000000,1.000000");

    log.SetDepthTest(false);
    log.SetDepthMask(true);
    log.SetCullFace(false);
    log.SetAlphaTest(true);
    log.SetAlphaFunc(516, 0.5f);
    log.SetTexture2D(false);
    log.BindTexture(42);
    log.SetTexEnv(8960, 8704, 8448);
    log.SetFogEnabled(true);
    log.BeginBloomExclusion();
    log.BeginWorldLitGeometry();
    log.BeginGroundShadow(vaar::GroundShadowSource::Light);
    log.BeginNoSunCasters();
    log.SetBlendMode(vaar::BlendMode::Premultiplied);
    EXPECT_EQ(log.State(), " | blend 4 depth 01 cull 0 alphaTest 1 alphaRef 0.500000 texture 0 42 mode 8448 fog 1"
                           " bloomExcluded 1 worldLit 1 groundShadow 01 characters 0 noSunCasters 1"
                           " reorderable 0 matrix camera");
    log.BeginGroundShadow(vaar::GroundShadowSource::Body);
    log.EndGroundShadow(vaar::GroundShadowSource::Light);
    EXPECT_NE(log.State().find(" groundShadow 10 "), std::string::npos);
}

TEST(DrawCallLogTest, DisableBlendShowsMinusOne)
{
    DrawCallLog log;
    log.DisableBlend();
    EXPECT_NE(log.State().find(" | blend -1 depth"), std::string::npos);
}

TEST(DrawCallLogTest, UnmatchedEndsGoNegativeAndShowAsOff)
{
    DrawCallLog log;
    log.EndBloomExclusion();
    EXPECT_FALSE(log.IsBloomExcluded());
    EXPECT_NE(log.State().find(" bloomExcluded 0 "), std::string::npos);
    log.BeginBloomExclusion();
    EXPECT_FALSE(log.IsBloomExcluded());
    EXPECT_NE(log.State().find(" bloomExcluded 0 "), std::string::npos);
    log.BeginBloomExclusion();
    EXPECT_TRUE(log.IsBloomExcluded());
}

TEST(DrawCallLogTest, ReorderableDrawsHandOutTheDepthAsToken)
{
    DrawCallLog log;
    const std::size_t token = log.BeginReorderableDraws();
    EXPECT_EQ(token, 0u);
    EXPECT_NE(log.State().find(" reorderable 1 "), std::string::npos);
    EXPECT_EQ(log.BeginReorderableDraws(), 1u);
    log.EndReorderableDraws(token);
    EXPECT_NE(log.State().find(" reorderable 0 "), std::string::npos);
}

TEST(DrawCallLogTest, TransformsAreKeptAsText)
{
    DrawCallLog log;
    log.Translate(1, 2, 3);
    EXPECT_TRUE(EndsWith(log.State(), " matrix camera T1.000000,2.000000,3.000000"));
    log.PushMatrix();
    log.Scale(2, 2, 2);
    EXPECT_TRUE(EndsWith(log.State(), " T1.000000,2.000000,3.000000 S2.000000,2.000000,2.000000"));
    log.PopMatrix();
    EXPECT_TRUE(EndsWith(log.State(), " matrix camera T1.000000,2.000000,3.000000"));

    log.LoadIdentity();
    EXPECT_TRUE(EndsWith(log.State(), " matrix"));

    std::array<float, 16> matrix{};
    matrix[0] = matrix[5] = matrix[10] = matrix[15] = 1.0f;
    const std::string hash = std::to_string(Fnv1aHashOf(std::span<const float>(matrix)));
    log.LoadMatrix(matrix.data());
    EXPECT_TRUE(EndsWith(log.State(), " matrix L" + hash));
    log.MultMatrix(matrix.data());
    EXPECT_TRUE(EndsWith(log.State(), " matrix L" + hash + " M" + hash));
    log.MultMatrix(nullptr);
    log.LoadMatrix(nullptr);
    EXPECT_TRUE(EndsWith(log.State(), " matrix L" + hash + " M" + hash));
}

TEST(DrawCallLogTest, PoppingTheLastEntryResetsItToTheCamera)
{
    DrawCallLog log;
    log.Translate(1, 0, 0);
    log.PopMatrix();
    EXPECT_TRUE(EndsWith(log.State(), " matrix camera"));
    log.PopMatrix();
    EXPECT_EQ(log.State(), kFreshState);
    // The projection and model-view calls share one text stack.
    log.SetMatrixMode(5889);
    log.Translate(0, 1, 0);
    log.SetMatrixMode(5888);
    EXPECT_TRUE(EndsWith(log.State(), " matrix camera T0.000000,1.000000,0.000000"));
}

TEST(DrawCallLogTest, CachedSkinnedMeshesLogTheirStoredHash)
{
    const std::array<vaar::SkinnedVertex3D, 2> first = {{{0, 0, 0, 0, 0, 1, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 1, 1, 0, 1, 1}}};
    const std::array<vaar::SkinnedVertex3D, 2> second = {{{0, 0, 2, 0, 0, 1, 0, 0, 0, 0}, {1, 0, 2, 0, 0, 1, 1, 0, 1, 1}}};
    const int meshKey = 0;
    const vaar::SkinningParameters parameters;
    const std::string parameterHash = std::to_string(Render::Drawing::HashOf(parameters));

    DrawCallLog log;
    EXPECT_FALSE(log.RenderCachedSkinnedMesh(&meshKey, 0xFFFFFFFF, 3, parameters));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(log.IsSkinnedMeshCached(&meshKey));

    EXPECT_TRUE(log.CacheSkinnedMesh(&meshKey, first));
    EXPECT_TRUE(log.CacheSkinnedMesh(&meshKey, second));
    EXPECT_TRUE(log.IsSkinnedMeshCached(&meshKey));
    EXPECT_TRUE(log.RenderCachedSkinnedMesh(&meshKey, 0xFFFFFFFF, 3, parameters));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "CachedSkinned 3 4294967295 " +
                                std::to_string(Fnv1aHashOf(std::span<const vaar::SkinnedVertex3D>(second))) + " " +
                                parameterHash + kFreshState);

    EXPECT_FALSE(log.RenderCachedSkinnedShadow(&meshKey, 0, parameters, vaar::ShadowProjection{}));
    EXPECT_EQ(log.lines.size(), 1u);
    // The interface default of release does nothing: the key stays cached.
    log.ReleaseSkinnedMesh(&meshKey);
    EXPECT_TRUE(log.IsSkinnedMeshCached(&meshKey));
}

TEST(DrawCallLogTest, SkinnedDrawsLogTheirVertexAndParameterHashes)
{
    const std::array<vaar::SkinnedVertex3D, 1> plain = {{{1, 2, 3, 0, 0, 1, 0, 0, 0, 0}}};
    vaar::SkinnedWeightedVertex3D weighted{};
    weighted.weights[0] = 255;
    const std::array<float, 12> palette = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    vaar::SkinningParameters parameters;
    parameters.bonePalette = palette.data();
    parameters.bonePaletteFloats = palette.size();

    DrawCallLog log;
    EXPECT_TRUE(log.RenderSkinnedTriangles(plain, 7, 2, parameters));
    EXPECT_TRUE(log.RenderWeightedSkinnedTriangles(std::span(&weighted, 1), 8, 2, parameters));
    ASSERT_EQ(log.lines.size(), 2u);
    const std::string parameterHash = std::to_string(Render::Drawing::HashOf(parameters));
    EXPECT_EQ(log.lines[0], "Skinned 2 7 " + std::to_string(Fnv1aHashOf(std::span<const vaar::SkinnedVertex3D>(plain))) +
                                " " + parameterHash + kFreshState);
    EXPECT_EQ(log.lines[1], "WeightedSkinned 2 8 " +
                                std::to_string(Fnv1aHashOf(std::span<const vaar::SkinnedWeightedVertex3D>(&weighted, 1))) +
                                " " + parameterHash + kFreshState);
}

TEST(DrawCallLogTest, TheParameterHashCoversPaletteAndFieldsButNotVersionOrPadding)
{
    const std::array<float, 12> palette = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    vaar::SkinningParameters base;
    base.bonePalette = palette.data();
    base.bonePaletteFloats = palette.size();
    const std::uint64_t hash = Render::Drawing::HashOf(base);

    vaar::SkinningParameters versioned = base;
    versioned.paletteVersion = 9;
    EXPECT_EQ(Render::Drawing::HashOf(versioned), hash);

    // Same values over different padding bytes.
    alignas(vaar::SkinningParameters) unsigned char storage[sizeof(vaar::SkinningParameters)];
    std::memset(storage, 0xA5, sizeof storage);
    auto* padded = new (storage) vaar::SkinningParameters;
    padded->bonePalette = palette.data();
    padded->bonePaletteFloats = palette.size();
    EXPECT_EQ(Render::Drawing::HashOf(*padded), hash);

    const std::array<float, 12> moved = {1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 0};
    vaar::SkinningParameters otherPalette = base;
    otherPalette.bonePalette = moved.data();
    EXPECT_NE(Render::Drawing::HashOf(otherPalette), hash);
    vaar::SkinningParameters lastField = base;
    lastField.normalMapStrength = 0.5f;
    EXPECT_NE(Render::Drawing::HashOf(lastField), hash);

    // A null palette with a count reads nothing.
    vaar::SkinningParameters missing;
    missing.bonePaletteFloats = 12;
    EXPECT_EQ(Render::Drawing::HashOf(missing), Render::Drawing::HashOf(vaar::SkinningParameters{}));
}

TEST(DrawCallLogTest, IndexedDrawsArriveAsExpandedTriangles)
{
    const std::array<vaar::Vertex3D, 4> corners = {{{0, 0, 0, 0, 0, 1, 0, 0, 1},
                                                    {1, 0, 0, 0, 0, 1, 1, 0, 2},
                                                    {1, 1, 0, 0, 0, 1, 1, 1, 3},
                                                    {0, 1, 0, 0, 0, 1, 0, 1, 4}}};
    const std::array<std::uint16_t, 6> indices = {0, 1, 2, 0, 2, 3};
    const std::array<vaar::Vertex3D, 6> expanded = {corners[0], corners[1], corners[2],
                                                    corners[0], corners[2], corners[3]};
    DrawCallLog log;
    log.RenderIndexedTriangles(corners, indices, 6);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0],
              "Triangles 6 " + std::to_string(Fnv1aHashOf(std::span<const vaar::Vertex3D>(expanded))) + kFreshState);
}

TEST(DrawCallLogTest, OtherOperationsKeepTheInterfaceDefaults)
{
    DrawCallLog log;
    EXPECT_TRUE(log.UsesGpuSkinning());
    EXPECT_FALSE(log.IsFrameActive());
    EXPECT_FALSE(log.IsDrawReorderingEnabled());
    EXPECT_EQ(log.GetFrameStats().drawCalls, 0u);
    EXPECT_EQ(log.CreateTexture(4, 4, nullptr), 0u);
    EXPECT_EQ(log.CreateRenderTarget(4, 4), 0u);
    EXPECT_FALSE(log.SetTerrainHeights({}, {}, 1));
    std::array<float, 16> out{};
    out[0] = 7.0f;
    log.GetMatrix(2982, out.data());
    EXPECT_EQ(out[0], 7.0f);
    log.SetViewport(0, 0, 10, 10);
    log.SetSceneLighting(vaar::SceneLighting{});
    log.SetStencilTest(true);
    log.SetFog(vaar::FogParams{});
    log.BeginScene(0, 0, 640, 480);
    log.ClearScreen();
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(log.State(), kFreshState);
}

TEST(DrawCallLogTest, WhileInstalledItReceivesEveryRendererCall)
{
    DrawCallLog log;
    vaar::SetRendererOverride(&log);
    vaar::GetRenderer().RenderQuad2D({}, 1);
    vaar::SetRendererOverride(nullptr);
    vaar::GetRenderer().RenderQuad2D({}, 2);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "Quad2D 1 " + std::to_string(kFnv1aStart) + kFreshState);
}

}  // namespace

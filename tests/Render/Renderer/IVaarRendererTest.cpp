#include "Render/Renderer/IVaarRenderer.h"

#include <array>
#include <type_traits>

#include <gtest/gtest.h>

#include "MinimalRenderer.h"

namespace {

using vaar::Vertex3D;
using vaar::test::MinimalRenderer;

std::array<Vertex3D, 3> ThreeVertices()
{
    std::array<Vertex3D, 3> vertices{};
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].x = static_cast<float>(i);
        vertices[i].color = 0xFF000000u | static_cast<std::uint32_t>(i);
    }
    return vertices;
}

TEST(IVaarRendererTest, InterfaceIsAbstractWithAVirtualDestructor)
{
    EXPECT_TRUE(std::is_abstract_v<vaar::IVaarRenderer>);
    EXPECT_TRUE(std::has_virtual_destructor_v<vaar::IVaarRenderer>);
}

TEST(IVaarRendererTest, DefaultIndexedTrianglesExpandsIndicesInOrder)
{
    MinimalRenderer renderer;
    const auto vertices = ThreeVertices();
    const std::array<std::uint16_t, 3> indices = {2, 0, 1};
    renderer.RenderIndexedTriangles(vertices, indices, 42);
    ASSERT_EQ(renderer.triangles.size(), 1u);
    const auto& call = renderer.triangles[0];
    EXPECT_EQ(call.textureId, 42u);
    ASSERT_EQ(call.vertices.size(), 3u);
    EXPECT_EQ(call.vertices[0].x, 2.0f);
    EXPECT_EQ(call.vertices[1].x, 0.0f);
    EXPECT_EQ(call.vertices[2].x, 1.0f);
    EXPECT_EQ(call.vertices[0].color, 0xFF000002u);
}

TEST(IVaarRendererTest, DefaultIndexedTrianglesWithoutIndicesDrawsAnEmptyList)
{
    MinimalRenderer renderer;
    const auto vertices = ThreeVertices();
    renderer.RenderIndexedTriangles(vertices, {}, 0);
    ASSERT_EQ(renderer.triangles.size(), 1u);
    EXPECT_TRUE(renderer.triangles[0].vertices.empty());
}

TEST(IVaarRendererTest, DefaultIndexedTrianglesHandsOverOnlyThisCallsVertices)
{
    // The scratch vector keeps its largest size; a smaller call after a
    // larger one must not see the larger call's tail.
    MinimalRenderer renderer;
    const auto vertices = ThreeVertices();
    const std::array<std::uint16_t, 6> many = {0, 1, 2, 2, 1, 0};
    const std::array<std::uint16_t, 3> few = {1, 1, 1};
    renderer.RenderIndexedTriangles(vertices, many, 0);
    renderer.RenderIndexedTriangles(vertices, few, 0);
    ASSERT_EQ(renderer.triangles.size(), 2u);
    EXPECT_EQ(renderer.triangles[0].vertices.size(), 6u);
    ASSERT_EQ(renderer.triangles[1].vertices.size(), 3u);
    for (const Vertex3D& vertex : renderer.triangles[1].vertices)
        EXPECT_EQ(vertex.x, 1.0f);
}

TEST(IVaarRendererTest, DefaultIndexedTrianglesDropsAMeshWithAnIndexPastItsVertices)
{
    MinimalRenderer renderer;
    const auto vertices = ThreeVertices();
    const std::array<std::uint16_t, 3> indices = {0, 1, 3};
    renderer.RenderIndexedTriangles(vertices, indices, 0);
    EXPECT_TRUE(renderer.triangles.empty());
}

TEST(IVaarRendererTest, DefaultsAnswerThatTheFeatureIsAbsent)
{
    MinimalRenderer renderer;
    EXPECT_EQ(renderer.GetAntialiasingSamples(), 1);
    EXPECT_TRUE(renderer.CanTurnOffVSync());
    EXPECT_FALSE(renderer.SetVSyncEnabled(true));
    EXPECT_TRUE(renderer.SetRenderScale(100));
    EXPECT_TRUE(renderer.SetRenderScale(150));
    EXPECT_FALSE(renderer.SetRenderScale(99));
    EXPECT_TRUE(renderer.SetSharpness(0));
    EXPECT_TRUE(renderer.SetSharpness(-5));
    EXPECT_FALSE(renderer.SetSharpness(1));
    EXPECT_TRUE(renderer.SetPostProcessing(false));
    EXPECT_FALSE(renderer.SetPostProcessing(true));
    EXPECT_TRUE(renderer.SetEdgeSmoothing(false));
    EXPECT_FALSE(renderer.SetEdgeSmoothing(true));
    EXPECT_TRUE(renderer.SetEnhancedLighting(false));
    EXPECT_FALSE(renderer.SetEnhancedLighting(true));
    EXPECT_TRUE(renderer.SetColorGradingTable({}));
    const std::array<std::uint8_t, 1> table = {1};
    EXPECT_FALSE(renderer.SetColorGradingTable(table));
    EXPECT_STREQ(renderer.GetGPUDriverName(), "unknown");
    EXPECT_STREQ(renderer.GetGPUDeviceName(), "");
    EXPECT_STREQ(renderer.GetGPUDriverVersion(), "");
    EXPECT_TRUE(renderer.UsesGpuSkinning());
    EXPECT_TRUE(renderer.SupportsEnhancedLook());
    EXPECT_FALSE(renderer.UploadsBitmapsThroughRegistry());
    EXPECT_FALSE(renderer.IsFrameActive());
    EXPECT_FALSE(renderer.RequestFramePixels());
    EXPECT_EQ(renderer.GetDevice(), nullptr);
    EXPECT_EQ(renderer.GetWindow(), nullptr);
    EXPECT_EQ(renderer.CreateTexture(4, 4, nullptr), 0u);
    EXPECT_EQ(renderer.BeginReorderableDraws(), 0u);
    EXPECT_FALSE(renderer.ReloadTtfFonts("DejaVu Sans", 12, 16, 12));

    const vaar::FrameStats s = renderer.GetFrameStats();
    const std::uint32_t counters[] = {s.drawCalls,      s.gpuDrawCalls,    s.mergedDraws,         s.merged2DDraws,
                                      s.renderCommands, s.vertexBytes,     s.textureUploads,      s.textureCreates,
                                      s.textureReleases, s.pipelineBinds,  s.samplerBinds,        s.vertexUniformPushes,
                                      s.fragmentUniformPushes};
    for (std::uint32_t counter : counters)
        EXPECT_EQ(counter, 0u);
    EXPECT_EQ(s.totalMs + s.replayMs + s.submitMs, 0.0);
    const vaar::FrameGpuContext context = renderer.GetFrameGpuContext();
    EXPECT_EQ(context.commandBuffer, nullptr);
    EXPECT_EQ(context.target, nullptr);
    EXPECT_EQ(context.width, 0u);
    EXPECT_FALSE(context.targetIsMainColor);
}

TEST(IVaarRendererTest, DefaultGetMatrixLeavesTheOutputUntouched)
{
    MinimalRenderer renderer;
    float matrix[16];
    for (float& value : matrix)
        value = 7.0f;
    renderer.GetMatrix(2982, matrix);
    for (float value : matrix)
        EXPECT_EQ(value, 7.0f);
}

TEST(IVaarRendererTest, DefaultConsumeLeavesTheArgumentAlone)
{
    MinimalRenderer renderer;
    vaar::FramePixels pixels;
    pixels.width = 3;
    pixels.rgb = {1, 2, 3};
    EXPECT_FALSE(renderer.ConsumeFramePixels(pixels));
    EXPECT_EQ(pixels.width, 3u);
    EXPECT_EQ(pixels.rgb.size(), 3u);
}

}  // namespace

// Skinned draws recorded by the GPU renderer: one command each with its own
// skinning block and shared bone rows, the refusals, and the three-frame
// wait before a released mesh's range is handed out again.
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "GpuRendererFixture.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/Internal/SdlGpuSkinnedData.h"
#include "Render/Renderer/Internal/SdlGpuSkinnedFrame.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/RendererAccess.h"

namespace {

using vaar::GetRenderer;

std::vector<vaar::SkinnedVertex3D> Triangle(float size)
{
    std::vector<vaar::SkinnedVertex3D> vertices(3);
    const float corners[3][2] = {{-size, -size}, {size, -size}, {0.0f, size}};
    for (std::size_t i = 0; i < 3; ++i) {
        vertices[i].x = corners[i][0];
        vertices[i].y = corners[i][1];
        vertices[i].nz = 1.0f;
        vertices[i].positionBoneIndex = 0;
        vertices[i].normalBoneIndex = 0;
    }
    return vertices;
}

std::array<float, 24> TwoIdentityBones()
{
    std::array<float, 24> palette{};
    for (int b = 0; b < 2; ++b)
        for (int r = 0; r < 3; ++r)
            palette[static_cast<std::size_t>(b * 12 + r * 4 + r)] = 1.0f;
    return palette;
}

using SkinnedRecordingGpuTest = vaar::test::GpuRendererFixture;

TEST_F(SkinnedRecordingGpuTest, RecordsOneCommandPerDrawAndSharesTheRowsOfOnePalette)
{
    vaar::IVaarRenderer& renderer = GetRenderer();
    static int key;
    ASSERT_TRUE(renderer.CacheSkinnedMesh(&key, Triangle(0.5f)));
    const auto palette = TwoIdentityBones();
    vaar::SkinningParameters parameters;
    parameters.bonePalette = palette.data();
    parameters.bonePaletteFloats = palette.size();
    parameters.paletteVersion = 3;
    const vaar::FramePixels pixels = Frame([&](vaar::IVaarRenderer& r) {
        r.SetCullFace(false);
        r.DisableBlend();
        const std::size_t before = Render::SdlGpu::State().recording.commands.size();
        EXPECT_TRUE(r.RenderCachedSkinnedMesh(&key, vaar::test::Rgba(255, 0, 0, 255), 0, parameters));
        const std::size_t rows = Render::SdlGpu::BoneRows().Rows().size();
        EXPECT_EQ(rows, 12u) << "the mesh names bone 0 only";
        EXPECT_TRUE(r.RenderCachedSkinnedMesh(&key, vaar::test::Rgba(255, 0, 0, 255), 0, parameters));
        EXPECT_EQ(Render::SdlGpu::BoneRows().Rows().size(), rows) << "the same palette is recorded once";
        const auto& commands = Render::SdlGpu::State().recording.commands;
        ASSERT_EQ(commands.size(), before + 2);
        EXPECT_EQ(commands.back().kind, vaar::RenderCmdKind::SkinnedMesh);
        EXPECT_EQ(commands.back().vertexStride, 40u);
        EXPECT_EQ(commands.back().shadowUniformIndex, -1);
        EXPECT_EQ(Render::SdlGpu::SkinnedFrame().skinning.size(), 2u);
    });
    const vaar::test::Rgb centre = vaar::test::PixelAt(pixels, kWidth / 2, kHeight / 2);
    EXPECT_TRUE(vaar::test::Near(centre, {255, 0, 0})) << "the cached triangle covers the centre";
    renderer.ReleaseSkinnedMesh(&key);
}

TEST_F(SkinnedRecordingGpuTest, RefusesDrawsThatCannotBeRecorded)
{
    vaar::IVaarRenderer& renderer = GetRenderer();
    static int key;
    static int unknown;
    ASSERT_TRUE(renderer.CacheSkinnedMesh(&key, Triangle(0.5f)));
    const auto palette = TwoIdentityBones();
    vaar::SkinningParameters parameters;
    parameters.bonePalette = palette.data();
    parameters.bonePaletteFloats = palette.size();
    EXPECT_FALSE(renderer.RenderCachedSkinnedMesh(&key, 0xFFFFFFFFu, 0, parameters)) << "no frame active";
    (void)Frame([&](vaar::IVaarRenderer& r) {
        EXPECT_FALSE(r.RenderCachedSkinnedMesh(&unknown, 0xFFFFFFFFu, 0, parameters));
        auto four = Triangle(0.5f);
        four.push_back(four[0]);
        EXPECT_FALSE(r.RenderSkinnedTriangles(four, 0xFFFFFFFFu, 0, parameters)) << "not whole triangles";
        EXPECT_FALSE(r.RenderSkinnedTriangles({}, 0xFFFFFFFFu, 0, parameters));
        vaar::SkinningParameters partial = parameters;
        partial.bonePaletteFloats = 13;
        EXPECT_FALSE(r.RenderCachedSkinnedMesh(&key, 0xFFFFFFFFu, 0, partial)) << "not whole bones";
        r.SetDepthTest(true);
        r.SetDepthMask(true);
        EXPECT_FALSE(r.RenderCachedSkinnedShadow(&key, 0xFF000000u, parameters, vaar::ShadowProjection{}))
            << "a shadow with depth writes on";
        r.SetColorMask(false, false, false, false);
        EXPECT_FALSE(r.RenderCachedSkinnedMesh(&key, 0xFFFFFFFFu, 0, parameters)) << "colour writes off";
        r.SetColorMask(true, true, true, true);
        EXPECT_TRUE(r.RenderSkinnedTriangles(Triangle(0.25f), 0xFFFFFFFFu, 0, parameters));
    });
    renderer.ReleaseSkinnedMesh(&key);
}

/// Whether unit `start` of block `block` is free.
bool UnitFree(std::uint32_t block, std::uint32_t start)
{
    const auto& ranges = Render::SdlGpu::SkinnedMeshes().Blocks()[block].allocator.FreeRanges();
    for (const auto& [first, length] : ranges)
        if (first <= start && start < first + length)
            return true;
    return false;
}

TEST_F(SkinnedRecordingGpuTest, ReleasedRangeIsReusedOnlyAfterThreeSubmittedFrames)
{
    vaar::IVaarRenderer& renderer = GetRenderer();
    static int first;
    static int second;
    ASSERT_TRUE(renderer.CacheSkinnedMesh(&first, Triangle(0.5f)));
    const vaar::CachedSkinnedMesh mesh = *Render::SdlGpu::SkinnedMeshes().Find(&first);
    renderer.ReleaseSkinnedMesh(&first);
    EXPECT_FALSE(renderer.IsSkinnedMeshCached(&first));
    ASSERT_TRUE(renderer.CacheSkinnedMesh(&second, Triangle(0.5f)));
    EXPECT_NE(Render::SdlGpu::SkinnedMeshes().Find(&second)->firstUnit, mesh.firstUnit);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(UnitFree(mesh.block, mesh.firstUnit)) << "still held after " << frame << " frames";
        renderer.BeginFrame();
        renderer.EndFrame();
    }
    EXPECT_TRUE(UnitFree(mesh.block, mesh.firstUnit)) << "free after three submitted frames";
    renderer.ReleaseSkinnedMesh(&second);
}

}  // namespace

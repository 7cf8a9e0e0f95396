// Skinned-mesh vertices, bone rows and terrain heights reach their GPU
// buffers in the frame's copy pass; read back straight from the buffers.
#include <cstring>
#include <vector>

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include "GpuRendererFixture.h"
#include "Render/Renderer/Internal/SdlGpuSkinnedData.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "RenderLogCapture.h"

namespace {

using vaar::GetRenderer;

/// Copies `size` bytes at `offset` of a GPU buffer back to the CPU.
std::vector<std::uint8_t> Download(SDL_GPUBuffer* buffer, std::uint32_t offset, std::uint32_t size)
{
    SDL_GPUDevice* device = GetRenderer().GetDevice();
    const SDL_GPUTransferBufferCreateInfo info{SDL_GPU_TRANSFERBUFFERUSAGE_DOWNLOAD, size, 0};
    SDL_GPUTransferBuffer* transfer = SDL_CreateGPUTransferBuffer(device, &info);
    SDL_GPUCommandBuffer* commands = SDL_AcquireGPUCommandBuffer(device);
    SDL_GPUCopyPass* pass = SDL_BeginGPUCopyPass(commands);
    const SDL_GPUBufferRegion source{buffer, offset, size};
    const SDL_GPUTransferBufferLocation destination{transfer, 0};
    SDL_DownloadFromGPUBuffer(pass, &source, &destination);
    SDL_EndGPUCopyPass(pass);
    SDL_GPUFence* fence = SDL_SubmitGPUCommandBufferAndAcquireFence(commands);
    std::vector<std::uint8_t> bytes(size);
    if (fence != nullptr && SDL_WaitForGPUFences(device, true, &fence, 1)) {
        std::memcpy(bytes.data(), SDL_MapGPUTransferBuffer(device, transfer, false), size);
        SDL_UnmapGPUTransferBuffer(device, transfer);
    }
    SDL_ReleaseGPUFence(device, fence);
    SDL_ReleaseGPUTransferBuffer(device, transfer);
    return bytes;
}

using SkinnedStagingGpuTest = vaar::test::GpuRendererFixture;

TEST_F(SkinnedStagingGpuTest, MeshesBonesAndTerrainArriveInTheirBuffers)
{
    vaar::test::RenderLogCapture log;
    vaar::IVaarRenderer& renderer = GetRenderer();
    static int meshKey;
    std::vector<vaar::SkinnedVertex3D> vertices(3);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].x = static_cast<float>(i) + 0.5f;
        vertices[i].positionBoneIndex = static_cast<std::int32_t>(i);
        vertices[i].normalBoneIndex = 0;
    }
    ASSERT_TRUE(renderer.CacheSkinnedMesh(&meshKey, vertices));
    EXPECT_TRUE(renderer.IsSkinnedMeshCached(&meshKey));

    std::vector<float> heights(vaar::kTerrainCells, 0.0f);
    heights[1] = 42.0f;
    std::vector<std::uint16_t> attributes(vaar::kTerrainCells, 0);
    attributes[0] = 0x40;
    EXPECT_FALSE(renderer.SetTerrainHeights(std::span(heights).first(65535), attributes, 7));
    ASSERT_TRUE(renderer.SetTerrainHeights(heights, attributes, 7));
    EXPECT_EQ(log.Count("info", "SDL_gpu -- terrain heights uploaded (version 7)"), 1u) << log.Text();
    EXPECT_TRUE(renderer.SetTerrainHeights({}, {}, 7)) << "the same version is already there";

    std::vector<float> palette(36);
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = static_cast<float>(i) * 0.25f;
    vaar::SkinningParameters parameters;
    parameters.bonePalette = palette.data();
    parameters.bonePaletteFloats = palette.size();

    renderer.BeginFrame();
    ASSERT_TRUE(Render::SdlGpu::BoneRows().Record(parameters, 3));
    renderer.EndFrame();
    EXPECT_TRUE(Render::SdlGpu::SkinnedStagingSucceeded());
    EXPECT_TRUE(Render::SdlGpu::SkinnedMeshes().PendingUploads().empty());
    EXPECT_EQ(log.Count("error", ""), 0u) << log.Text();

    const vaar::CachedSkinnedMesh* mesh = Render::SdlGpu::SkinnedMeshes().Find(&meshKey);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->boneCount, 3u);
    const auto meshBytes = Download(Render::SdlGpu::SkinnedMeshes().Blocks()[mesh->block].buffer, mesh->firstUnit * 8,
                                    mesh->vertexCount * mesh->vertexStride);
    EXPECT_EQ(std::memcmp(meshBytes.data(), vertices.data(), meshBytes.size()), 0);

    ASSERT_NE(Render::SdlGpu::BoneBuffer(), nullptr);
    const auto boneBytes = Download(Render::SdlGpu::BoneBuffer(), 0, 36 * 4);
    EXPECT_EQ(std::memcmp(boneBytes.data(), palette.data(), boneBytes.size()), 0);

    ASSERT_NE(Render::SdlGpu::TerrainHeightBuffer(), nullptr);
    const auto terrain = Download(Render::SdlGpu::TerrainHeightBuffer(), 0, static_cast<std::uint32_t>(vaar::kTerrainHeightBufferBytes));
    float second = 0;
    std::memcpy(&second, terrain.data() + 4, 4);
    EXPECT_EQ(second, 42.0f);
    EXPECT_EQ(terrain[0x40000], 1);

    renderer.ReleaseSkinnedMesh(&meshKey);
    EXPECT_FALSE(renderer.IsSkinnedMeshCached(&meshKey));
}

}  // namespace

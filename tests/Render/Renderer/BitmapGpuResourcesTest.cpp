#include "Render/Renderer/BitmapGpuResources.h"

#include <cstring>
#include <memory>
#include <set>
#include <thread>

#include <gtest/gtest.h>

namespace {

using Render::Renderer::BitmapGpuResources;
using Render::Textures::MipLevel;

// A GPU made of plain memory: transfer buffers are byte vectors, the other
// handles are counted numbers, and every copy is written down.
struct FakeGpu {
    struct Upload {
        std::size_t buffer;
        std::uint32_t offset;
        std::uint32_t pixelsPerRow;
        std::uint32_t rows;
        std::uint32_t level;
        std::uint32_t y;
        std::uint32_t width;
        std::uint32_t height;
        std::vector<std::uint8_t> lastRow;  // as staged when the copy was recorded
    };
    std::vector<std::unique_ptr<std::vector<std::uint8_t>>> buffers;
    std::set<std::uintptr_t> liveBuffers;
    std::set<std::uintptr_t> liveSamplers;
    std::set<std::uintptr_t> liveFences;
    std::set<std::uintptr_t> signalled;
    std::vector<SDL_GPUTextureCreateInfo> textures;
    std::size_t texturesReleased = 0;
    std::vector<Upload> uploads;
    std::size_t submits = 0;
    std::size_t cancels = 0;
    std::size_t mipmapGenerations = 0;
    std::size_t blockingWaits = 0;
    std::uintptr_t nextHandle = 1;
    bool fencesSignal = true;
    int failBufferCreateAt = -1;  // counts every creation
    int bufferCreates = 0;
    int failSamplerAt = -1;
    int samplerCreates = 0;
    bool failSubmit = false;
    bool failWait = false;
    bool failTexture = false;
    bool failMap = false;
    bool failCopyPass = false;
};

FakeGpu* g_gpu = nullptr;
SDL_GPUDevice* const kDevice = reinterpret_cast<SDL_GPUDevice*>(0xD00);

template <typename T>
T* AsHandle(std::uintptr_t value)
{
    return reinterpret_cast<T*>(value);
}

BitmapGpuResources::Calls FakeCalls(bool mayWait = true)
{
    BitmapGpuResources::Calls calls{};
    calls.createTransferBuffer = [](SDL_GPUDevice*, const SDL_GPUTransferBufferCreateInfo* info) {
        if (g_gpu->bufferCreates++ == g_gpu->failBufferCreateAt)
            return static_cast<SDL_GPUTransferBuffer*>(nullptr);
        g_gpu->buffers.push_back(std::make_unique<std::vector<std::uint8_t>>(info->size));
        g_gpu->liveBuffers.insert(g_gpu->buffers.size());
        return AsHandle<SDL_GPUTransferBuffer>(g_gpu->buffers.size());
    };
    calls.releaseTransferBuffer = [](SDL_GPUDevice*, SDL_GPUTransferBuffer* buffer) {
        g_gpu->liveBuffers.erase(reinterpret_cast<std::uintptr_t>(buffer));
    };
    calls.createSampler = [](SDL_GPUDevice*, const SDL_GPUSamplerCreateInfo*) {
        if (g_gpu->samplerCreates++ == g_gpu->failSamplerAt)
            return static_cast<SDL_GPUSampler*>(nullptr);
        g_gpu->liveSamplers.insert(g_gpu->nextHandle);
        return AsHandle<SDL_GPUSampler>(g_gpu->nextHandle++);
    };
    calls.releaseSampler = [](SDL_GPUDevice*, SDL_GPUSampler* sampler) {
        g_gpu->liveSamplers.erase(reinterpret_cast<std::uintptr_t>(sampler));
    };
    calls.createTexture = [](SDL_GPUDevice*, const SDL_GPUTextureCreateInfo* info) {
        if (g_gpu->failTexture)
            return static_cast<SDL_GPUTexture*>(nullptr);
        g_gpu->textures.push_back(*info);
        return AsHandle<SDL_GPUTexture>(0x1000 + g_gpu->textures.size());
    };
    calls.releaseTexture = [](SDL_GPUDevice*, SDL_GPUTexture*) { ++g_gpu->texturesReleased; };
    calls.mapTransferBuffer = [](SDL_GPUDevice*, SDL_GPUTransferBuffer* buffer, bool) -> void* {
        if (g_gpu->failMap)
            return nullptr;
        return g_gpu->buffers[reinterpret_cast<std::uintptr_t>(buffer) - 1]->data();
    };
    calls.unmapTransferBuffer = [](SDL_GPUDevice*, SDL_GPUTransferBuffer*) {};
    calls.acquireCommandBuffer = [](SDL_GPUDevice*) { return AsHandle<SDL_GPUCommandBuffer>(0xC0); };
    calls.beginCopyPass = [](SDL_GPUCommandBuffer*) {
        return g_gpu->failCopyPass ? nullptr : AsHandle<SDL_GPUCopyPass>(0xCC);
    };
    calls.uploadToTexture = [](SDL_GPUCopyPass*, const SDL_GPUTextureTransferInfo* source,
                               const SDL_GPUTextureRegion* region, bool) {
        const auto buffer = reinterpret_cast<std::uintptr_t>(source->transfer_buffer);
        const std::uint8_t* staged = g_gpu->buffers[buffer - 1]->data() + source->offset +
                                     std::size_t(source->rows_per_layer - 1) * source->pixels_per_row * 4;
        g_gpu->uploads.push_back({buffer, source->offset, source->pixels_per_row, source->rows_per_layer,
                                  region->mip_level, region->y, region->w, region->h,
                                  std::vector<std::uint8_t>(staged, staged + std::size_t(region->w) * 4)});
    };
    calls.endCopyPass = [](SDL_GPUCopyPass*) {};
    calls.generateMipmaps = [](SDL_GPUCommandBuffer*, SDL_GPUTexture*) { ++g_gpu->mipmapGenerations; };
    calls.cancelCommandBuffer = [](SDL_GPUCommandBuffer*) {
        ++g_gpu->cancels;
        return true;
    };
    calls.submitAndAcquireFence = [](SDL_GPUCommandBuffer*) {
        ++g_gpu->submits;
        if (g_gpu->failSubmit)
            return static_cast<SDL_GPUFence*>(nullptr);
        const std::uintptr_t fence = 0x50000 + g_gpu->nextHandle++;
        g_gpu->liveFences.insert(fence);
        if (g_gpu->fencesSignal)
            g_gpu->signalled.insert(fence);
        return AsHandle<SDL_GPUFence>(fence);
    };
    calls.queryFence = [](SDL_GPUDevice*, SDL_GPUFence* fence) {
        return g_gpu->signalled.contains(reinterpret_cast<std::uintptr_t>(fence));
    };
    calls.waitForFences = [](SDL_GPUDevice*, bool, SDL_GPUFence* const* fences, Uint32) {
        const auto fence = reinterpret_cast<std::uintptr_t>(fences[0]);
        if (!g_gpu->signalled.contains(fence)) {
            ++g_gpu->blockingWaits;
            if (g_gpu->failWait)
                return false;
            g_gpu->signalled.insert(fence);
        }
        return true;
    };
    calls.releaseFence = [](SDL_GPUDevice*, SDL_GPUFence* fence) {
        g_gpu->liveFences.erase(reinterpret_cast<std::uintptr_t>(fence));
    };
    calls.getError = [] { return "fake GPU error"; };
    calls.mayWait = mayWait;
    return calls;
}

std::vector<std::uint8_t> Pixels(int width, int height)
{
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i * 7 + i / 4096);
    return pixels;
}

class BitmapGpuResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { g_gpu = &m_gpu; }
    void TearDown() override
    {
        (void)m_uploader.Shutdown();
        EXPECT_TRUE(m_gpu.liveBuffers.empty()) << "transfer buffers leaked";
        EXPECT_TRUE(m_gpu.liveSamplers.empty()) << "samplers leaked";
        EXPECT_TRUE(m_gpu.liveFences.empty()) << "fences leaked";
        g_gpu = nullptr;
    }
    vaar::BitmapUploadResult Upload(const std::vector<std::uint8_t>& pixels, int width, int height,
                                    std::span<const MipLevel> mips = {}, bool generate = false,
                                    SDL_GPUFilter filter = SDL_GPU_FILTER_LINEAR,
                                    SDL_GPUSamplerAddressMode mode = SDL_GPU_SAMPLERADDRESSMODE_REPEAT)
    {
        return m_uploader.Upload(pixels, width, height, filter, mode, mips, generate);
    }

    FakeGpu m_gpu;
    BitmapGpuResources m_uploader{FakeCalls()};
};

struct ChunkCase {
    const char* name;
    int width;
    int height;
    std::size_t chunks;
    std::uint32_t pixelsPerRow;
    std::uint32_t rowsPerChunk;
    std::size_t submitsDuringUpload;
};

class BitmapChunkTest : public BitmapGpuResourcesTest, public ::testing::WithParamInterface<ChunkCase> {};

TEST_P(BitmapChunkTest, RowsAreStagedAtA256BytePitchInChunksThatFillASlot)
{
    const ChunkCase& c = GetParam();
    ASSERT_TRUE(m_uploader.Initialize(kDevice));
    const auto pixels = Pixels(c.width, c.height);
    const auto result = Upload(pixels, c.width, c.height);
    ASSERT_NE(result.texture, nullptr) << result.stage << ": " << result.message;
    ASSERT_EQ(m_gpu.uploads.size(), c.chunks);
    EXPECT_EQ(m_gpu.submits, c.submitsDuringUpload);
    std::uint32_t nextRow = 0;
    for (const FakeGpu::Upload& upload : m_gpu.uploads) {
        EXPECT_EQ(upload.pixelsPerRow, c.pixelsPerRow);
        EXPECT_EQ(upload.y, nextRow);
        EXPECT_EQ(upload.width, static_cast<std::uint32_t>(c.width));
        EXPECT_EQ(upload.offset % 512, 0u);
        nextRow += upload.rows;
        // Each row sits at its pitch in the staging buffer.
        const std::size_t rowBytes = std::size_t(c.width) * 4;
        const std::size_t lastRow = upload.y + upload.rows - 1;
        ASSERT_EQ(upload.lastRow.size(), rowBytes);
        EXPECT_EQ(std::memcmp(upload.lastRow.data(), pixels.data() + lastRow * rowBytes, rowBytes), 0);
    }
    EXPECT_EQ(m_gpu.uploads.front().rows, c.rowsPerChunk);
    EXPECT_EQ(nextRow, static_cast<std::uint32_t>(c.height));
    EXPECT_EQ(m_gpu.textures.back().num_levels, 1u);
    EXPECT_EQ(m_gpu.textures.back().usage, SDL_GPU_TEXTUREUSAGE_SAMPLER);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BitmapChunkTest,
                         ::testing::Values(ChunkCase{"Largest", 4096, 4096, 16, 4096, 256, 15},
                                           ChunkCase{"OneTexelWide", 1, 4096, 1, 64, 4096, 0},
                                           ChunkCase{"OddWidth", 100, 3, 1, 128, 3, 0},
                                           ChunkCase{"TallNarrow", 65, 4096, 1, 128, 4096, 0}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(BitmapGpuResourcesTest, SmallBitmapsShareOneBatchAtAlignedOffsets)
{
    ASSERT_TRUE(m_uploader.Initialize(kDevice));
    const auto a = Pixels(3, 3);
    ASSERT_NE(Upload(a, 3, 3).texture, nullptr);
    ASSERT_NE(Upload(a, 3, 3).texture, nullptr);
    EXPECT_EQ(m_gpu.submits, 0u) << "the batch stays open";
    ASSERT_EQ(m_gpu.uploads.size(), 2u);
    EXPECT_EQ(m_gpu.uploads[0].offset, 0u);
    EXPECT_EQ(m_gpu.uploads[1].offset, 1024u) << "768 staged bytes rounded up to 512";
    EXPECT_EQ(m_uploader.BytesInFlight(), 1024u + 768u);
    EXPECT_TRUE(m_uploader.Flush());
    EXPECT_EQ(m_gpu.submits, 1u);
    EXPECT_EQ(m_uploader.BytesInFlight(), 0u) << "the fake's fences signal at once";
}

TEST_F(BitmapGpuResourcesTest, UnsignalledBatchesCountAsWholeSlotsInFlight)
{
    m_gpu.fencesSignal = false;
    ASSERT_TRUE(m_uploader.Initialize(kDevice));
    const auto pixels = Pixels(4096, 4096);
    ASSERT_NE(Upload(pixels, 4096, 4096).texture, nullptr);
    // Fifteen submitted 4 MiB batches and the open one, also full.
    EXPECT_EQ(m_uploader.BytesInFlight(), 16u * BitmapGpuResources::kSlotBytes);
    EXPECT_TRUE(m_uploader.OverStagingCap());
    EXPECT_EQ(m_uploader.SlotCount(), 16u) << "the ring grew for every busy batch";
    EXPECT_EQ(m_gpu.blockingWaits, 0u);
    ASSERT_NE(Upload(pixels, 4096, 4096).texture, nullptr);
    EXPECT_EQ(m_uploader.SlotCount(), 16u) << "past 16 slots uploads wait instead of growing";
    EXPECT_GT(m_gpu.blockingWaits, 0u);
}

TEST(BitmapGpuResourcesNoWaitTest, AnUploaderThatMayNotWaitKeepsGrowing)
{
    FakeGpu gpu;
    g_gpu = &gpu;
    gpu.fencesSignal = false;
    {
        BitmapGpuResources uploader{FakeCalls(false)};
        ASSERT_TRUE(uploader.Initialize(kDevice));
        const auto pixels = Pixels(4096, 4096);
        ASSERT_NE(uploader.Upload(pixels, 4096, 4096, SDL_GPU_FILTER_NEAREST, SDL_GPU_SAMPLERADDRESSMODE_REPEAT, {},
                                  false).texture, nullptr);
        ASSERT_NE(uploader.Upload(pixels, 4096, 4096, SDL_GPU_FILTER_NEAREST, SDL_GPU_SAMPLERADDRESSMODE_REPEAT, {},
                                  false).texture, nullptr);
        EXPECT_EQ(uploader.SlotCount(), 32u);
        EXPECT_EQ(gpu.blockingWaits, 0u);
        EXPECT_TRUE(uploader.Shutdown());
    }
    EXPECT_TRUE(gpu.liveBuffers.empty());
    g_gpu = nullptr;
}

struct RefusalCase {
    const char* name;
    int width;
    int height;
    int pixelWidth;  // of the pixels handed in
    int pixelHeight;
    SDL_GPUFilter filter;
    SDL_GPUSamplerAddressMode mode;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> mips;
    std::size_t shortMipBytes;  // taken off the last mip
    const char* stage;
};

class BitmapRefusalTest : public BitmapGpuResourcesTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(BitmapRefusalTest, RefusesWithAStageAndMakesNoTexture)
{
    const RefusalCase& c = GetParam();
    ASSERT_TRUE(m_uploader.Initialize(kDevice));
    std::vector<MipLevel> mips;
    for (const auto& [w, h] : c.mips)
        mips.push_back({w, h, std::vector<std::uint8_t>(std::size_t(w) * h * 4)});
    if (!mips.empty())
        mips.back().pixels.resize(mips.back().pixels.size() - c.shortMipBytes);
    const auto pixels = Pixels(std::max(c.pixelWidth, 0), std::max(c.pixelHeight, 0));
    const auto result = Upload(pixels, c.width, c.height, mips, false, c.filter, c.mode);
    EXPECT_EQ(result.texture, nullptr);
    EXPECT_EQ(result.sampler, nullptr);
    EXPECT_EQ(result.stage, c.stage);
    EXPECT_EQ(result.message, c.stage) << "no SDL error behind a refused argument";
    EXPECT_TRUE(m_gpu.textures.empty());
    EXPECT_TRUE(m_gpu.uploads.empty());
    EXPECT_EQ(m_uploader.Failure().stage, c.stage);
    // A refusal is not a fault: the next upload works.
    EXPECT_NE(Upload(Pixels(2, 2), 2, 2).texture, nullptr);
    EXPECT_TRUE(m_uploader.Failure().stage.empty());
}

constexpr auto kLinear = SDL_GPU_FILTER_LINEAR;
constexpr auto kRepeat = SDL_GPU_SAMPLERADDRESSMODE_REPEAT;
constexpr const char* kBadArgs = "upload: invalid dimensions or sampler configuration";
constexpr const char* kBadMips = "upload: invalid mip chain";

INSTANTIATE_TEST_SUITE_P(
    Inputs, BitmapRefusalTest,
    ::testing::Values(
        RefusalCase{"WiderThan4096", 4097, 1, 4097, 1, kLinear, kRepeat, {}, 0, kBadArgs},
        RefusalCase{"TallerThan4096", 1, 4097, 1, 4097, kLinear, kRepeat, {}, 0, kBadArgs},
        RefusalCase{"ZeroWidth", 0, 4, 0, 4, kLinear, kRepeat, {}, 0, kBadArgs},
        RefusalCase{"NegativeHeight", 4, -1, 4, 1, kLinear, kRepeat, {}, 0, kBadArgs},
        RefusalCase{"UnnamedAddressMode", 4, 4, 4, 4, kLinear, static_cast<SDL_GPUSamplerAddressMode>(3), {}, 0,
                    kBadArgs},
        RefusalCase{"MirroredAddressing", 4, 4, 4, 4, kLinear, SDL_GPU_SAMPLERADDRESSMODE_MIRRORED_REPEAT, {}, 0,
                    kBadArgs},
        RefusalCase{"TooFewPixels", 4, 4, 4, 3, kLinear, kRepeat, {}, 0,
                    "upload: insufficient pixels or staging capacity"},
        RefusalCase{"MipNotHalved", 8, 8, 8, 8, kLinear, kRepeat, {{4, 4}, {3, 2}}, 0, kBadMips},
        RefusalCase{"MipPastOneByOne", 2, 2, 2, 2, kLinear, kRepeat, {{1, 1}, {1, 1}}, 0, kBadMips},
        RefusalCase{"MipShortOfBytes", 8, 2, 8, 2, kLinear, kRepeat, {{4, 1}}, 1, kBadMips}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(BitmapGpuResourcesTest, LevelCountsFollowTheSuppliedOrGeneratedChain)
{
    ASSERT_TRUE(m_uploader.Initialize(kDevice));
    ASSERT_NE(Upload(Pixels(1000, 10), 1000, 10, {}, true).texture, nullptr);
    EXPECT_EQ(m_gpu.textures.back().num_levels, 10u);
    EXPECT_EQ(m_gpu.textures.back().usage, SDL_GPU_TEXTUREUSAGE_SAMPLER | SDL_GPU_TEXTUREUSAGE_COLOR_TARGET);
    EXPECT_EQ(m_gpu.mipmapGenerations, 1u);

    // Odd sizes halve down to 1 on each side separately.
    const std::vector<MipLevel> mips{{2, 1, std::vector<std::uint8_t>(8, 1)}, {1, 1, std::vector<std::uint8_t>(4, 2)}};
    m_gpu.uploads.clear();
    ASSERT_NE(Upload(Pixels(5, 3), 5, 3, mips).texture, nullptr);
    EXPECT_EQ(m_gpu.textures.back().num_levels, 3u);
    EXPECT_EQ(m_gpu.textures.back().usage, SDL_GPU_TEXTUREUSAGE_SAMPLER);
    ASSERT_EQ(m_gpu.uploads.size(), 3u);
    EXPECT_EQ(m_gpu.uploads[1].level, 1u);
    EXPECT_EQ(m_gpu.uploads[2].level, 2u);
    EXPECT_EQ(m_gpu.uploads[2].width, 1u);
    EXPECT_EQ(m_gpu.mipmapGenerations, 1u);

    ASSERT_NE(Upload(Pixels(1, 1), 1, 1, {}, true).texture, nullptr);
    EXPECT_EQ(m_gpu.textures.back().num_levels, 1u) << "a 1 x 1 bitmap has nothing to generate";
    EXPECT_EQ(m_gpu.mipmapGenerations, 1u);
}

TEST_F(BitmapGpuResourcesTest, ResultsCarryTheSamplerOfFilterAndAddressMode)
{
    ASSERT_TRUE(m_uploader.Initialize(kDevice));
    const auto pixels = Pixels(1, 1);
    std::set<SDL_GPUSampler*> samplers;
    for (auto filter : {SDL_GPU_FILTER_NEAREST, SDL_GPU_FILTER_LINEAR})
        for (auto mode : {SDL_GPU_SAMPLERADDRESSMODE_REPEAT, SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE})
            samplers.insert(Upload(pixels, 1, 1, {}, false, filter, mode).sampler);
    EXPECT_EQ(samplers.size(), 4u);
    EXPECT_FALSE(samplers.contains(nullptr));
    EXPECT_EQ(Upload(pixels, 1, 1, {}, false, SDL_GPU_FILTER_LINEAR, SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE).sampler,
              AsHandle<SDL_GPUSampler>(4)) << "samplers are made in index order";
}

TEST_F(BitmapGpuResourcesTest, InitializeIsRefusedTwiceAndAfterAFailedLifetimeUntilShutdown)
{
    const char* refused = "initialize: invalid device, already initialized or failed lifetime";
    EXPECT_FALSE(m_uploader.Initialize(nullptr));
    EXPECT_EQ(m_uploader.Failure().stage, refused);
    ASSERT_TRUE(m_uploader.Initialize(kDevice));
    EXPECT_FALSE(m_uploader.Initialize(kDevice));
    EXPECT_EQ(m_uploader.Failure().stage, refused);
    EXPECT_TRUE(m_uploader.Shutdown());

    m_gpu.failSamplerAt = m_gpu.samplerCreates + 2;
    EXPECT_FALSE(m_uploader.Initialize(kDevice));
    EXPECT_EQ(m_uploader.Failure().stage, "initialize: create bitmap sampler linear/repeat");
    EXPECT_EQ(m_uploader.Failure().message, "fake GPU error");
    EXPECT_TRUE(m_gpu.liveBuffers.empty() && m_gpu.liveSamplers.empty()) << "what was made is released";
    EXPECT_EQ(Upload(Pixels(1, 1), 1, 1).stage, "upload: uninitialized");
    EXPECT_FALSE(m_uploader.Initialize(kDevice));
    EXPECT_EQ(m_uploader.Failure().stage, refused);
    EXPECT_TRUE(m_uploader.Shutdown());
    EXPECT_TRUE(m_uploader.Initialize(kDevice));

    EXPECT_TRUE(m_uploader.Shutdown());
    m_gpu.failBufferCreateAt = m_gpu.bufferCreates + 1;
    EXPECT_FALSE(m_uploader.Initialize(kDevice));
    EXPECT_EQ(m_uploader.Failure().stage, "initialize: create transfer buffer");
}

TEST_F(BitmapGpuResourcesTest, LosingEverySlotFaultsTheUploaderUntilShutdown)
{
    ASSERT_TRUE(m_uploader.Initialize(kDevice));
    m_gpu.failSubmit = true;
    for (int slot = 0; slot < 3; ++slot) {
        ASSERT_NE(Upload(Pixels(2, 2), 2, 2).texture, nullptr);
        EXPECT_FALSE(m_uploader.Flush());
        EXPECT_EQ(m_uploader.Failure().stage, "submit bitmap upload and acquire fence");
        EXPECT_EQ(m_uploader.Failed(), slot == 2);
    }
    const auto refused = Upload(Pixels(2, 2), 2, 2);
    EXPECT_EQ(refused.stage, "upload: faulted");
    EXPECT_EQ(refused.message, "fake GPU error");
    EXPECT_TRUE(m_uploader.Shutdown());
    m_gpu.failSubmit = false;
    ASSERT_TRUE(m_uploader.Initialize(kDevice));
    EXPECT_NE(Upload(Pixels(2, 2), 2, 2).texture, nullptr);
}

TEST_F(BitmapGpuResourcesTest, FailuresInsideAnUploadReleaseItsTexture)
{
    ASSERT_TRUE(m_uploader.Initialize(kDevice));
    m_gpu.failMap = true;
    auto result = Upload(Pixels(2, 2), 2, 2);
    EXPECT_EQ(result.stage, "map bitmap transfer buffer");
    EXPECT_EQ(m_gpu.texturesReleased, 1u);
    m_gpu.failMap = false;

    m_gpu.failCopyPass = true;
    result = Upload(Pixels(2, 2), 2, 2);
    EXPECT_EQ(result.stage, "begin bitmap upload copy pass");
    EXPECT_EQ(m_gpu.cancels, 1u) << "the batch is cancelled";
    EXPECT_EQ(m_gpu.texturesReleased, 2u);
    m_gpu.failCopyPass = false;

    m_gpu.failTexture = true;
    result = Upload(Pixels(2, 2), 2, 2);
    EXPECT_EQ(result.stage, "create bitmap texture");
    EXPECT_EQ(m_gpu.texturesReleased, 2u);
    m_gpu.failTexture = false;
    EXPECT_NE(Upload(Pixels(2, 2), 2, 2).texture, nullptr);
}

TEST_F(BitmapGpuResourcesTest, AGrownRingShrinksToThreeSlotsAfterSixtyQuietFrames)
{
    m_gpu.fencesSignal = false;
    ASSERT_TRUE(m_uploader.Initialize(kDevice));
    const auto pixels = Pixels(1024, 1024);  // exactly one slot
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(Upload(pixels, 1024, 1024).texture, nullptr);
        ASSERT_TRUE(m_uploader.Flush());
    }
    ASSERT_EQ(m_uploader.SlotCount(), 5u);
    for (const std::uintptr_t fence : m_gpu.liveFences)
        m_gpu.signalled.insert(fence);
    for (int frame = 0; frame < 59; ++frame)
        m_uploader.TrimIdleSlots();
    EXPECT_EQ(m_uploader.SlotCount(), 5u);
    m_uploader.TrimIdleSlots();
    EXPECT_EQ(m_uploader.SlotCount(), 3u);
    EXPECT_EQ(m_gpu.liveBuffers.size(), 3u);
    ASSERT_NE(Upload(pixels, 1024, 1024).texture, nullptr) << "the trimmed ring still works";
}

TEST_F(BitmapGpuResourcesTest, OnlyTheOwnerThreadMayUpload)
{
    ASSERT_TRUE(m_uploader.Initialize(kDevice));
    ASSERT_NE(Upload(Pixels(2, 2), 2, 2).texture, nullptr);
    vaar::BitmapUploadResult fromWorker;
    bool flushed = true;
    std::uint64_t inFlight = 1;
    bool shutDown = true;
    std::thread worker([&] {
        fromWorker = Upload(Pixels(2, 2), 2, 2);
        flushed = m_uploader.Flush();
        inFlight = m_uploader.BytesInFlight();
        shutDown = m_uploader.Shutdown();
    });
    worker.join();
    EXPECT_EQ(fromWorker.stage, "upload: wrong thread");
    EXPECT_EQ(fromWorker.message, "upload must run on the owner thread");
    EXPECT_FALSE(flushed);
    EXPECT_EQ(inFlight, 0u);
    EXPECT_FALSE(shutDown);
    EXPECT_EQ(m_gpu.submits, 0u);
    EXPECT_TRUE(m_uploader.Flush());
}

TEST_F(BitmapGpuResourcesTest, ShutdownWaitsForEveryBatchAndReportsAFailedWait)
{
    m_gpu.fencesSignal = false;
    ASSERT_TRUE(m_uploader.Initialize(kDevice));
    ASSERT_NE(Upload(Pixels(8, 8), 8, 8).texture, nullptr);
    EXPECT_TRUE(m_uploader.Shutdown());
    EXPECT_EQ(m_gpu.submits, 1u) << "the open batch is submitted first";
    EXPECT_EQ(m_gpu.blockingWaits, 1u);

    ASSERT_TRUE(m_uploader.Initialize(kDevice));
    ASSERT_NE(Upload(Pixels(8, 8), 8, 8).texture, nullptr);
    m_gpu.failWait = true;
    EXPECT_FALSE(m_uploader.Shutdown());
    EXPECT_EQ(m_uploader.Device(), nullptr);
    m_gpu.failWait = false;
    EXPECT_TRUE(m_uploader.Initialize(kDevice));
}

}  // namespace

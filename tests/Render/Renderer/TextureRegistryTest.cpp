#include "Render/Renderer/TextureRegistry.h"

#include <gtest/gtest.h>

#include "RenderLogCapture.h"

namespace {

// No device exists in these tests: the registry only stores and forgets
// handles, which need not be real.
template <typename T>
T* Handle(std::uintptr_t value)
{
    return reinterpret_cast<T*>(value);
}

class TextureRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        (void)vaar::TakeQueuedTextureUpdates();
        vaar::ClearTextureRegistry();
        vaar::ClearSamplerRegistry();
        vaar::SetDefaultSampler(nullptr);
        vaar::ClearTexturesInvalidated();
    }
};

TEST_F(TextureRegistryTest, OwnedIdsSkipTakenOnesAndStayInTheirRange)
{
    const std::uint32_t first = vaar::AllocateOwnedDynamicTextureId();
    EXPECT_GE(first, vaar::kFirstOwnedTextureId);
    EXPECT_LE(first, vaar::kLastOwnedTextureId);
    vaar::RegisterTexture(first + 1, Handle<SDL_GPUTexture>(0x10));
    const std::uint32_t second = vaar::AllocateOwnedDynamicTextureId();
    EXPECT_EQ(second, first + 2) << "an id registered by anyone counts as taken";
}

TEST_F(TextureRegistryTest, RegistrantsKeepTheirTexturesAndOwnedOnesAreReleased)
{
    auto* bitmap = Handle<SDL_GPUTexture>(0x10);
    vaar::RegisterTexture(7, bitmap);
    EXPECT_EQ(vaar::LookupTexture(7), bitmap);
    EXPECT_FALSE(vaar::IsOwnedTexture(7));
    EXPECT_FALSE(vaar::ReleaseOwnedTextureById(7)) << "not ours to release";
    EXPECT_EQ(vaar::LookupTexture(7), bitmap);

    vaar::RegisterOwnedTexture(0x60000010u, Handle<SDL_GPUTexture>(0x20), 4, 2);
    EXPECT_TRUE(vaar::IsOwnedTexture(0x60000010u));
    ASSERT_TRUE(vaar::OwnedTextureSize(0x60000010u));
    EXPECT_EQ(vaar::OwnedTextureSize(0x60000010u)->first, 4u);
    vaar::ClearTexturesInvalidated();
    EXPECT_TRUE(vaar::ReleaseOwnedTextureById(0x60000010u));
    EXPECT_EQ(vaar::LookupTexture(0x60000010u), nullptr);
    EXPECT_FALSE(vaar::OwnedTextureSize(0x60000010u));
    EXPECT_TRUE(vaar::TexturesInvalidated());

    vaar::UnregisterTexture(7);
    EXPECT_EQ(vaar::LookupTexture(7), nullptr);
}

TEST_F(TextureRegistryTest, UpdatesOfUnknownIdsAreRefusedAndDroppedWithTheirTexture)
{
    vaar::test::RenderLogCapture log;
    const std::uint8_t pixel[4] = {1, 2, 3, 4};
    EXPECT_FALSE(vaar::QueueTextureUpdate(99, pixel, 1, 1));
    EXPECT_EQ(log.Count("warning", "SDL_gpu -- rejecting update for unknown texture 99"), 1u) << log.Text();
    EXPECT_FALSE(vaar::QueueTextureUpdate(99, nullptr, 1, 1));
    EXPECT_FALSE(vaar::QueueTextureUpdate(99, pixel, 0, 1));

    auto* a = Handle<SDL_GPUTexture>(0x10);
    auto* b = Handle<SDL_GPUTexture>(0x20);
    vaar::RegisterTexture(1, a);
    vaar::RegisterTexture(2, b);
    EXPECT_TRUE(vaar::QueueTextureUpdate(1, pixel, 1, 1));
    EXPECT_TRUE(vaar::QueueTextureUpdate(2, pixel, 1, 1));
    EXPECT_TRUE(vaar::QueueTextureUpdate(1, pixel, 1, 1));
    // Replacing the texture of id 1 drops the updates aimed at the old one.
    vaar::RegisterTexture(1, Handle<SDL_GPUTexture>(0x30));
    const auto updates = vaar::TakeQueuedTextureUpdates();
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].texture, b);
    EXPECT_EQ(updates[0].rgba, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_TRUE(vaar::TakeQueuedTextureUpdates().empty());
}

TEST_F(TextureRegistryTest, SamplersFallBackToTheDefault)
{
    auto* fallback = Handle<SDL_GPUSampler>(0x1);
    auto* own = Handle<SDL_GPUSampler>(0x2);
    vaar::SetDefaultSampler(fallback);
    EXPECT_EQ(vaar::LookupSampler(5), fallback);
    vaar::RegisterSampler(5, own);
    EXPECT_EQ(vaar::LookupSampler(5), own);
    EXPECT_EQ(vaar::LookupWorldSampler(5), own);
    vaar::UnregisterSampler(5);
    EXPECT_EQ(vaar::LookupWorldSampler(5), fallback);
}

}  // namespace

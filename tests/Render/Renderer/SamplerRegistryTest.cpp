#include "Render/Renderer/SamplerRegistry.h"

#include <gtest/gtest.h>

#include "Render/Renderer/TextureRegistry.h"
#include "Render/Renderer/VaarRendererSDLGpu.h"

namespace {

// No device: the registry only stores and hands out borrowed handles.
SDL_GPUSampler* Sampler(std::uintptr_t value)
{
    return reinterpret_cast<SDL_GPUSampler*>(value);
}

class SamplerRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        (void)vaar::TakeQueuedTextureUpdates();
        vaar::ClearTextureRegistry();
        vaar::ClearSamplerRegistry();
        vaar::SetTextureFilteringEnabled(false);
        std::vector<std::uint32_t> drained;
        vaar::TakeFilteredSamplerRequests(drained);
        vaar::SetDefaultSampler(kDefault);
    }
    static std::vector<std::uint32_t> Requests()
    {
        std::vector<std::uint32_t> out;
        vaar::TakeFilteredSamplerRequests(out);
        return out;
    }

    static inline SDL_GPUSampler* const kDefault = Sampler(0x1);
    static inline SDL_GPUSampler* const kPlain = Sampler(0x2);
    static inline SDL_GPUSampler* const kFiltered = Sampler(0x3);
};

TEST_F(SamplerRegistryTest, WorldDrawingTakesTheFilteredSamplerOnlyWhileFilteringIsOn)
{
    vaar::RegisterSampler(7, kPlain);
    vaar::RegisterFilteredSampler(7, kFiltered);
    EXPECT_EQ(vaar::LookupWorldSampler(7), kPlain) << "filtering starts off";
    vaar::SetTextureFilteringEnabled(true);
    EXPECT_EQ(vaar::LookupWorldSampler(7), kFiltered);
    EXPECT_EQ(vaar::LookupSampler(7), kPlain) << "2D drawing never filters";
    EXPECT_EQ(vaar::LookupWorldSampler(8), kDefault);

    // Screen-space sampling (UI drawn into the world) keeps the plain sampler.
    vaar::VaarRendererSDLGpu renderer;
    renderer.BeginScreenSpaceSampling();
    EXPECT_EQ(vaar::LookupWorldSampler(7), kPlain);
    renderer.EndScreenSpaceSampling();
    EXPECT_EQ(vaar::LookupWorldSampler(7), kFiltered);

    vaar::RegisterFilteredSampler(7, nullptr);
    EXPECT_EQ(vaar::LookupWorldSampler(7), kPlain) << "a null filtered sampler removes it";
}

TEST_F(SamplerRegistryTest, APendingIdIsRequestedOncePerMarkOnItsFirstWorldUse)
{
    vaar::SetTextureFilteringEnabled(true);
    vaar::RegisterSampler(3, kPlain);
    vaar::MarkFilteredSamplerPending(3);
    vaar::MarkFilteredSamplerPending(4);
    EXPECT_TRUE(Requests().empty()) << "marks become requests only when drawn";

    EXPECT_EQ(vaar::LookupWorldSampler(4), kDefault);
    EXPECT_EQ(vaar::LookupWorldSampler(3), kPlain);
    EXPECT_EQ(vaar::LookupWorldSampler(3), kPlain);
    EXPECT_EQ(Requests(), (std::vector<std::uint32_t>{4, 3}));
    EXPECT_TRUE(Requests().empty()) << "taking empties the list";

    vaar::RegisterFilteredSampler(3, kFiltered);
    EXPECT_EQ(vaar::LookupWorldSampler(3), kFiltered) << "the cached fallback went with the change";
    vaar::MarkFilteredSamplerPending(3);
    (void)vaar::LookupWorldSampler(3);
    EXPECT_TRUE(Requests().empty()) << "an id with a filtered sampler is never marked";
}

TEST_F(SamplerRegistryTest, TurningFilteringOffAndOnDropsRequestsButKeepsMarks)
{
    vaar::SetTextureFilteringEnabled(true);
    vaar::MarkFilteredSamplerPending(5);
    vaar::MarkFilteredSamplerPending(6);
    (void)vaar::LookupWorldSampler(5);
    vaar::SetTextureFilteringEnabled(false);
    (void)vaar::LookupWorldSampler(6);
    vaar::SetTextureFilteringEnabled(true);
    EXPECT_TRUE(Requests().empty());
    (void)vaar::LookupWorldSampler(6);
    (void)vaar::LookupWorldSampler(5);
    EXPECT_EQ(Requests(), (std::vector<std::uint32_t>{6})) << "5's mark was spent on the dropped request";
}

TEST_F(SamplerRegistryTest, ATextureWithPixelUpdatesNeverGetsAFilteredSampler)
{
    vaar::SetTextureFilteringEnabled(true);
    vaar::RegisterTexture(9, reinterpret_cast<SDL_GPUTexture*>(0x90));
    vaar::RegisterSampler(9, kPlain);
    vaar::RegisterFilteredSampler(9, kFiltered);
    EXPECT_EQ(vaar::LookupWorldSampler(9), kFiltered);

    const std::uint8_t pixel[4] = {1, 2, 3, 4};
    ASSERT_TRUE(vaar::QueueTextureUpdate(9, pixel, 1, 1));
    EXPECT_EQ(vaar::LookupWorldSampler(9), kPlain) << "the update removed the filtered sampler";
    vaar::RegisterFilteredSampler(9, kFiltered);
    vaar::MarkFilteredSamplerPending(9);
    EXPECT_EQ(vaar::LookupWorldSampler(9), kPlain);
    EXPECT_TRUE(Requests().empty());

    // Unregistering forgets the update, so a new texture under the id may filter.
    vaar::UnregisterSampler(9);
    vaar::RegisterFilteredSampler(9, kFiltered);
    EXPECT_EQ(vaar::LookupWorldSampler(9), kFiltered);
}

TEST_F(SamplerRegistryTest, CachedAnswersFollowEveryChange)
{
    vaar::SetTextureFilteringEnabled(true);
    vaar::RegisterSampler(1, kPlain);
    EXPECT_EQ(vaar::LookupSampler(1), kPlain);
    EXPECT_EQ(vaar::LookupWorldSampler(1), kPlain);
    vaar::RegisterSampler(1, Sampler(0x20));
    EXPECT_EQ(vaar::LookupSampler(1), Sampler(0x20));
    EXPECT_EQ(vaar::LookupWorldSampler(1), Sampler(0x20));
    vaar::SetDefaultSampler(Sampler(0x30));
    EXPECT_EQ(vaar::LookupSampler(2), Sampler(0x30));
    vaar::SetDefaultSampler(Sampler(0x31));
    EXPECT_EQ(vaar::LookupSampler(2), Sampler(0x31));
    vaar::RegisterFilteredSampler(1, kFiltered);
    vaar::ReplaceFilteredSampler(kFiltered, Sampler(0x40));
    EXPECT_EQ(vaar::LookupWorldSampler(1), Sampler(0x40));
    vaar::ClearSamplerRegistry();
    EXPECT_EQ(vaar::LookupSampler(1), Sampler(0x31));
    EXPECT_EQ(vaar::LookupWorldSampler(1), Sampler(0x31));
}

TEST(TextureLookupCacheTest, FollowsRegistrationChanges)
{
    auto* a = reinterpret_cast<SDL_GPUTexture*>(0x10);
    auto* b = reinterpret_cast<SDL_GPUTexture*>(0x20);
    vaar::RegisterTexture(11, a);
    EXPECT_EQ(vaar::LookupTexture(11), a);
    vaar::RegisterTexture(11, b);
    EXPECT_EQ(vaar::LookupTexture(11), b);
    vaar::UnregisterTexture(11);
    EXPECT_EQ(vaar::LookupTexture(11), nullptr);
    vaar::RegisterTexture(11, a);
    EXPECT_EQ(vaar::LookupTexture(11), a);
    vaar::ClearTextureRegistry();
    EXPECT_EQ(vaar::LookupTexture(11), nullptr);
    EXPECT_EQ(vaar::LookupTextureUncached(11), nullptr);
}

}  // namespace

#include "Render/Renderer/FilteredSamplers.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using Render::Renderer::FilteredSamplerCache;
using Render::Renderer::FilteredSamplerInfo;
using Render::Renderer::FilteredSamplerKey;

std::vector<SDL_GPUSamplerCreateInfo> g_created;
std::vector<SDL_GPUSampler*> g_released;
bool g_failCreate = false;

SDL_GPUSampler* Create(SDL_GPUDevice*, const SDL_GPUSamplerCreateInfo* info)
{
    if (g_failCreate)
        return nullptr;
    g_created.push_back(*info);
    return reinterpret_cast<SDL_GPUSampler*>(g_created.size());
}

void Release(SDL_GPUDevice*, SDL_GPUSampler* sampler)
{
    g_released.push_back(sampler);
}

SDL_GPUDevice* const kDevice = reinterpret_cast<SDL_GPUDevice*>(0xD0);

struct InfoCase {
    const char* name;
    FilteredSamplerKey key;
    SDL_GPUSamplerAddressMode mode;
    bool anisotropic;
    float maxAnisotropy;
};

class FilteredSamplerInfoTest : public ::testing::TestWithParam<InfoCase> {};

TEST_P(FilteredSamplerInfoTest, MipmapsLinearlyWithTheConfiguredAnisotropy)
{
    const InfoCase& c = GetParam();
    const SDL_GPUSamplerCreateInfo info = FilteredSamplerInfo(c.key);
    EXPECT_EQ(info.min_filter, SDL_GPU_FILTER_LINEAR);
    EXPECT_EQ(info.mag_filter, SDL_GPU_FILTER_LINEAR);
    EXPECT_EQ(info.mipmap_mode, SDL_GPU_SAMPLERMIPMAPMODE_LINEAR);
    EXPECT_EQ(info.address_mode_u, c.mode);
    EXPECT_EQ(info.address_mode_v, c.mode);
    EXPECT_EQ(info.address_mode_w, SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE);
    EXPECT_GT(info.max_lod, 12.0f) << "every level of a 4096 texture";
    EXPECT_EQ(info.enable_anisotropy, c.anisotropic);
    EXPECT_EQ(info.max_anisotropy, c.maxAnisotropy);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FilteredSamplerInfoTest,
    ::testing::Values(InfoCase{"RepeatNoAnisotropy", {false, 1}, SDL_GPU_SAMPLERADDRESSMODE_REPEAT, false, 1.0f},
                      InfoCase{"ClampEightTimes", {true, 8}, SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE, true, 8.0f},
                      InfoCase{"BelowOneIsOff", {false, -3}, SDL_GPU_SAMPLERADDRESSMODE_REPEAT, false, 1.0f},
                      InfoCase{"AboveSixteenIsSixteen", {true, 64}, SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE, true,
                               16.0f}),
    [](const auto& tested) { return std::string(tested.param.name); });

class FilteredSamplerCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_created.clear();
        g_released.clear();
        g_failCreate = false;
    }
    FilteredSamplerCache m_cache{Create, Release};
};

TEST_F(FilteredSamplerCacheTest, OneSamplerPerAddressModeAndLevelIsMadeAndKeptUntilReleaseAll)
{
    SDL_GPUSampler* repeat = m_cache.Get(kDevice, false);
    SDL_GPUSampler* clamp = m_cache.Get(kDevice, true);
    ASSERT_NE(repeat, nullptr);
    EXPECT_NE(repeat, clamp);
    EXPECT_EQ(m_cache.Get(kDevice, false), repeat);
    EXPECT_EQ(g_created.size(), 2u);

    EXPECT_EQ(m_cache.SetAnisotropy(4), 1);
    SDL_GPUSampler* repeat4 = m_cache.Get(kDevice, false);
    EXPECT_NE(repeat4, repeat);
    EXPECT_EQ(g_created.back().max_anisotropy, 4.0f);
    EXPECT_EQ(m_cache.Existing({false, 1}), repeat) << "the old level's sampler stays alive";
    EXPECT_TRUE(g_released.empty());

    m_cache.SetAnisotropy(1);
    EXPECT_EQ(m_cache.Get(kDevice, false), repeat) << "going back reuses it";
    EXPECT_EQ(g_created.size(), 3u);

    m_cache.ReleaseAll(kDevice);
    EXPECT_EQ(g_released.size(), 3u);
    EXPECT_EQ(m_cache.Size(), 0u);
}

TEST_F(FilteredSamplerCacheTest, NoDeviceOrAFailedCreationGivesNoSampler)
{
    EXPECT_EQ(m_cache.Get(nullptr, false), nullptr);
    g_failCreate = true;
    EXPECT_EQ(m_cache.Get(kDevice, false), nullptr);
    EXPECT_EQ(m_cache.Size(), 0u);
    g_failCreate = false;
    EXPECT_NE(m_cache.Get(kDevice, false), nullptr) << "a failure is not remembered";
    m_cache.ReleaseAll(kDevice);
}

TEST_F(FilteredSamplerCacheTest, LevelsAreClampedToOneToSixteen)
{
    m_cache.SetAnisotropy(0);
    EXPECT_EQ(m_cache.Anisotropy(), 1);
    m_cache.SetAnisotropy(17);
    EXPECT_EQ(m_cache.Anisotropy(), 16);
}

}  // namespace

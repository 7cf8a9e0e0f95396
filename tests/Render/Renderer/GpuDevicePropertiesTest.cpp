#include "Render/Renderer/GpuDeviceProperties.h"
#include "Render/Renderer/TargetPlatform.h"

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

namespace {

TEST(TargetPlatformTest, TheDesktopLetsFramesWait)
{
    EXPECT_TRUE(Render::TargetFramesMayWait());
}

struct BackendCase {
    const char* name;
    const char* backend;
    const char* expectedDriver;  // null: SDL chooses
};

class FillGpuDevicePropertiesTest : public ::testing::TestWithParam<BackendCase> {};

TEST_P(FillGpuDevicePropertiesTest, AsksForEveryShippedFormatAndTheNamedDriverOnly)
{
    const BackendCase& c = GetParam();
    const SDL_PropertiesID properties = SDL_CreateProperties();
    ASSERT_NE(properties, 0u);
    Render::FillGpuDeviceProperties(properties, c.backend, false);
    EXPECT_TRUE(SDL_GetBooleanProperty(properties, SDL_PROP_GPU_DEVICE_CREATE_SHADERS_SPIRV_BOOLEAN, false));
    EXPECT_TRUE(SDL_GetBooleanProperty(properties, SDL_PROP_GPU_DEVICE_CREATE_SHADERS_DXIL_BOOLEAN, false));
    EXPECT_TRUE(SDL_GetBooleanProperty(properties, SDL_PROP_GPU_DEVICE_CREATE_SHADERS_MSL_BOOLEAN, false));
    EXPECT_FALSE(SDL_GetBooleanProperty(properties, SDL_PROP_GPU_DEVICE_CREATE_DEBUGMODE_BOOLEAN, true));
    EXPECT_TRUE(SDL_HasProperty(properties, SDL_PROP_GPU_DEVICE_CREATE_DEBUGMODE_BOOLEAN));
    const char* driver = SDL_GetStringProperty(properties, SDL_PROP_GPU_DEVICE_CREATE_NAME_STRING, nullptr);
    if (c.expectedDriver == nullptr)
        EXPECT_EQ(driver, nullptr) << driver;
    else
        EXPECT_STREQ(driver, c.expectedDriver);
    SDL_DestroyProperties(properties);
}

INSTANTIATE_TEST_SUITE_P(Backends, FillGpuDevicePropertiesTest,
                         ::testing::Values(BackendCase{"Empty", "", nullptr}, BackendCase{"Default", "default", nullptr},
                                           BackendCase{"DefaultCapitalised", "Default", "Default"},
                                           BackendCase{"Vulkan", "vulkan", "vulkan"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(GpuDevicePropertiesTest, ChoosesTheFirstShippedFormatTheDeviceTakes)
{
    EXPECT_FALSE(Render::ChooseShaderFormat(0));
    EXPECT_FALSE(Render::ChooseShaderFormat(SDL_GPU_SHADERFORMAT_DXBC | SDL_GPU_SHADERFORMAT_METALLIB));
    EXPECT_STREQ((*Render::ChooseShaderFormat(SDL_GPU_SHADERFORMAT_SPIRV | SDL_GPU_SHADERFORMAT_MSL))->fileExtension,
                 "spv");
    const auto msl = Render::ChooseShaderFormat(SDL_GPU_SHADERFORMAT_MSL | SDL_GPU_SHADERFORMAT_METALLIB);
    ASSERT_TRUE(msl);
    EXPECT_STREQ((*msl)->fileExtension, "msl");
    EXPECT_STREQ((*msl)->entryPoint, "main0");
    EXPECT_EQ(Render::ShippedShaderFormatList(), "spv, dxil, msl");
}

}  // namespace

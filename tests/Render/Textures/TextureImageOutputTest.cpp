// The graphics preferences reach the bitmap table's filtering switch.
#include "Render/Textures/TextureImageOutput.h"

#include <gtest/gtest.h>

#include "Core/GraphicsPreferences/GraphicsPreferences.h"
#include "Render/Renderer/SamplerRegistry.h"
#include "Render/Textures/GlobalBitmap.h"

namespace {

class TextureImageOutputTest : public ::testing::Test {
protected:
    void SetUp() override { Core::GraphicsPreferences::SetImageOutput(&Render::Textures::TextureImageOutput()); }
    void TearDown() override
    {
        Bitmaps.SetTextureFiltering(false, 8);
        Bitmaps.UpdateTextureFiltering();
        Core::GraphicsPreferences::ResetForTests();
        vaar::ClearSamplerRegistry();
    }
};

TEST_F(TextureImageOutputTest, TheFilteringSwitchTakesEffectAtTheNextTextureUpdate)
{
    Core::GraphicsPreferences::Store().SetAnisotropy(4);
    VaarSetTextureFilteringEnabled(true);
    EXPECT_TRUE(Bitmaps.Filtering().filteringSwitchPending);
    EXPECT_FALSE(Bitmaps.Filtering().enhancedFiltering);
    Bitmaps.UpdateTextureFiltering();
    EXPECT_TRUE(Bitmaps.Filtering().enhancedFiltering);
    EXPECT_EQ(Bitmaps.Filtering().appliedAnisotropy, 4);
    EXPECT_TRUE(vaar::TextureFilteringEnabled());
}

TEST_F(TextureImageOutputTest, AnAnisotropyChangeKeepsTheRequestedMode)
{
    VaarSetTextureFilteringEnabled(true);
    VaarSetAnisotropyPreference(2);
    Bitmaps.UpdateTextureFiltering();
    EXPECT_TRUE(Bitmaps.Filtering().enhancedFiltering);
    EXPECT_EQ(Bitmaps.Filtering().appliedAnisotropy, 2);
}

}  // namespace

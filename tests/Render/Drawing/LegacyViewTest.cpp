#include "Render/Drawing/LegacyView.h"

#include <gtest/gtest.h>

#include "Core/Platform/LocalSettings.h"
#include "Core/Shell/SceneState.h"
#include "DrawingFixture.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Support/NullRenderer.h"
#include "UI/Scaling/Transform.h"

namespace {

class LegacyViewTest : public vaar::test::DrawingFixture {
protected:
    void TearDown() override
    {
        SceneFlag = 0;
        vaar::graphics::MutableGraphicsSettings() = vaar::graphics::GraphicsSettings{};
        DrawingFixture::TearDown();
    }
};

/// Keeps every default, as a renderer without vertical sync control does.
class DefaultsRenderer final : public vaar::test::NullRenderer {
public:
};

TEST_F(LegacyViewTest, PositionsTakeRatesAndOffsetsSizesOnlyRates)
{
    UI::Scaling::SetActiveTransform({2.0f, 3.0f, 10.0f, 20.0f, 1.0f});
    EXPECT_FLOAT_EQ(ConvertX(5.0f), 10.0f);
    EXPECT_FLOAT_EQ(ConvertY(5.0f), 15.0f);
    EXPECT_FLOAT_EQ(ConvertPositionX(5.0f), 20.0f);
    EXPECT_FLOAT_EQ(ConvertPositionY(5.0f), 35.0f);
}

TEST_F(LegacyViewTest, TheLegacyScreenCoversTheWindow)
{
    EXPECT_FLOAT_EQ(ConvertPositionX(640.0f), 1024.0f);
    EXPECT_FLOAT_EQ(ConvertPositionY(480.0f), 768.0f);
}

TEST_F(LegacyViewTest, AFailedSwitchOffLeavesVSyncTakenToBeOn)
{
    EXPECT_FALSE(IsVSyncAvailable());
    InitVSync();
    EXPECT_TRUE(IsVSyncAvailable());
    EXPECT_TRUE(CanDisableVSync());
    EnableVSync();
    EXPECT_TRUE(IsVSyncEnabled());
    renderer.vsyncResult = false;
    DisableVSync();
    EXPECT_TRUE(IsVSyncEnabled());
    renderer.vsyncResult = true;
    DisableVSync();
    EXPECT_FALSE(IsVSyncEnabled());

    DefaultsRenderer defaults;
    vaar::SetRendererOverride(&defaults);
    DisableVSync();
    EXPECT_TRUE(IsVSyncEnabled());
    EnableVSync();
    EXPECT_FALSE(IsVSyncEnabled());
}

TEST_F(LegacyViewTest, OnlyTheWorldSceneDrawsWithTheCurrentSettings)
{
    vaar::graphics::MutableGraphicsSettings().LongDrawDistance = false;
    EXPECT_TRUE(WorldGraphicsSettings().LongDrawDistance);
    SceneFlag = 5;
    EXPECT_FALSE(WorldGraphicsSettings().LongDrawDistance);
}

}  // namespace

#include "Render/Drawing/LegacyCalls.h"

#include <gtest/gtest.h>

#include "DrawingFixture.h"

namespace {

TEST(LegacyCallsTest, TheCodesKeepTheirNumbers)
{
    using Render::Drawing::LegacyCall;
    EXPECT_EQ(static_cast<int>(LegacyCall::BindTexture), 0);
    EXPECT_EQ(static_cast<int>(LegacyCall::SetAlphaFuncRef), 16);
    EXPECT_EQ(static_cast<int>(LegacyCall::BeginReorderableDraws), 19);
    EXPECT_EQ(static_cast<int>(LegacyCall::RenderWaterTerrain), Render::Drawing::kLastLegacyCall);
}

TEST(LegacyCallsTest, TheActiveRecorderTakesTheCallWithItsArgument)
{
    vaar::test::CallList list;
    EXPECT_FALSE(Render::Drawing::RecordsLegacyCall(Render::Drawing::LegacyCall::RenderTerrain, 1));
    {
        vaar::test::RecordingScope scope(list);
        EXPECT_EQ(Render::Drawing::ActiveLegacyCallRecorder(), &list);
        EXPECT_TRUE(Render::Drawing::RecordsLegacyCall(Render::Drawing::LegacyCall::RenderTerrain, 1));
    }
    EXPECT_EQ(Render::Drawing::ActiveLegacyCallRecorder(), nullptr);
    ASSERT_EQ(list.entries.size(), 1u);
    EXPECT_EQ(list.entries[0].call, Render::Drawing::LegacyCall::RenderTerrain);
    EXPECT_EQ(list.entries[0].argument, 1);
}

}  // namespace

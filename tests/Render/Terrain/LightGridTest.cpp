#include "Render/Terrain/LightGrid.h"

#include <gtest/gtest.h>

#include <memory>

namespace Render::Terrain::LightGrid {
namespace {

class LightGridTest : public testing::Test {
protected:
    std::unique_ptr<float[][3]> m_cells = std::make_unique<float[][3]>(65536);
    Grid grid() { return {m_cells.get(), 65536}; }
    float* At(int x, int y) { return m_cells[static_cast<std::size_t>(y * 256 + x)]; }
};

TEST_F(LightGridTest, RangeZeroChangesNothing)
{
    const float colour[3] = {1.0f, 1.0f, 1.0f};
    Lighting::DynamicLightList list;
    AddDynamicLight(grid(), list, 1050.0f, 1050.0f, colour, 0, 0.0f, true);
    EXPECT_EQ(At(10, 10)[0], 0.0f);
    EXPECT_TRUE(list.Lights().empty());
}

TEST_F(LightGridTest, RangeOneLightsOnlyCellsCloserThanOne)
{
    const float colour[3] = {1.0f, 0.5f, 0.25f};
    AddLight(grid(), 1000.0f, 1000.0f, colour, 1);
    EXPECT_FLOAT_EQ(At(10, 10)[0], 1.0f);
    EXPECT_FLOAT_EQ(At(10, 10)[2], 0.25f);
    EXPECT_EQ(At(11, 10)[0], 0.0f) << "distance 1 has no weight";
    EXPECT_EQ(At(9, 10)[0], 0.0f);
}

TEST_F(LightGridTest, LightsWrapAcrossTheLastColumn)
{
    const float colour[3] = {1.0f, 1.0f, 1.0f};
    AddLight(grid(), 25550.0f, 1000.0f, colour, 2);
    EXPECT_GT(At(0, 10)[0], 0.0f);
    EXPECT_GT(At(255, 10)[0], 0.0f);
}

TEST_F(LightGridTest, DarkeningClampsAndIsNotUndone)
{
    At(10, 10)[0] = 0.2f;
    const float dark[3] = {-1.0f, 0.0f, 0.0f};
    const float bright[3] = {1.0f, 0.0f, 0.0f};
    AddLight(grid(), 1000.0f, 1000.0f, dark, 2);
    EXPECT_EQ(At(10, 10)[0], 0.0f);
    AddLight(grid(), 1000.0f, 1000.0f, bright, 2);
    EXPECT_FLOAT_EQ(At(10, 10)[0], 1.0f) << "not the 0.2 it held before";
}

TEST_F(LightGridTest, DynamicLightRecord)
{
    const float colour[3] = {0.5f, 0.25f, 1.0f};
    const Lighting::DynamicLight light = MakeDynamicLight(10.0f, 20.0f, colour, 3, 40.0f);
    EXPECT_EQ(light.z, 140.0f);
    EXPECT_EQ(light.radius, 300.0f);
    EXPECT_TRUE(light.flag);
    Lighting::DynamicLightList list;
    AddDynamicLight(grid(), list, 10.0f, 20.0f, colour, 3, 40.0f, false);
    ASSERT_EQ(list.Lights().size(), 1u);
    EXPECT_FALSE(list.Lights()[0].flag);
}

TEST_F(LightGridTest, SampleIsBilinearAndBlackOffTheGrid)
{
    At(0, 0)[1] = 1.0f;
    At(1, 0)[1] = 0.0f;
    float out[3];
    Sample(grid(), 50.0f, 0.0f, out);
    EXPECT_FLOAT_EQ(out[1], 0.5f);
    Sample(grid(), -50.0f, 0.0f, out);
    EXPECT_FLOAT_EQ(out[1], 1.5f) << "the integer part of -0.5 is 0: extrapolated";
    At(255, 5)[0] = 1.0f;
    Sample(grid(), 25550.0f, 500.0f, out);
    EXPECT_EQ(out[0], 0.0f);
    Sample(grid(), -100.0f, 500.0f, out);
    EXPECT_EQ(out[0], 0.0f);
}

TEST_F(LightGridTest, StaticSampleDarkensCorners)
{
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            At(x, y)[0] = 0.8f;
        }
    }
    Lighting::DynamicLight dark;
    dark.x = 100.0f;
    dark.y = 100.0f;
    dark.red = -0.5f;
    dark.range = 2;
    Lighting::DynamicLight bright = dark;
    bright.red = 5.0f;
    const Lighting::DynamicLight lights[] = {dark, bright};
    float out[3];
    SampleStatic(grid(), lights, 100.0f, 100.0f, out);
    EXPECT_FLOAT_EQ(out[0], 0.3f) << "only the negative light counts";
    SampleBrightening(lights, 100.0f, 100.0f, out);
    EXPECT_FLOAT_EQ(out[0], 5.0f);
}

TEST_F(LightGridTest, GroundLightEncoding)
{
    const float ordinary[3] = {0.5f, 2.0f, -0.25f};
    const EncodedLight e = EncodeGroundLight(ordinary, 1.0f);
    EXPECT_EQ(e.color & 0xFFu, 127u);
    EXPECT_EQ((e.color >> 8u) & 0xFFu, 255u);
    EXPECT_EQ((e.color >> 16u) & 0xFFu, 0u);
    EXPECT_EQ(e.color >> 24u, 255u);
    EXPECT_EQ(e.normal[0], 0.0f);
    EXPECT_EQ(e.normal[1], 0.0f);
    EXPECT_FLOAT_EQ(e.normal[2], 0.75f);
}

TEST_F(LightGridTest, PinnedLightsAreTakenOutWithoutClamping)
{
    Lighting::PinnedWorldLights pinned;
    Lighting::DynamicLight light;
    light.x = 1000.0f;
    light.y = 1000.0f;
    light.radius = 149.0f;  // rounds to 1 cell
    light.red = 0.5f;
    pinned.lights.push_back(light);
    RemovePinnedLights(grid(), pinned);
    EXPECT_FLOAT_EQ(At(10, 10)[0], -0.5f);
    EXPECT_EQ(At(11, 10)[0], 0.0f);
}

float FlatHeight(float, float)
{
    return 7.0f;
}

TEST_F(LightGridTest, RecordedLightsWaitForTheReplay)
{
    Lighting::DynamicLightList list;
    Lighting::DynamicLightHistory history;
    history.BeginTick();
    FrameLightTarget target{grid(), &list, &history, 0, 2.0f, &FlatHeight};
    Lighting::LightCall call;
    call.x = 1000.0f;
    call.y = 1000.0f;
    call.red = 0.25f;
    call.range = 2;
    call.source = 1;
    RecordFrameLight(target, call);
    EXPECT_EQ(At(10, 10)[0], 0.0f) << "kept for the replay";
    ReplayFrameLights(target, 0.016f, Lighting::LightHistorySettings{});
    EXPECT_FLOAT_EQ(At(10, 10)[0], 0.5f) << "scaled by the mood's dynamic scale";
    ASSERT_EQ(list.Lights().size(), 1u);
    EXPECT_EQ(list.Lights()[0].z, 107.0f);
    EXPECT_TRUE(list.Lights()[0].flag) << "source 1 is a character";
    RecordFrameLight(target, call);
    EXPECT_FLOAT_EQ(At(10, 10)[0], 0.5f) << "after the replay a bright call is recorded for the next one";
    call.red = -0.1f;
    RecordFrameLight(target, call);
    EXPECT_FLOAT_EQ(At(10, 10)[0], 0.4f) << "a darkening call after the replay applies at once";
}

TEST_F(LightGridTest, AFullHistoryFallsBackToDirectLightsInOrder)
{
    Lighting::DynamicLightList list;
    Lighting::DynamicLightHistory history;
    history.BeginTick();
    FrameLightTarget target{grid(), &list, &history, 0, 1.0f, &FlatHeight};
    Lighting::LightCall call;
    call.x = 1000.0f;
    call.y = 1000.0f;
    call.red = 0.001f;
    call.range = 1;
    for (std::size_t i = 0; i < Lighting::DynamicLightHistory::kCapacity + 1; ++i) {
        RecordFrameLight(target, call);
    }
    EXPECT_NEAR(At(10, 10)[0], 0.001f * 1025.0f, 1e-4f) << "no call is lost";
    EXPECT_EQ(history.Refusals(), 1u);
}

TEST(DropReporterTest, ReportsAtMostOnceAMinute)
{
    Lighting::DropReporter reporter;
    EXPECT_EQ(reporter.Due(0, 0, 0.0), 0u);
    EXPECT_EQ(reporter.Due(3, 0, 1.0), 3u);
    EXPECT_EQ(reporter.Due(5, 0, 30.0), 0u);
    EXPECT_EQ(reporter.Due(5, 0, 62.0), 2u);
    EXPECT_EQ(reporter.Due(5, 0, 200.0), 0u) << "nothing new";
}

}  // namespace
}  // namespace Render::Terrain::LightGrid

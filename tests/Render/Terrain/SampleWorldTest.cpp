// The generator's sample world read back in the world loading's order.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "Core/Platform/Dialogs.h"
#include "Core/Platform/Quit.h"
#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Terrain/TerrainLighting.h"
#include "SampleTerrain.h"
#include "Support/TempFolder.h"
#include "TerrainFixture.h"

namespace {

namespace Sample = Tools::SampleData;

class SampleWorldTest : public vaar::test::TerrainTest {
protected:
    void SetUp() override
    {
        TerrainTest::SetUp();
        std::filesystem::copy_file(std::filesystem::path(VAAR_SAMPLE_DATA_DIR) / "deployment.cfg",
                                   m_root.Path() / "deployment.cfg");
        Core::Platform::ResetDialogsForTests();
        Core::Platform::SetDialogPresenter([this](const Core::Platform::ErrorDialogRequest& request) {
            m_dialogs.push_back(request.message);
            return Core::Platform::ErrorDialogChoice::Quit;
        });
    }

    void TearDown() override
    {
        Content::Unmount();
        Core::Platform::SetDialogPresenter(nullptr);
        Core::Platform::ResetDialogsForTests();
        Core::Platform::ResetQuitRequestForTests();
        Render::Models::SetCurrentModelFileKeys({});
        Data::Deployment::SetCurrent({});
        TerrainTest::TearDown();
    }

    vaar::test::TempFolder m_root{"vaar-sample-terrain"};
    std::vector<std::string> m_dialogs;
};

TEST_F(SampleWorldTest, LoadsWhatTheGeneratorWrote)
{
    const auto summary = Sample::WriteSampleTerrain(m_root.Path());
    ASSERT_TRUE(summary.failures.empty()) << summary.failures.front();
    EXPECT_EQ(summary.written, 4);

    // What the generator meant, from the same fill.
    Sample::FillSampleTerrain();
    const std::vector<std::uint16_t> walls(TerrainWall.begin(), TerrainWall.end());
    const std::vector<float> heights(BackTerrainHeight, BackTerrainHeight + kTerrainCells);
    const std::vector<std::uint8_t> layer1(TerrainMappingLayer1, TerrainMappingLayer1 + kTerrainCells);
    const std::vector<std::uint8_t> layer2(TerrainMappingLayer2, TerrainMappingLayer2 + kTerrainCells);
    const std::vector<float> light(&TerrainLight[0][0], &TerrainLight[0][0] + 3 * kTerrainCells);
    vaar::test::ResetTerrainGrid();

    std::vector<std::string> problems;
    Data::Deployment::SetCurrent(Data::Deployment::LoadDeploymentConfig(m_root.Path(), problems));
    Render::Models::SetCurrentModelFileKeys(Render::Models::ReadModelFileKeys(Data::Deployment::Current()));
    Content::Mount(m_root.Path());
    gMapManager.WorldActive = Sample::kSampleWorld;

    const unsigned before = TerrainHeightVersion();
    EXPECT_EQ(OpenTerrainMapping(L"Data\\World41\\EncTerrain41.map"), Sample::kSampleFilesFolder);
    EXPECT_EQ(OpenTerrainAttribute(L"Data\\World41\\EncTerrain41.att"), Sample::kSampleFilesFolder);
    CreateTerrain(L"World41\\TerrainHeight.bmp", IsTerrainHeightExtFile(L"World41\\TerrainHeight.bmp"));
    OpenTerrainLight(L"World41\\TerrainLight.jpg");
    EXPECT_TRUE(m_dialogs.empty()) << m_dialogs.front();
    EXPECT_GE(TerrainHeightVersion(), before + 2);
    EXPECT_TRUE(ActiveTerrain);

    EXPECT_TRUE(std::equal(walls.begin(), walls.end(), TerrainWall.begin()));
    EXPECT_TRUE(std::equal(heights.begin(), heights.end(), BackTerrainHeight));
    EXPECT_TRUE(std::equal(layer1.begin(), layer1.end(), TerrainMappingLayer1));
    EXPECT_TRUE(std::equal(layer2.begin(), layer2.end(), TerrainMappingLayer2));
    EXPECT_FLOAT_EQ(TerrainMappingAlpha[Sample::kSampleOverlay.minY * 256 + Sample::kSampleOverlay.minX],
                    127.0f / 255.0f);
    float worst = 0.0f;
    for (std::size_t i = 0; i < light.size(); ++i) {
        worst = std::max(worst, std::abs(light[i] - (&TerrainLight[0][0])[i]));
    }
    EXPECT_LT(worst, 8.0f / 255.0f) << "the light map is a JPEG of quality 100";

    // The features stand where the layout says.
    const int hole = Sample::kSampleHole.minY * 256 + Sample::kSampleHole.minX;
    EXPECT_NE(TerrainWall[static_cast<std::size_t>(hole)] & TW_NOGROUND, 0);
    EXPECT_EQ(TerrainMappingLayer1[Sample::kSamplePondY * 256 + Sample::kSamplePondX], Sample::kTileWater);
    EXPECT_EQ(TerrainMappingLayer1[Sample::kSamplePath.minY * 256 + 130], Sample::kTileGround);
    SceneFlag = 5;
    EXPECT_GT(RequestTerrainHeight(Sample::kSampleHillX * 100.0f, Sample::kSampleHillY * 100.0f),
              RequestTerrainHeight(12800.0f, 12800.0f) + 250.0f);
    EXPECT_LT(RequestTerrainHeight(Sample::kSamplePondX * 100.0f, Sample::kSamplePondY * 100.0f),
              Sample::kSampleGroundHeight - 30.0f);
    float lit[3];
    RequestTerrainLight(12850.0f, 12850.0f, lit);
    EXPECT_EQ(lit[0], 0.0f) << "the working grid is filled by the frame's reset";
    InitTerrainLight();
    RequestTerrainLight(12850.0f, 12850.0f, lit);
    EXPECT_GT(lit[0], 0.5f);
}

}  // namespace

// The generated sample models open at start-up with their textures, and
// read back as they were described.
#include "SampleModels.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Data/Loading/PlayerModels.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Textures/BitmapUploadPaths.h"
#include "Render/Textures/GlobalBitmap.h"
#include "SampleTextures.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"

namespace {

Render::Models::ModelFileKeys SampleKeys()
{
    std::vector<std::string> problems;
    return Render::Models::ReadModelFileKeys(Data::Deployment::LoadDeploymentConfig(VAAR_SAMPLE_DATA_DIR, problems));
}

class SampleModelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedKeys = Render::Models::CurrentModelFileKeys();
        m_previous = std::filesystem::current_path();
        Render::Sprites::SetGpuUploadsSkipped(true);
    }
    void TearDown() override
    {
        DestroyModelSlots();
        Bitmaps.UnloadAllImages();
        Render::Sprites::SetGpuUploadsSkipped(false);
        Content::Unmount();
        std::filesystem::current_path(m_previous);
        Render::Models::SetCurrentModelFileKeys(m_savedKeys);
    }

    vaar::test::TempFolder m_folder{"vaar-sample-models"};
    std::filesystem::path m_previous;
    Render::Models::ModelFileKeys m_savedKeys;
};

TEST_F(SampleModelsTest, StartUpOpensTheModelsAndTheirTexturesWithoutAnError)
{
    const auto keys = SampleKeys();
    ASSERT_TRUE(keys.scrambler.has_value()) << keys.scramblerError;
    ASSERT_TRUE(Tools::SampleData::WriteSampleTextures(m_folder.Path()).failures.empty());
    const auto written = Tools::SampleData::WriteSampleModels(m_folder.Path(), keys);
    ASSERT_TRUE(written.failures.empty()) << written.failures.front();
    EXPECT_EQ(written.written, static_cast<int>(Tools::SampleData::SampleModels().size()));

    std::filesystem::current_path(m_folder.Path());
    Content::Mount(m_folder.Path());
    Render::Models::SetCurrentModelFileKeys(keys);
    vaar::test::LogCapture data("data");
    vaar::test::LogCapture render("render");
    Bitmaps.BeginLoadBatch();
    OpenPlayers();
    OpenPlayerTextures();
    Bitmaps.EndLoadBatch();
    EXPECT_EQ(data.Count("error", ""), 0u) << data.Text();
    EXPECT_EQ(render.Count("error", ""), 0u) << render.Text();

    ASSERT_NE(Models, nullptr);
    const BMD& player = Models[1198];
    ASSERT_TRUE(player.Loaded);
    EXPECT_EQ(player.NumMeshes, 0);
    EXPECT_EQ(player.NumBones, 5);
    EXPECT_EQ(player.NumActions, 284);
    EXPECT_EQ(player.HeadIndex, 20) << "the player skeleton's set-up";
    EXPECT_EQ(player.SpineIndex, 1);
    const BMD& armour = Models[9400];
    ASSERT_TRUE(armour.Loaded);
    EXPECT_EQ(armour.NumMeshes, 1);
    EXPECT_STREQ(armour.Textures[0], "skin_elf01.jpg");
    EXPECT_NE(armour.TextureBitmaps[0], 30000);
    const BITMAP_t* skin = Bitmaps.FindTexture(static_cast<std::uint32_t>(armour.TextureBitmaps[0]));
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(skin->SkinMark);
    const BMD& box = Models[195];
    ASSERT_TRUE(box.Loaded);
    EXPECT_EQ(box.Meshes[0].NumTriangles, 12);
    EXPECT_EQ(box.Meshes[0].NumVertices, 8);
    EXPECT_NE(box.TextureBitmaps[0], 30000);
}

}  // namespace

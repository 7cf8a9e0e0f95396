// The sample monster data loads at start-up without a fatal issue, and a
// sample monster's slot opens with its model, textures and sounds; the
// lich box is drawn from the generated GLB of the model file table.
#include "SampleMonsterData.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "Audio/Backend/MiniAudioBackend.h"
#include "Audio/Backend/PlatformAudio.h"
#include "Audio/DSPlaySound.h"
#include "Audio/SoundNumbers.h"
#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Data/Loading/MonsterModelLoader.h"
#include "Data/Models/ModelFiles.h"
#include "Data/MonsterData/MonsterDataHandler.h"
#include "Data/Monsters/MonsterModelDatabase.h"
#include "Data/Monsters/MonsterSoundSetDatabase.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Models/Gltf/SkinnedModel.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Textures/BitmapUploadPaths.h"
#include "Render/Textures/GlobalBitmap.h"
#include "SampleModels.h"
#include "SampleMonsters.h"
#include "SampleTextures.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"

namespace {

using namespace Data::Monsters;

constexpr int kHound = 681;
constexpr int kLich = 684;

class SampleMonsterDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedKeys = Render::Models::CurrentModelFileKeys();
        m_previous = std::filesystem::current_path();
        Render::Sprites::SetGpuUploadsSkipped(true);
    }
    void TearDown() override
    {
        ModelLoader::ForgetMissingFiles();
        MonsterModelDatabase::GetInstance().Build({});
        MonsterSoundSetDatabase::GetInstance().Build({});
        Data::Models::GetModelFileTable() = Data::Models::ModelFiles();
        DestroyModelSlots();
        Bitmaps.UnloadAllImages();
        Render::Sprites::SetGpuUploadsSkipped(false);
        Content::Unmount();
        std::filesystem::current_path(m_previous);
        Render::Models::SetCurrentModelFileKeys(m_savedKeys);
    }

    vaar::test::TempFolder m_folder{"vaar-sample-monsters"};
    std::filesystem::path m_previous;
    Render::Models::ModelFileKeys m_savedKeys;
};

TEST_F(SampleMonsterDataTest, LoadsAtStartUpAndOpensTheSampleMonsters)
{
    std::vector<std::string> problems;
    const auto keys = Render::Models::ReadModelFileKeys(
        Data::Deployment::LoadDeploymentConfig(VAAR_SAMPLE_DATA_DIR, problems));
    ASSERT_TRUE(keys.scrambler.has_value()) << keys.scramblerError;
    ASSERT_TRUE(Tools::SampleData::WriteSampleTextures(m_folder.Path()).failures.empty());
    ASSERT_TRUE(Tools::SampleData::WriteSampleModels(m_folder.Path(), keys).failures.empty());
    ASSERT_TRUE(Tools::SampleData::WriteSampleMonsters(m_folder.Path()).failures.empty());
    const auto written = Tools::SampleData::WriteSampleMonsterData(m_folder.Path());
    ASSERT_TRUE(written.failures.empty()) << written.failures.front();
    EXPECT_EQ(written.written, 6);

    std::filesystem::current_path(m_folder.Path());
    Content::Mount(m_folder.Path());
    Render::Models::SetCurrentModelFileKeys(keys);
    vaar::test::LogCapture data("data");
    vaar::test::LogCapture render("render");
    auto& handler = MonsterDataHandler::GetInstance();
    std::string error;
    ASSERT_TRUE(handler.Load(error)) << error;
    ASSERT_TRUE(handler.LoadModels(error)) << error;
    ASSERT_TRUE(handler.LoadSounds(error)) << error;
    ASSERT_TRUE(Data::Models::LoadModelFileTable(error)) << error;
    EXPECT_EQ(data.Count("info", " monsters from Data/Monsters/Monsters.json in "), 1U) << data.Text();
    EXPECT_EQ(data.Count("info", "Loaded 4 monster models from Data/Monsters/Models.json"), 1U) << data.Text();
    EXPECT_EQ(data.Count("info", "Loaded 1 monster sound sets from Data/Monsters/Sounds.json"), 1U) << data.Text();
    EXPECT_EQ(data.Count("info", "Model MODEL_LICH is drawn from Data/Monster/LichBox.glb"), 1U) << data.Text();
    EXPECT_EQ(data.Count("warning", ""), 0U) << data.Text();
    EXPECT_EQ(data.Count("error", ""), 0U) << data.Text();

    vaar::MiniAudioBackend backend(vaar::AudioDevice::Null);
    ASSERT_TRUE(backend.Initialize());
    g_platformAudio = &backend;
    ASSERT_EQ(ModelLoader::FindSoundSetsOfSlot(kHound).size(), 1U);
    AllocateModelSlots();
    Bitmaps.BeginLoadBatch();
    ASSERT_TRUE(ModelLoader::Open(kHound));
    ASSERT_TRUE(ModelLoader::Open(kLich));
    Bitmaps.EndLoadBatch();
    EXPECT_EQ(render.Count("error", ""), 0U) << render.Text();
    EXPECT_EQ(render.Count("warning", ""), 0U) << render.Text();
    EXPECT_FALSE(ModelLoader::IsFileMissing(kHound));
    ASSERT_TRUE(Models[kHound].Loaded);
    ASSERT_EQ(Models[kHound].NumMeshes, 1);
    EXPECT_STREQ(Models[kHound].Textures[0], "hound.tga");
    EXPECT_NE(Models[kHound].TextureBitmaps[0], 30000) << "the hound box has its .tga texture";
    EXPECT_NE(Render::Models::Gltf::SkinnedModelOf(Models[kLich]), nullptr) << "the lich box came from the GLB";
    EXPECT_EQ(Render::Models::Gltf::SkinnedModelOf(Models[kHound]), nullptr);

    const auto* hound = MonsterSoundSetDatabase::GetInstance().Find("hound");
    ASSERT_NE(hound, nullptr);
    for (const auto& sound : hound->sounds) {
        const std::wstring file(sound.file.begin(), sound.file.end());
        std::wstring loader = file;
        for (auto& c : loader) {
            if (c == L'/') {
                c = L'\\';
            }
        }
        EXPECT_TRUE(IsSoundLoaded(ModelLoader::SoundNumber(sound), loader.c_str(), sound.channels, sound.spatial))
            << sound.file;
    }
    Audio::SoundNumbers::ReleaseAll();
    ForgetLoadedSounds();
    g_platformAudio = nullptr;
    backend.Shutdown();
}

}  // namespace

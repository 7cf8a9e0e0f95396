// Staged world loading of the generator's sample world: the step list, the
// terrain, objects and tile textures it loads, and a corrupted terrain file.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Core/Platform/Dialogs.h"
#include "Core/Platform/Quit.h"
#include "Core/Shell/SceneState.h"
#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Data/Loading/LoadData.h"
#include "Engine/Object/WorldObjects/ObjectBlocks.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Terrain/WaterTerrain.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "Render/Textures/BitmapUploadPaths.h"
#include "Render/Textures/GlobalBitmap.h"
#include "SampleModels.h"
#include "SampleObjects.h"
#include "SampleTerrain.h"
#include "SampleTextures.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"
#include "World/Loading/WorldLoadServices.h"
#include "World/MapManager/MapManager.h"

namespace {

namespace Sample = Tools::SampleData;

class WorldLoadTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_root = new vaar::test::TempFolder("vaar-world-load");
        const std::filesystem::path root = s_root->Path();
        std::filesystem::copy_file(std::filesystem::path(VAAR_SAMPLE_DATA_DIR) / "deployment.cfg",
                                   root / "deployment.cfg");
        std::vector<std::string> problems;
        const auto keys = Render::Models::ReadModelFileKeys(Data::Deployment::LoadDeploymentConfig(root, problems));
        ASSERT_TRUE(Sample::WriteSampleTextures(root).failures.empty());
        ASSERT_TRUE(Sample::WriteSampleModels(root, keys).failures.empty());
        for (const int folder : {Sample::kSampleFilesFolder, Sample::kCharacterSceneFilesFolder}) {
            ASSERT_TRUE(Sample::WriteSampleTerrain(root, std::nullopt, folder).failures.empty());
            ASSERT_TRUE(Sample::WriteSampleObjects(root, std::nullopt, folder).failures.empty());
        }
    }
    static void TearDownTestSuite()
    {
        delete s_root;
        s_root = nullptr;
    }

    void SetUp() override
    {
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(s_root->Path());
        std::vector<std::string> problems;
        Data::Deployment::SetCurrent(Data::Deployment::LoadDeploymentConfig(s_root->Path(), problems));
        Render::Models::SetCurrentModelFileKeys(Render::Models::ReadModelFileKeys(Data::Deployment::Current()));
        Content::Mount(s_root->Path());
        Render::Sprites::SetGpuUploadsSkipped(true);
        AllocateModelSlots();
        Core::Platform::ResetDialogsForTests();
        Core::Platform::SetDialogPresenter([this](const Core::Platform::ErrorDialogRequest& request) {
            m_dialogs.push_back(request.message);
            return Core::Platform::ErrorDialogChoice::Quit;
        });
        SceneFlag = 5;
    }

    void TearDown() override
    {
        m_manager.DeleteObjects();
        DeleteWaterTerrain();
        DestroyModelSlots();
        Bitmaps.UnloadAllImages();
        gLoadData.ResetForTests();
        Render::Sprites::SetGpuUploadsSkipped(false);
        Content::Unmount();
        Core::Platform::SetDialogPresenter(nullptr);
        Core::Platform::ResetDialogsForTests();
        Core::Platform::ResetQuitRequestForTests();
        Render::Models::SetCurrentModelFileKeys({});
        Data::Deployment::SetCurrent({});
        World::Loading::ResetWorldLoadServices();
        std::filesystem::current_path(m_previous);
        gMapManager.WorldActive = -1;
        SceneFlag = 0;
    }

    static std::filesystem::path Root() { return s_root->Path(); }

    CMapManager& m_manager = gMapManager;
    std::vector<std::string> m_dialogs;
    vaar::test::LogCapture m_log{"render"};
    std::filesystem::path m_previous;
    static vaar::test::TempFolder* s_root;
};

vaar::test::TempFolder* WorldLoadTest::s_root = nullptr;

TEST_F(WorldLoadTest, BuildsSeventeenStepsAndLoadsNothingWhileBuilding)
{
    const auto steps = m_manager.LoadWorldSteps(Sample::kSampleWorld);
    EXPECT_EQ(steps.size(), 17u);
    EXPECT_EQ(m_manager.WorldActive, -1) << "the clear step sets the world, not the list";
    EXPECT_FALSE(Bitmaps.LoadBatchOpen());
}

TEST_F(WorldLoadTest, ObjectSlicesCoverTheModelSlotsInOrder)
{
    auto steps = m_manager.LoadWorldSteps(Sample::kSampleWorld);
    steps[0]();
    steps[1]();
    for (std::size_t slice = 0; slice < 10; ++slice) {
        steps[2 + slice]();
        // The sample models stand in slots 1 to 4: all in the first slice.
        EXPECT_EQ(Models[1].NumMeshes, 1) << "after slice " << slice;
    }
    EXPECT_EQ(Models[4].NumMeshes, 1);
    EXPECT_EQ(Models[0].NumMeshes, 0) << "Object01 does not exist: an optional model";
    EXPECT_EQ(Models[159].NumMeshes, 0);
}

TEST_F(WorldLoadTest, LoadsTheSampleWorld)
{
    auto steps = m_manager.LoadWorldSteps(Sample::kSampleWorld);
    steps[0]();
    EXPECT_EQ(m_manager.WorldActive, Sample::kSampleWorld);
    EXPECT_EQ(m_manager.GetServerMap(), Sample::kSampleWorld);
    EXPECT_TRUE(Bitmaps.LoadBatchOpen()) << "the clear step opens the load's texture batch";
    for (std::size_t i = 1; i + 1 < steps.size(); ++i)
        steps[i]();
    EXPECT_TRUE(Bitmaps.LoadBatchOpen()) << "the batch stays open until the finish step";
    steps.back()();
    EXPECT_FALSE(Bitmaps.LoadBatchOpen());

    EXPECT_TRUE(m_dialogs.empty()) << m_dialogs.front();
    EXPECT_TRUE(ActiveTerrain);
    EXPECT_EQ(TerrainMappingLayer1[Sample::kSamplePondY * 256 + Sample::kSamplePondX], Sample::kTileWater);
    int count = 0;
    (void)Sample::SampleObjects(count);
    EXPECT_EQ(Engine::Object::WorldObjects::CountWorldObjects(), count);
    for (const std::uint32_t slot : {30256u, 30258u, 30261u, 30263u, 30287u})
        EXPECT_NE(Bitmaps.FindTexture(slot), nullptr) << slot;
    EXPECT_FALSE(IsWaterTerrain());
    EXPECT_EQ(m_log.Count("info", "World 41 loaded in "), 1u) << m_log.Text();
    EXPECT_EQ(m_log.Count("info", " ms after start"), 1u) << m_log.Text();
}

TEST_F(WorldLoadTest, TheCharacterSceneLoadsItsBackdropAtOnce)
{
    int miniMapReloads = 0;
    World::Loading::Services().miniMapExists = [] { return true; };
    World::Loading::Services().reloadMiniMap = [&miniMapReloads](const std::wstring&) { ++miniMapReloads; };
    SceneFlag = 4;
    m_manager.WorldActive = Sample::kCharacterSceneWorld;
    m_manager.LoadWorld(Sample::kCharacterSceneWorld);
    EXPECT_TRUE(m_dialogs.empty()) << m_dialogs.front();
    EXPECT_FALSE(Bitmaps.LoadBatchOpen());
    int count = 0;
    (void)Sample::SampleObjects(count);
    EXPECT_EQ(Engine::Object::WorldObjects::CountWorldObjects(), count);
    EXPECT_EQ(m_log.Count("info", "World 75 loaded in "), 1u) << m_log.Text();
    EXPECT_EQ(miniMapReloads, 0) << "the backdrop worlds leave the mini map alone";

    m_manager.LoadWorld(Sample::kSampleWorld);
    EXPECT_EQ(miniMapReloads, 1);
}

TEST_F(WorldLoadTest, ACorruptedAttributeFileStopsTheLoadAndClosesTheBatch)
{
    const std::filesystem::path att = Root() / "Data/World41/EncTerrain41.att";
    const std::filesystem::path saved = Root() / "saved.att";
    std::filesystem::copy_file(att, saved, std::filesystem::copy_options::overwrite_existing);
    // A file of the backdrop folder records another map number.
    std::filesystem::copy_file(Root() / "Data/World75/EncTerrain75.att", att,
                               std::filesystem::copy_options::overwrite_existing);
    vaar::test::LogCapture core{"core"};
    m_manager.LoadWorld(Sample::kSampleWorld);
    std::filesystem::copy_file(saved, att, std::filesystem::copy_options::overwrite_existing);

    ASSERT_EQ(m_dialogs.size(), 1u);
    EXPECT_EQ(m_dialogs[0], "Data\\World41\\EncTerrain41.att file corrupted.");
    EXPECT_EQ(core.Count("info", "Data\\World41\\EncTerrain41.att file corrupted."), 1u) << core.Text();
    EXPECT_EQ(Engine::Object::WorldObjects::CountWorldObjects(), 0) << "no objects are read";
    EXPECT_EQ(Bitmaps.FindTexture(30256), nullptr) << "no tile textures";
    EXPECT_FALSE(Bitmaps.LoadBatchOpen());
    EXPECT_EQ(m_log.Count("info", "loaded in"), 0u) << m_log.Text();
}

TEST_F(WorldLoadTest, ADroppedLoadClosesItsBatch)
{
    {
        auto steps = m_manager.LoadWorldSteps(Sample::kSampleWorld);
        steps[0]();
        steps[1]();
        EXPECT_TRUE(Bitmaps.LoadBatchOpen());
    }
    EXPECT_FALSE(Bitmaps.LoadBatchOpen());
}

TEST_F(WorldLoadTest, AVodaroWorldGetsWaterInsteadOfTiles)
{
    // No files exist for it: the loader goes on without them.
    m_manager.LoadWorld(36);
    EXPECT_TRUE(IsWaterTerrain());
    EXPECT_EQ(ActiveWaterTerrain()->World(), 36);
    EXPECT_EQ(Bitmaps.FindTexture(30258), nullptr);
    m_manager.LoadWorld(Sample::kSampleWorld);
    EXPECT_FALSE(IsWaterTerrain());
    EXPECT_EQ(GetWaterTerrain(500.0f, 500.0f), 0.0f);
}

TEST_F(WorldLoadTest, Map32LoadsTheFolderOfWorld9)
{
    m_manager.LoadWorld(32);
    EXPECT_EQ(m_manager.WorldActive, 9);
    EXPECT_EQ(m_manager.GetServerMap(), 32);
    EXPECT_EQ(m_log.Count("info", "World 10 loaded in "), 1u) << m_log.Text();
}

}  // namespace

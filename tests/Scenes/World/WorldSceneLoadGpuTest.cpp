// The world scene on the GPU after a real map change: the generator's sample
// world is written to a temporary data root and loaded through the map change
// loader as the join answer starts it; once the join answer has arrived the
// scene's own update and draw put its terrain and objects on the screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../../Render/Renderer/GpuRendererFixture.h"
#include "Core/FrameProfiler/FrameProfiler.h"
#include "Core/Platform/Dialogs.h"
#include "Core/Platform/Quit.h"
#include "Core/Shell/SceneState.h"
#include "Core/Shell/WindowState.h"
#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldFrame.h"
#include "Engine/Object/WorldObjects/ObjectBlocks.h"
#include "Network/Protocol/ProtocolState.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Models/ModelTable.h"
#include "Render/Terrain/WaterTerrain.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "Render/Textures/GlobalBitmap.h"
#include "SampleModels.h"
#include "SampleObjects.h"
#include "SampleTerrain.h"
#include "SampleTextures.h"
#include "Scenes/Cameras/CameraManager.h"
#include "Scenes/SceneServices.h"
#include "Scenes/World/WorldScene.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"
#include "World/MapLoad/MapLoad.h"
#include "World/MapManager/MapManager.h"

namespace vaar::test {
namespace {

namespace Sample = Tools::SampleData;

// The clear colour of every frame: black.
constexpr int kClearSum = 0;

class WorldSceneLoadGpuTest : public GpuRendererFixture {
protected:
    static void SetUpTestSuite()
    {
        s_root = new TempFolder("vaar-world-scene-load");
        const std::filesystem::path root = s_root->Path();
        std::filesystem::copy_file(std::filesystem::path(VAAR_SAMPLE_DATA_DIR) / "deployment.cfg",
                                   root / "deployment.cfg");
        std::vector<std::string> problems;
        const auto keys = Render::Models::ReadModelFileKeys(Data::Deployment::LoadDeploymentConfig(root, problems));
        ASSERT_TRUE(Sample::WriteSampleTextures(root).failures.empty());
        ASSERT_TRUE(Sample::WriteSampleModels(root, keys).failures.empty());
        ASSERT_TRUE(Sample::WriteSampleTerrain(root).failures.empty());
        ASSERT_TRUE(Sample::WriteSampleObjects(root).failures.empty());
    }
    static void TearDownTestSuite()
    {
        delete s_root;
        s_root = nullptr;
    }

    void SetUp() override
    {
        GpuRendererFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(s_root->Path());
        std::vector<std::string> problems;
        Data::Deployment::SetCurrent(Data::Deployment::LoadDeploymentConfig(s_root->Path(), problems));
        Render::Models::SetCurrentModelFileKeys(Render::Models::ReadModelFileKeys(Data::Deployment::Current()));
        Content::Mount(s_root->Path());
        AllocateModelSlots();
        Core::Platform::ResetDialogsForTests();
        Core::Platform::SetDialogPresenter([this](const Core::Platform::ErrorDialogRequest& request) {
            m_dialogs.push_back(request.message);
            return Core::Platform::ErrorDialogChoice::Quit;
        });
        Engine::Object::ResetCharactersForTests();
        SceneFlag = 5;
        g_sceneInit.fill(false);
        *SelectedHero = 0;
        LoadingWorld = 0;
        WindowWidth = kWidth;
        WindowHeight = kHeight;
        GetWorldSceneServices() = {};
        FrameProfiler::ResetForTests();
        CameraManager::Instance().Initialize();
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            World::MapLoad::Cancel();
            CameraManager::Instance().Shutdown();
            g_sceneInit.fill(false);
            CurrentProtocolState = 0;
            Engine::Object::ResetCharactersForTests();
            FrameProfiler::ResetForTests();
            gMapManager.DeleteObjects();
            DeleteWaterTerrain();
            DestroyModelSlots();
            Bitmaps.UnloadAllImages();
            Content::Unmount();
            Core::Platform::SetDialogPresenter(nullptr);
            Core::Platform::ResetDialogsForTests();
            Core::Platform::ResetQuitRequestForTests();
            Render::Models::SetCurrentModelFileKeys({});
            Data::Deployment::SetCurrent({});
            gMapManager.WorldActive = -1;
            SceneFlag = 0;
            if (!m_previous.empty())
                std::filesystem::current_path(m_previous);
        }
        GpuRendererFixture::TearDown();
    }

    // Starts the load as the join answer does and pumps it a frame at a time;
    // the completion places the hero on the tile the answer would name.
    void LoadSampleWorldAsTheJoinAnswerDoes(int tileX, int tileY)
    {
        gMapManager.WorldActive = Sample::kSampleWorld;
        bool finished = false;
        ::World::MapLoad::Begin(::World::MapLoad::PackOf(Sample::kSampleWorld),
                                gMapManager.LoadWorldSteps(Sample::kSampleWorld), [&finished, tileX, tileY] {
                                    CreateCharacterPointer(Hero, kPlayerModelType, static_cast<std::uint8_t>(tileX),
                                                           static_cast<std::uint8_t>(tileY), 0.0f);
                                    finished = true;
                                });
        for (int frame = 0; frame < 200 && ::World::MapLoad::Active(); ++frame)
            ::World::MapLoad::Pump({});
        ASSERT_TRUE(finished) << "the map change load did not finish";
        ASSERT_EQ(gMapManager.WorldActive, Sample::kSampleWorld);
        ASSERT_TRUE(m_dialogs.empty()) << m_dialogs.front();
        ASSERT_TRUE(ActiveTerrain);
        ASSERT_GT(Engine::Object::WorldObjects::CountWorldObjects(), 0);
        ASSERT_EQ(m_log.Count("info", "World 41 loaded in "), 1u) << m_log.Text();
    }

    // One world frame as the scene frame runs it; the read-back pixels.
    FramePixels WorldFrame()
    {
        return Frame([](IVaarRenderer& renderer) {
            renderer.SetClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            MoveMainScene();
            BeginObjectDraws();
            EXPECT_TRUE(RenderMainScene());
        });
    }

    static int Sum(const Rgb& pixel) { return pixel[0] + pixel[1] + pixel[2]; }

    static TempFolder* s_root;
    std::filesystem::path m_previous;
    std::vector<std::string> m_dialogs;
    LogCapture m_log{"render"};
};

TempFolder* WorldSceneLoadGpuTest::s_root = nullptr;

TEST_F(WorldSceneLoadGpuTest, TheLoadedSampleWorldShowsItsTerrainAndObjects)
{
    // Beside the first of the generated objects, on plain ground.
    LoadSampleWorldAsTheJoinAnswerDoes(127, 126);
    if (HasFatalFailure())
        return;

    const FramePixels waiting = Frame([](IVaarRenderer& renderer) {
        renderer.SetClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        MoveMainScene();
        EXPECT_FALSE(RenderMainScene()) << "nothing is drawn before the join answer";
    });
    EXPECT_EQ(CurrentProtocolState, 60);
    for (int y = 0; y < kHeight; y += 8)
        for (int x = 0; x < kWidth; x += 8)
            EXPECT_EQ(Sum(PixelAt(waiting, x, y)), kClearSum) << "at " << x << ", " << y;

    CurrentProtocolState = 61;
    FrameProfiler::g_TimingForLog = true;
    FramePixels world;
    for (int frame = 0; frame < 3; ++frame) {
        world = WorldFrame();
        FrameProfiler::PublishFrame();
    }
    FrameProfiler::g_TimingForLog = false;
    ASSERT_EQ(world.width, static_cast<unsigned>(kWidth));
    ASSERT_EQ(world.height, static_cast<unsigned>(kHeight));
    for (const FrameProfiler::Pass pass :
         {FrameProfiler::Pass::Terrain, FrameProfiler::Pass::Objects, FrameProfiler::Pass::UI}) {
        EXPECT_GT(FrameProfiler::g_completedMilliseconds[static_cast<std::size_t>(pass)], 0.0f)
            << FrameProfiler::kPassNames[static_cast<std::size_t>(pass)];
    }

    // The same view without the world's objects: what remains is terrain,
    // and the pixels that changed are the objects'.
    gMapManager.DeleteObjects();
    const FramePixels terrain = WorldFrame();
    int terrainPixels = 0;
    int objectPixels = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Rgb withObjects = PixelAt(world, x, y);
            const Rgb ground = PixelAt(terrain, x, y);
            terrainPixels += Sum(ground) > kClearSum + 30 ? 1 : 0;
            objectPixels += !Near(withObjects, ground, 8) && Sum(withObjects) > kClearSum + 30 ? 1 : 0;
        }
    EXPECT_GT(terrainPixels, kWidth * kHeight / 2) << "the sample ground covers most of the screen";
    EXPECT_GT(objectPixels, 20) << "the sample objects stand in front of the hero";
}

}  // namespace
}  // namespace vaar::test

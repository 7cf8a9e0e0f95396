// World objects read from an object file (written with SaveObjects) drawn on
// the GPU renderer: two generated square models seen from above land where
// their records put them, in their own light, and nothing lands between.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../../Render/Renderer/GpuRendererFixture.h"
#include "Core/Shell/SceneState.h"
#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Engine/Object/Object.h"
#include "Engine/Object/WorldObjects/ObjectBlocks.h"
#include "Engine/Object/WorldObjects/ObjectCulling.h"
#include "Engine/Object/WorldObjects/ObjectDrawing.h"
#include "Engine/Object/WorldObjects/ObjectFile.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Models/Drawing/ModelDrawer.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Terrain/TerrainCulling.h"
#include "Support/TempFolder.h"
#include "World/MapManager/MapManager.h"

namespace vaar::test {
namespace {

constexpr int kType = 4400;
constexpr const char* kDeployment =
    "records.modelScrambler.table = 5a 13 c8 77 02 e9 4d b1 36 8f 60 d4 1b a7 f2 0c\n"
    "records.modelScrambler.start = 21\n"
    "records.modelScrambler.addend = 4e\n";

/// One bone and a 100 x 100 square in the xy plane around it.
ModelRecipe Square()
{
    ModelRecipe recipe;
    recipe.name = "square";
    MeshSpec mesh;
    mesh.texture = "white.jpg";
    mesh.vertices = {{0, {-50, -50, 0}}, {0, {50, -50, 0}}, {0, {50, 50, 0}}, {0, {-50, 50, 0}}};
    mesh.normals = {{0, {0, 0, 1}, 0}, {0, {0, 0, 1}, 1}, {0, {0, 0, 1}, 2}, {0, {0, 0, 1}, 3}};
    mesh.texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh.triangles = {MakeTriangle(0, 1, 2), MakeTriangle(0, 2, 3)};
    recipe.meshes.push_back(mesh);
    recipe.actions = {{1, false, {}}};
    BoneSpec root{"Bip01", -1, false, {}};
    root.keys = {{{{0, 0, 0}, {0, 0, 0}}}};
    recipe.bones = {root};
    return recipe;
}

class WorldObjectsGpuTest : public GpuRendererFixture {
protected:
    void SetUp() override
    {
        GpuRendererFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Render::Drawing::ResetLegacyStateCacheForTests();
        Render::ModelDrawing::SetModelDrawer(nullptr);
        m_previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(m_root.Path());
        std::filesystem::create_directories(m_root.Path() / "Data/World5");
        std::vector<std::string> problems;
        Data::Deployment::SetCurrent(Data::Deployment::DeploymentConfig::Parse(kDeployment, problems));
        Render::Models::SetCurrentModelFileKeys(Render::Models::ReadModelFileKeys(Data::Deployment::Current()));
        Content::Mount(m_root.Path());
        AllocateModelSlots();
        BuildModel(Square(), Models[kType]);
        Models[kType].TextureBitmaps[0] = 0;  // the white texture
        Models[kType].ScrolledMesh = 255;
        gMapManager.WorldActive = 4;
        SceneFlag = 5;
        FrustrumCount = 0;
    }

    void TearDown() override
    {
        if (!IsSkipped()) {
            DeleteAllObjects();
            Models[kType].Release();
            Content::Unmount();
            Render::Models::SetCurrentModelFileKeys({});
            Data::Deployment::SetCurrent({});
            Render::Drawing::ResetLegacyStateCacheForTests();
            std::filesystem::current_path(m_previousFolder);
            SceneFlag = 0;
        }
        GpuRendererFixture::TearDown();
    }

    /// Red-dominant pixels of a frame drawn from above over 640 x 480 world
    /// units centred on (1200, 1000): 10 units a pixel.
    FramePixels DrawFromAbove()
    {
        constexpr float sx = 2.0f / 640.0f;
        constexpr float sy = 2.0f / 480.0f;
        const float projection[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, -1.0f / 4000.0f, 0,
                                      -1200.0f * sx, -1000.0f * sy, 0.5f, 1};
        const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        return Frame([&](IVaarRenderer& renderer) {
            renderer.SetClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            renderer.SetMatrixMode(5889);
            renderer.LoadMatrix(projection);
            renderer.SetMatrixMode(5888);
            renderer.LoadMatrix(identity);
            Render::Drawing::ResetLegacyState();
            DisableCullFace();
            BeginObjectDraws();
            CullWorld();
            RenderObjects();
        });
    }

    TempFolder m_root{"vaar-world-objects-gpu"};
    std::filesystem::path m_previousFolder;
};

bool Red(const Rgb& p)
{
    return p[0] > 128 && p[1] < 64 && p[2] < 64;
}

TEST_F(WorldObjectsGpuTest, ObjectsOfAWrittenFileAreDrawnWhereTheyStand)
{
    const float angle[3] = {0, 0, 0};
    const float left[3] = {1000.0f, 1000.0f, 0.0f};
    const float right[3] = {1400.0f, 1000.0f, 0.0f};
    ASSERT_NE(CreateObject(kType, left, angle, 1.0f), nullptr);
    ASSERT_NE(CreateObject(kType, right, angle, 1.0f), nullptr);
    ASSERT_EQ(SaveObjects(L"Data\\World5\\EncTerrain5.obj", 5), 1);
    DeleteAllObjects();

    ASSERT_EQ(OpenObjectsEnc(L"Data\\World5\\EncTerrain5.obj"), 5);
    for (_OBJECT_BLOCK& block : ObjectBlock)
        for (OBJECT* o = block.Head; o != nullptr; o = o->Next) {
            o->LightEnable = false;  // a tenth of the terrain light plus its own red
            o->Light[0] = 1.0f;
        }

    const FramePixels pixels = DrawFromAbove();
    // (1000, 1000) is pixel (12, 24); (1400, 1000) is (52, 24); the middle is (32, 24).
    EXPECT_TRUE(Red(PixelAt(pixels, 12, 24)));
    EXPECT_TRUE(Red(PixelAt(pixels, 52, 24)));
    EXPECT_FALSE(Red(PixelAt(pixels, 32, 24)));
    EXPECT_FALSE(Red(PixelAt(pixels, 12, 5)));
}

}  // namespace
}  // namespace vaar::test

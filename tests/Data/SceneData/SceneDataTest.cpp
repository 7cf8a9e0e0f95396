#include "Data/SceneData/SceneData.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Loading/MonsterModelLoader.h"
#include "Data/Monsters/MonsterModelDatabase.h"
#include "LoadDataFixture.h"
#include "Platform/Assets/AssetHooks.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Support/LogCapture.h"

namespace {

constexpr int kFirstFace = 168;
constexpr int kBackdrop = 164;

class SceneDataTest : public vaar::test::LoadDataFixture {
protected:
    ~SceneDataTest() override
    {
        Data::Monsters::ModelLoader::ForgetMissingFiles();
        Data::Monsters::MonsterModelDatabase::GetInstance().Build({});
    }

    void WriteCharacterScene() const
    {
        WriteModel("Data/Logo/Logo05.bmd", {"sky.jpg"});
        WriteTexture("Data/Logo/sky.jpg");
        for (int c = 1; c <= 8; ++c) {
            WriteModel("Data/Logo/NewFace0" + std::to_string(c) + ".bmd", {"face.jpg"}, 3);
        }
        WriteTexture("Data/Logo/face.jpg");
    }

    static bool FaceLoaded(int c) { return Models[kFirstFace + c].Loaded; }
};

TEST_F(SceneDataTest, BothScenesShareTheirBitmapSlotsAndEitherReleaseFreesThem)
{
    WriteTexture("Data/Interface/login_back.tga");
    WriteTexture("Data/Interface/server_ex03.tga");
    WriteTexture("Data/Interface/cha_id.tga");
    EXPECT_FALSE(OpenLogoSceneData()) << "the last bitmap (cr_vaar_lo.tga) is missing";
    const BITMAP_t* back = Bitmaps.FindTexture(31009u);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->FileNameView(), L"Data\\Interface\\login_back.tga");
    const BITMAP_t* tile = Bitmaps.FindTexture(31013u);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->RepeatWrap);
    ReleaseLogoSceneData();
    EXPECT_EQ(Bitmaps.FindTexture(31009u), nullptr);

    WriteCharacterScene();
    OpenCharacterSceneData();
    const BITMAP_t* id = Bitmaps.FindTexture(31002u);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->FileNameView(), L"Data\\Interface\\cha_id.tga");
    ReleaseCharacterSceneData(-1);
    EXPECT_EQ(Bitmaps.FindTexture(31002u), nullptr);
}

TEST_F(SceneDataTest, TheCharacterSceneOpensItsFacesWithTheirPlaySpeeds)
{
    WriteCharacterScene();
    OpenCharacterSceneData();
    EXPECT_TRUE(Models[kBackdrop].Loaded);
    for (int c = 0; c < 8; ++c) {
        ASSERT_TRUE(FaceLoaded(c)) << c;
        const BMD& face = Models[kFirstFace + c];
        EXPECT_FLOAT_EQ(face.Actions[0].PlaySpeed, c == 5 ? 0.25f : 0.3f) << c;
        EXPECT_FLOAT_EQ(face.Actions[1].PlaySpeed, 0.3f) << c;
        EXPECT_NE(face.Actions[2].PlaySpeed, 0.3f) << "only the first two actions";
    }
}

TEST_F(SceneDataTest, ReleasingTheCharacterSceneKeepsOnlyTheChosenClassFace)
{
    struct Case {
        int keep;
        int keptSlot;  // -1: none kept
    };
    for (const Case c : {Case{-1, -1}, Case{9, -1}, Case{3, 171}, Case{0, 168}}) {
        WriteCharacterScene();
        OpenCharacterSceneData();
        ReleaseCharacterSceneData(c.keep);
        for (int face = 0; face < 8; ++face)
            EXPECT_EQ(FaceLoaded(face), kFirstFace + face == c.keptSlot) << c.keep << " face " << face;
        EXPECT_EQ(Releases().lastKeptFace, c.keep);
    }
}

TEST_F(SceneDataTest, ACensusRecordsTheCharacterSceneButSetsNoPlaySpeed)
{
    WriteCharacterScene();
    vaar::assets::BeginAssetCensus();
    OpenCharacterSceneData();
    const vaar::assets::AssetCensusResult census = vaar::assets::EndAssetCensus();
    EXPECT_FALSE(FaceLoaded(0));
    EXPECT_EQ(Models[kFirstFace].NumActions, 0);
    const auto recorded = std::find_if(census.models.begin(), census.models.end(),
                                       [](const auto& model) { return model.modelType == kFirstFace + 7; });
    ASSERT_NE(recorded, census.models.end());
    EXPECT_NE(recorded->path.find("NewFace08.bmd"), std::string::npos) << recorded->path;
}

TEST_F(SceneDataTest, MonsterModelsOpenOnceAndNotBeyondTheLastType)
{
    vaar::test::LogCapture core("core");
    EXPECT_FALSE(OpenMonsterModel(217));
    EXPECT_EQ(core.Count("info", "OpenMonsterModel(UNKNOWN = 217)"), 1U) << core.Text();

    WriteModel("Data/Monster/Hound.bmd", {"hound.jpg"});
    Data::Monsters::MonsterModelDefinition hound;
    hound.slot = "MONSTER_MODEL_HOUND";
    hound.load.file = "Data/Monster/Hound.bmd";
    const std::vector<Data::Monsters::MonsterModelDefinition> definitions{hound};
    Data::Monsters::MonsterModelDatabase::GetInstance().Build(definitions);
    const int type = 1;
    EXPECT_TRUE(OpenMonsterModel(type));
    EXPECT_TRUE(Models[680 + type].Loaded);
    EXPECT_FALSE(OpenMonsterModel(type)) << "a loaded slot is not opened again";
}

TEST_F(SceneDataTest, AnNpcWithActionsIsReturnedWithoutOpeningAnything)
{
    WriteModel("Data/Npc/Smith.bmd", {"smith.jpg"});
    ASSERT_TRUE(Models[1084].Open2(L"Data\\Npc\\", L"Smith.bmd", true));
    EXPECT_EQ(OpenNpc(1084), &Models[1084]);
    EXPECT_EQ(OpenNpc(1085), nullptr) << "no definition for an empty slot";
    EXPECT_EQ(OpenNpc(680), nullptr) << "not an NPC slot";
}

TEST_F(SceneDataTest, LeavingTheWorldReleasesLoadedModelsAndSkipsEmptySlots)
{
    WriteModel("Data/Npc/Smith.bmd", {"smith.jpg"});
    ASSERT_TRUE(Models[1084].Open2(L"Data\\Npc\\", L"Smith.bmd", true));
    ASSERT_TRUE(Models[700].Open2(L"Data\\Npc\\", L"Smith.bmd", true));
    const int before = Releases().mainData;
    ReleaseMainData();
    EXPECT_EQ(Releases().mainData, before + 1);
    EXPECT_FALSE(Models[1084].Loaded);
    EXPECT_FALSE(Models[700].Loaded);
    DeleteNpcs();
    DeleteMonsters();
}

}  // namespace

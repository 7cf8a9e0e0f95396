#include "Data/Loading/MonsterModelLoader.h"

#include <cstring>

#include <gtest/gtest.h>

#include "Data/Monsters/MonsterModelDatabase.h"
#include "Data/Monsters/MonsterSoundIds.h"
#include "Data/Monsters/MonsterSoundSet.h"
#include "LoadDataFixture.h"
#include "Render/Models/ModelTable.h"
#include "Support/LogCapture.h"

namespace {

using namespace Data::Monsters;
namespace Loader = Data::Monsters::ModelLoader;

constexpr int kHound = 681;
constexpr int kSmith = 1084;
constexpr int kHead = 1096;  // MODEL_MERCHANT_FEMALE_HEAD

MonsterModelDefinition Model(std::string slot, std::string file)
{
    MonsterModelDefinition definition;
    definition.slot = std::move(slot);
    definition.load.file = std::move(file);
    definition.load.textureFolders = {"Monster"};
    return definition;
}

class MonsterModelLoaderTest : public vaar::test::LoadDataFixture {
protected:
    ~MonsterModelLoaderTest() override
    {
        Loader::ForgetMissingFiles();
        MonsterModelDatabase::GetInstance().Build({});
    }

    void Build(const std::vector<MonsterModelDefinition>& definitions)
    {
        MonsterModelDatabase::GetInstance().Build(definitions);
    }
};

TEST_F(MonsterModelLoaderTest, ASlotWithoutDefinitionOpensNothing)
{
    Build({});
    EXPECT_FALSE(Loader::Open(kHound));
    EXPECT_FALSE(Loader::IsOpen(kHound));
}

TEST_F(MonsterModelLoaderTest, AMonsterSlotGetsTheDefaultSpeedsThenItsOwn)
{
    WriteModel("Data/Monster/Hound.bmd", {"hound.jpg", "eye.jpg"}, 8);
    auto hound = Model("MONSTER_MODEL_HOUND", "Data/Monster/Hound.bmd");
    hound.load.animationSpeeds = {{2, 0.9F}, {40, 3.0F}};
    hound.textureNames = {{1, "glow.jpg"}, {9, "none.jpg"}};
    hound.noneBlendMeshes = {1, 30};
    hound.headBone = 5;
    Build({hound});
    ASSERT_TRUE(Loader::Open(kHound));
    const BMD& model = Models[kHound];
    ASSERT_EQ(model.NumActions, 8);
    EXPECT_EQ(model.Actions[0].PlaySpeed, 0.25F);
    EXPECT_EQ(model.Actions[2].PlaySpeed, 0.9F);
    EXPECT_EQ(model.Actions[6].PlaySpeed, 0.55F);
    EXPECT_EQ(model.Actions[7].PlaySpeed, 0.0F);
    EXPECT_TRUE(model.Actions[6].HoldsLastKey);
    EXPECT_FALSE(model.Actions[5].HoldsLastKey);
    EXPECT_STREQ(model.Textures[1], "glow.jpg");
    EXPECT_TRUE(model.Meshes[1].NoneBlend);
    EXPECT_FALSE(model.Meshes[0].NoneBlend);
    EXPECT_EQ(model.HeadIndex, 5);
    EXPECT_TRUE(Loader::IsOpen(kHound));
}

TEST_F(MonsterModelLoaderTest, AnEmptyHoldListClearsTheDieDefault)
{
    WriteModel("Data/Monster/Hound.bmd", {"hound.jpg"}, 8);
    auto hound = Model("MONSTER_MODEL_HOUND", "Data/Monster/Hound.bmd");
    hound.load.holdLastFrame = std::vector<int>{};
    Build({hound});
    ASSERT_TRUE(Loader::Open(kHound));
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(Models[kHound].Actions[i].HoldsLastKey) << i;
    }
}

TEST_F(MonsterModelLoaderTest, AnNpcSlotPlaysEveryActionAtAQuarter)
{
    WriteModel("Data/Npc/Smith.bmd", {"smith.jpg"}, 4);
    Build({Model("MODEL_SMITH", "Data/Npc/Smith.bmd")});
    ASSERT_TRUE(Loader::Open(kSmith));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Models[kSmith].Actions[i].PlaySpeed, 0.25F) << i;
    }
}

TEST_F(MonsterModelLoaderTest, AMissingFileIsTriedOncePerWorld)
{
    Build({Model("MONSTER_MODEL_HOUND", "Data/Monster/Gone.bmd")});
    vaar::test::LogCapture data("data");
    EXPECT_TRUE(Loader::Open(kHound));
    EXPECT_TRUE(Loader::IsFileMissing(kHound));
    EXPECT_TRUE(Loader::Open(kHound));
    EXPECT_EQ(data.Count("error", "AccessModel failed"), 1U) << data.Text();
    Loader::ForgetMissingFiles();
    EXPECT_FALSE(Loader::IsFileMissing(kHound));
    EXPECT_TRUE(Loader::Open(kHound));
    EXPECT_EQ(data.Count("error", "AccessModel failed"), 2U) << data.Text();
}

TEST_F(MonsterModelLoaderTest, PartsWithMapsWaitForTheirMap)
{
    WriteModel("Data/Npc/Smith.bmd", {"smith.jpg"}, 2);
    WriteModel("Data/Npc/Head.bmd", {"head.jpg"}, 3);
    auto smith = Model("MODEL_SMITH", "Data/Npc/Smith.bmd");
    MonsterModelPart part;
    part.slot = "MODEL_MERCHANT_FEMALE_HEAD";
    part.load.file = "Data/Npc/Head.bmd";
    part.load.textureFolders = {"Npc"};
    part.load.animationSpeeds = {{1, 0.7F}};
    part.maps = {Data::Maps::MapRef{4, 0}};
    smith.parts = {part};
    Build({smith});
    ASSERT_TRUE(Loader::Open(kSmith));
    EXPECT_FALSE(Loader::IsOpen(kHead));
    Loader::OpenMapParts(3, 0);
    EXPECT_FALSE(Loader::IsOpen(kHead));
    Loader::OpenMapParts(4, 1);
    ASSERT_TRUE(Loader::IsOpen(kHead));
    EXPECT_EQ(Models[kHead].Actions[1].PlaySpeed, 0.7F);
}

TEST(MonsterSoundNumberTest, FindsBySoundNameThenBySoundId)
{
    MonsterSoundSet set;
    set.name = "zud";
    set.sounds = {MonsterSound{"Sound/zud.wav", "SOUND_TRAP01", 4, false, ""},
                  MonsterSound{"Sound/zud2.wav", "", 4, false, ""}};
    const auto trap = FindMonsterSoundId("SOUND_TRAP01");
    ASSERT_TRUE(trap.has_value());
    EXPECT_EQ(Loader::FindSoundNumber(set, "SOUND_TRAP01"), trap);
    const auto byFile = Loader::FindSoundNumber(set, "Sound/zud2.wav");
    ASSERT_TRUE(byFile.has_value());
    EXPECT_EQ(*byFile, Loader::SoundNumber(set.sounds[1]));
    EXPECT_NE(*byFile, *trap);
    EXPECT_FALSE(Loader::FindSoundNumber(set, "Sound/zud.wav").has_value()) << "a sound with an id is named by it";
    EXPECT_FALSE(Loader::FindSoundNumber(set, "nothing").has_value());
}

}  // namespace

#include "Data/Monsters/ModelFile/MonsterModelsJson.h"

#include <gtest/gtest.h>

namespace {

using namespace Data::Monsters;
using Data::Items::ItemDataIssue;

MonsterModelDefinition Model(std::string slot)
{
    MonsterModelDefinition definition;
    definition.slot = std::move(slot);
    definition.load.file = "Monster/m.bmd";
    definition.load.textureFolders = {"Monster"};
    return definition;
}

std::vector<MonsterModelDefinition> ReadBack(const std::string& text, std::vector<ItemDataIssue>& issues)
{
    std::vector<MonsterModelDefinition> definitions;
    ReadMonsterModelsJson(text, "Models.json", definitions, issues);
    return definitions;
}

TEST(MonsterModelsJsonWriterTest, NoDefinitionsGiveAnEmptyList)
{
    EXPECT_EQ(WriteMonsterModelsJson({}), "{\n  \"formatVersion\": 2,\n  \"models\": []\n}\n");
}

TEST(MonsterModelsJsonWriterTest, WritesInSlotOrderWithUnknownSlotsLast)
{
    auto unknownA = Model("NOT_A_SLOT_A");
    auto unknownB = Model("NOT_A_SLOT_B");
    const std::vector definitions{unknownA, Model("MODEL_MERCHANT_FEMALE"), unknownB, Model("MONSTER_MODEL_BULL_FIGHTER")};
    const std::string text = WriteMonsterModelsJson(definitions);
    const auto bull = text.find("MONSTER_MODEL_BULL_FIGHTER");
    const auto merchant = text.find("MODEL_MERCHANT_FEMALE");
    const auto a = text.find("NOT_A_SLOT_A");
    const auto b = text.find("NOT_A_SLOT_B");
    EXPECT_LT(bull, merchant);
    EXPECT_LT(merchant, a);
    EXPECT_LT(a, b);
}

TEST(MonsterModelsJsonWriterTest, AMinimalModelHasOnlyItsThreeKeys)
{
    MonsterModelDefinition definition;
    definition.slot = "MODEL_SMITH";
    definition.load.file = "Npc/Smith.bmd";
    const std::string text = WriteMonsterModelsJson(std::vector{definition});
    EXPECT_NE(text.find(R"("slot": "MODEL_SMITH",)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("textureFolders": [])"), std::string::npos) << text;
    EXPECT_EQ(text.find("holdLastFrame"), std::string::npos);
    EXPECT_EQ(text.find("linkBones"), std::string::npos);
}

TEST(MonsterModelsJsonWriterTest, EveryKeyReadsBackEqualWithItsLayout)
{
    auto d = Model("MONSTER_MODEL_HOUND");
    d.load.animationSpeeds = {{0, 0.1F}, {2, 2.0F}, {14, 0.5F}};
    d.load.holdLastFrame = std::vector<int>{};
    MonsterModelMapFolders winter;
    winter.maps = {Data::Maps::MapRef{3, 0}, Data::Maps::MapRef{7, 2}};
    winter.folders = {"Monster/Winter"};
    d.mapTextureFolders = {winter};
    d.textureNames = {{3, "a.jpg"}, {7, "b.jpg"}};
    d.headBone = 20;
    d.streamMesh = -3;
    d.noneBlendMeshes = {4, 1};
    d.cues = {{"bite", 3, {2.0F, 4.5F}}, {"howl", 1, {0.0F, 0.25F}}};
    d.timers = {{"pant", 2, 300}};
    d.namedBones = {{"tail", 3}, {"jaw", 12}};
    d.bitmaps = {{"Monster/a.tga", "BITMAP_ROBE+5", true, false}, {"Monster/b.tga", "BITMAP_MONSTER_SKIN+1", false, true}};
    MonsterModelPart part;
    part.slot = "MODEL_MERCHANT_FEMALE_HEAD";
    part.load.file = "Npc/Head.bmd";
    part.load.textureFolders = {"Npc"};
    part.load.holdLastFrame = std::vector<int>{6};
    part.maps = {Data::Maps::MapRef{1, 0}};
    MonsterModelPart effect;
    effect.effect = "MODEL_ICE";
    effect.load.file = "Effect/Ice.bmd";
    effect.load.textureFolders = {"Effect"};
    d.parts = {part, effect};
    d.body.min = std::array<float, 3>{-1.5F, 0.0F, 2.0F};
    d.body.linkBones = std::vector<int>{};
    auto smith = Model("MODEL_SMITH");

    const std::string text = WriteMonsterModelsJson(std::vector{smith, d});
    std::vector<ItemDataIssue> issues;
    const auto back = ReadBack(text, issues);
    ASSERT_TRUE(issues.empty()) << issues.front().ToString() << "\n" << text;
    ASSERT_EQ(back.size(), 2U);
    EXPECT_EQ(back[0], d) << text;
    EXPECT_EQ(back[1], smith);

    EXPECT_NE(text.find(R"("animations": {"stop1": 0.1, "walk": 2, "14": 0.5},)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("holdLastFrame": [],)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("noneBlendMeshes": [4, 1],)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("boundingBox": {"min": [-1.5, 0, 2]},)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"(      "cues": [
        {"name": "bite", "animation": "attack1", "frames": [2, 4.5]},
        {"name": "howl", "animation": "stop2", "frames": [0, 0.25]}
      ],)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"({"file": "Monster/b.tga", "slot": "BITMAP_MONSTER_SKIN+1", "filter": "nearest", "wrap": "repeat"})"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"({"maps": [3, {"map": 7, "stage": 2}], "folders": ["Monster/Winter"]})"), std::string::npos)
        << text;
    EXPECT_EQ(text.back(), '\n');
}

TEST(MonsterModelsJsonWriterTest, RepeatedMeshesAndAnimationsCollapseToTheLater)
{
    auto d = Model("MODEL_SMITH");
    d.textureNames = {{3, "a.jpg"}, {3, "b.jpg"}};
    d.load.animationSpeeds = {{2, 1.0F}, {2, 3.0F}};
    std::vector<ItemDataIssue> issues;
    const auto back = ReadBack(WriteMonsterModelsJson(std::vector{d}), issues);
    ASSERT_EQ(back.size(), 1U);
    EXPECT_EQ(back[0].textureNames, (std::vector<std::pair<int, std::string>>{{3, "b.jpg"}}));
    EXPECT_EQ(back[0].load.animationSpeeds, (std::vector<std::pair<int, float>>{{2, 3.0F}}));
}

}  // namespace

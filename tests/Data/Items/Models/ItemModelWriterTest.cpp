#include "Data/Items/Models/ItemModelFiles.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

ItemModelDefinition Model(int group, int number, std::string file)
{
    ItemModelDefinition definition;
    definition.group = group;
    definition.number = number;
    definition.file = std::move(file);
    return definition;
}

TEST(ItemModelWriterTest, WritesTheCanonicalLayout)
{
    ItemModelDefinition full = Model(3, 9, "Item/Bow09.bmd");
    full.textureFolders = {"Item", "Item/Texture"};
    full.noneBlendMeshes = {1, 4};
    full.meshNames = {{7, "String"}, {0, "Grip"}};
    full.inventory.offset = {1.0, 2.0, 0.0};
    full.glow.meshes.meshes = {0, 2};
    full.glow.level = std::array<std::int32_t, 16>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    full.renderStyle = "frost";
    full.renderStyleValues = {{"color", "[1,0,0]"}, {"speed", "2.5"}};
    ItemModelDefinition shared = Model(3, 2, "Item/Shaft.bmd");
    shared.model = "Shaft1";
    shared.textureFolders = {"Item"};
    const std::vector<ItemModelDefinition> definitions{full, shared, Model(3, 5, ""), Model(4, 1, "Item/x.bmd")};
    EXPECT_EQ(WriteItemModelGroupJson(3, definitions), R"({
  "formatVersion": 1,
  "group": 3,
  "models": [
    {
      "number": 2,
      "model": "Shaft1"
    },
    {
      "number": 9,
      "file": "Item/Bow09.bmd",
      "textureFolders": ["Item", "Item/Texture"],
      "noneBlendMeshes": [1, 4],
      "meshNames": {"0": "Grip", "7": "String"},
      "inventory": {
        "offset": [1, 2]
      },
      "glow": {
        "level": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15],
        "meshes": [0, 2]
      },
      "renderStyle": "frost",
      "renderStyleValues": {"color": [1, 0, 0], "speed": 2.5}
    }
  ]
}
)");
}

TEST(ItemModelWriterTest, EmptyGroupHasAnEmptyList)
{
    EXPECT_EQ(WriteItemModelGroupJson(0, {}), "{\n  \"formatVersion\": 1,\n  \"group\": 0,\n  \"models\": []\n}\n");
}

TEST(ItemModelWriterTest, SharedAndPartModelsAreSortedByteWise)
{
    std::vector<SharedItemModel> shared{{"b2", "b.bmd", {}, {}, {}}, {"B1", "B.bmd", {}, {}, {}},
                                        {"a3", "a.bmd", {"Item"}, {}, {}}};
    const std::string text = WriteSharedItemModelsJson(shared);
    EXPECT_LT(text.find("\"B1\""), text.find("\"a3\""));
    EXPECT_LT(text.find("\"a3\""), text.find("\"b2\""));
    EXPECT_NE(text.find("\"textureFolders\": [\"Item\"]"), std::string::npos);

    std::vector<PartModel> parts{{"grade15Head", "h.bmd", {}, {}, {}, "glow1"}, {"grade15ArmLeft", "a.bmd", {}, {}, {}, ""}};
    EXPECT_EQ(WritePartModelsJson(parts), R"({
  "formatVersion": 1,
  "partModels": [
    {
      "name": "grade15ArmLeft",
      "file": "a.bmd"
    },
    {
      "name": "grade15Head",
      "file": "h.bmd",
      "renderStyle": "glow1"
    }
  ]
}
)");
}

TEST(ItemModelWriterTest, LookValueThatIsNotJsonIsWrittenAsText)
{
    ItemModelDefinition definition = Model(0, 1, "a.bmd");
    definition.itemEffectValues = {{"rate", "not json"}};
    const std::string text = WriteItemModelGroupJson(0, std::vector<ItemModelDefinition>{definition});
    std::vector<ItemModelDefinition> read;
    std::vector<ItemDataIssue> issues;
    ReadItemModelGroupJson(text, "Group00_Sword.json", read, issues);
    EXPECT_TRUE(issues.empty());
    ASSERT_EQ(read.size(), 1U);
    EXPECT_EQ(read[0].itemEffectValues.at("rate"), "\"not json\"");
}

// Text as an author might write it: read, write, read again and write
// again. The second read gives the same records and the second write the
// same bytes.
TEST(ItemModelWriterTest, GroupFileRoundTrip)
{
    const std::string authored = R"({"formatVersion": 1, "group": 7, "models": [
      {"number": 300, "file": "Item/Helm300.bmd", "meshNames": {"07": "Visor"}, "ground": {"scale": 0.5, "bodyHeight": 1.25},
       "inventory": {"anchor": [0.5, 0.5], "rotation": [0, 0, 12.5], "offset": [0, 0, 3]},
       "glow": {"level": 4, "hiddenMesh": 1, "shineMeshes": [0], "excellent": false, "excellentMesh": 2},
       "itemEffect": "sparks", "itemEffectValues": {"colors": [[1, 0.5, 0], [0, 0, 1]], "name": "x"}},
      {"number": 2, "model": "Shared7", "material": {"specular": 0.25}, "cloth": true}]})";
    std::vector<ItemModelDefinition> first;
    std::vector<ItemDataIssue> issues;
    ReadItemModelGroupJson(authored, "Group07_Helm.json", first, issues);
    ASSERT_TRUE(issues.empty()) << issues.front().ToString();
    const std::string written = WriteItemModelGroupJson(7, first);
    std::vector<ItemModelDefinition> second;
    ReadItemModelGroupJson(written, "Group07_Helm.json", second, issues);
    ASSERT_TRUE(issues.empty()) << issues.front().ToString();
    ASSERT_EQ(second.size(), 2U);
    EXPECT_EQ(second[0], first[1]);
    EXPECT_EQ(second[1], first[0]);
    EXPECT_EQ(WriteItemModelGroupJson(7, second), written);
}

TEST(ItemModelWriterTest, SharedAndPartFilesRoundTrip)
{
    std::vector<SharedItemModel> shared{{"Shaft1", "Item/Shaft.bmd", {"Item", "Item/Tex"}, {3}, {{0, "Pole"}}}};
    const std::string sharedText = WriteSharedItemModelsJson(shared);
    std::vector<SharedItemModel> sharedRead;
    std::vector<ItemDataIssue> issues;
    ReadSharedItemModelsJson(sharedText, "SharedModels.json", sharedRead, issues);
    EXPECT_TRUE(issues.empty());
    EXPECT_EQ(sharedRead, shared);
    EXPECT_EQ(WriteSharedItemModelsJson(sharedRead), sharedText);

    std::vector<PartModel> parts{{"phoenixSoulStarWing", "Item/Wing.bmd", {"Item"}, {0, 1}, {{2, "Feather"}}, "glow1"}};
    const std::string partText = WritePartModelsJson(parts);
    std::vector<PartModel> partsRead;
    ReadPartModelsJson(partText, "PartModels.json", partsRead, issues);
    EXPECT_TRUE(issues.empty());
    EXPECT_EQ(partsRead, parts);
    EXPECT_EQ(WritePartModelsJson(partsRead), partText);
}

}  // namespace

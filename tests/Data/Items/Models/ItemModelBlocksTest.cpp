#include "Data/Items/Models/ItemModelBlocks.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)
using Document = nlohmann::ordered_json;

struct Reported {
    ItemDataIssueSeverity severity;
    std::string place;
    std::string message;
};

struct BlockRead {
    ItemModelDefinition definition;
    std::vector<Reported> reported;
};

BlockRead ReadBlocks(const char* json)
{
    BlockRead result;
    const Document model = Document::parse(json);
    const ModelJson::IssueCallback report = [&result](ItemDataIssueSeverity severity, const std::string& place,
                                                      const std::string& message) {
        result.reported.push_back({severity, place, message});
    };
    DisplayJson::Read(model, result.definition, report);
    GlowJson::Read(model, result.definition, report);
    MaterialJson::Read(model, result.definition, report);
    return result;
}

Document WriteBlocks(const ItemModelDefinition& definition)
{
    Document model = Document::object();
    DisplayJson::Write(definition, model);
    GlowJson::Write(definition, model);
    MaterialJson::Write(definition, model);
    return model;
}

TEST(ItemModelBlocksTest, DefaultsAreKeptAndNotWritten)
{
    const BlockRead read = ReadBlocks(R"({"number": 1})");
    EXPECT_TRUE(read.reported.empty());
    const ItemModelDefinition defaults;
    EXPECT_EQ(read.definition, defaults);
    EXPECT_EQ(defaults.glow.color, "orange");
    EXPECT_EQ(defaults.glow.shineColor, "white");
    EXPECT_EQ(defaults.glow.ancientColor, "azure");
    EXPECT_TRUE(defaults.glow.excellent);
    EXPECT_EQ(defaults.inventory.scale, 0.0025);
    EXPECT_EQ(defaults.inventory.rotation, (std::array<double, 3>{270.0, -10.0, 0.0}));
    EXPECT_EQ(defaults.ground.rotation, (std::array<double, 3>{0.0, 0.0, -45.0}));
    EXPECT_EQ(WriteBlocks(read.definition).dump(), "{}");
    EXPECT_FALSE(IsDefined(defaults));
}

struct BlockCase {
    const char* name;
    const char* model;         // the model object read
    const char* place;         // the one issue's place; empty for none
    const char* message;
    const char* written;       // the blocks written back from what was read
};

class BlockCaseTest : public ::testing::TestWithParam<BlockCase> {};

TEST_P(BlockCaseTest, ReadsReportsAndWritesBack)
{
    const BlockCase& c = GetParam();
    const BlockRead read = ReadBlocks(c.model);
    if (std::string(c.place).empty()) {
        EXPECT_TRUE(read.reported.empty()) << c.model << ": " << read.reported.front().message;
    } else {
        ASSERT_EQ(read.reported.size(), 1U) << c.model;
        EXPECT_EQ(read.reported[0].severity, ItemDataIssueSeverity::Fatal);
        EXPECT_EQ(read.reported[0].place, c.place);
        EXPECT_EQ(read.reported[0].message, c.message);
    }
    EXPECT_EQ(WriteBlocks(read.definition).dump(), c.written) << c.model;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlockCaseTest,
    ::testing::Values(
        BlockCase{"OffsetOfTwo", R"({"inventory": {"offset": [1, 2]}})", "", "", R"({"inventory":{"offset":[1,2]}})"},
        BlockCase{"InventoryAll",
                  R"({"inventory": {"anchor": [0.25, 1], "offset": [1, 2, 3], "rotation": [0, 90, 0.5], "scale": 0.01, "bodyHeight": -2}})",
                  "", "",
                  R"({"inventory":{"anchor":[0.25,1],"offset":[1,2,3],"rotation":[0,90,0.5],"scale":0.01,"bodyHeight":-2}})"},
        BlockCase{"GroundScaleZero", R"({"ground": {"scale": 0}})", "ground.scale", "must be greater than 0", "{}"},
        BlockCase{"GroundScaleSet", R"({"ground": {"scale": 1.5, "rotation": [0, 0, 0]}})", "", "",
                  R"({"ground":{"rotation":[0,0,0],"scale":1.5}})"},
        BlockCase{"MeshPair", R"({"glow": {"meshes": [1], "hiddenMesh": 2}})", "glow.meshes",
                  "cannot be used together with hiddenMesh", R"({"glow":{"meshes":[1],"hiddenMesh":2}})"},
        BlockCase{"ShinePair", R"({"glow": {"shineMeshes": [1], "shineHiddenMesh": 0}})", "glow.shineMeshes",
                  "cannot be used together with shineHiddenMesh",
                  R"({"glow":{"shineMeshes":[1],"shineHiddenMesh":0}})"},
        BlockCase{"OneLevel", R"({"glow": {"level": 3}})", "", "", R"({"glow":{"level":3}})"},
        BlockCase{"LevelList", R"({"glow": {"level": [0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,31]}})", "", "",
                  R"({"glow":{"level":[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,31]}})"},
        BlockCase{"LevelTooHigh", R"({"glow": {"level": 32}})", "glow.level", "must be a whole number from 0 to 31",
                  "{}"},
        BlockCase{"ExcellentTrue", R"({"glow": {"excellent": true}})", "", "", "{}"},
        BlockCase{"ExcellentFalse", R"({"glow": {"excellent": false}})", "", "", R"({"glow":{"excellent":false}})"},
        BlockCase{"GlowNames",
                  R"({"glow": {"color": "red", "shineColor": "gold", "shineWhite": true, "shineBelowPlus3": "faint", "ancientColor": "blue", "glowAgainInWhite": 4, "excellentMesh": 0, "excellentMeshWithoutSkin": 1}})",
                  "", "",
                  R"({"glow":{"color":"red","glowAgainInWhite":4,"shineColor":"gold","shineWhite":true,"shineBelowPlus3":"faint","ancientColor":"blue","excellentMesh":0,"excellentMeshWithoutSkin":1}})"},
        BlockCase{"BadColorName", R"({"glow": {"color": "dark red"}})", "glow.color",
                  "must be a name of letters and digits", "{}"},
        BlockCase{"SpecularOne", R"({"material": {"specular": 1}})", "", "", R"({"material":{"specular":1}})"},
        BlockCase{"SpecularAbove", R"({"material": {"specular": 1.5}})", "material.specular", "must be from 0 to 1",
                  "{}"},
        BlockCase{"SpecularZero", R"({"material": {"specular": 0}})", "", "", "{}"},
        BlockCase{"ClothNumber", R"({"cloth": 1})", "cloth", "must be true or false", "{}"},
        BlockCase{"ClothTrue", R"({"cloth": true})", "", "", R"({"cloth":true})"},
        BlockCase{"BlockNotObject", R"({"inventory": [1]})", "inventory", "must be an object", "{}"}),
    [](const ::testing::TestParamInfo<BlockCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ItemModelBlocksTest, UnknownBlockKeysAreWarnings)
{
    const BlockRead read = ReadBlocks(R"({"inventory": {"scal": 1}, "glow": {"colour": "red"}})");
    ASSERT_EQ(read.reported.size(), 2U);
    EXPECT_EQ(read.reported[0].severity, ItemDataIssueSeverity::Warning);
    EXPECT_EQ(read.reported[0].place, "inventory.scal");
    EXPECT_EQ(read.reported[0].message, "unknown field, ignored");
    EXPECT_EQ(read.reported[1].place, "glow.colour");
}

TEST(ItemModelBlocksTest, GroundScaleIsAbsentOrPresent)
{
    ItemModelDefinition definition;
    EXPECT_FALSE(definition.ground.scale.has_value());
    ItemModelDefinition scaled = definition;
    scaled.ground.scale = 1.0;
    EXPECT_NE(definition, scaled);
    EXPECT_EQ(WriteBlocks(scaled).dump(), R"({"ground":{"scale":1}})");
}

TEST(ItemModelBlocksTest, GlowLevelFollowsTheTableWhenPresent)
{
    ItemGlow glow;
    EXPECT_EQ(GetGlowLevel(glow, 7), 7);
    std::array<std::int32_t, 16> levels{};
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = static_cast<std::int32_t>(i) + 10;
    glow.level = levels;
    EXPECT_EQ(GetGlowLevel(glow, 20), 25);
    EXPECT_EQ(GetGlowLevel(glow, -1), 10);
    EXPECT_EQ(GetGlowLevel(glow, 3), 13);
}

TEST(ItemModelBlocksTest, ForEachMeshWalksInKeyOrder)
{
    ItemGlow glow;
    glow.meshes.meshes = {4, 4};
    glow.meshes.hiddenMesh = 1;
    glow.glowAgainInWhite = 2;
    glow.shineMeshes.meshes = {3};
    glow.shineMeshes.hiddenMesh = 2;
    glow.excellentMesh = 5;
    glow.excellentMeshWithoutSkin = 6;
    std::vector<std::pair<std::string, int>> visited;
    GlowJson::ForEachMesh(glow, [&visited](const std::string& place, int mesh) { visited.emplace_back(place, mesh); });
    const std::vector<std::pair<std::string, int>> expected{
        {"glow.meshes", 4},       {"glow.meshes", 4},          {"glow.hiddenMesh", 1},
        {"glow.glowAgainInWhite", 2}, {"glow.shineMeshes", 3}, {"glow.shineHiddenMesh", 2},
        {"glow.excellentMesh", 5}, {"glow.excellentMeshWithoutSkin", 6}};
    EXPECT_EQ(visited, expected);
}

}  // namespace

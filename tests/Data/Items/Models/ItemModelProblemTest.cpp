#include "Data/Items/Models/ItemModelProblem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Items/ItemDatabase.h"
#include "Data/Items/Models/LegacyLanguages.h"
#include "Data/Items/Models/StoredTextureName.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

ItemModelProblem Problem(ItemModelProblemType type, int group = 0, int number = 3, std::string file = "Sword03.bmd")
{
    ItemModelProblem problem;
    problem.type = type;
    problem.group = group;
    problem.number = number;
    problem.file = std::move(file);
    return problem;
}

TEST(ItemModelProblemTest, NewRecordHasNoMesh)
{
    const ItemModelProblem problem;
    EXPECT_EQ(problem.mesh, -1);
    EXPECT_EQ(problem.meshCount, 0);
    EXPECT_TRUE(problem.textureFolders.empty());
}

struct LineCase {
    const char* name;
    ItemModelProblem problem;
    const char* logLine;
};

ItemModelProblem With(ItemModelProblem problem, auto&& change)
{
    change(problem);
    return problem;
}

class ItemModelProblemLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ItemModelProblemLineTest, DescribesTheProblem)
{
    EXPECT_EQ(GetParam().problem.ToLogString(), GetParam().logLine);
}

const std::vector<LineCase> kLineCases{
    {"ModelFile", Problem(ItemModelProblemType::modelFileUnreadable),
     "(0,3): model file Sword03.bmd could not be opened (missing or not a valid .bmd file) "
     "(Data/Items/Models/Group00_Sword.json)"},
    {"TextureMissingNoFolders", With(Problem(ItemModelProblemType::textureMissing), [](ItemModelProblem& p) {
         p.mesh = 0;
         p.texture = "Sword.JPG";
     }),
     "(0,3): texture Sword.JPG (Sword.OZJ) of mesh 0 not found or not readable in  "
     "(Data/Items/Models/Group00_Sword.json)"},
    {"TextureMissingThreeFolders", With(Problem(ItemModelProblemType::textureMissing), [](ItemModelProblem& p) {
         p.mesh = 2;
         p.texture = "a.b.tga";
         p.textureFolders = {"a", "b", "c"};
     }),
     "(0,3): texture a.b.tga (a.b.OZT) of mesh 2 not found or not readable in Data/a/, Data/b/ or Data/c/ "
     "(Data/Items/Models/Group00_Sword.json)"},
    {"NotLoadable", With(Problem(ItemModelProblemType::textureNotLoadable), [](ItemModelProblem& p) {
         p.mesh = 1;
         p.texture = "Sword.bmp";
     }),
     "(0,3): texture Sword.bmp of mesh 1 is not a .jpg or .tga texture, which the game cannot load "
     "(Data/Items/Models/Group00_Sword.json)"},
    {"FromOtherModel", With(Problem(ItemModelProblemType::textureFromOtherModel), [](ItemModelProblem& p) {
         p.mesh = 0;
         p.texture = "Hilt.tga";
         p.textureFolders = {"Item", "Item/Texture"};
         p.loadedTexture = "Data/Other/Hilt.OZT";
     }),
     "(0,3): texture Hilt.tga (Hilt.OZT) of mesh 0 not found or not readable in Data/Item/ or Data/Item/Texture/; "
     "the one another model loaded (Data/Other/Hilt.OZT) is used, add its folder to textureFolders "
     "(Data/Items/Models/Group00_Sword.json)"},
    {"NoneBlendShared", With(Problem(ItemModelProblemType::noneBlendMeshOutOfRange), [](ItemModelProblem& p) {
         p.mesh = 1;
         p.meshCount = 1;
         p.model = "Shaft1";
     }),
     "(0,3): noneBlendMeshes has mesh 1, but Sword03.bmd has 1 meshes "
     "(Data/Items/Models/SharedModels.json, shared model Shaft1: all its items are affected)"},
    {"GlowMeshShared", With(Problem(ItemModelProblemType::glowMeshOutOfRange, 7, 20), [](ItemModelProblem& p) {
         p.mesh = 4;
         p.meshCount = 2;
         p.glowKey = "glow.hiddenMesh";
         p.model = "Shaft1";
     }),
     "(7,20): glow.hiddenMesh has mesh 4, but Sword03.bmd has 2 meshes (Data/Items/Models/Group07_Helm.json)"},
    {"RenderStyle", With(Problem(ItemModelProblemType::unknownRenderStyle), [](ItemModelProblem& p) {
         p.lookName = "frost";
         p.model = "Shaft1";
     }),
     "(0,3): render style frost does not exist; Sword03.bmd is drawn plainly (Data/Items/Models/Group00_Sword.json)"},
    {"ItemEffect", With(Problem(ItemModelProblemType::unknownItemEffect), [](ItemModelProblem& p) {
         p.lookName = "sparks";
     }),
     "(0,3): item effect sparks does not exist; Sword03.bmd is drawn without it "
     "(Data/Items/Models/Group00_Sword.json)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ItemModelProblemLineTest, ::testing::ValuesIn(kLineCases),
                         [](const ::testing::TestParamInfo<LineCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(ItemModelProblemTest, MessageLineNamesTheItem)
{
    ItemDatabase database;
    ItemDefinition item;
    item.group = 0;
    item.number = 3;
    item.name.Set("en", "Practice Blade");
    database.Build(std::vector<ItemDefinition>{item});
    EXPECT_EQ(Problem(ItemModelProblemType::modelFileUnreadable).ToString(database),
              "Practice Blade (0,3): model file Sword03.bmd could not be opened (missing or not a valid .bmd file) "
              "(Data/Items/Models/Group00_Sword.json)");
    // A number beyond its group names no other item.
    EXPECT_TRUE(Problem(ItemModelProblemType::modelFileUnreadable, 0, 600).ToString(database).starts_with(
        "<invalid item type -1>: model file"));
}

TEST(ItemModelProblemTest, MessageListsAtMostTheLimitAndNoWarnings)
{
    const ItemDatabase database;
    std::vector<ItemModelProblem> problems{Problem(ItemModelProblemType::unknownRenderStyle)};
    EXPECT_EQ(DescribeItemModelErrors(problems, database, 10), "");
    EXPECT_EQ(DescribeItemModelErrors({}, database, 10), "");

    for (int i = 0; i < 10; ++i) {
        problems.push_back(Problem(ItemModelProblemType::modelFileUnreadable, 0, i));
        problems.push_back(Problem(ItemModelProblemType::glowMeshOutOfRange, 0, i));
    }
    const std::string ten = DescribeItemModelErrors(problems, database, 10);
    EXPECT_TRUE(ten.starts_with("Some item models could not be loaded completely:\n\n<unknown item> (0,0): model file"))
        << ten;
    EXPECT_EQ(ten.find("... and"), std::string::npos);
    EXPECT_EQ(ten.find("has mesh"), std::string::npos);
    EXPECT_TRUE(ten.ends_with("(0,9): model file Sword03.bmd could not be opened (missing or not a valid .bmd file) "
                              "(Data/Items/Models/Group00_Sword.json)\n\nAll problems are listed in VaarError.log."));

    problems.push_back(Problem(ItemModelProblemType::textureMissing, 1, 1));
    const std::string eleven = DescribeItemModelErrors(problems, database, 10);
    EXPECT_TRUE(eleven.ends_with("Group00_Sword.json)\n... and 1 more\n\nAll problems are listed in VaarError.log."))
        << eleven;
    for (int i = 0; i < 14; ++i)
        problems.push_back(Problem(ItemModelProblemType::textureNotLoadable, 1, i));
    EXPECT_NE(DescribeItemModelErrors(problems, database, 10).find("\n... and 15 more\n"), std::string::npos);
}

TEST(ItemModelProblemTest, StoredTextureNamesAndLegacyLanguages)
{
    EXPECT_EQ(GetStoredTextureFileName("Sword.JPG"), "Sword.OZJ");
    EXPECT_EQ(GetStoredTextureFileName("a.b.tga"), "a.b.OZT");
    EXPECT_EQ(GetStoredTextureFileName("Sword.bmp"), std::nullopt);
    EXPECT_EQ(GetStoredTextureFileName("Sword"), std::nullopt);

    const auto languages = Data::GetLegacyLanguages();
    ASSERT_EQ(languages.size(), 3U);
    EXPECT_EQ(languages[0].fileCode, L"Eng");
    EXPECT_EQ(languages[0].locale, "en");
    EXPECT_EQ(languages[1].fileCode, L"Por");
    EXPECT_EQ(languages[1].locale, "pt");
    EXPECT_EQ(languages[2].fileCode, L"Spn");
    EXPECT_EQ(languages[2].locale, "es");
    EXPECT_EQ(Data::Items::GetItemBmdLanguages().data(), languages.data());
}

}  // namespace

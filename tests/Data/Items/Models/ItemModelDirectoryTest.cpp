#include "Data/Items/Models/ItemModelDirectory.h"

#include <string>

#include <gtest/gtest.h>

#include "Data/Items/ItemDatabase.h"
#include "Data/Items/Models/ItemModelProblemList.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

TEST(ItemModelDirectoryTest, ReadsEveryKindAndNamesTheGroupFileOfItemIssues)
{
    const vaar::test::TempFolder folder("item-models");
    folder.Write("Extra.json", R"({"formatVersion": 1, "group": 3, "models": [
        {"number": 1, "model": "Shaft1"}, {"number": 2, "model": "Gone"}, {"number": 1, "file": "b.bmd"}]})");
    folder.Write("sharedmodels.json", R"({"formatVersion": 1, "models": [{"name": "Shaft1", "file": "Item/Shaft.bmd"}]})");
    folder.Write("PartModels.json", R"({"formatVersion": 1, "partModels": [{"name": "grade15Head", "file": "h.bmd"}]})");
    folder.Write("notes.txt", "not read");
    const ItemModelLoadResult result = LoadItemModelDataDirectory(folder.Path());
    ASSERT_EQ(result.definitions.size(), 3U);
    EXPECT_EQ(result.definitions[0].file, "Item/Shaft.bmd");
    EXPECT_EQ(result.sharedModels.size(), 1U);
    EXPECT_EQ(result.partModels.size(), 1U);
    ASSERT_EQ(result.issues.size(), 2U);
    EXPECT_EQ(result.issues[0].field, "model");
    EXPECT_EQ(result.issues[0].file, "Group03_Spear.json");
    EXPECT_EQ(result.issues[1].message, "the model is defined more than once");
    EXPECT_EQ(result.issues[1].file, "Group03_Spear.json");
    EXPECT_EQ(GetItemModelDataDirectory(), "Data/Items/Models");
}

TEST(ItemModelDirectoryTest, FolderWithoutJsonIsFatal)
{
    const vaar::test::TempFolder folder("item-models");
    const ItemModelLoadResult result = LoadItemModelDataDirectory(folder.Path() / "missing");
    ASSERT_EQ(result.issues.size(), 1U);
    EXPECT_EQ(result.issues[0].severity, ItemDataIssueSeverity::Fatal);
    EXPECT_EQ(result.issues[0].message, "no item model files found");
    EXPECT_EQ(result.issues[0].file, (folder.Path() / "missing").generic_string());
}

TEST(ItemModelProblemListTest, RecordsLogsAndTakesTheMessageOnce)
{
    const vaar::test::LogCapture log("data");
    ItemModelProblem error;
    error.group = 0;
    error.number = 3;
    error.file = "Sword03.bmd";
    ItemModelProblem warning = error;
    warning.type = ItemModelProblemType::unknownItemEffect;
    warning.lookName = "sparks";
    ModelLoader::RecordProblem(warning);
    ModelLoader::RecordProblem(error);
    EXPECT_EQ(ModelLoader::GetProblems().size(), 2U);
    EXPECT_EQ(log.CountExact("error", "Item model (0,3): model file Sword03.bmd could not be opened (missing or not a "
                                      "valid .bmd file) (Data/Items/Models/Group00_Sword.json)"),
              1U)
        << log.Text();
    EXPECT_EQ(log.Count("warning", "Item model (0,3): item effect sparks does not exist"), 1U) << log.Text();
    const std::string message = ModelLoader::TakeProblemMessage();
    EXPECT_TRUE(message.starts_with("Some item models could not be loaded completely:")) << message;
    EXPECT_TRUE(ModelLoader::GetProblems().empty());
    EXPECT_EQ(ModelLoader::TakeProblemMessage(), "");
}

}  // namespace

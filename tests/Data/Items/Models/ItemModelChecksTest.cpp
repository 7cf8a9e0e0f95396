#include "Data/Items/Models/ItemModelChecks.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Effects/GlowColors.h"
#include "Data/Items/ItemDefinition.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

constexpr auto Fatal = ItemDataIssueSeverity::Fatal;
constexpr auto Warning = ItemDataIssueSeverity::Warning;

ItemModelDefinition Model(int group, int number, std::string file, std::string model = {})
{
    ItemModelDefinition definition;
    definition.group = group;
    definition.number = number;
    definition.file = std::move(file);
    definition.model = std::move(model);
    return definition;
}

void ExpectIssue(const ItemDataIssue& issue, ItemDataIssueSeverity severity, const std::string& file, int group,
                 int number, const std::string& field, const std::string& message)
{
    EXPECT_EQ(issue.severity, severity) << issue.ToString();
    EXPECT_EQ(issue.file, file) << issue.ToString();
    EXPECT_EQ(issue.group, group) << issue.ToString();
    EXPECT_EQ(issue.index, number) << issue.ToString();
    EXPECT_EQ(issue.field, field) << issue.ToString();
    EXPECT_EQ(issue.message, message) << issue.ToString();
}

TEST(ItemModelChecksTest, SharedModelsAreAppliedAndTheirProblemsReported)
{
    ItemModelDefinition user = Model(0, 1, "", "A");
    user.file = "own.bmd";
    user.textureFolders = {"Own"};
    user.glow.color = "red";
    std::vector<ItemModelDefinition> models{user, Model(2, 9, "", "Missing"), Model(0, 2, "plain.bmd")};
    const std::vector<SharedItemModel> shared{{"A", "Item/A.bmd", {"Item"}, {1}, {{0, "Pole"}}},
                                              {"A", "Item/Other.bmd", {}, {}, {}},
                                              {"Unused", "Item/U.bmd", {}, {}, {}}};
    std::vector<ItemDataIssue> issues;
    ApplySharedItemModels(models, shared, "SharedModels.json", issues);
    EXPECT_EQ(models[0].file, "Item/A.bmd");
    EXPECT_EQ(models[0].textureFolders, std::vector<std::string>{"Item"});
    EXPECT_EQ(models[0].noneBlendMeshes, std::vector<std::int32_t>{1});
    EXPECT_EQ(models[0].meshNames.at(0), "Pole");
    EXPECT_EQ(models[0].glow.color, "red");
    EXPECT_TRUE(models[1].file.empty());
    ASSERT_EQ(issues.size(), 3U);
    ExpectIssue(issues[0], Fatal, "SharedModels.json", -1, -1, "A", "the shared model is defined more than once");
    ExpectIssue(issues[1], Fatal, "", 2, 9, "model",
                "the shared model \"Missing\" is not in SharedModels.json or could not be read there");
    ExpectIssue(issues[2], Warning, "SharedModels.json", -1, -1, "Unused", "no item uses the shared model");
}

TEST(ItemModelChecksTest, RepeatedModelsAreFatalFromTheSecondOn)
{
    const std::vector<ItemModelDefinition> models{Model(1, 4, "a.bmd"), Model(1, 4, "b.bmd"), Model(1, 5, "c.bmd"),
                                                  Model(1, 4, "d.bmd")};
    std::vector<ItemDataIssue> issues;
    ValidateItemModels(models, issues);
    ASSERT_EQ(issues.size(), 2U);
    ExpectIssue(issues[0], Fatal, "", 1, 4, "number", "the model is defined more than once");
    ExpectIssue(issues[1], Fatal, "", 1, 4, "number", "the model is defined more than once");
}

TEST(ItemModelChecksTest, GlowColorsMustExist)
{
    const std::vector<Data::Effects::GlowColor> colors{{"orange", 1, 0.5, 0}, {"azure", 0, 0.5, 1}, {"red", 1, 0, 0}};
    ItemModelDefinition emptyColor = Model(0, 2, "");
    emptyColor.glow.color.clear();
    emptyColor.glow.shineColor = "red";
    const std::vector<ItemModelDefinition> models{Model(0, 1, "a.bmd"), emptyColor};
    std::vector<ItemDataIssue> issues;
    ValidateItemModelGlowColors(models, colors, issues);
    ASSERT_EQ(issues.size(), 3U);
    ExpectIssue(issues[0], Fatal, "Data/Effects/GlowColors.json", -1, -1, "colors",
                "the default glow color \"white\" is missing");
    ExpectIssue(issues[1], Fatal, "", 0, 1, "glow.shineColor", "\"white\" is not in Data/Effects/GlowColors.json");
    ExpectIssue(issues[2], Fatal, "", 0, 2, "glow.color", "\"\" is not in Data/Effects/GlowColors.json");
}

TEST(ItemModelChecksTest, ShinesMustExistWhenNamed)
{
    ItemModelDefinition named = Model(4, 4, "a.bmd");
    named.glow.shineBelowPlus3 = "faint";
    ItemModelDefinition known = named;
    known.glow.shineBelowPlus3 = "bright";
    const std::vector<ItemModelDefinition> models{Model(4, 3, "a.bmd"), named, known};
    const std::vector<Data::Effects::Shine> shines{{"bright"}, {"Faint"}};
    std::vector<ItemDataIssue> issues;
    ValidateItemModelShines(models, shines, issues);
    ASSERT_EQ(issues.size(), 1U);
    ExpectIssue(issues[0], Fatal, "", 4, 4, "glow.shineBelowPlus3", "\"faint\" is not in Data/Effects/Shines.json");
}

TEST(ItemModelChecksTest, ModelsWithoutItemEntriesAreErrors)
{
    ItemDefinition named;
    named.group = 3;
    named.number = 16;
    named.name.Set("en", "Sample bow");
    ItemDefinition listed;
    listed.group = 3;
    listed.number = 18;
    listed.listedWithoutName = true;
    ItemDefinition unnamed;
    unnamed.group = 3;
    unnamed.number = 19;
    const std::vector<ItemDefinition> items{named, listed, unnamed};
    const std::vector<ItemModelDefinition> models{Model(3, 16, "a.bmd"), Model(3, 17, "b.bmd"), Model(3, 18, "c.bmd"),
                                                  Model(3, 19, "", "Shaft1"), Model(3, 20, ""),
                                                  Model(3, 600, "d.bmd")};
    std::vector<ItemDataIssue> issues;
    ValidateModelsHaveItemEntries(items, models, issues);
    ASSERT_EQ(issues.size(), 2U);
    ExpectIssue(issues[0], ItemDataIssueSeverity::Error, "", 3, 17, "number",
                "has a model but no entry in the item file; add {\"number\": 17} there");
    EXPECT_EQ(issues[1].index, 19);
}

TEST(ItemModelChecksTest, PartModelsNameSlotsAndLooks)
{
    std::vector<ItemDataIssue> issues;
    ValidatePartModels({}, nullptr, issues);
    EXPECT_TRUE(issues.empty());

    const std::vector<PartModel> parts{{"grade15Head", "h.bmd", {}, {}, {}, "frost"},
                                       {"grade15Hat", "x.bmd", {}, {}, {}, ""}};
    ValidatePartModels(parts, [](std::string_view name) { return name == "glow1"; }, issues);
    ASSERT_EQ(issues.size(), 12U);
    ExpectIssue(issues[0], Warning, "PartModels.json", -1, -1, "grade15Head.renderStyle",
                "there is no look named \"frost\"; the model is drawn plainly");
    ExpectIssue(issues[1], Warning, "PartModels.json", -1, -1, "grade15Hat.name",
                "is no part model slot; the game draws no model of this name");
    ExpectIssue(issues[2], Warning, "PartModels.json", -1, -1, "grade15ArmLeft",
                "has no entry; the game draws nothing in this slot");
    EXPECT_EQ(issues[11].field, "phoenixSoulArmorInventory");
}

TEST(ItemModelChecksTest, LooksAndDirectlySharedFilesAreWarnings)
{
    ItemModelDefinition styled = Model(0, 1, "a.bmd");
    styled.renderStyle = "frost";
    styled.itemEffect = "sparks";
    const std::vector<ItemModelDefinition> models{styled, Model(0, 2, "a.bmd"), Model(0, 3, "a.bmd", "Shaft1"),
                                                  Model(0, 4, "b.bmd")};
    std::vector<ItemDataIssue> issues;
    ValidateItemModelLooks(
        models, [](std::string_view) { return false; }, [](std::string_view name) { return name == "sparks"; },
        issues);
    ASSERT_EQ(issues.size(), 1U);
    ExpectIssue(issues[0], Warning, "", 0, 1, "renderStyle",
                "there is no look named \"frost\"; the model is drawn plainly");

    issues.clear();
    ValidateDirectlySharedModelFiles(models, issues);
    ASSERT_EQ(issues.size(), 2U);
    ExpectIssue(issues[0], Warning, "", 0, 1, "file", "other items name a.bmd too; a shared model would open it once");
    EXPECT_EQ(issues[1].index, 2);
}

}  // namespace

namespace {

TEST(ItemModelChecksTest, AsWrittenChecksReadTheSavedTextBack)
{
    using namespace Data::Items;  // NOLINT(google-build-using-namespace)
    ItemModelDefinition good;
    good.group = 2;
    good.number = 1;
    good.file = "Item/Mace01.bmd";
    ItemModelDefinition badPath = good;
    badPath.number = 2;
    badPath.file = "../Mace02.bmd";
    ItemModelDefinition badName = good;
    badName.group = 5;
    badName.renderStyle = "no such";
    std::vector<ItemDataIssue> issues;
    ValidateItemModelsAsWritten(std::vector<ItemModelDefinition>{good, badPath, badName}, issues);
    ASSERT_EQ(issues.size(), 2U);
    EXPECT_EQ(issues[0].file, "Group02_Mace.json");
    EXPECT_EQ(issues[0].index, 2);
    EXPECT_EQ(issues[0].message, "must not contain \"..\"");
    EXPECT_EQ(issues[1].file, "Group05_Staff.json");
    EXPECT_EQ(issues[1].field, "renderStyle");

    issues.clear();
    ValidateSharedItemModelsAsWritten(std::vector<SharedItemModel>{{"Shaft1", "Item/Shaft.bmd", {}, {}, {}},
                                                                   {"Shaft 2", "Item/Shaft.bmd", {}, {}, {}}},
                                      issues);
    ASSERT_EQ(issues.size(), 1U);
    EXPECT_EQ(issues[0].file, "SharedModels.json");
    EXPECT_EQ(issues[0].field, "models[0].name");
}

}  // namespace

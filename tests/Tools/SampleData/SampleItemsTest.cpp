#include "SampleItems.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Items/ItemGroupJson.h"
#include "Data/Items/NameCasesJson.h"
#include "Support/TempFolder.h"

namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

void ExpectNoIssue(const std::vector<ItemDataIssue>& issues)
{
    for (const ItemDataIssue& issue : issues)
        ADD_FAILURE() << issue.ToString();
}

TEST(SampleItemsTest, WritesFilesThatReadBackWithoutAnyIssue)
{
    vaar::test::TempFolder root{"vaar-sample-items"};
    const Tools::SampleData::WriteSummary summary = Tools::SampleData::WriteSampleItems(root.Path());
    EXPECT_TRUE(summary.failures.empty());
    EXPECT_EQ(summary.written, 5);

    std::vector<ItemDefinition> read;
    std::vector<ItemDataIssue> issues;
    for (const char* file : {"Group00_Sword.json", "Group07_Helm.json", "Group14_Potion.json"}) {
        const std::string text = root.Read(std::string("Data/Items/") + file);
        ASSERT_FALSE(text.empty()) << file;
        ReadItemGroupJson(text, file, read, issues);
    }
    ExpectNoIssue(issues);
    EXPECT_EQ(read, Tools::SampleData::MakeSampleItems());

    ItemNameCases cases;
    ReadItemNameCasesJson(root.Read("Data/Items/Tooltips/NameCases.json"), "NameCases.json", cases, issues);
    ExpectNoIssue(issues);
    EXPECT_EQ(cases, Tools::SampleData::MakeSampleNameCases());

    GroundLabelFile labels;
    ReadGroundLabelsJson(root.Read("Data/Items/Tooltips/GroundLabels.json"), "GroundLabels.json", labels, issues);
    ExpectNoIssue(issues);
    EXPECT_EQ(labels, Tools::SampleData::MakeSampleGroundLabels());
}

TEST(SampleItemsTest, ShowsWhatItemsCanHold)
{
    const std::vector<ItemDefinition> items = Tools::SampleData::MakeSampleItems();
    bool twoLanguages = false;
    bool tags = false;
    bool description = false;
    bool forms = false;
    for (const ItemDefinition& item : items) {
        twoLanguages = twoLanguages || !item.name.GetOwn("de").empty();
        tags = tags || !item.tags.Empty();
        description = description || !item.description.empty();
        forms = forms || !item.nameForms.formsByLanguage.empty();
        for (const ItemGroundLabel& label : item.groundLabels)
            EXPECT_NE(Tools::SampleData::MakeSampleGroundLabels().FindStyle(label.style), nullptr) << label.style;
    }
    EXPECT_TRUE(twoLanguages && tags && description && forms);
}

}  // namespace

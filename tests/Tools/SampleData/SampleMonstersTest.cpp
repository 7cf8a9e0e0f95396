#include "SampleMonsters.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Monsters/Checks/MonsterItemReferences.h"
#include "Data/Monsters/Checks/MonsterNameChecks.h"
#include "Data/Monsters/Checks/MonsterSetupChecks.h"
#include "Data/Monsters/MonsterValueFields.h"
#include "SampleItems.h"
#include "Support/TempFolder.h"

namespace {

using namespace Data::Monsters;  // NOLINT(google-build-using-namespace)
using Data::Items::ItemDataIssue;

TEST(SampleMonstersTest, WritesAFileThatReadsBackWithoutAnyIssue)
{
    vaar::test::TempFolder root{"vaar-sample-monsters"};
    const Tools::SampleData::WriteSummary summary = Tools::SampleData::WriteSampleMonsters(root.Path());
    EXPECT_TRUE(summary.failures.empty());
    EXPECT_EQ(summary.written, 1);

    const std::string text = root.Read(Tools::SampleData::kSampleMonstersFile);
    std::vector<MonsterGroup> groups;
    UnknownMonsterLook look;
    MonsterTalkTexts talkTexts;
    std::vector<ItemDataIssue> issues;
    ReadMonstersJson(text, "Monsters.json", groups, look, talkTexts, issues);
    const auto definitions = CollectNumberEntries(groups);
    ValidateMonsterNames(definitions, issues);
    const std::vector<std::string> locales{"en", "de"};
    ValidateMonsterNameLocales(definitions, locales, issues);
    ValidateMonsterTalkSteps(definitions, talkTexts, "Monsters.json", issues);
    ValidateMonsterTalkTexts(definitions, talkTexts, locales, "Monsters.json", issues);
    for (const ItemDataIssue& issue : issues)
        ADD_FAILURE() << issue.ToString();

    const auto sample = Tools::SampleData::MakeSampleMonsters();
    EXPECT_EQ(definitions.size(), 5U);
    EXPECT_TRUE(talkTexts == sample.talkTexts);
    EXPECT_EQ(look.messageSeconds, sample.look.messageSeconds);
    EXPECT_EQ(WriteMonstersJson(groups, look, talkTexts), text);
}

TEST(SampleMonstersTest, ShowsWhatTheFileCanHoldAndWearsSampleItems)
{
    const auto sample = Tools::SampleData::MakeSampleMonsters();
    const auto definitions = CollectNumberEntries(sample.groups);
    bool shared = false, mapVariant = false, randomVariant = false, dialog = false, altar = false;
    for (const auto& group : sample.groups)
        shared = shared || group.numbers.size() > 1;
    for (const auto& definition : definitions) {
        mapVariant = mapVariant || !definition.mapVariants.empty();
        randomVariant = randomVariant || !definition.randomVariants.empty();
        for (const auto& step : definition.setup.onTalk) {
            dialog = dialog || (step.kind == MonsterTalkBlockKind::Dialog && step.dialog.ok.has_value());
            altar = altar || step.kind == MonsterTalkBlockKind::DizovezAltarContract;
        }
    }
    EXPECT_TRUE(shared && mapVariant && randomVariant && dialog && altar);

    std::vector<std::int32_t> itemTypes;
    for (const auto& item : Tools::SampleData::MakeSampleItems())
        itemTypes.push_back(item.group * 512 + item.number);
    std::vector<const MonsterDefinition*> pointers;
    for (const auto& definition : definitions)
        pointers.push_back(&definition);
    std::vector<ItemDataIssue> issues;
    ValidateMonsterItems(pointers, [&itemTypes](std::int32_t type) {
        return std::find(itemTypes.begin(), itemTypes.end(), type) != itemTypes.end();
    }, "Monsters.json", issues);
    EXPECT_TRUE(issues.empty());
    EXPECT_FALSE(FindItemWearers(definitions, 7 * 512).empty());
}

}  // namespace

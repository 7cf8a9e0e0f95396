#include "Data/Monsters/Checks/MonsterSetupChecks.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace Data::Monsters;
using Data::LocalizedString;

std::vector<std::string> Describe(const std::vector<Data::Items::ItemDataIssue>& issues)
{
    std::vector<std::string> described;
    for (const auto& issue : issues) {
        EXPECT_EQ(issue.file, "Monsters.json");
        described.push_back(std::string(Data::Items::GetSeverityName(issue.severity)) + " " +
                            std::to_string(issue.index) + " " + issue.field + ": " + issue.message);
    }
    return described;
}

MonsterTalkBlock Altar(const std::string& set)
{
    MonsterTalkBlock block;
    block.kind = MonsterTalkBlockKind::DizovezAltarContract;
    block.dizovezAltarContract = set;
    return block;
}

TEST(MonsterSetupChecksTest, LiveFalseAndAltarStepsOnOtherModels)
{
    MonsterDefinition statue;
    statue.number = 12;
    statue.model = "MODEL_DIZOVEZ_STATUE";
    statue.setup.onTalk = {Altar("altar1"), Altar("altar2")};
    statue.setup.stateVariants.push_back({"dizovezReady", MonsterSetup()});
    statue.setup.stateVariants[0].setup.live = false;
    MonsterMapVariant altarVariant;
    altarVariant.model = "MODEL_DIZOVEZ_ALTAR1";
    altarVariant.setup.onTalk = {Altar("altar1")};
    altarVariant.setup.live = false;
    altarVariant.setup.stateVariants.push_back({"dizovezElfTime", MonsterSetup()});
    altarVariant.setup.stateVariants[0].setup.onTalk = {Altar("altar1")};
    statue.mapVariants.push_back(altarVariant);
    MonsterDefinition altar = statue;
    altar.number = 13;
    altar.model = "MODEL_DIZOVEZ_ALTAR3";
    altar.mapVariants.clear();
    altar.setup.stateVariants.clear();
    MonsterDefinition otherCase = altar;
    otherCase.number = 14;
    otherCase.model = "model_dizovez_altar3";

    std::vector<Data::Items::ItemDataIssue> issues;
    ValidateMonsterSetups(std::vector<MonsterDefinition>{statue, altar, otherCase}, "Monsters.json", issues);
    const std::string live = ": is false: the monster is dropped when it appears, so it is not drawn, cannot be "
                             "clicked, and later packets for it find nothing, as with the old code (P24)";
    EXPECT_EQ(Describe(issues),
              (std::vector<std::string>{
                  "warning 12 monster 12 onTalk: has a dizovezAltarContract step but its model MODEL_DIZOVEZ_STATUE "
                  "is no Dizovez altar: it only talks",
                  "warning 12 monster 12 (state dizovezReady) live" + live,
                  "warning 12 monster 12 (map variant 1) live" + live,
                  "warning 14 monster 14 onTalk: has a dizovezAltarContract step but its model model_dizovez_altar3 "
                  "is no Dizovez altar: it only talks"}));
}

TEST(MonsterSetupChecksTest, VisitsTalkTextsWithTheirPlaces)
{
    MonsterDefinition keeper;
    keeper.number = 240;
    MonsterTalkBlock dialog;
    dialog.dialog.lines = {LocalizedString(), LocalizedString("Enter?")};
    dialog.dialog.ok = MonsterTalkOk{"enterRefuge", "combo", {}, 0, LocalizedString()};
    MonsterTalkBlock message;
    message.kind = MonsterTalkBlockKind::Message;
    keeper.setup.onTalk = {dialog, message};
    MonsterMapVariant variant;
    variant.setup.stateVariants.push_back({"dizovezReady", MonsterSetup()});
    variant.setup.stateVariants[0].setup.talkLevel = MonsterTalkLevel{5, LocalizedString("Later")};
    keeper.mapVariants.push_back(variant);
    std::vector<std::string> places;
    ForEachMonsterTalkText(keeper, [&places](const LocalizedString&, const std::string& place) { places.push_back(place); });
    EXPECT_EQ(places, (std::vector<std::string>{"onTalk[0].dialog.lines[0]", "onTalk[0].dialog.lines[1]",
                                                "onTalk[1].message",
                                                "mapVariants[0].stateVariants[0].talkLevel.message"}));

    MonsterTalkTexts sets;
    sets["altar1"].destroyed.Set("en", "Gone");
    sets["altar1"].destroyed.Set("de", "Weg");
    std::vector<Data::Items::ItemDataIssue> issues;
    const std::vector<std::string> locales{"de", "es"};
    ValidateMonsterTalkTexts(std::vector<MonsterDefinition>{keeper}, sets, locales, "Monsters.json", issues);
    const auto described = Describe(issues);
    ASSERT_EQ(described.size(), 10U);
    EXPECT_EQ(described[0], "warning -1 talkTexts.altar1.canContract: has no text in de, es: the English one shows there");
    EXPECT_EQ(described[4], "warning -1 talkTexts.altar1.destroyed: has no text in es: the English one shows there");
    EXPECT_EQ(described[6], "warning 240 monster 240 onTalk[0].dialog.lines[0]: has no text in de, es: the English "
                            "one shows there");

    issues.clear();
    ValidateMonsterTalkTexts(std::vector<MonsterDefinition>{keeper}, sets, {}, "Monsters.json", issues);
    EXPECT_TRUE(issues.empty());
}

TEST(MonsterSetupChecksTest, ReportsEmptyConditionsAndMissingSets)
{
    MonsterDefinition keeper;
    keeper.number = 5;
    MonsterTalkBlock dialog;
    dialog.dialog.ok = MonsterTalkOk{"enterRefuge", "combo", {}, 0, LocalizedString()};
    MonsterTalkBlock noCondition;
    noCondition.dialog.ok = MonsterTalkOk{"enterRefuge", "", {}, 0, LocalizedString()};
    keeper.setup.onTalk = {dialog, noCondition, Altar("altar1"), Altar("Altar1"), Altar("")};
    MonsterMapVariant variant;
    variant.setup.onTalk = {Altar("altar1"), Altar("nowhere")};
    keeper.mapVariants = {MonsterMapVariant(), variant};
    MonsterTalkTexts sets{{"altar1", MonsterAltarContract()}};
    std::vector<Data::Items::ItemDataIssue> issues;
    ValidateMonsterTalkSteps(std::vector<MonsterDefinition>{keeper}, sets, "Monsters.json", issues);
    const std::string missing = ", which the shared talk texts do not have: the altar shows empty texts";
    EXPECT_EQ(Describe(issues),
              (std::vector<std::string>{
                  "warning 5 monster 5 onTalk[0].dialog.ok.if.is: is empty: the OK sends nothing",
                  "error 5 monster 5 onTalk[3].dizovezAltarContract: names Altar1" + missing,
                  "error 5 monster 5 onTalk[4].dizovezAltarContract: names no set" + missing,
                  "error 5 monster 5 mapVariants[1].onTalk[1].dizovezAltarContract: names nowhere" + missing}));
}

}  // namespace

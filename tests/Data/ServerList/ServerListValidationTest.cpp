#include "Data/ServerList/ServerListValidation.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace Data::ServerList;  // NOLINT(google-build-using-namespace)
using Data::Items::ItemDataIssue;

std::vector<std::string> Lines(const std::vector<ItemDataIssue>& issues)
{
    std::vector<std::string> lines;
    for (const ItemDataIssue& issue : issues)
        lines.push_back(issue.ToString());
    return lines;
}

struct TemplateCase {
    const char* name;
    const char* nameTemplate;
    ChannelNamePlace place;
    std::vector<std::string> messages;  // every issue an error at "names.x.en"
};

class CheckTemplateTest : public testing::TestWithParam<TemplateCase> {};

TEST_P(CheckTemplateTest, ErrorsNeverFatalAndOkUntouched)
{
    const TemplateCase& c = GetParam();
    const std::string file = "ServerList.json";
    std::vector<ItemDataIssue> issues;
    IssueList list{file, issues};
    CheckTemplate(c.nameTemplate, c.place, "names.x.en", list);
    EXPECT_TRUE(list.ok);
    ASSERT_EQ(issues.size(), c.messages.size()) << testing::PrintToString(Lines(issues));
    for (std::size_t i = 0; i < issues.size(); ++i) {
        EXPECT_EQ(issues[i].severity, Data::Items::ItemDataIssueSeverity::Error);
        EXPECT_EQ(issues[i].file, file);
        EXPECT_EQ(issues[i].group, -1);
        EXPECT_EQ(issues[i].index, -1);
        EXPECT_EQ(issues[i].field, "names.x.en");
        EXPECT_EQ(issues[i].message, c.messages[i]);
    }
}

const std::string kLoginLoad = "{load} is not a placeholder of the login template, which has {name}, {channel}, {vip}, "
                               "{pvp}; it is shown as written";

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckTemplateTest,
    testing::Values(
        TemplateCase{"WellFormed", "[{name}-{channel}]", ChannelNamePlace::Login, {}},
        TemplateCase{"StrayBraceOnly", "{load} } {character}", ChannelNamePlace::Login, {"has a \"}\" without its \"{\""}},
        TemplateCase{"TwoDisallowedInOrder",
                     "{name} {load} {character}",
                     ChannelNamePlace::Login,
                     {kLoginLoad, "{character} is not a placeholder of the login template, which has {name}, {channel}, "
                                  "{vip}, {pvp}; it is shown as written"}},
        TemplateCase{"RepeatedName", "{load}{load}", ChannelNamePlace::Login, {kLoginLoad, kLoginLoad}},
        TemplateCase{"ButtonListsItsFive",
                     "{character}",
                     ChannelNamePlace::Button,
                     {"{character} is not a placeholder of the button template, which has {name}, {channel}, {vip}, "
                      "{pvp}, {load}; it is shown as written"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ValidateServerListLocalesTest, WarnsAboutLanguagesTheGameLacks)
{
    ServerListData data;
    VipType gold;
    gold.id = "gold";
    gold.name.Set("en", "Gold");
    gold.name.Set("xx", "Or");
    gold.name.Set("DE", "Gold");
    data.vipTypes.push_back(gold);
    VipType plain;
    plain.id = "plain";
    plain.name.Set("en", "Plain");
    data.vipTypes.push_back(plain);
    data.names.nonPvp.Set("de", "Frieden");
    data.names.templates[3].Set("tlh", "[{name}]");
    data.load.overloaded.text.Set("zz", "voll");

    const char* const locales[] = {"en", "de", "zh-CN"};
    std::vector<ItemDataIssue> issues;
    ValidateServerListLocales(data, locales, "ServerList.json", issues);
    EXPECT_EQ(Lines(issues),
              (std::vector<std::string>{
                  "warning: ServerList.json: vipTypes[0].name.DE: the game has no language \"DE\"; the text is not used",
                  "warning: ServerList.json: vipTypes[0].name.xx: the game has no language \"xx\"; the text is not used",
                  "warning: ServerList.json: names.screenshot.tlh: the game has no language \"tlh\"; the text is not used",
                  "warning: ServerList.json: load.overloaded.text.zz: the game has no language \"zz\"; the text is not "
                  "used"}));
}

TEST(FieldPathTest, MembersAndListEntries)
{
    EXPECT_EQ(ListField("groups", 0), "groups[0]");
    EXPECT_EQ(Field(ListField("vipTypes", 12), "name"), "vipTypes[12].name");
    EXPECT_EQ(Field("", "x"), ".x");
    EXPECT_EQ(CutWarning(32), "longer than 32 characters (an emoji counts as two), cut");
}

}  // namespace

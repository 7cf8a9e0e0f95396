#include "Data/Json/LocalizedStringJson.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Document = nlohmann::ordered_json;
using Issues = std::vector<std::pair<std::string, std::string>>;
namespace Json = Data::Items::Json;

TEST(LocalizedStringJsonTest, WriteGivesEnFirstThenCodesInByteOrder)
{
    EXPECT_EQ(Json::WriteLocalizedString(Data::LocalizedString()).dump(), R"({"en":""})");
    Data::LocalizedString value("Sword");
    value.Set("pl", "Miecz");
    value.Set("de", "Schwert");
    EXPECT_EQ(Json::WriteLocalizedString(value).dump(), R"({"en":"Sword","de":"Schwert","pl":"Miecz"})");
}

TEST(LocalizedStringJsonTest, ReadBackGivesTheSameValue)
{
    Data::LocalizedString value("Sword");
    value.Set("zh-TW", "T");
    value.Set("de", "Schwert");
    Data::LocalizedString read;
    ASSERT_TRUE(Json::ReadLocalizedString(Json::WriteLocalizedString(value), "name", read, nullptr));
    EXPECT_EQ(read, value);
}

TEST(LocalizedStringJsonTest, ReadTakesATextAsTheDefault)
{
    Data::LocalizedString read;
    ASSERT_TRUE(Json::ReadLocalizedString(Document("Axe"), "name", read, nullptr));
    EXPECT_EQ(read.text, "Axe");
    EXPECT_TRUE(read.localeTexts.empty());
}

TEST(LocalizedStringJsonTest, ReadReportsEveryNonTextMemberAndKeepsTheRest)
{
    Issues issues;
    const Json::IssueHandler issue = [&](const std::string& field, const std::string& message) {
        issues.emplace_back(field, message);
    };
    Data::LocalizedString read;
    EXPECT_FALSE(Json::ReadLocalizedString(Document::parse(R"({"en": "A", "de": 1, "pl": "P", "x y": null})"),
                                           "items[3].name", read, issue));
    EXPECT_EQ(read.text, "A");
    EXPECT_EQ(read.Get("pl"), "P");
    EXPECT_EQ(issues, (Issues{{"items[3].name.de", "must be a text"}, {"items[3].name.x y", "must be a text"}}));
    issues.clear();
    EXPECT_FALSE(Json::ReadLocalizedString(Document::parse("[\"A\"]"), "name", read, issue));
    EXPECT_EQ(issues, (Issues{{"name", "must be a text or an object of texts by language"}}));
}

}  // namespace

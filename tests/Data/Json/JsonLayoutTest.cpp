#include "Data/Json/JsonLayout.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Data/Json/JsonFileHead.h"

namespace {

using Document = nlohmann::ordered_json;
namespace Json = Data::Items::Json;

TEST(JsonLayoutTest, PutListsOnOneLineFoldsEveryOccurrenceAtAnyDepth)
{
    const Document document = Document::parse(
        R"({"formatVersion": 1, "tags": ["a", "b"], "items": [{"tags": [1, [2, 3]], "name": "x"}]})");
    const std::string printed = Json::PrintDocument(document);
    EXPECT_EQ(Json::PutListsOnOneLine(printed, "tags"),
              "{\n"
              "  \"formatVersion\": 1,\n"
              "  \"tags\": [\"a\", \"b\"],\n"
              "  \"items\": [\n"
              "    {\n"
              "      \"tags\": [1, [2, 3]],\n"
              "      \"name\": \"x\"\n"
              "    }\n"
              "  ]\n"
              "}");
}

TEST(JsonLayoutTest, PutObjectsOnOneLineKeepsOneSpaceAfterColonsAndCommas)
{
    const Document document = Document::parse(R"({"values": {"a": 1, "b": {"c": [1, 2]}}, "z": {"a": 1}})");
    EXPECT_EQ(Json::PutObjectsOnOneLine(Json::PrintDocument(document), "values"),
              "{\n"
              "  \"values\": {\"a\": 1, \"b\": {\"c\": [1, 2]}},\n"
              "  \"z\": {\n"
              "    \"a\": 1\n"
              "  }\n"
              "}");
}

TEST(JsonLayoutTest, PutListEntriesOnOneLineFoldsEachEntry)
{
    const Document document =
        Document::parse(R"({"colorFolders": [{"name": "Reds", "colors": ["a", "b"]}, "loose", {"name": "Blues"}]})");
    EXPECT_EQ(Json::PutListEntriesOnOneLine(Json::PrintDocument(document), "colorFolders"),
              "{\n"
              "  \"colorFolders\": [\n"
              "    {\"name\": \"Reds\", \"colors\": [\"a\", \"b\"]},\n"
              "    \"loose\",\n"
              "    {\"name\": \"Blues\"}\n"
              "  ]\n"
              "}");
}

struct FoldCase {
    const char* name;
    std::string text;
    std::string expected;
};

class FoldingTest : public testing::TestWithParam<FoldCase> {};

TEST_P(FoldingTest, FoldsTagsAsBytes)
{
    EXPECT_EQ(Json::PutListsOnOneLine(GetParam().text, "tags"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FoldingTest,
    testing::Values(
        FoldCase{"EmptyList", "{\n  \"tags\": []\n}", "{\n  \"tags\": []\n}"},
        FoldCase{"KeyMissing", "{\n  \"other\": [\n    1\n  ]\n}", "{\n  \"other\": [\n    1\n  ]\n}"},
        FoldCase{"StringsKeptByteForByte", "\"tags\": [\n    \"a ] [ : , \\\" x\",\n    \"y\"\n  ]",
                 "\"tags\": [\"a ] [ : , \\\" x\", \"y\"]"},
        FoldCase{"TabsAndReturnsKept", "\"tags\": [\r\n\t1,\n  2\n]", "\"tags\": [\r\t1, 2]"},
        FoldCase{"CutShortWritesNoBracket", "\"tags\": [\n  1,\n  2", "\"tags\": [1, 2"},
        FoldCase{"CutInsideString", "\"tags\": [\n  \"ab\\", "\"tags\": [\"ab\\"},
        FoldCase{"NoSpaceBeforeMarker", "\"tags\":[\n 1\n]", "\"tags\":[\n 1\n]"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(JsonLayoutTest, AFoldedFileReadsBackToTheSameDocument)
{
    const char* source = R"({"formatVersion": 2, "tags": ["x", "y"], "values": {"a": [1, {"b": "c: ]"}]},
        "colorFolders": [{"name": "A", "folders": [{"name": "B"}]}], "n": -3.5, "text": "\u00e9\n"})";
    const Document document = Document::parse(source);
    std::string text = Json::PrintDocument(document);
    text = Json::PutListsOnOneLine(text, "tags");
    text = Json::PutObjectsOnOneLine(text, "values");
    text = Json::PutListEntriesOnOneLine(text, "colorFolders");
    Document readBack;
    std::vector<Data::Items::ItemDataIssue> issues;
    ASSERT_TRUE(Json::ReadFileVersion(text, "f.json", 2, readBack, issues)) << text;
    EXPECT_EQ(readBack, document);
    EXPECT_EQ(readBack.dump(), document.dump());
}

TEST(JsonLayoutTest, PrintDocumentReplacesBadUtf8InsteadOfFailing)
{
    Document document = Document::object();
    document["name"] = std::string("a\xFFz");
    EXPECT_EQ(Json::PrintDocument(document), "{\n  \"name\": \"a\xEF\xBF\xBDz\"\n}");
}

TEST(JsonLayoutTest, PerLevelValuesCollapseWhenAllEqual)
{
    std::array<std::int32_t, 16> same{};
    same.fill(-4);
    EXPECT_EQ(Json::WritePerLevelValues(same).dump(), "-4");
    std::array<std::uint16_t, 16> rising{};
    for (std::size_t i = 0; i < rising.size(); ++i)
        rising[i] = static_cast<std::uint16_t>(i);
    EXPECT_EQ(Json::WritePerLevelValues(rising).dump(), "[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]");
}

}  // namespace

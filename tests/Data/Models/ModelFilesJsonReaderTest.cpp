#include "Data/Models/ModelFiles.h"

#include <gtest/gtest.h>

namespace {

using namespace Data::Models;
using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;

struct Read {
    std::vector<ModelFileEntry> entries;
    std::vector<ItemDataIssue> issues;
};

Read ReadText(const std::string& text)
{
    Read read;
    ReadModelFilesJson(text, "Data/Models/ModelFiles.json", read.entries, read.issues);
    return read;
}

std::string Entry(const std::string& extra, const std::string& file = "Monster/Hound.glb")
{
    return R"({"formatVersion": 1, "models": [{"model": "MODEL_HOUND", "file": ")" + file + "\"" +
           (extra.empty() ? "" : ", " + extra) + "}]}";
}

std::string Describe(const std::vector<ItemDataIssue>& issues)
{
    std::string text;
    for (const auto& issue : issues) {
        text += issue.ToString() + "\n";
    }
    return text;
}

TEST(ModelFileSymbolsTest, CoverModelTypes680To896)
{
    const auto rows = GetModelFileSymbols();
    ASSERT_EQ(rows.size(), 217U);
    EXPECT_EQ(rows.front().name, "MODEL_BULL_FIGHTER");
    EXPECT_EQ(rows.front().model, 680);
    EXPECT_EQ(rows.back().name, "MODEL_NACONDRA");
    EXPECT_EQ(rows.back().model, 896);
    EXPECT_EQ(FindModelFileSymbol("MODEL_DRAGON_")->model, 711);
    EXPECT_FALSE(FindModelFileSymbol("MODEL_DRAGON").has_value());
    EXPECT_FALSE(FindModelFileSymbol("model_hound").has_value());
    EXPECT_FALSE(FindModelFileSymbol("").has_value());
}

TEST(ModelFilesJsonReaderTest, ReadsAnEntryWithActionsAndLod)
{
    const auto read = ReadText(Entry(R"("actions": {"0": {"clip": "Idle", "crossfade": 2.5}, "32767": {"crossfade": 0}},
                                       "lod": {"hysteresis": 0.25})"));
    ASSERT_TRUE(read.issues.empty()) << Describe(read.issues);
    ASSERT_EQ(read.entries.size(), 1U);
    const auto& entry = read.entries[0];
    EXPECT_EQ(entry.modelName, "MODEL_HOUND");
    EXPECT_EQ(entry.model, 681);
    EXPECT_EQ(entry.file, "Monster/Hound.glb");
    EXPECT_EQ(entry.actions.at(0).clip, "Idle");
    EXPECT_EQ(entry.actions.at(0).crossfade, 2.5F);
    EXPECT_TRUE(entry.actions.at(32767).clip.empty());
    EXPECT_EQ(entry.actions.at(32767).crossfade, 0.0F);
    EXPECT_EQ(entry.lod.screenHeights, (std::vector<float>{0.2F, 0.1F}));
    EXPECT_EQ(entry.lod.hysteresis, 0.25F);
    EXPECT_TRUE(entry.path.empty());
}

TEST(ModelFilesJsonReaderTest, AcceptsTheFileForms)
{
    for (const char* file : {"Monster/Hound.glb", "./x.glb", "a/.b/x.glb"}) {
        EXPECT_TRUE(ReadText(Entry("", file)).issues.empty()) << file;
    }
}

struct BadCase {
    const char* name;
    std::string text;
    std::string field;
    std::string message;
    ItemDataIssueSeverity severity = ItemDataIssueSeverity::Fatal;
    std::size_t entries = 0;
};

std::ostream& operator<<(std::ostream& out, const BadCase& c)
{
    return out << c.name;
}

const std::string kPathMessage = "must be a path relative to Data/ with \"/\" separators and no \"..\"";
const std::string kActionMessage = "is no action index (0 to 32767)";
const std::string kHeights = "must be positive numbers, each below the one before";

const BadCase kBadCases[] = {
    {"VersionTwo", R"({"formatVersion": 2, "models": []})", "formatVersion",
     "version 2 is not supported (this client reads up to 1)"},
    {"ModelsMissing", R"({"formatVersion": 1, "extra": 1})", "models", "missing or not a list of models"},
    {"EntryNoObject", R"({"formatVersion": 1, "models": [3]})", "models[0]", "must be an object with a model and a file"},
    {"ModelNumber", R"({"formatVersion": 1, "models": [{"model": 680, "file": "a.glb"}]})", "models[0].model",
     "missing or not text"},
    {"ModelLowerCase", R"({"formatVersion": 1, "models": [{"model": "model_hound", "file": "a.glb"}]})",
     "models[0].model", "model_hound is no model that may have a file"},
    {"FileMissing", R"({"formatVersion": 1, "models": [{"model": "MODEL_HOUND"}]})", "models[0].file",
     "missing or not text"},
    {"FileEmpty", Entry("", ""), "models[0].file", kPathMessage},
    {"FileRooted", Entry("", "/a.glb"), "models[0].file", kPathMessage},
    {"FileBackslash", Entry("", "a\\\\b.glb"), "models[0].file", kPathMessage},
    {"FileDrive", Entry("", "C:a.glb"), "models[0].file", kPathMessage},
    {"FileDoubledSlash", Entry("", "a//b.glb"), "models[0].file", kPathMessage},
    {"FileTrailingSlash", Entry("", "a/"), "models[0].file", kPathMessage},
    {"FileDotDot", Entry("", "a/../b.glb"), "models[0].file", kPathMessage},
    {"ActionsNoObject", Entry(R"("actions": [])"), "models[0].actions", "must be an object of action indices"},
    {"ActionLeadingZero", Entry(R"("actions": {"00": {"clip": "a"}})"), "models[0].actions.00", kActionMessage},
    {"ActionOne", Entry(R"("actions": {"01": {"clip": "a"}})"), "models[0].actions.01", kActionMessage},
    {"ActionPlus", Entry(R"("actions": {"+1": {"clip": "a"}})"), "models[0].actions.+1", kActionMessage},
    {"ActionMinus", Entry(R"("actions": {"-1": {"clip": "a"}})"), "models[0].actions.-1", kActionMessage},
    {"ActionFraction", Entry(R"("actions": {"1.0": {"clip": "a"}})"), "models[0].actions.1.0", kActionMessage},
    {"ActionTooHigh", Entry(R"("actions": {"32768": {"clip": "a"}})"), "models[0].actions.32768", kActionMessage},
    {"ActionWayTooHigh", Entry(R"("actions": {"100000": {"clip": "a"}})"), "models[0].actions.100000", kActionMessage},
    {"ActionNoObject", Entry(R"("actions": {"1": "a"})"), "models[0].actions.1",
     "must be an object with a clip and/or a crossfade"},
    {"ClipEmpty", Entry(R"("actions": {"1": {"clip": ""}})"), "models[0].actions.1.clip", "must be a clip name"},
    {"CrossfadeNegative", Entry(R"("actions": {"1": {"crossfade": -1}})"), "models[0].actions.1.crossfade",
     "must be a number of ticks, 0 or more"},
    {"CrossfadeBeyondFloats", Entry(R"("actions": {"1": {"crossfade": 1e39}})"), "models[0].actions.1.crossfade",
     "must be a number of ticks, 0 or more"},
    {"LodNoObject", Entry(R"("lod": 1)"), "models[0].lod", "must be an object with screenHeights and/or a hysteresis"},
    {"ThreeHeights", Entry(R"("lod": {"screenHeights": [0.3, 0.2, 0.1]})"), "models[0].lod.screenHeights",
     "must be a list of at most 2 screen heights"},
    {"EqualHeights", Entry(R"("lod": {"screenHeights": [0.3, 0.3]})"), "models[0].lod.screenHeights", kHeights},
    {"RisingHeights", Entry(R"("lod": {"screenHeights": [0.1, 0.2]})"), "models[0].lod.screenHeights", kHeights},
    {"HysteresisOne", Entry(R"("lod": {"hysteresis": 1})"), "models[0].lod.hysteresis",
     "must be a number from 0 to below 1"},
    {"UnknownEntryKey", Entry(R"("scale": 2)"), "models[0].scale", "unknown field, ignored",
     ItemDataIssueSeverity::Warning, 1},
    {"UnknownActionKey", Entry(R"("actions": {"1": {"clip": "a", "speed": 2}})"), "models[0].actions.1.speed",
     "unknown field, ignored", ItemDataIssueSeverity::Warning, 1},
};

class ModelFilesJsonBadInputTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(ModelFilesJsonBadInputTest, GivesTheIssueAtItsPlace)
{
    const auto& c = GetParam();
    const auto read = ReadText(c.text);
    ASSERT_FALSE(read.issues.empty()) << c.text;
    EXPECT_EQ(read.issues[0].severity, c.severity) << Describe(read.issues);
    EXPECT_EQ(read.issues[0].field, c.field) << Describe(read.issues);
    EXPECT_EQ(read.issues[0].message, c.message) << Describe(read.issues);
    EXPECT_EQ(read.issues[0].index, -1);
    EXPECT_EQ(read.entries.size(), c.entries) << Describe(read.issues);
}

INSTANTIATE_TEST_SUITE_P(Cases, ModelFilesJsonBadInputTest, ::testing::ValuesIn(kBadCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ModelFilesJsonReaderTest, AnEmptyClipAloneIsFatalAndIgnored)
{
    const auto read = ReadText(Entry(R"("actions": {"1": {"clip": ""}})"));
    ASSERT_EQ(read.issues.size(), 2U);
    EXPECT_EQ(read.issues[1].severity, ItemDataIssueSeverity::Warning);
    EXPECT_EQ(read.issues[1].message, "names neither a clip nor a crossfade, ignored");
}

TEST(ModelFilesJsonReaderTest, TheSecondEntryOfAModelIsRefused)
{
    const auto read = ReadText(R"({"formatVersion": 1, "models": [
        {"model": "MODEL_HOUND", "file": "a.glb"}, {"model": "MODEL_LICH", "file": "b.glb"},
        {"model": "MODEL_YETI", "file": "c.glb"}, {"model": "MODEL_HOUND", "file": "d.glb"}], "note": 1})");
    ASSERT_EQ(read.entries.size(), 3U);
    EXPECT_EQ(read.entries[0].file, "a.glb");
    ASSERT_EQ(read.issues.size(), 2U);
    EXPECT_EQ(read.issues[0].field, "models[3]");
    EXPECT_EQ(read.issues[0].message, "MODEL_HOUND has more than one file");
    EXPECT_EQ(read.issues[1].field, "note");
}

TEST(ModelFilesJsonReaderTest, ReportsEveryProblemOfOneEntry)
{
    const auto read = ReadText(R"({"formatVersion": 1, "models": [{"model": "NOPE", "file": "/x",
        "actions": {"x": {}}, "lod": {"hysteresis": 2}}]})");
    ASSERT_EQ(read.issues.size(), 4U) << Describe(read.issues);
    EXPECT_EQ(read.issues[0].field, "models[0].model");
    EXPECT_EQ(read.issues[1].field, "models[0].file");
    EXPECT_EQ(read.issues[2].field, "models[0].actions.x");
    EXPECT_EQ(read.issues[3].field, "models[0].lod.hysteresis");
    EXPECT_TRUE(read.entries.empty());
}

TEST(ModelFilesJsonReaderTest, LodListsMayBeEmptyOrHigh)
{
    EXPECT_TRUE(ReadText(Entry(R"("lod": {"screenHeights": []})")).entries[0].lod.screenHeights.empty());
    EXPECT_EQ(ReadText(Entry(R"("lod": {"screenHeights": [2.0, 1.0]})")).entries[0].lod.screenHeights,
              (std::vector<float>{2.0F, 1.0F}));
    EXPECT_EQ(ReadText(Entry(R"("lod": {"hysteresis": 0})")).entries[0].lod.hysteresis, 0.0F);
}

}  // namespace

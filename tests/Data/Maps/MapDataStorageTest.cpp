#include <filesystem>

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Data/Maps/MapObjectSoundDatabase.h"
#include "Data/Maps/MapObjectSoundStorage.h"
#include "Data/Maps/MapObjectSoundsJson.h"
#include "Data/Maps/WarpDatabase.h"
#include "Data/Maps/WarpStorage.h"
#include "Data/Maps/WarpsJson.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"

namespace {

using namespace Data::Maps;
using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;

constexpr const char* kSoundsFile = "Data/Maps/ObjectSounds.json";
constexpr const char* kWarpsFile = "Data/Maps/Warps.json";

const char* kSounds = R"({"formatVersion": 1, "objectSounds": [
    {"maps": [40], "objects": [5, 7], "sound": {"file": "Data/Sound/fountain.wav", "channels": 2}},
    {"maps": [{"map": 40, "stage": 2}], "sound": {"file": "Data/Sound/none.wav"}}]})";
const char* kClashingSounds = R"({"formatVersion": 1, "objectSounds": [
    {"maps": [40], "objects": [5], "sound": {"file": "Data/Sound/fountain.wav"}},
    {"maps": [40], "objects": [5], "sound": {"file": "Data/Sound/fountain.wav"}}]})";

const char* kWarps = R"({"formatVersion": 1, "warps": [
    {"index": 1, "name": "Zevida", "command": "zevida", "level": 10, "zud": 2000, "gate": 17},
    {"index": 2, "name": "Rovadi", "command": "rovadi", "level": 80, "zud": 9000, "gate": 20,
     "needsOneOf": [{"item": {"group": 13, "number": 2}}]}]})";
const char* kWarpsWithWarnings = R"({"formatVersion": 1, "comment": "x", "warps": [
    {"index": 1, "name": "Zevida Tal", "command": "zevida", "level": 10, "zud": 2000, "gate": 17},
    {"index": 2, "name": "Rovadi", "command": "ZEVIDA", "level": 80, "zud": 9000, "gate": 20}]})";
const char* kWarpsWithRepeatedIndex = R"({"formatVersion": 1, "warps": [
    {"index": 1, "name": "Zevida", "command": "zevida", "level": 10, "zud": 2000, "gate": 17},
    {"index": 1, "name": "Rovadi", "command": "rovadi", "level": 80, "zud": 9000, "gate": 20,
     "needsOneOf": [{"item": {"group": 13, "number": 2}}]}]})";

class MapDataStorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(m_root.Path());
        Content::Mount(m_root.Path());
        Write("Data/Sound/fountain.wav", "x");
        MapObjectSoundDatabase::GetInstance()->Build({});
        WarpDatabase::GetInstance().Build(WarpList{});
    }
    void TearDown() override
    {
        Content::Unmount();
        std::filesystem::current_path(m_previousFolder);
    }

    void Write(const std::string& relative, const std::string& text)
    {
        m_root.Write(relative, text);
        Content::Refresh();
    }

    static std::string Describe(const std::vector<ItemDataIssue>& issues)
    {
        std::string text;
        for (const auto& issue : issues)
            text += issue.ToString() + "\n";
        return text;
    }

    // Makes the file's place a folder that holds a file, so that putting a
    // written file there fails.
    void BlockFile(const std::string& relative)
    {
        std::filesystem::remove(m_root.Path() / relative);
        Write(relative + "/inside", "x");
    }

    vaar::test::TempFolder m_root;
    std::filesystem::path m_previousFolder;
};

TEST_F(MapDataStorageTest, NamesTheTwoFiles)
{
    EXPECT_EQ(GetMapObjectSoundsFile().generic_string(), kSoundsFile);
    EXPECT_EQ(GetWarpsFile().generic_string(), kWarpsFile);
}

TEST_F(MapDataStorageTest, LoadingTheSoundsBuildsTheDatabaseAndLogsTheWarnings)
{
    Write(kSoundsFile, kSounds);
    vaar::test::LogCapture data("data");
    const int version = MapObjectSoundDatabase::GetInstance()->version;
    std::string error = "untouched";
    ASSERT_TRUE(LoadMapObjectSounds(error));
    EXPECT_EQ(error, "untouched");
    const auto& database = *MapObjectSoundDatabase::GetInstance();
    ASSERT_EQ(database.sounds.size(), 2U);
    EXPECT_EQ(database.sounds[0].objects, (std::vector<std::int32_t>{5, 7}));
    EXPECT_TRUE(database.sounds[1].anyObject);
    EXPECT_EQ(database.version, version + 1);
    EXPECT_EQ(data.Count("warning", "Map sounds"), 1U) << data.Text();
    EXPECT_EQ(data.Count("warning", "Data/Sound/none.wav is not in the client folder"), 1U) << data.Text();
    EXPECT_EQ(data.Count("info", "Loaded 2 map object sounds from Data/Maps/ObjectSounds.json in "), 1U)
        << data.Text();
}

TEST_F(MapDataStorageTest, AClashStopsTheSoundsLoadAndKeepsTheDatabase)
{
    Write(kSoundsFile, kSounds);
    std::string error;
    ASSERT_TRUE(LoadMapObjectSounds(error));
    const int version = MapObjectSoundDatabase::GetInstance()->version;
    Write(kSoundsFile, kClashingSounds);
    vaar::test::LogCapture data("data");
    EXPECT_FALSE(LoadMapObjectSounds(error));
    EXPECT_NE(error.find("map object sounds"), std::string::npos) << error;
    EXPECT_NE(error.find(kSoundsFile), std::string::npos) << error;
    EXPECT_NE(error.find("objectSounds[1].objects"), std::string::npos) << error;
    EXPECT_EQ(MapObjectSoundDatabase::GetInstance()->version, version);
    EXPECT_EQ(MapObjectSoundDatabase::GetInstance()->sounds.size(), 2U);
    EXPECT_EQ(data.Count("error", "Map sounds"), 1U) << data.Text();
    EXPECT_EQ(data.Count("info", "Loaded"), 0U) << data.Text();
}

TEST_F(MapDataStorageTest, AMissingSoundsFileCannotBeRead)
{
    std::string error;
    EXPECT_FALSE(LoadMapObjectSounds(error));
    EXPECT_NE(error.find("could not be read"), std::string::npos) << error;
    const auto result = LoadMapObjectSoundsFile(GetMapObjectSoundsFile());
    ASSERT_EQ(result.issues.size(), 1U);
    EXPECT_EQ(result.issues[0].file, kSoundsFile);
    EXPECT_EQ(result.issues[0].field, "");
    EXPECT_EQ(result.issues[0].severity, ItemDataIssueSeverity::Fatal);
}

TEST_F(MapDataStorageTest, SoundsFileTextIsRefusedWhenItDoesNotReadBack)
{
    std::vector<MapObjectSound> sounds;
    std::vector<ItemDataIssue> issues;
    ReadMapObjectSoundsJson(kClashingSounds, kSoundsFile, sounds, issues);
    ASSERT_TRUE(issues.empty());
    EXPECT_FALSE(MakeMapObjectSoundsFileText(GetMapObjectSoundsFile(), sounds, issues));
    ASSERT_EQ(issues.size(), 1U) << Describe(issues);
    EXPECT_EQ(issues[0].field, "objectSounds[1].objects");

    issues.clear();
    sounds.pop_back();
    sounds[0].file = "Data/Sound/none.wav";
    const auto text = MakeMapObjectSoundsFileText(GetMapObjectSoundsFile(), sounds, issues);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, WriteMapObjectSoundsJson(sounds));
    ASSERT_EQ(issues.size(), 1U) << "the read-back warnings reach the caller";
    EXPECT_EQ(issues[0].severity, ItemDataIssueSeverity::Warning);
}

TEST_F(MapDataStorageTest, SavingAndRevertingTheSounds)
{
    Write(kSoundsFile, kSounds);
    std::string error;
    ASSERT_TRUE(LoadMapObjectSounds(error));
    const auto loaded = MapObjectSoundDatabase::GetInstance()->sounds;

    std::vector<ItemDataIssue> issues;
    ASSERT_TRUE(SaveMapObjectSounds(issues)) << Describe(issues);
    EXPECT_EQ(m_root.Read(kSoundsFile), WriteMapObjectSoundsJson(loaded));

    MapObjectSoundDatabase::GetInstance()->Build({});
    const int version = MapObjectSoundDatabase::GetInstance()->version;
    issues.clear();
    ASSERT_TRUE(RevertMapObjectSounds(issues));
    EXPECT_EQ(MapObjectSoundDatabase::GetInstance()->sounds, loaded);
    EXPECT_EQ(MapObjectSoundDatabase::GetInstance()->version, version + 1);

    Write(kSoundsFile, kClashingSounds);
    issues.clear();
    EXPECT_FALSE(RevertMapObjectSounds(issues));
    EXPECT_EQ(MapObjectSoundDatabase::GetInstance()->version, version + 1);
    EXPECT_EQ(MapObjectSoundDatabase::GetInstance()->sounds, loaded);
}

TEST_F(MapDataStorageTest, ASoundsSaveThatCannotWriteAddsOneIssue)
{
    BlockFile(kSoundsFile);
    std::vector<ItemDataIssue> issues;
    EXPECT_FALSE(SaveMapObjectSounds(issues));
    ASSERT_EQ(issues.size(), 1U) << Describe(issues);
    EXPECT_EQ(issues[0].severity, ItemDataIssueSeverity::Fatal);
    EXPECT_EQ(issues[0].field, "");
    EXPECT_EQ(issues[0].file, kSoundsFile);
    EXPECT_EQ(issues[0].message.rfind("could not be", 0), 0U) << issues[0].message;
}

TEST_F(MapDataStorageTest, AMissingWarpsFileStopsTheLoad)
{
    vaar::test::LogCapture data("data");
    const int version = WarpDatabase::GetInstance().version;
    std::string error;
    EXPECT_FALSE(LoadWarps(error));
    EXPECT_NE(error.find("warp list"), std::string::npos) << error;
    EXPECT_NE(error.find("Data/Maps/Warps.json: could not be read"), std::string::npos) << error;
    EXPECT_EQ(data.Count("error", "Warps "), 1U) << data.Text();
    EXPECT_EQ(WarpDatabase::GetInstance().version, version);
    EXPECT_TRUE(WarpDatabase::GetInstance().list.warps.empty());
}

TEST_F(MapDataStorageTest, WarningsDoNotStopTheWarpsLoad)
{
    Write(kWarpsFile, kWarpsWithWarnings);
    vaar::test::LogCapture data("data");
    std::string error = "untouched";
    ASSERT_TRUE(LoadWarps(error));
    EXPECT_EQ(error, "untouched");
    EXPECT_EQ(WarpDatabase::GetInstance().list.warps.size(), 2U);
    EXPECT_EQ(data.Count("warning", "Warps "), 3U) << data.Text();
    EXPECT_EQ(data.Count("error", ""), 0U) << data.Text();
    EXPECT_EQ(data.Count("info", "Loaded 2 warps from Data/Maps/Warps.json in "), 1U) << data.Text();
}

TEST_F(MapDataStorageTest, TheItemCheckRunsOnlyInTheStartUpLoadWithoutFatalIssues)
{
    // The item database is empty here: every item entry names a missing item.
    Write(kWarpsFile, kWarps);
    vaar::test::LogCapture data("data");
    std::string error;
    ASSERT_TRUE(LoadWarps(error)) << "an item error does not stop the load";
    EXPECT_EQ(data.Count("error", "warps[1].needsOneOf[0].item"), 1U) << data.Text();

    std::vector<ItemDataIssue> issues;
    EXPECT_TRUE(RevertWarps(issues));
    EXPECT_TRUE(issues.empty()) << Describe(issues);

    Write(kWarpsFile, kWarpsWithRepeatedIndex);
    vaar::test::LogCapture again("data");
    EXPECT_FALSE(LoadWarps(error));
    EXPECT_EQ(again.Count("error", "needsOneOf"), 0U) << again.Text();
    EXPECT_EQ(again.Count("error", "warps[1].index"), 1U) << again.Text();
}

TEST_F(MapDataStorageTest, WarpsFileTextAppendsItsWarnings)
{
    WarpList list;
    std::vector<ItemDataIssue> issues;
    ReadWarpsJson(kWarpsWithWarnings, kWarpsFile, list, issues);
    issues.clear();
    const auto text = MakeWarpsFileText(GetWarpsFile(), list, issues);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, WriteWarpsJson(list));
    ASSERT_EQ(issues.size(), 2U) << Describe(issues);
    EXPECT_EQ(issues[0].severity, ItemDataIssueSeverity::Warning);

    list.warps[1].index = 1;
    issues.clear();
    EXPECT_FALSE(MakeWarpsFileText(GetWarpsFile(), list, issues));
    EXPECT_TRUE(Data::Items::HasFatal(issues));
}

TEST_F(MapDataStorageTest, SavingAndRevertingTheWarps)
{
    Write(kWarpsFile, kWarps);
    std::string error;
    ASSERT_TRUE(LoadWarps(error));
    const WarpList loaded = WarpDatabase::GetInstance().list;

    std::vector<ItemDataIssue> issues;
    ASSERT_TRUE(SaveWarps(issues)) << Describe(issues);
    EXPECT_EQ(m_root.Read(kWarpsFile), WriteWarpsJson(loaded));

    WarpDatabase::GetInstance().Build(WarpList{});
    ASSERT_TRUE(RevertWarps(issues));
    EXPECT_EQ(WarpDatabase::GetInstance().list, loaded);

    Write(kWarpsFile, "{");
    issues.clear();
    const int version = WarpDatabase::GetInstance().version;
    EXPECT_FALSE(RevertWarps(issues));
    EXPECT_EQ(WarpDatabase::GetInstance().version, version);
    EXPECT_EQ(WarpDatabase::GetInstance().list, loaded);
}

TEST_F(MapDataStorageTest, AWarpsSaveThatCannotWriteAddsOneIssueAndKeepsTheFile)
{
    BlockFile(kWarpsFile);
    std::vector<ItemDataIssue> issues;
    EXPECT_FALSE(SaveWarps(issues));
    ASSERT_EQ(issues.size(), 1U) << Describe(issues);
    EXPECT_EQ(issues[0].severity, ItemDataIssueSeverity::Fatal);
    EXPECT_EQ(issues[0].field, "");
    EXPECT_EQ(issues[0].group, -1);
    EXPECT_EQ(issues[0].message.rfind("could not be", 0), 0U) << issues[0].message;
    EXPECT_TRUE(std::filesystem::is_regular_file(m_root.Path() / kWarpsFile / "inside"));
}

}  // namespace

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Data/Sounds/SoundEventStorage.h"
#include "Data/Sounds/SoundFileDatabase.h"
#include "Data/Sounds/SoundFileStorage.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"

namespace {

using namespace Data::Sounds;
using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;

constexpr const char* kFilesFile = "Data/Audio/SoundFiles.json";
constexpr const char* kEventsFile = "Data/Audio/SoundEvents.json";
constexpr const char* kFoldersFile = "Data/Audio/SoundFolders.json";

// Two records; the second names an audio file the client folder lacks.
constexpr const char* kFiles = R"({"formatVersion": 1, "sounds": [
    {"id": "SOUND_CLICK01", "file": "Data/Sound/Click.wav", "channels": 2},
    {"id": "SOUND_TITLE01", "file": "Data/Sound/Missing.wav"}]})";
constexpr const char* kRepeatedFiles = R"({"formatVersion": 1, "sounds": [
    {"id": "SOUND_CLICK01", "file": "Data/Sound/Click.wav"},
    {"id": "SOUND_CLICK01", "file": "Data/Sound/Click.wav"}]})";
constexpr const char* kEvents =
    R"({"formatVersion": 1, "events": [{"event": "interfaceClick", "rules": [{"plays": ["SOUND_CLICK01"]}]}]})";

class SoundStorageTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(m_root.Path());
        Content::Mount(m_root.Path());
        Write("Data/Sound/Click.wav", "RIFF");
        SoundFileDatabase::GetInstance().Build({});
        SoundEventDatabase::GetInstance().Build({});
    }
    void TearDown() override
    {
        Content::Unmount();
        std::filesystem::current_path(m_previousFolder);
        SoundFileDatabase::GetInstance().Build({});
        SoundEventDatabase::GetInstance().Build({});
    }

    void Write(const std::string& relative, const std::string& text)
    {
        m_root.Write(relative, text);
        Content::Refresh();
    }

    // Makes the file's place a folder that holds a file, so that putting a
    // written file there fails.
    void BlockFile(const std::string& relative)
    {
        std::filesystem::remove(m_root.Path() / relative);
        Write(relative + "/inside", "x");
    }

    static std::string Describe(const std::vector<ItemDataIssue>& issues)
    {
        std::string text;
        for (const auto& issue : issues)
            text += issue.ToString() + "\n";
        return text;
    }

    vaar::test::TempFolder m_root{"vaar-sound-storage"};
    std::filesystem::path m_previousFolder;
};

TEST_F(SoundStorageTest, NamesTheThreeFiles)
{
    EXPECT_EQ(GetSoundFilesFile().generic_string(), kFilesFile);
    EXPECT_EQ(GetSoundEventsFile().generic_string(), kEventsFile);
    EXPECT_EQ(GetSoundFoldersFile().generic_string(), kFoldersFile);
}

TEST_F(SoundStorageTest, AMissingSoundFilesFileStopsTheLoad)
{
    vaar::test::LogCapture data("data");
    std::string error = "old";
    EXPECT_FALSE(LoadSoundFiles(error));
    EXPECT_NE(error.find("The sound files in Data/Audio/SoundFiles.json cannot be used"), std::string::npos) << error;
    EXPECT_NE(error.find("could not be read"), std::string::npos) << error;
    EXPECT_EQ(data.Count("error", "Sound files fatal: Data/Audio/SoundFiles.json"), 1U) << data.Text();
    EXPECT_TRUE(SoundFileDatabase::GetInstance().Files().empty());
}

TEST_F(SoundStorageTest, MissingAudioFilesOnlyWarnAndEveryRecordCounts)
{
    Write(kFilesFile, kFiles);
    vaar::test::LogCapture data("data");
    std::string error = "untouched";
    ASSERT_TRUE(LoadSoundFiles(error)) << error;
    EXPECT_EQ(error, "untouched");
    EXPECT_EQ(SoundFileDatabase::GetInstance().Files().size(), 2U);
    EXPECT_EQ(data.Count("warning", "is not in the client folder"), 1U) << data.Text();
    EXPECT_EQ(data.Count("info", "Loaded 2 sound files from Data/Audio/SoundFiles.json in "), 1U) << data.Text();
}

TEST_F(SoundStorageTest, SoundEventsWithAByteOrderMarkLoad)
{
    Write(kEventsFile, std::string("\xEF\xBB\xBF") + kEvents);
    vaar::test::LogCapture data("data");
    std::string error = "untouched";
    ASSERT_TRUE(LoadSoundEvents(error)) << error;
    EXPECT_EQ(error, "untouched");
    EXPECT_NE(SoundEventDatabase::GetInstance().Find("interfaceClick"), nullptr);
    EXPECT_EQ(data.CountExact("info", "Loaded 1 sound events from Data/Audio/SoundEvents.json"), 1U) << data.Text();
}

TEST_F(SoundStorageTest, TheFoldersFileIsOptionalButAFolderInItsPlaceCannotBeRead)
{
    const auto absent = LoadSoundFoldersFile(GetSoundFoldersFile());
    EXPECT_TRUE(absent.folders.empty());
    EXPECT_TRUE(absent.issues.empty()) << Describe(absent.issues);

    BlockFile(kFoldersFile);
    const auto folder = LoadSoundFoldersFile(GetSoundFoldersFile());
    ASSERT_EQ(folder.issues.size(), 1U) << Describe(folder.issues);
    EXPECT_EQ(folder.issues[0].severity, ItemDataIssueSeverity::Fatal);
    EXPECT_EQ(folder.issues[0].message, "could not be read");
    EXPECT_EQ(folder.issues[0].file, kFoldersFile);
}

TEST_F(SoundStorageTest, FoldersSaveAndReadBack)
{
    const std::vector<SoundFolder> folders{{"Interface", {{"Buttons", {}, {"SOUND_CLICK01"}}}, {}}};
    std::vector<ItemDataIssue> issues;
    ASSERT_TRUE(SaveSoundFolders(GetSoundFoldersFile(), folders, issues)) << Describe(issues);
    const auto read = LoadSoundFoldersFile(GetSoundFoldersFile());
    EXPECT_TRUE(read.issues.empty()) << Describe(read.issues);
    EXPECT_EQ(read.folders, folders);
}

TEST_F(SoundStorageTest, AnEventsSaveThatWouldNotReadBackWritesNothing)
{
    Write(kEventsFile, kEvents);
    SoundEvent bad;
    bad.name = "e";
    bad.rules.push_back(SoundEventRule{{300}, {}, {}, {}, {}, {"SOUND_CLICK01"}, {SOUND_CLICK01}});
    SoundEventDatabase::GetInstance().Build(std::vector<SoundEvent>{bad});
    std::vector<ItemDataIssue> issues;
    EXPECT_FALSE(SaveSoundEvents(issues));
    EXPECT_TRUE(Data::Items::HasFatal(issues)) << Describe(issues);
    EXPECT_EQ(m_root.Read(kEventsFile), kEvents);
}

TEST_F(SoundStorageTest, AFailedReplaceKeepsTheOldFileAndSaysWhy)
{
    Write(kFilesFile, kFiles);
    std::string error;
    ASSERT_TRUE(LoadSoundFiles(error)) << error;
    BlockFile(kFilesFile);
    std::vector<ItemDataIssue> issues;
    EXPECT_FALSE(SaveSoundFiles(issues));
    ASSERT_FALSE(issues.empty());
    const ItemDataIssue& last = issues.back();
    EXPECT_EQ(last.severity, ItemDataIssueSeverity::Fatal);
    EXPECT_EQ(last.file, kFilesFile);
    EXPECT_EQ(last.message.rfind("could not be replaced: ", 0), 0U) << last.message;
}

TEST_F(SoundStorageTest, SavedEventsLoadBackUnchanged)
{
    Write(kEventsFile, kEvents);
    std::string error;
    ASSERT_TRUE(LoadSoundEvents(error)) << error;
    const std::vector<SoundEvent> loaded(SoundEventDatabase::GetInstance().Events().begin(),
                                         SoundEventDatabase::GetInstance().Events().end());
    std::vector<ItemDataIssue> issues;
    ASSERT_TRUE(SaveSoundEvents(issues)) << Describe(issues);
    SoundEventDatabase::GetInstance().Build({});
    ASSERT_TRUE(RevertSoundEvents(issues)) << Describe(issues);
    EXPECT_TRUE(std::equal(loaded.begin(), loaded.end(), SoundEventDatabase::GetInstance().Events().begin(),
                           SoundEventDatabase::GetInstance().Events().end()));
}

TEST_F(SoundStorageTest, RevertRebuildsOnWarningsAndKeepsTheTableOnAFatalIssue)
{
    Write(kFilesFile, kFiles);
    std::vector<ItemDataIssue> issues;
    ASSERT_TRUE(RevertSoundFiles(issues)) << Describe(issues);
    EXPECT_EQ(SoundFileDatabase::GetInstance().Files().size(), 2U);
    ASSERT_EQ(issues.size(), 1U) << Describe(issues);
    EXPECT_EQ(issues[0].severity, ItemDataIssueSeverity::Warning);

    Write(kFilesFile, kRepeatedFiles);
    issues.clear();
    EXPECT_FALSE(RevertSoundFiles(issues));
    EXPECT_TRUE(Data::Items::HasFatal(issues)) << Describe(issues);
    EXPECT_EQ(SoundFileDatabase::GetInstance().Files().size(), 2U);
}

}  // namespace

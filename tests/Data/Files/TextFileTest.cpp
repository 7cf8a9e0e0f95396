#include "Data/Files/TextFile.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
protected:
    TextFileTest() { Content::Mount(m_root.Path()); }
    ~TextFileTest() override { Content::Unmount(); }

    vaar::test::TempFolder m_root{"vaar-files"};
};

TEST_F(TextFileTest, ReadTextFileDropsOnlyALeadingByteOrderMark)
{
    m_root.Write("Data/a.txt", "\xEF\xBB\xBFhello \xEF\xBB\xBF");
    m_root.Write("Data/bom.txt", "\xEF\xBB\xBF");
    m_root.Write("Data/short.txt", "\xEF\xBB");
    EXPECT_EQ(Data::ReadTextFile("data/A.TXT").value_or("<none>"), "hello \xEF\xBB\xBF");
    // A text of the mark alone is longer than two bytes and becomes empty.
    EXPECT_EQ(Data::ReadTextFile("Data/bom.txt").value_or("<none>"), "");
    EXPECT_EQ(Data::ReadTextFile("Data/short.txt").value_or("<none>"), "\xEF\xBB");
    EXPECT_FALSE(Data::ReadTextFile("Data/missing.txt").has_value());
}

TEST_F(TextFileTest, TemporaryPathAppendsToTheLastName)
{
    EXPECT_EQ(Data::GetTemporaryPath("a/b/config.ini"), fs::path("a/b/config.ini.tmp"));
}

TEST_F(TextFileTest, WriteCreatesFoldersReplacesAndIsSeenByTheStore)
{
    const fs::path target = m_root.Path() / "Saved" / "Deep" / "state.txt";
    std::string error;
    ASSERT_TRUE(Data::WriteTextFile(target, "one\r\n\xff", error)) << error;
    EXPECT_EQ(m_root.Read("Saved/Deep/state.txt"), "one\r\n\xff");
    ASSERT_TRUE(Data::WriteTextFile(target, "two", error)) << error;
    EXPECT_EQ(m_root.Read("Saved/Deep/state.txt"), "two");
    EXPECT_FALSE(fs::exists(Data::GetTemporaryPath(target)));
    // The listing cached before the write is forgotten.
    EXPECT_EQ(Content::ReadFile("saved/deep/STATE.txt").value_or(""), "two");
}

TEST_F(TextFileTest, AFailedWriteLeavesTheOldFile)
{
    m_root.Write("config.ini", "old");
    const fs::path target = m_root.Path() / "config.ini";
    // A folder where the temporary file should go makes the write fail.
    fs::create_directories(Data::GetTemporaryPath(target) / "inside");
    std::string error;
    EXPECT_FALSE(Data::WriteTextFile(target, "new", error));
    EXPECT_EQ(error, "could not be written");
    EXPECT_EQ(m_root.Read("config.ini"), "old");
    EXPECT_TRUE(fs::is_directory(Data::GetTemporaryPath(target)));
}

TEST_F(TextFileTest, AFailedReplaceRemovesTheTemporaryFile)
{
    // A folder with contents at the target cannot be replaced by a file.
    m_root.Write("state/keep.txt", "keep");
    const fs::path target = m_root.Path() / "state";
    std::string error;
    EXPECT_FALSE(Data::WriteTextFile(target, "new", error));
    EXPECT_EQ(error.rfind("could not be replaced: ", 0), 0u) << error;
    EXPECT_FALSE(fs::exists(Data::GetTemporaryPath(target)));
    EXPECT_EQ(m_root.Read("state/keep.txt"), "keep");
}

TEST_F(TextFileTest, AWriteInterruptedBeforeTheRenameLeavesTheOldFileAndIsRepairedByTheNextWrite)
{
    m_root.Write("config.ini", "[Audio]\nSoundVolume=5\n");
    const fs::path target = m_root.Path() / "config.ini";
    // What a process killed between writing and renaming leaves behind.
    std::string error;
    ASSERT_TRUE(Data::WriteTemporaryFile(target, "[Audio]\nSoundVol", error));
    EXPECT_EQ(m_root.Read("config.ini"), "[Audio]\nSoundVolume=5\n");

    ASSERT_TRUE(Data::WriteTextFile(target, "[Audio]\nSoundVolume=7\n", error)) << error;
    EXPECT_EQ(m_root.Read("config.ini"), "[Audio]\nSoundVolume=7\n");
    EXPECT_FALSE(fs::exists(Data::GetTemporaryPath(target)));
}

TEST_F(TextFileTest, RelativeWritesMayNotClimbOutOfTheWorkingFolder)
{
    std::string error;
    EXPECT_FALSE(Data::WriteTextFile("../escape.txt", "x", error));
    EXPECT_FALSE(Data::WriteTextFile("a/../../escape.txt", "x", error));
    EXPECT_EQ(error, "could not be written");
}

TEST_F(TextFileTest, ResolvePathIgnoringCaseFindsExistingNamesAndKeepsNewOnes)
{
    m_root.Write("User/Config.INI", "x");
    EXPECT_EQ(Data::ResolvePathIgnoringCase(m_root.Path() / "user" / "config.ini"),
              m_root.Path() / "User" / "Config.INI");
    EXPECT_EQ(Data::ResolvePathIgnoringCase(m_root.Path() / "USER" / "new.ini"), m_root.Path() / "User" / "new.ini");
    EXPECT_EQ(Data::ResolvePathIgnoringCase(m_root.Path() / "none" / "config.ini"),
              m_root.Path() / "none" / "config.ini");
}

}  // namespace

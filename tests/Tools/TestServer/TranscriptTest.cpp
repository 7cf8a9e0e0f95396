#include "Transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace Tools::TestServer;

TEST(TranscriptTest, KeepsLinesAndWritesThemToTheFileAsTheyCome)
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("transcript-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".txt");
    std::filesystem::remove(path);
    Transcript transcript;
    transcript.Add(EntryKind::Event, "before the file");
    ASSERT_TRUE(transcript.WriteTo(path.string()));
    transcript.Add(EntryKind::Request, "game#1 F3 00 character list language=0");
    transcript.Add(EntryKind::LayoutError, "game#1 71 ping answer:\n4 bytes");

    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "request: game#1 F3 00 character list language=0\n"
                          "layout error: game#1 71 ping answer: 4 bytes\n");
    EXPECT_EQ(transcript.Entries().size(), 3u);
    EXPECT_EQ(transcript.Count(EntryKind::LayoutError), 1u);
    EXPECT_TRUE(transcript.HasRequest("character list"));
    EXPECT_FALSE(transcript.HasRequest("before the file"));
    std::filesystem::remove(path);

    EXPECT_FALSE(transcript.WriteTo((path / "no-such-folder" / "x.txt").string()));
}

}  // namespace

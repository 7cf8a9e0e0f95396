#include "Core/Utilities/Log/Log.h"

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include "Support/TempFolder.h"

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override { vaar::log::ResetForTests(); }
    void TearDown() override { vaar::log::ResetForTests(); }

    vaar::test::TempFolder m_folder{"vaar-log"};
};

size_t CountLines(const std::string& text)
{
    size_t lines = 0;
    for (char c : text)
        lines += c == '\n' ? 1 : 0;
    return lines;
}

TEST_F(LogTest, SameNameGivesSameChannelAtInfo)
{
    auto a = vaar::log::Get("render");
    auto b = vaar::log::Get("render");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->name(), "render");
    EXPECT_EQ(a->level(), spdlog::level::info);
    EXPECT_NE(vaar::log::Get("data"), a);
}

TEST_F(LogTest, WritesEveryLineToTheFileWithChannelAndLevel)
{
    ASSERT_TRUE(vaar::log::Open(m_folder.Path().string()));
    EXPECT_TRUE(vaar::log::IsOpen());
    EXPECT_EQ(vaar::log::FilePath(), (m_folder.Path() / "VaarError.log").string());
    vaar::log::Get("network")->warn("socket {} closed", 7);
    vaar::log::Get("network")->debug("not written at the default level");
    // Flushed after every line: readable without closing.
    const std::string text = m_folder.Read("VaarError.log");
    EXPECT_NE(text.find("[network] [warning] socket 7 closed"), std::string::npos) << text;
    EXPECT_EQ(text.find("not written"), std::string::npos);
}

TEST_F(LogTest, LinesBeforeOpenAreWrittenWhenTheFileOpens)
{
    vaar::log::Get("startup")->info("early line");
    vaar::log::Get("core")->error("early error");
    ASSERT_TRUE(vaar::log::Open(m_folder.Path().string()));
    vaar::log::Get("startup")->info("late line");
    const std::string text = m_folder.Read("VaarError.log");
    const auto early = text.find("early line");
    const auto error = text.find("[core] [error] early error");
    const auto late = text.find("late line");
    ASSERT_NE(early, std::string::npos);
    ASSERT_NE(error, std::string::npos);
    ASSERT_NE(late, std::string::npos);
    EXPECT_LT(early, error);
    EXPECT_LT(error, late);
}

TEST_F(LogTest, KeepsOnlyTheNewestLinesBeforeOpen)
{
    for (size_t i = 0; i < vaar::log::kPreOpenLineLimit + 10; ++i)
        vaar::log::Get("data")->info("line {}", i);
    ASSERT_TRUE(vaar::log::Open(m_folder.Path().string()));
    const std::string text = m_folder.Read("VaarError.log");
    EXPECT_EQ(CountLines(text), vaar::log::kPreOpenLineLimit);
    EXPECT_EQ(text.find("line 9\n"), std::string::npos);
    EXPECT_NE(text.find("line 10\n"), std::string::npos);
}

TEST_F(LogTest, OpenFailureIsReportedAndBufferingGoesOn)
{
    m_folder.Write("not-a-folder", "x");
    std::string error;
    EXPECT_FALSE(vaar::log::Open((m_folder.Path() / "not-a-folder").string(), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(vaar::log::IsOpen());
    vaar::log::Get("core")->info("kept");
    ASSERT_TRUE(vaar::log::Open(m_folder.Path().string()));
    EXPECT_NE(m_folder.Read("VaarError.log").find("kept"), std::string::npos);
}

TEST_F(LogTest, RotatesAtFiveMebibytesKeepingThreeFiles)
{
    ASSERT_TRUE(vaar::log::Open(m_folder.Path().string()));
    const std::string chunk(64 * 1024, 'x');
    auto channel = vaar::log::Get("render");
    for (int i = 0; i < 16 * 5; ++i)
        channel->info("{}", chunk);
    vaar::log::Close();
    EXPECT_TRUE(std::filesystem::exists(m_folder.Path() / "VaarError.log"));
    EXPECT_TRUE(std::filesystem::exists(m_folder.Path() / "VaarError.1.log"));
    EXPECT_LE(std::filesystem::file_size(m_folder.Path() / "VaarError.1.log"), vaar::log::kMaxFileBytes);
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "VaarError.4.log"));
}

TEST_F(LogTest, ChannelsCanBeCreatedFromManyThreads)
{
    ASSERT_TRUE(vaar::log::Open(m_folder.Path().string()));
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i)
                vaar::log::Get(std::string(vaar::log::kChannelNames[(t + i) % vaar::log::kChannelNames.size()]))
                    ->info("thread {} line {}", t, i);
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(CountLines(m_folder.Read("VaarError.log")), 8u * 50u);
}

TEST_F(LogTest, CloseStopsWriting)
{
    ASSERT_TRUE(vaar::log::Open(m_folder.Path().string()));
    vaar::log::Get("core")->info("before close");
    vaar::log::Close();
    EXPECT_FALSE(vaar::log::IsOpen());
    vaar::log::Get("core")->info("after close");
    const std::string text = m_folder.Read("VaarError.log");
    EXPECT_NE(text.find("before close"), std::string::npos);
    EXPECT_EQ(text.find("after close"), std::string::npos);
}

}  // namespace

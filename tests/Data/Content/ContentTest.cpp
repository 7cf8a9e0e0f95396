#include "Data/Content/Content.h"

#include <cstdint>
#include <string>

#include <SDL3/SDL_iostream.h>
#include <gtest/gtest.h>

#include "Support/TempFolder.h"

namespace {

class ContentTest : public ::testing::Test {
protected:
    ContentTest()
    {
        m_root.Write("Data/Local/credit.bmd", std::string("\x01\x02\x03\x04\x05", 5));
        Content::Mount(m_root.Path());
    }
    ~ContentTest() override { Content::Unmount(); }

    vaar::test::TempFolder m_root{"vaar-content"};
};

TEST_F(ContentTest, OpenIOGivesAReadOnlyStreamOverTheWholeFile)
{
    std::string error;
    Content::Stream stream = Content::OpenIO("Data\\Local\\CREDIT.bmd", &error);
    ASSERT_TRUE(stream) << error;
    EXPECT_EQ(SDL_GetIOSize(stream.get()), 5);
    std::uint8_t bytes[8] = {};
    EXPECT_EQ(SDL_ReadIO(stream.get(), bytes, 3), 3u);
    EXPECT_EQ(bytes[2], 3);
    // A short read reports the end, which legacy readers take as a cut file.
    EXPECT_EQ(SDL_ReadIO(stream.get(), bytes, 8), 2u);
    EXPECT_EQ(SDL_GetIOStatus(stream.get()), SDL_IO_STATUS_EOF);
    EXPECT_EQ(SDL_WriteIO(stream.get(), bytes, 1), 0u);
    EXPECT_EQ(SDL_SeekIO(stream.get(), 1, SDL_IO_SEEK_SET), 1);
    EXPECT_EQ(SDL_ReadIO(stream.get(), bytes, 1), 1u);
    EXPECT_EQ(bytes[0], 2);
}

TEST_F(ContentTest, OpenIOOfAMissingFileIsEmptyWithAReason)
{
    std::string error;
    EXPECT_FALSE(Content::OpenIO("Data/Local/none.bmd", &error));
    EXPECT_NE(error.find("Data/Local/none.bmd"), std::string::npos) << error;
    EXPECT_FALSE(Content::OpenIO("../escape.bmd"));
}

TEST_F(ContentTest, ProbeAndListThroughTheMountedStore)
{
    EXPECT_EQ(Content::Probe("data/local/credit.bmd"), 1);
    EXPECT_EQ(Content::Probe("data/local"), 2);
    EXPECT_EQ(Content::Probe("data/none"), 0);
    ASSERT_EQ(Content::ListFolder("DATA").size(), 1u);
    EXPECT_TRUE(Content::ListFolder("DATA")[0].isDirectory);
    EXPECT_EQ(Content::RequestPack("any").state, 0);
}

TEST_F(ContentTest, WithoutAStoreRelativePathsGoToTheWorkingFolderAsGiven)
{
    Content::Unmount();
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(m_root.Path());
    EXPECT_TRUE(Content::ReadFile("Data/Local/credit.bmd").has_value());
    EXPECT_FALSE(Content::ReadFile("data/local/credit.bmd").has_value());
    EXPECT_FALSE(Content::ReadFile("Data/../Data/Local/credit.bmd").has_value());
    EXPECT_EQ(Content::Probe("Data"), 2);
    std::filesystem::current_path(previous);
}

}  // namespace

#include "Render/Renderer/PostProcessing/GradingTable.h"

#include <string>

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>
#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "GradingTables.h"
#include "Support/TempFolder.h"

namespace {

namespace pp = Render::PostProcessing;

class GradingTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_root.Path() / "Data" / "Grading");
        Content::Mount(m_root.Path());
    }
    void TearDown() override { Content::Unmount(); }

    void WriteTable(const char* name, const std::vector<std::uint8_t>& rgba, int width, int height)
    {
        ASSERT_TRUE(vaar::test::WritePng(m_root.Path() / "Data" / "Grading" / name, rgba, width, height));
        Content::Refresh();
    }

    vaar::test::TempFolder m_root;
};

TEST(GradingTablePathTest, MapsCountFromOne)
{
    EXPECT_EQ(pp::GetGradingTablePath(0), "Data/Grading/World1.png");
    EXPECT_EQ(pp::GetGradingTablePath(9), "Data/Grading/World10.png");
    EXPECT_EQ(pp::GetGradingTablePath(40), "Data/Grading/World41.png");
}

TEST_F(GradingTableTest, AWholeTableLoadsWithItsTexelsInOrder)
{
    const std::vector<std::uint8_t> table = vaar::test::SwapRedBlueTable();
    WriteTable("World1.png", table, 1024, 32);
    const pp::GradingTableResult result = pp::LoadGradingTable("data/grading/world1.png");
    ASSERT_EQ(result.status, pp::GradingTableStatus::Loaded) << result.message;
    EXPECT_EQ(result.pixels, table);
    EXPECT_TRUE(result.message.empty());
}

TEST_F(GradingTableTest, ATableWithoutAlphaIsReadAsOpaque)
{
    // A 24-bit picture: the loader converts it to four bytes a texel.
    std::vector<std::uint8_t> rgb(1024u * 32u * 3u, 40);
    SDL_Surface* surface = SDL_CreateSurfaceFrom(1024, 32, SDL_PIXELFORMAT_RGB24, rgb.data(), 1024 * 3);
    ASSERT_NE(surface, nullptr);
    ASSERT_TRUE(IMG_SavePNG(surface, (m_root.Path() / "Data/Grading/World2.png").string().c_str()));
    SDL_DestroySurface(surface);
    Content::Refresh();
    const pp::GradingTableResult result = pp::LoadGradingTable("Data/Grading/World2.png");
    ASSERT_EQ(result.status, pp::GradingTableStatus::Loaded) << result.message;
    ASSERT_EQ(result.pixels.size(), pp::kGradingTableBytes);
    EXPECT_EQ(result.pixels[0], 40);
    EXPECT_EQ(result.pixels[3], 255);
    EXPECT_EQ(result.pixels[pp::kGradingTableBytes - 2], 40);
}

struct InvalidCase {
    const char* name;
    int width;
    int height;
    const char* message;
};

class InvalidGradingTableTest : public GradingTableTest, public ::testing::WithParamInterface<InvalidCase> {};

TEST_P(InvalidGradingTableTest, AWrongSizeNamesBothSizes)
{
    const InvalidCase& c = GetParam();
    WriteTable("World3.png", std::vector<std::uint8_t>(static_cast<std::size_t>(c.width * c.height * 4), 9), c.width,
               c.height);
    const pp::GradingTableResult result = pp::LoadGradingTable("Data/Grading/World3.png");
    EXPECT_EQ(result.status, pp::GradingTableStatus::Invalid);
    EXPECT_EQ(result.message, c.message);
    EXPECT_TRUE(result.pixels.empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, InvalidGradingTableTest,
                         ::testing::Values(InvalidCase{"OneRowShort", 1024, 31, "size 1024x31, expected 1024x32"},
                                           InvalidCase{"Square", 512, 512, "size 512x512, expected 1024x32"},
                                           InvalidCase{"Transposed", 32, 1024, "size 32x1024, expected 1024x32"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(GradingTableTest, AFileThatIsNoPngIsInvalid)
{
    m_root.Write("Data/Grading/World4.png", "a text file that only carries the table's name");
    Content::Refresh();
    const pp::GradingTableResult result = pp::LoadGradingTable("Data/Grading/World4.png");
    EXPECT_EQ(result.status, pp::GradingTableStatus::Invalid);
    EXPECT_EQ(result.message.rfind("not a readable PNG: ", 0), 0u) << result.message;
    EXPECT_GT(result.message.size(), std::string("not a readable PNG: ").size()) << "SDL's reason follows";
}

TEST_F(GradingTableTest, ATruncatedPngIsInvalid)
{
    WriteTable("World5.png", vaar::test::SwapRedBlueTable(), 1024, 32);
    const std::string whole = m_root.Read("Data/Grading/World5.png");
    m_root.Write("Data/Grading/World5.png", whole.substr(0, whole.size() / 2));
    Content::Refresh();
    const pp::GradingTableResult result = pp::LoadGradingTable("Data/Grading/World5.png");
    EXPECT_EQ(result.status, pp::GradingTableStatus::Invalid);
    EXPECT_EQ(result.message.rfind("not a readable PNG: ", 0), 0u) << result.message;
}

TEST_F(GradingTableTest, NoRegularFileIsMissingWithoutAMessage)
{
    std::filesystem::create_directories(m_root.Path() / "Data/Grading/World6.png");
    Content::Refresh();
    for (const char* path : {"Data/Grading/World6.png", "Data/Grading/World7.png"}) {
        const pp::GradingTableResult result = pp::LoadGradingTable(path);
        EXPECT_EQ(result.status, pp::GradingTableStatus::Missing) << path;
        EXPECT_TRUE(result.message.empty());
    }
}

TEST(GradingTableDecodeTest, NoStreamIsInvalid)
{
    const pp::GradingTableResult result = pp::DecodeGradingTable(Content::Stream{});
    EXPECT_EQ(result.status, pp::GradingTableStatus::Invalid);
}

}  // namespace

// The generated sample textures load by their game names into the slots the
// client gives them.
#include "SampleTextures.h"

#include <bit>
#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Render/Textures/BitmapUploadPaths.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Support/TempFolder.h"

namespace {

class SampleTexturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_folder.Path());
        Content::Mount(m_folder.Path());
        Render::Sprites::SetGpuUploadsSkipped(true);
    }
    void TearDown() override
    {
        Render::Sprites::SetGpuUploadsSkipped(false);
        Content::Unmount();
        std::filesystem::current_path(m_previous);
    }

    vaar::test::TempFolder m_folder{"vaar-sample-data"};
    std::filesystem::path m_previous;
};

TEST_F(SampleTexturesTest, EveryTextureLoadsByItsPlainName)
{
    const auto summary = Tools::SampleData::WriteSampleTextures(m_folder.Path());
    EXPECT_TRUE(summary.failures.empty());
    EXPECT_EQ(summary.written, static_cast<int>(Tools::SampleData::SampleTextures().size()));
    Content::Refresh();
    CGlobalBitmap table;
    table.BeginLoadBatch();
    std::uint32_t slot = 31000;
    for (const auto& texture : Tools::SampleData::SampleTextures()) {
        std::wstring name(texture.path.begin(), texture.path.end());
        name.replace(name.size() - 4, 4, texture.hasAlpha ? L".tga" : L".jpg");
        EXPECT_TRUE(table.LoadImage(slot++, name, 9729, 10497)) << texture.path;
    }
    table.EndLoadBatch();
    slot = 31000;
    for (const auto& texture : Tools::SampleData::SampleTextures()) {
        const BITMAP_t* bitmap = table.FindTexture(slot++);
        ASSERT_NE(bitmap, nullptr) << texture.path;
        // The table pads a side to the next power of two (the buff atlases
        // are 320 wide); their cells keep their pixel places.
        EXPECT_EQ(bitmap->Width, static_cast<float>(std::bit_ceil(static_cast<unsigned>(texture.width))));
        EXPECT_EQ(bitmap->Height, static_cast<float>(std::bit_ceil(static_cast<unsigned>(texture.height))));
        EXPECT_EQ(bitmap->Components, texture.hasAlpha ? 4 : 3);
        EXPECT_EQ(bitmap->RefCount, 1);
        const bool screenSpace = texture.path.find("Interface") != std::string::npos ||
                                 texture.path.find("Data/Local/") != std::string::npos ||
                                 texture.path.find("Data/Logo/") != std::string::npos ||
                                 texture.path.rfind("browser/", 0) == 0;
        EXPECT_EQ(bitmap->IsWorldTexture, !screenSpace)
            << "effects and world tiles draw in the world, the title, logo, map names and backdrops in screen space";
        if (texture.hasAlpha) {
            EXPECT_TRUE(bitmap->HasAlphaTestHoles) << "grass blades with gaps";
        }
    }
    // Only the wrappers are left.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder.Path() / "Data")) {
        if (entry.is_regular_file()) {
            EXPECT_TRUE(entry.path().extension() == ".OZJ" || entry.path().extension() == ".OZT") << entry.path();
        }
    }
}

TEST_F(SampleTexturesTest, FilesWrittenSinceTheCutOffAreLeftAlone)
{
    ASSERT_TRUE(Tools::SampleData::WriteSampleTextures(m_folder.Path()).failures.empty());
    const auto chrome = m_folder.Path() / "Data/Effect/Chrome01.OZJ";
    const auto cutOff = std::filesystem::last_write_time(chrome) - std::chrono::seconds(1);
    const auto again = Tools::SampleData::WriteSampleTextures(m_folder.Path(), cutOff);
    EXPECT_EQ(again.written, 0);
    EXPECT_EQ(again.upToDate, static_cast<int>(Tools::SampleData::SampleTextures().size()));

    std::filesystem::last_write_time(chrome, cutOff - std::chrono::seconds(10));
    std::filesystem::remove(m_folder.Path() / "Data/World41/TileGrass02.OZT");
    const auto stale = Tools::SampleData::WriteSampleTextures(m_folder.Path(), cutOff);
    EXPECT_EQ(stale.written, 2) << "the old one and the missing one";
    EXPECT_TRUE(std::filesystem::exists(m_folder.Path() / "Data/World41/TileGrass02.OZT"));
}

}  // namespace

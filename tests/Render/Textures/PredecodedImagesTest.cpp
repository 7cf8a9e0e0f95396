#include "Render/Textures/PredecodedImages.h"

#include <cctype>
#include <cerrno>
#include <fstream>

#include <gtest/gtest.h>

#include "Support/TempFolder.h"
#include "TextureBytes.h"

namespace {

using vaar::test::Bytes;

class PredecodedImagesTest : public ::testing::Test {
protected:
    void SetUp() override { vaar::ForgetPredecodedImages(); }
    void TearDown() override { vaar::ForgetPredecodedImages(); }

    std::string WriteFile(const std::string& name, const Bytes& bytes)
    {
        m_folder.Write(name, std::string(bytes.begin(), bytes.end()));
        return (m_folder.Path() / name).string();
    }

    vaar::test::TempFolder m_folder{"vaar-predecoded"};
};

struct KeyCase {
    const char* name;
    const char* path;
    const char* key;
};

class PredecodedImageKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PredecodedImageKeyTest, Normalises)
{
    EXPECT_EQ(vaar::PredecodedImageKey(GetParam().path), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(PredecodedImagesTest, PredecodedImageKeyTest,
                         ::testing::Values(KeyCase{"LeadingSeparatorAndDot", "\\./Data\\Player\\Skin.OZJ",
                                                   "data/player/skin.ozj"},
                                           KeyCase{"OnlyOneDotSlash", "./.\\a", "./a"},
                                           KeyCase{"LoneDot", ".", "."}, KeyCase{"Empty", "", ""}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(PredecodedImagesTest, TheNewerImageOfAPathWinsAndIsTakenOnce)
{
    const std::string path = WriteFile("Skin.OZT", vaar::test::Ozt({1, 2, 3, 4}, 1, 1));
    ASSERT_TRUE(vaar::PredecodeImage(path));
    WriteFile("Skin.OZT", vaar::test::Ozt({5, 6, 7, 8}, 1, 1));
    ASSERT_TRUE(vaar::PredecodeImage(path));
    EXPECT_EQ(vaar::PredecodedImageCount(), 1u);

    std::string upper = path;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto image = vaar::TakePredecodedImage(upper);
    ASSERT_TRUE(image.has_value()) << "keys ignore case";
    EXPECT_EQ(image->pixels, (Bytes{5, 6, 7, 8}));
    EXPECT_FALSE(vaar::TakePredecodedImage(path).has_value());
    EXPECT_EQ(vaar::PredecodedImageCount(), 0u);
}

TEST_F(PredecodedImagesTest, RefusesOtherFilesAndKeepsTheStore)
{
    const std::string jpg = WriteFile("a.jpg", vaar::test::Jpeg(vaar::test::SolidRgb(2, 2, {}), 2, 2));
    EXPECT_FALSE(vaar::PredecodeImage(jpg));
    EXPECT_FALSE(vaar::PredecodeImage((m_folder.Path() / "missing.ozj").string()));
    EXPECT_FALSE(vaar::PredecodeImage(WriteFile("broken.OZJ", Bytes(30, 1))));
    EXPECT_FALSE(vaar::PredecodeImage(".ozj"));
    EXPECT_EQ(vaar::PredecodedImageCount(), 0u);
}

TEST_F(PredecodedImagesTest, ReadWholeFileTellsWhyItFailed)
{
    EXPECT_EQ(vaar::ReadWholeFile(WriteFile("empty.bin", {})), Bytes{});
    EXPECT_EQ(vaar::ReadWholeFile(WriteFile("three.bin", {1, 2, 3})), (Bytes{1, 2, 3}));
    errno = 0;
    EXPECT_FALSE(vaar::ReadWholeFile((m_folder.Path() / "missing.bin").string()).has_value());
    EXPECT_EQ(errno, ENOENT);
    errno = 0;
    EXPECT_FALSE(vaar::ReadWholeFile(m_folder.Path().string()).has_value());
    EXPECT_EQ(errno, EISDIR);
}

}  // namespace

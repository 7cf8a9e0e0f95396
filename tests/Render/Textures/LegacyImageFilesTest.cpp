// The image files outside the bitmap slots: the light-map reader, the JPEG
// writer and the wrapper writers.
#include "Render/Textures/ZzzTexture.h"

#include "Core/Platform/Dialogs.h"
#include "Core/Platform/Quit.h"
#include "Support/LogCapture.h"
#include "TextureDataRoot.h"

namespace {

using vaar::test::Bytes;

class LegacyImageFilesTest : public vaar::test::TextureDataRoot {
protected:
    void SetUp() override
    {
        TextureDataRoot::SetUp();
        Core::Platform::ResetDialogsForTests();
        Core::Platform::SetDialogPresenter([this](const Core::Platform::ErrorDialogRequest& request) {
            m_dialogs.push_back(request);
            return Core::Platform::ErrorDialogChoice::Quit;
        });
    }
    void TearDown() override
    {
        Core::Platform::SetDialogPresenter(nullptr);
        Core::Platform::ResetDialogsForTests();
        Core::Platform::ResetQuitRequestForTests();
        TextureDataRoot::TearDown();
    }

    std::vector<Core::Platform::ErrorDialogRequest> m_dialogs;
};

TEST_F(LegacyImageFilesTest, TheLightMapReaderTakesTheOzjBesideTheNameBottomRowFirst)
{
    // One column of two pixels: red on top, blue below.
    const Bytes rgb = {250, 0, 0, 0, 0, 250};
    WriteFile("Data/World1/TerrainLight.OZJ", vaar::test::Ozj(rgb, 1, 2));
    std::vector<float> values(6, -1.0f);
    ASSERT_TRUE(OpenJpegBuffer(L"World1\\TerrainLight.jpg", values));
    EXPECT_LT(values[0], 0.1f) << "the bottom (blue) pixel comes first";
    EXPECT_GT(values[2], 0.9f);
    EXPECT_GT(values[3], 0.9f);
    EXPECT_LT(values[5], 0.1f);

    WriteFile("Data/World1/NoDot.OZJ", vaar::test::Ozj(rgb, 1, 2));
    EXPECT_TRUE(OpenJpegBuffer(L"World1\\NoDot", values)) << "without a '.' the extension is appended";
}

TEST_F(LegacyImageFilesTest, ALightMapLargerThanItsDestinationIsRefused)
{
    WriteFile("Data/World1/TerrainLight.OZJ", vaar::test::Ozj(vaar::test::SolidRgb(4, 4, {1, 2, 3}), 4, 4));
    std::vector<float> values(4 * 4 * 3 - 1, -1.0f);
    vaar::test::LogCapture log("render");
    EXPECT_FALSE(OpenJpegBuffer(L"World1\\TerrainLight.jpg", values));
    EXPECT_EQ(values.front(), -1.0f) << "the destination is left alone";
    EXPECT_EQ(log.Count("error", "Data\\World1\\TerrainLight.OZJ: the image is 4x4, more than the 47 values"), 1u)
        << log.Text();
}

TEST_F(LegacyImageFilesTest, AnEmptyLightMapFailsQuietly)
{
    WriteFile("Data/World1/TerrainLight.OZJ", Bytes(24, 0));
    std::vector<float> values(3, -1.0f);
    vaar::test::LogCapture log("render");
    EXPECT_FALSE(OpenJpegBuffer(L"World1\\TerrainLight.jpg", values));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(m_dialogs.empty());
}

TEST_F(LegacyImageFilesTest, AMissingLightMapIsAFatalError)
{
    std::vector<float> values(3, -1.0f);
    vaar::test::LogCapture log("render");
    EXPECT_FALSE(OpenJpegBuffer(L"World9\\TerrainLight.jpg", values));
    EXPECT_EQ(log.CountExact("error", "Data\\World9\\TerrainLight.OZJ - File not exist."), 1u) << log.Text();
    ASSERT_EQ(m_dialogs.size(), 1u);
    EXPECT_EQ(m_dialogs[0].title, "Error");
    EXPECT_EQ(m_dialogs[0].message, "Data\\World9\\TerrainLight.OZJ - File not exist.");
    EXPECT_TRUE(Core::Platform::QuitRequested());
}

TEST_F(LegacyImageFilesTest, WrittenJpegsReadBackThroughTheirWrapper)
{
    // Two rows: the first row of the buffer is the image's bottom row, which
    // the light-map reader gives first again.
    const Bytes rgb = {10, 200, 30, 200, 10, 30};
    std::filesystem::create_directories(Root() / "Data/World2");
    ASSERT_TRUE(WriteJpeg(L"Data\\World2\\Light.jpg", 1, 2, rgb.data(), 100));
    ASSERT_TRUE(CGlobalBitmap::Convert_Format(L"Data\\World2\\Light.jpg"));
    std::vector<float> values(6);
    ASSERT_TRUE(OpenJpegBuffer(L"World2\\Light.jpg", values));
    EXPECT_NEAR(values[1], 200.0f / 255.0f, 0.03f);
    EXPECT_NEAR(values[3], 200.0f / 255.0f, 0.03f);
    EXPECT_FALSE(WriteJpeg(L"Data\\Missing\\Folder\\x.jpg", 1, 2, rgb.data(), 100));
}

TEST_F(LegacyImageFilesTest, SaveImageDoublesThePrefix)
{
    WriteFile("Data/ten.bin", Bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_TRUE(CGlobalBitmap::Save_Image(L"Data\\ten.bin", L"Data\\twenty.bin", 24));
    const std::string twenty = m_folder.Read("Data/twenty.bin");
    EXPECT_EQ(twenty.size(), 20u);
    EXPECT_EQ(twenty.substr(0, 10), twenty.substr(10));
    ASSERT_TRUE(CGlobalBitmap::Save_Image(L"Data\\ten.bin", L"Data\\same.bin", 0));
    EXPECT_EQ(m_folder.Read("Data/same.bin"), m_folder.Read("Data/ten.bin"));
    EXPECT_FALSE(CGlobalBitmap::Save_Image(L"Data\\none.bin", L"Data\\x.bin", 4));
}

TEST_F(LegacyImageFilesTest, ConvertFormatWritesTheWrapperOfItsKind)
{
    const Bytes jpeg = vaar::test::Jpeg(vaar::test::SolidRgb(2, 2, {1, 2, 3}), 2, 2);
    WriteFile("Data/Interface/logo.JPG", jpeg);
    ASSERT_TRUE(CGlobalBitmap::Convert_Format(L"Data\\Interface\\logo.JPG"));
    const std::string wrapper = m_folder.Read("Data/Interface/logo.OZJ");
    ASSERT_EQ(wrapper.size(), jpeg.size() + 24);
    EXPECT_EQ(wrapper.substr(24), std::string(jpeg.begin(), jpeg.end()));
    EXPECT_TRUE(std::filesystem::exists(Root() / "Data/Interface/logo.JPG")) << "the source stays";

    WriteFile("Data/Interface/logo.png", Bytes(10, 1));
    EXPECT_FALSE(CGlobalBitmap::Convert_Format(L"Data\\Interface\\logo.png"));
    WriteFile("Data/v1.2/readme", Bytes(10, 1));
    EXPECT_FALSE(CGlobalBitmap::Convert_Format(L"Data\\v1.2\\readme"));
}

TEST_F(LegacyImageFilesTest, SaveImageWritesTheWrapperFromTheSecondTree)
{
    WriteFile("Data2/Interface/logo.jpg", Bytes{1, 2, 3, 4, 5, 6});
    std::filesystem::create_directories(Root() / "Data/Interface");
    SaveImage(4, L"OZJ", L"Interface\\logo.jpg", nullptr, 0);
    EXPECT_EQ(m_folder.Read("Data/Interface/logo.OZJ"), std::string("\x01\x02\x03\x04\x01\x02\x03\x04\x05\x06", 10));
    std::filesystem::remove(Root() / "Data/Interface/logo.OZJ");
    SaveImage(4, L".OZJ", L"Interface\\logo.jpg", nullptr, 0);
    EXPECT_TRUE(std::filesystem::exists(Root() / "Data/Interface/logo.OZJ"));

    const Bytes bytes = {9, 8, 7};
    SaveImage(4, L"OZT", L"Interface\\short.tga", bytes.data(), 3);
    EXPECT_FALSE(std::filesystem::exists(Root() / "Data/Interface/short.OZT")) << "fewer bytes than the prefix";
}

}  // namespace

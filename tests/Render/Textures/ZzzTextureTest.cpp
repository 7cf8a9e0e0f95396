// The legacy entry points over the global table.
#include "Render/Textures/ZzzTexture.h"

#include "Support/LogCapture.h"
#include "TextureDataRoot.h"

namespace {

class ZzzTextureTest : public vaar::test::TextureDataRoot {
protected:
    void SetUp() override
    {
        TextureDataRoot::SetUp();
        WriteFile("Data/Interface/command.OZJ", vaar::test::Ozj(vaar::test::SolidRgb(4, 4, {1, 2, 3}), 4, 4));
    }
    void TearDown() override
    {
        Bitmaps.UnloadAllImages();
        TextureDataRoot::TearDown();
    }
};

TEST_F(ZzzTextureTest, LoadBitmapLoadsBelowTheDataFolder)
{
    ASSERT_TRUE(LoadBitmap(L"Interface\\command.jpg", 31000, 9728, 33071));
    ASSERT_NE(Bitmaps.FindTexture(31000u), nullptr);
    EXPECT_EQ(Bitmaps.FindTexture(31000u)->FileNameView(), L"Data\\Interface\\command.jpg");
    DeleteBitmap(31000);
    EXPECT_EQ(Bitmaps.FindTexture(31000u), nullptr);
}

TEST_F(ZzzTextureTest, AFailedLoadIsReportedOnlyWhenAsked)
{
    vaar::test::LogCapture report("core");
    EXPECT_FALSE(LoadBitmap(L"Interface\\missing.jpg", 31000, 9728, 33071, true));
    EXPECT_FALSE(LoadBitmap(L"Interface\\missing.jpg", 31001, 9728, 33071, false));
    EXPECT_EQ(report.CountExact("info", "LoadBitmap Failed: Data\\Interface\\missing.jpg"), 1u) << report.Text();
    EXPECT_EQ(report.Lines().size(), 1u) << report.Text();
}

TEST_F(ZzzTextureTest, APathOver255CharactersFailsThroughTheReport)
{
    vaar::test::LogCapture report("core");
    const std::wstring name = std::wstring(247, L'a') + L".jpg";  // 256 with "Data\"
    EXPECT_FALSE(LoadBitmap(name.c_str(), 31000, 9728, 33071, true));
    EXPECT_EQ(report.Count("info", "LoadBitmap Failed: Data\\aaa"), 1u) << report.Text();
}

TEST_F(ZzzTextureTest, ACanvasBitmapKeepsItsPixelsEvenInABatch)
{
    Bitmaps.BeginLoadBatch();
    ASSERT_TRUE(LoadCanvasBitmap(L"Interface\\command.jpg", 31000, 9728, 33071));
    const BITMAP_t* canvas = Bitmaps.FindTexture(31000u);
    Bitmaps.EndLoadBatch();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(canvas->Pixels, nullptr);
    EXPECT_EQ(canvas->PixelData.size(), 4u * 4u * 3u);
}

TEST_F(ZzzTextureTest, LoadBitmapWithAFullPathTakesTheNameAsItIs)
{
    ASSERT_TRUE(LoadBitmap(L"Data\\Interface\\command.jpg", 31000, 9728, 33071, true, true));
    EXPECT_EQ(Bitmaps.FindTexture(31000u)->FileNameView(), L"Data\\Interface\\command.jpg");
}

}  // namespace

// Decoding wrapper files into records ready to commit: padding and crop,
// upscaled files, alpha, the mip plan, and what bad files leave behind.
#include "Render/Textures/TextureDecode.h"

#include "Core/Platform/ErrorReport.h"
#include "Render/Textures/PredecodedImages.h"
#include "Render/Textures/TexturePack.h"
#include "Support/LogCapture.h"
#include "TextureDataRoot.h"

namespace {

using Render::Sprites::TextureDecodeRequest;
using Render::Sprites::TextureDecodeResult;
using vaar::test::Bytes;

class TextureDecodeTest : public vaar::test::TextureDataRoot {
protected:
    static TextureDecodeRequest Request(const std::wstring& name)
    {
        TextureDecodeRequest request;
        request.index = 31000;
        request.name = name;
        const bool jpeg = name.ends_with(L".jpg");
        CGlobalBitmap::ExchangeExt(name, jpeg ? L"OZJ" : L"OZT", request.fileName);
        request.isJpeg = jpeg;
        return request;
    }

    TextureDecodeResult Decode(const TextureDecodeRequest& request) const
    {
        return Render::Sprites::DecodeTextureFile(m_pack, request);
    }

    Render::Textures::TexturePackFiles m_pack;
};

TEST_F(TextureDecodeTest, KeepingPaddingOrCroppingToThePicture)
{
    WriteFile("Data/Interface/Panel.OZJ", vaar::test::Ozj(vaar::test::SolidRgb(300, 200, {90, 90, 90}), 300, 200));
    TextureDecodeRequest request = Request(L"Data\\Interface\\Panel.jpg");
    TextureDecodeResult padded = Decode(request);
    ASSERT_TRUE(padded.texture.has_value());
    EXPECT_EQ(padded.texture->bitmap->Width, 512.0f);
    EXPECT_EQ(padded.texture->bitmap->Height, 256.0f);

    request.keepPadding = false;
    TextureDecodeResult cropped = Decode(request);
    ASSERT_TRUE(cropped.texture.has_value());
    EXPECT_EQ(cropped.texture->bitmap->Width, 300.0f);
    EXPECT_EQ(cropped.texture->bitmap->Height, 200.0f);
    EXPECT_EQ(cropped.texture->width, 300);
    EXPECT_EQ(cropped.texture->pixels.size(), 300u * 200u * 4u);
}

TEST_F(TextureDecodeTest, AJpegKindTextureUploadsOpaqueRgba)
{
    WriteFile("Data/Interface/Dot.OZJ", vaar::test::Ozj(vaar::test::SolidRgb(2, 2, {250, 0, 0}), 2, 2));
    const TextureDecodeResult result = Decode(Request(L"Data\\Interface\\Dot.jpg"));
    ASSERT_TRUE(result.texture.has_value());
    EXPECT_EQ(result.texture->bitmap->Components, 3);
    EXPECT_EQ(result.texture->bitmap->PixelData.size(), 2u * 2u * 3u);
    ASSERT_EQ(result.texture->pixels.size(), 2u * 2u * 4u);
    for (std::size_t i = 3; i < 16; i += 4)
        EXPECT_EQ(result.texture->pixels[i], 255);
    EXPECT_GE(result.texture->pixels[0], 245);
}

TEST_F(TextureDecodeTest, ATgaKindTextureUploadsItsOwnPixelsAndPremultipliesAfterTheHoleTest)
{
    Bytes pixels = vaar::test::SolidRgba(2, 1, {200, 100, 50, 255});
    pixels[7] = 51;  // the second texel is a hole
    WriteFile("Data/Interface/Leaf.OZT", vaar::test::Ozt(pixels, 2, 1));
    TextureDecodeRequest request = Request(L"Data\\Interface\\Leaf.tga");
    request.premultiplyAlpha = true;
    const TextureDecodeResult result = Decode(request);
    ASSERT_TRUE(result.texture.has_value());
    const BITMAP_t& bitmap = *result.texture->bitmap;
    EXPECT_TRUE(result.texture->pixels.empty()) << "the record's own pixels are uploaded";
    EXPECT_TRUE(bitmap.HasAlphaTestHoles);
    EXPECT_EQ(bitmap.PixelData[0], 200);
    EXPECT_EQ(bitmap.PixelData[4], 40) << "200 x 51 / 255";
    EXPECT_EQ(bitmap.PixelData[5], 20);
    EXPECT_EQ(bitmap.PixelData[7], 51);
}

TEST_F(TextureDecodeTest, AnUpscaledFileShrinksToItsLogicalSizeAndAlwaysGetsMips)
{
    WriteFile("Data/Interface/Big.OZJ", vaar::test::Ozj(vaar::test::SolidRgb(512, 512, {40, 80, 120}), 512, 512, 2));
    TextureDecodeRequest request = Request(L"Data\\Interface\\Big.jpg");
    const TextureDecodeResult result = Decode(request);
    ASSERT_TRUE(result.texture.has_value());
    EXPECT_EQ(result.texture->bitmap->Width, 256.0f);
    EXPECT_EQ(result.texture->bitmap->Height, 256.0f);
    EXPECT_EQ(result.texture->bitmap->UpscaleFactor, 2);
    EXPECT_EQ(result.texture->width, 512);
    EXPECT_TRUE(result.texture->mips.generateOnGpu) << "a screen-space texture too";

    request.keepPixels = true;
    const TextureDecodeResult kept = Decode(request);
    ASSERT_TRUE(kept.texture.has_value());
    EXPECT_EQ(kept.texture->bitmap->UpscaleFactor, 1);
    EXPECT_EQ(kept.texture->bitmap->PixelData.size(), 256u * 256u * 3u);
    EXPECT_EQ(kept.texture->width, 256);
    EXPECT_FALSE(kept.texture->mips.generateOnGpu);
}

TEST_F(TextureDecodeTest, WorldTexturesPlanMipsWhenWanted)
{
    WriteFile("Data/World41/TileGrass01.OZJ", vaar::test::Ozj(vaar::test::SolidRgb(8, 8, {0, 200, 0}), 8, 8));
    WriteFile("Data/World41/TileGrass01.OZT", vaar::test::Ozt(vaar::test::SolidRgba(8, 8, {0, 200, 0, 128}), 8, 8));
    TextureDecodeRequest jpeg = Request(L"Data\\World41\\TileGrass01.jpg");
    jpeg.isWorldTexture = true;
    jpeg.wantMips = true;
    const TextureDecodeResult gpuChain = Decode(jpeg);
    ASSERT_TRUE(gpuChain.texture.has_value());
    EXPECT_TRUE(gpuChain.texture->mips.generateOnGpu);
    EXPECT_TRUE(gpuChain.texture->mips.levels.empty());

    TextureDecodeRequest tga = Request(L"Data\\World41\\TileGrass01.tga");
    tga.isWorldTexture = true;
    tga.wantMips = true;
    const TextureDecodeResult cpuChain = Decode(tga);
    ASSERT_TRUE(cpuChain.texture.has_value());
    EXPECT_FALSE(cpuChain.texture->mips.generateOnGpu);
    EXPECT_EQ(cpuChain.texture->mips.levels.size(), 3u);

    tga.wantMips = false;
    const TextureDecodeResult none = Decode(tga);
    EXPECT_TRUE(none.texture->mips.levels.empty());
    EXPECT_FALSE(none.texture->mips.generateOnGpu);
}

TEST_F(TextureDecodeTest, AnImageDecodedAheadIsUsedWithoutTheFile)
{
    WriteFile("Data/Interface/Ahead.OZT", vaar::test::Ozt(vaar::test::SolidRgba(2, 2, {1, 2, 3, 255}), 2, 2));
    ASSERT_TRUE(vaar::PredecodeImage("Data/Interface/Ahead.OZT"));
    std::filesystem::remove(Root() / "Data/Interface/Ahead.OZT");
    const TextureDecodeResult result = Decode(Request(L"Data\\Interface\\Ahead.tga"));
    ASSERT_TRUE(result.texture.has_value());
    EXPECT_EQ(result.texture->bitmap->PixelData[2], 3);
    EXPECT_EQ(vaar::PredecodedImageCount(), 0u);
}

struct BadFileCase {
    const char* name;
    const wchar_t* texture;
    const char* file;
    Bytes bytes;
    const char* reportLine;  // the error-report line, empty for none
    const char* reason;      // in the render warning
};

class BadTextureFileTest : public TextureDecodeTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadTextureFileTest, LeavesTheSlotEmptyWithTheReportLineAndTheReason)
{
    const BadFileCase& c = GetParam();
    if (!c.bytes.empty())
        WriteFile(c.file, c.bytes);
    vaar::test::LogCapture report("core");
    vaar::test::LogCapture render("render");
    std::vector<std::wstring> failures;
    EXPECT_FALSE(m_table->LoadImage(31000, c.texture, 9729, 33071, true, false, false,
                                    [&failures](const std::wstring& name) { failures.push_back(name); }));
    EXPECT_EQ(m_table->FindTexture(31000u), nullptr);
    EXPECT_EQ(failures.size(), 1u);
    if (*c.reportLine != '\0')
        EXPECT_EQ(report.Count("info", c.reportLine), 1u) << report.Text();
    else
        EXPECT_TRUE(report.Lines().empty()) << report.Text();
    EXPECT_EQ(render.Count("warning", c.reason), 1u) << render.Text();
}

TEST_F(TextureDecodeTest, AMissingFileNobodyReportsLeavesOnlyADebugLine)
{
    vaar::test::LogCapture render("render");
    vaar::test::LogCapture report("core");
    EXPECT_FALSE(m_table->LoadImage(31000, L"Data\\World41\\ExtTile09.jpg", 9728, 10497));
    EXPECT_TRUE(render.Lines().empty()) << render.Text();
    EXPECT_TRUE(report.Lines().empty()) << report.Text();
}

Bytes Cut(Bytes bytes, std::size_t size)
{
    bytes.resize(size);
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    TextureDecodeTest, BadTextureFileTest,
    ::testing::Values(
        BadFileCase{"TruncatedJpeg", L"Data\\Effect\\Cut.jpg", "Data/Effect/Cut.OZJ",
                    Cut(vaar::test::Ozj(vaar::test::SolidRgb(64, 64, {5, 5, 5}), 64, 64), 300),
                    "OpenJpegTurbo: cannot decode Data\\Effect\\Cut.OZJ (300 bytes)",
                    "Texture Data\\Effect\\Cut.jpg not loaded into bitmap 31000: OpenJpegTurbo: cannot decode"},
        BadFileCase{"OversizedJpeg", L"Data\\Effect\\Wide.jpg", "Data/Effect/Wide.OZJ",
                    vaar::test::Ozj(vaar::test::SolidRgb(1025, 1, {5, 5, 5}), 1025, 1),
                    "OpenJpegTurbo: cannot decode Data\\Effect\\Wide.OZJ", "Wide.OZJ"},
        BadFileCase{"NotAJpeg", L"Data\\Effect\\Text.jpg", "Data/Effect/Text.OZJ", Bytes(100, 'x'),
                    "OpenJpegTurbo: cannot decode Data\\Effect\\Text.OZJ (100 bytes)", "Text.OZJ"},
        BadFileCase{"WrongDepth", L"Data\\Effect\\Flat.tga", "Data/Effect/Flat.OZT",
                    vaar::test::Ozt(vaar::test::SolidRgba(2, 2, {}), 2, 2, 1, 24),
                    "OpenTga: cannot decode Data\\Effect\\Flat.OZT", "Flat.OZT"},
        BadFileCase{"TruncatedTga", L"Data\\Effect\\Short.tga", "Data/Effect/Short.OZT",
                    Cut(vaar::test::Ozt(vaar::test::SolidRgba(2, 2, {}), 2, 2), 30),
                    "OpenTga: file too small Data\\Effect\\Short.OZT (30 bytes)", "Short.OZT"},
        BadFileCase{"UpscaledTooLarge", L"Data\\Effect\\Huge.jpg", "Data/Effect/Huge.OZJ",
                    vaar::test::Ozj(vaar::test::SolidRgb(2049, 1, {5, 5, 5}), 2049, 1, 2),
                    "OpenJpegTurbo: image too large Data\\Effect\\Huge.OZJ (2049x1, at most 2048x2048)", "Huge.OZJ"},
        BadFileCase{"UpscaledTooSmall", L"Data\\Effect\\Tiny.jpg", "Data/Effect/Tiny.OZJ",
                    Bytes{'V', 'A', 'X', 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                    "OpenJpegTurbo: file too small Data\\Effect\\Tiny.OZJ (24 bytes)", "Tiny.OZJ"},
        BadFileCase{"UpscaledTgaInvalid", L"Data\\Effect\\Deep.tga", "Data/Effect/Deep.OZT",
                    vaar::test::Ozt(vaar::test::SolidRgba(4, 4, {}), 4, 4, 2, 24),
                    "OpenTga: invalid format Data\\Effect\\Deep.OZT (bit=24, 4x4, at most 2048x2048)", "Deep.OZT"},
        BadFileCase{"Missing", L"Data\\Effect\\Gone.jpg", "", Bytes{}, "",
                    "Texture Data\\Effect\\Gone.jpg not loaded into bitmap 31000: file not found: "
                    "Data\\Effect\\Gone.OZJ"}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace

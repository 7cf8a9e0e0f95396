#include "Text/Gdi/GdiText.h"

#include <climits>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Support/TempFolder.h"

namespace {

const std::filesystem::path SystemFonts = "/usr/share/fonts/truetype/dejavu";

std::size_t CountLines(const std::string& text, const std::string& line)
{
    std::size_t count = 0;
    std::size_t position = 0;
    while ((position = text.find(line + "\n", position)) != std::string::npos) {
        if (position == 0 || text[position - 1] == '\n')
            ++count;
        position += line.size();
    }
    return count;
}

HFONT__* MakeFont(int height, int weight, const wchar_t* face)
{
    return CreateFontW(height, 0, 0, 0, weight, 0, 0, 0, 0, 0, 0, 0, 0, face);
}

tagBITMAPINFO Info(int width, int height, int bits)
{
    tagBITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<std::uint16_t>(bits);
    return info;
}

// The data root holds the DejaVu fonts of the system under fonts/.
class GdiTextTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(SystemFonts / "DejaVuSans.ttf"))
            GTEST_SKIP() << "fonts-dejavu-core is not installed";
        std::filesystem::create_directories(m_root.Path() / "fonts");
        for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
            std::filesystem::copy_file(SystemFonts / file, m_root.Path() / "fonts" / file);
        m_root.Write("fonts/NotoSansTC-Regular.otf", "not a font");
        Content::Mount(m_root.Path());
    }
    void TearDown() override { Content::Unmount(); }

    vaar::test::TempFolder m_root;
};

TEST_F(GdiTextTest, FacesAreChosenByNameAndSharedByNameAndBoldness)
{
    HFONT__* tahoma = MakeFont(14, 400, L"Tahoma");
    HFONT__* unnamed = MakeFont(14, 400, L"");
    HFONT__* null = MakeFont(20, 500, nullptr);
    HFONT__* bold = MakeFont(14, 600, L"Tahoma");
    HFONT__* arial = MakeFont(14, 400, L"Arial");
    for (HFONT__* font : {tahoma, unnamed, null, bold, arial})
        ASSERT_NE(font, nullptr);
    const std::string diagnostics = VaarFontDiagnostics();
    // "DejaVu Sans" regular for the first three, and once more for "Arial".
    EXPECT_EQ(CountLines(diagnostics, "regular: bundled fonts/DejaVuSans.ttf"), 2u) << diagnostics;
    EXPECT_EQ(CountLines(diagnostics, "bold:    bundled fonts/DejaVuSans-Bold.ttf"), 1u) << diagnostics;
    for (HFONT__* font : {tahoma, unnamed, null, bold, arial})
        EXPECT_EQ(DeleteObject(font), 1);
}

TEST_F(GdiTextTest, AMissingOrBrokenFontFileFailsOnceAndStaysFailed)
{
    EXPECT_EQ(MakeFont(14, 700, L"Cousine"), nullptr);
    EXPECT_EQ(MakeFont(14, 700, L"Cousine"), nullptr);
    EXPECT_EQ(MakeFont(14, 400, L"Noto Sans TC"), nullptr);
    const std::string diagnostics = VaarFontDiagnostics();
    EXPECT_EQ(CountLines(diagnostics, "bold:    bundled NOT FOUND fonts/Cousine-Regular.ttf"), 1u) << diagnostics;
    EXPECT_EQ(CountLines(diagnostics, "regular: bundled NOT FOUND fonts/NotoSansTC-Regular.otf"), 1u) << diagnostics;
}

TEST_F(GdiTextTest, MeasuresWithTheSelectedFontOrEightBySixteen)
{
    HDC__* dc = CreateCompatibleDC(nullptr);
    tagSIZE size{};
    ASSERT_EQ(GetTextExtentPoint32W(dc, L"abc", -1, &size), 1);
    EXPECT_EQ(size.cx, 24);
    EXPECT_EQ(size.cy, 16);
    EXPECT_EQ(GetTextExtentPoint32W(nullptr, L"abcd", 2, &size), 1);
    EXPECT_EQ(size.cx, 16);
    EXPECT_EQ(GetTextExtentPoint32W(dc, nullptr, 3, &size), 0);
    EXPECT_EQ(GetTextExtentPoint32W(dc, L"a", 1, nullptr), 0);

    HFONT__* font = MakeFont(-14, 400, L"DejaVu Sans");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(SelectObject(dc, font), nullptr);
    tagSIZE narrow{};
    tagSIZE wide{};
    tagSIZE twice{};
    ASSERT_EQ(GetTextExtentPoint32W(dc, L"iiii", -1, &narrow), 1);
    ASSERT_EQ(GetTextExtentPoint32W(dc, L"WWWW", 4, &wide), 1);
    ASSERT_EQ(GetTextExtentPoint32W(dc, L"WWWWWWWW", 8, &twice), 1);
    EXPECT_EQ(narrow.cy, 14);
    EXPECT_GT(narrow.cx, 0);
    EXPECT_LT(narrow.cx * 2, wide.cx);
    EXPECT_LE(twice.cx, wide.cx * 2);
    EXPECT_GE(twice.cx, wide.cx * 2 - 1);
    // DejaVu Sans advances: 'W' 2025 and 'i' 569 font units of 2384 per 14 px.
    EXPECT_EQ(wide.cx, 48);
    EXPECT_EQ(narrow.cx, 14);
    ASSERT_EQ(GetTextExtentPoint32W(dc, L"W", 0, &size), 1);
    EXPECT_EQ(size.cx, 0);

    HFONT__* tiny = MakeFont(0, 400, L"DejaVu Sans");
    HFONT__* smallest = MakeFont(INT_MIN, 400, L"DejaVu Sans");
    EXPECT_EQ(SelectObject(dc, tiny), reinterpret_cast<HGDIOBJ__*>(font));
    ASSERT_EQ(GetTextExtentPoint32W(dc, L"W", 1, &size), 1);
    EXPECT_EQ(size.cy, 1);
    EXPECT_EQ(SelectObject(dc, smallest), reinterpret_cast<HGDIOBJ__*>(tiny));
    ASSERT_EQ(GetTextExtentPoint32W(dc, L"W", 1, &size), 1);
    EXPECT_EQ(size.cy, 1);
    EXPECT_EQ(DeleteDC(dc), 1);
    for (HFONT__* f : {font, tiny, smallest})
        EXPECT_EQ(DeleteObject(f), 1);
}

TEST_F(GdiTextTest, BitmapsAreTwentyFourBitTopDown)
{
    void* bits = reinterpret_cast<void*>(1);
    tagBITMAPINFO info = Info(5, 10, 32);
    EXPECT_EQ(CreateDIBSection(nullptr, &info, 0, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
    info = Info(0, 10, 24);
    bits = reinterpret_cast<void*>(1);
    EXPECT_EQ(CreateDIBSection(nullptr, &info, 0, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
    info = Info(5, INT_MIN, 24);
    EXPECT_EQ(CreateDIBSection(nullptr, &info, 0, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(CreateDIBSection(nullptr, nullptr, 0, &bits, nullptr, 0), nullptr);

    info = Info(5, -20, 24);
    HBITMAP__* bitmap = CreateDIBSection(nullptr, &info, 0, &bits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    ASSERT_NE(bits, nullptr);
    // Stride 16 bytes, 20 rows, all zero; the last byte is reachable.
    EXPECT_EQ(static_cast<unsigned char*>(bits)[16 * 20 - 1], 0);

    HDC__* dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(SelectObject(dc, bitmap), nullptr);
    EXPECT_EQ(SelectObject(dc, reinterpret_cast<HGDIOBJ__*>(dc)), nullptr);
    EXPECT_EQ(SelectObject(nullptr, bitmap), nullptr);
    EXPECT_EQ(DeleteObject(reinterpret_cast<HGDIOBJ__*>(dc)), 0);
    EXPECT_EQ(DeleteObject(static_cast<HGDIOBJ__*>(nullptr)), 0);
    EXPECT_EQ(DeleteDC(reinterpret_cast<HDC__*>(bitmap)), 0);
    EXPECT_EQ(SetTextColor(dc, 0x123456), 0x00FFFFFFu);
    EXPECT_EQ(SetTextColor(dc, 0), 0x123456u);
    EXPECT_EQ(SetBkColor(reinterpret_cast<HDC__*>(bitmap), 5), 0u);
    EXPECT_EQ(DeleteDC(dc), 1);
    EXPECT_EQ(DeleteObject(bitmap), 1);
}

struct Canvas {
    HDC__* dc = nullptr;
    HBITMAP__* bitmap = nullptr;
    HFONT__* font = nullptr;
    unsigned char* pixels = nullptr;
    int stride = 0;

    Canvas(int width, int height)
    {
        tagBITMAPINFO info = Info(width, height, 24);
        void* bits = nullptr;
        bitmap = CreateDIBSection(nullptr, &info, 0, &bits, nullptr, 0);
        pixels = static_cast<unsigned char*>(bits);
        stride = ((width * 24 + 31) / 32) * 4;
        dc = CreateCompatibleDC(nullptr);
        font = MakeFont(-32, 400, L"DejaVu Sans");
        (void)SelectObject(dc, bitmap);
        (void)SelectObject(dc, font);
        (void)SetTextColor(dc, 0x000000FF);  // red
        (void)SetBkColor(dc, 0x00FF0000);    // blue
    }
    ~Canvas()
    {
        (void)DeleteDC(dc);
        (void)DeleteObject(bitmap);
        (void)DeleteObject(font);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    [[nodiscard]] std::uint32_t Pixel(int x, int y) const
    {
        const unsigned char* p = pixels + y * stride + x * 3;
        return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];  // as B, G, R
    }
};

constexpr std::uint32_t Red = 0x0000FF;   // B 0, G 0, R 255
constexpr std::uint32_t Blue = 0xFF0000;  // B 255

TEST_F(GdiTextTest, TextOutPaintsTheBoxAndBlendsCoverage)
{
    Canvas canvas(64, 48);
    ASSERT_NE(canvas.font, nullptr);
    tagSIZE size{};
    ASSERT_EQ(GetTextExtentPoint32W(canvas.dc, L"\u2588", 1, &size), 1);
    ASSERT_EQ(TextOut(canvas.dc, 4, 2, L"\u2588", 1), 1);
    // The full block covers the middle of its box completely.
    EXPECT_EQ(canvas.Pixel(4 + size.cx / 2, 2 + size.cy / 2), Red);
    // A dot leaves the top of its box at the background colour; the box is
    // painted opaque and nothing beside it is touched.
    tagSIZE dot{};
    ASSERT_EQ(GetTextExtentPoint32W(canvas.dc, L".", 1, &dot), 1);
    ASSERT_EQ(TextOut(canvas.dc, 40, 2, L".", -1), 1);
    EXPECT_EQ(canvas.Pixel(40, 2), Blue);
    EXPECT_EQ(canvas.Pixel(40 + dot.cx - 1, 2 + dot.cy - 1), Blue);
    EXPECT_EQ(canvas.Pixel(40 + dot.cx, 2), 0u);
    EXPECT_EQ(canvas.Pixel(39, 2), 0u);
    EXPECT_EQ(canvas.Pixel(40, 2 + dot.cy), 0u);
    // Partial coverage lies between the two colours on each channel.
    bool blended = false;
    for (int y = 2; y < 2 + dot.cy; ++y) {
        for (int x = 40; x < 40 + dot.cx; ++x) {
            const std::uint32_t p = canvas.Pixel(x, y);
            blended = blended || (p != Red && p != Blue && (p & 0xFF) + ((p >> 16) & 0xFF) >= 254 && (p & 0xFF00) == 0);
        }
    }
    EXPECT_TRUE(blended);
    EXPECT_EQ(TextOut(canvas.dc, 0, 0, L"", 0), 1);
}

TEST_F(GdiTextTest, TextOutClipsToTheBitmapAndRefusesBadState)
{
    Canvas canvas(16, 16);
    ASSERT_EQ(TextOut(canvas.dc, -10, -10, L"\u2588\u2588", 2), 1);
    EXPECT_EQ(canvas.Pixel(0, 0), Red);
    ASSERT_EQ(TextOut(canvas.dc, 10, 10, L"WWWW", 4), 1);
    EXPECT_EQ(TextOut(canvas.dc, 0, 0, nullptr, 1), 0);
    EXPECT_EQ(TextOut(nullptr, 0, 0, L"a", 1), 0);
    HDC__* empty = CreateCompatibleDC(nullptr);
    EXPECT_EQ(TextOut(empty, 0, 0, L"a", 1), 0);
    (void)SelectObject(empty, canvas.bitmap);
    EXPECT_EQ(TextOut(empty, 0, 0, L"a", 1), 0);
    EXPECT_EQ(DeleteDC(empty), 1);
    // Characters outside Unicode and missing glyphs draw as the missing glyph.
    const wchar_t odd[] = {static_cast<wchar_t>(-5), static_cast<wchar_t>(0x7FFFFFFF), L'\uE000', 0};
    EXPECT_EQ(TextOut(canvas.dc, 0, 0, odd, -1), 1);
}

}  // namespace

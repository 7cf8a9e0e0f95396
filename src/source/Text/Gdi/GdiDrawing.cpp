#include <algorithm>
#include <array>
#include <cmath>
#include <cwchar>
#include <limits>
#include <vector>

#include <stb/stb_truetype.h>

#include "Text/Gdi/Internal/GdiObjects.h"

namespace Text::Gdi {
namespace {

constexpr int FallbackCharacterWidth = 8;
constexpr int FallbackCharacterHeight = 16;

HDC__* ValidDc(HDC__* dc)
{
    return TagOf(dc) == DcTag ? dc : nullptr;
}

int GlyphOf(const stbtt_fontinfo& info, wchar_t c)
{
    // Values outside Unicode would reach the character map search as
    // negative or huge numbers; they draw as the missing glyph instead.
    const auto codePoint = static_cast<std::int64_t>(c);
    if (codePoint < 0 || codePoint > 0x10FFFF)
        return 0;
    return stbtt_FindGlyphIndex(&info, static_cast<int>(codePoint));
}

int AdvanceOf(const stbtt_fontinfo& info, int glyph)
{
    int advance = 0;
    int leftBearing = 0;
    stbtt_GetGlyphHMetrics(&info, glyph, &advance, &leftBearing);
    return advance;
}

int CountOf(const wchar_t* text, int count)
{
    if (count >= 0)
        return count;
    const std::size_t length = std::wcslen(text);
    return length > static_cast<std::size_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                                : static_cast<int>(length);
}

int MeasureWidth(const HFONT__& font, const stbtt_fontinfo& info, const wchar_t* text, int count)
{
    if (count <= 0)
        return 0;
    float width = 0.0f;
    for (int i = 0; i < count; ++i)
        width += static_cast<float>(AdvanceOf(info, GlyphOf(info, text[i]))) * font.scale;
    return static_cast<int>(std::ceil(width));
}

std::uint8_t Channel(COLORREF color, int shift)
{
    return static_cast<std::uint8_t>((color >> shift) & 0xFFu);
}

void PutPixel(HBITMAP__& bitmap, int column, int row, std::array<std::uint8_t, 3> bgr)
{
    std::uint8_t* pixel =
        bitmap.pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.stride) +
        static_cast<std::size_t>(column) * 3;
    pixel[0] = bgr[0];
    pixel[1] = bgr[1];
    pixel[2] = bgr[2];
}

std::array<std::uint8_t, 3> Blend(int coverage, COLORREF text, COLORREF background)
{
    std::array<std::uint8_t, 3> bgr{};
    const int shifts[3] = {16, 8, 0};
    for (std::size_t k = 0; k < 3; ++k) {
        const int t = Channel(text, shifts[k]);
        const int b = Channel(background, shifts[k]);
        bgr[k] = static_cast<std::uint8_t>((coverage * t + (255 - coverage) * b) / 255);
    }
    return bgr;
}

void FillBackground(HBITMAP__& bitmap, int x, int y, int width, int height, COLORREF background)
{
    const std::array<std::uint8_t, 3> bgr = Blend(0, 0, background);
    const std::int64_t left = std::max<std::int64_t>(x, 0);
    const std::int64_t right = std::min<std::int64_t>(static_cast<std::int64_t>(x) + width, bitmap.width);
    const std::int64_t top = std::max<std::int64_t>(y, 0);
    const std::int64_t bottom = std::min<std::int64_t>(static_cast<std::int64_t>(y) + height, bitmap.height);
    for (std::int64_t row = top; row < bottom; ++row) {
        for (std::int64_t column = left; column < right; ++column)
            PutPixel(bitmap, static_cast<int>(column), static_cast<int>(row), bgr);
    }
}

std::vector<unsigned char>& Scratch()
{
    thread_local std::vector<unsigned char> scratch;
    return scratch;
}

void DrawGlyph(HBITMAP__& bitmap, const HFONT__& font, const stbtt_fontinfo& info, int glyph, float pen, int baseline,
               COLORREF text, COLORREF background)
{
    if (stbtt_IsGlyphEmpty(&info, glyph) != 0)
        return;
    const float shift = pen - std::floor(pen);
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(&info, glyph, font.scale, font.scale, shift, 0.0f, &x0, &y0, &x1, &y1);
    const int width = x1 - x0;
    const int height = y1 - y0;
    if (width <= 0 || height <= 0)
        return;
    std::vector<unsigned char>& scratch = Scratch();
    const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (scratch.size() < size)
        scratch.resize(size);
    std::fill(scratch.begin(), scratch.begin() + static_cast<std::ptrdiff_t>(size), 0);
    stbtt_MakeGlyphBitmapSubpixel(&info, scratch.data(), width, height, width, font.scale, font.scale, shift, 0.0f,
                                  glyph);
    const auto left = static_cast<std::int64_t>(std::floor(pen)) + x0;
    for (int j = 0; j < height; ++j) {
        const std::int64_t row = static_cast<std::int64_t>(baseline) + y0 + j;
        if (row < 0 || row >= bitmap.height)
            continue;
        for (int i = 0; i < width; ++i) {
            const std::int64_t column = left + i;
            const int coverage = scratch[static_cast<std::size_t>(j) * static_cast<std::size_t>(width) +
                                         static_cast<std::size_t>(i)];
            if (coverage == 0 || column < 0 || column >= bitmap.width)
                continue;
            PutPixel(bitmap, static_cast<int>(column), static_cast<int>(row), Blend(coverage, text, background));
        }
    }
}

HGDIOBJ__* Select(HDC__* dc, void* object)
{
    if (ValidDc(dc) == nullptr || object == nullptr)
        return nullptr;
    const std::uint32_t tag = TagOf(object);
    if (tag == BitmapTag) {
        HBITMAP__* previous = dc->bitmap;
        dc->bitmap = static_cast<HBITMAP__*>(object);
        return reinterpret_cast<HGDIOBJ__*>(previous);
    }
    if (tag == FontTag) {
        HFONT__* previous = dc->font;
        dc->font = static_cast<HFONT__*>(object);
        return reinterpret_cast<HGDIOBJ__*>(previous);
    }
    return nullptr;
}

int Delete(void* object)
{
    const std::uint32_t tag = TagOf(object);
    if (tag == BitmapTag) {
        delete static_cast<HBITMAP__*>(object);
        return 1;
    }
    if (tag == FontTag) {
        delete static_cast<HFONT__*>(object);
        return 1;
    }
    return 0;
}

}  // namespace
}  // namespace Text::Gdi

using namespace Text::Gdi;  // NOLINT(google-build-using-namespace): the legacy names live at global scope

HDC__* CreateCompatibleDC(HDC__*)
{
    return new HDC__;
}

int DeleteDC(HDC__* dc)
{
    if (ValidDc(dc) == nullptr)
        return 0;
    delete dc;
    return 1;
}

HBITMAP__* CreateDIBSection(HDC__*, const tagBITMAPINFO* info, unsigned, void** bits, void*, unsigned)
{
    if (bits != nullptr)
        *bits = nullptr;
    if (info == nullptr || info->bmiHeader.biBitCount != 24 || info->bmiHeader.biWidth <= 0 ||
        info->bmiHeader.biHeight == 0 || info->bmiHeader.biHeight == std::numeric_limits<std::int32_t>::min())
        return nullptr;
    const std::int64_t width = info->bmiHeader.biWidth;
    const std::int64_t height = std::abs(static_cast<std::int64_t>(info->bmiHeader.biHeight));
    const std::int64_t stride = ((width * 24 + 31) / 32) * 4;
    if (stride > std::numeric_limits<std::int32_t>::max())
        return nullptr;
    auto* bitmap = new HBITMAP__;
    bitmap->width = static_cast<std::int32_t>(width);
    bitmap->height = static_cast<std::int32_t>(height);
    bitmap->stride = static_cast<std::int32_t>(stride);
    bitmap->pixels.assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(height), 0);
    if (bits != nullptr)
        *bits = bitmap->pixels.data();
    return bitmap;
}

HGDIOBJ__* SelectObject(HDC__* dc, HGDIOBJ__* object)
{
    return Select(dc, object);
}

HGDIOBJ__* SelectObject(HDC__* dc, HBITMAP__* bitmap)
{
    return Select(dc, bitmap);
}

HGDIOBJ__* SelectObject(HDC__* dc, HFONT__* font)
{
    return Select(dc, font);
}

int DeleteObject(HGDIOBJ__* object)
{
    return Delete(object);
}

int DeleteObject(HBITMAP__* bitmap)
{
    return Delete(bitmap);
}

int DeleteObject(HFONT__* font)
{
    return Delete(font);
}

int DeleteObject(HBRUSH__* brush)
{
    return Delete(brush);
}

COLORREF SetTextColor(HDC__* dc, COLORREF color)
{
    if (ValidDc(dc) == nullptr)
        return 0;
    const COLORREF previous = dc->textColor;
    dc->textColor = color;
    return previous;
}

COLORREF SetBkColor(HDC__* dc, COLORREF color)
{
    if (ValidDc(dc) == nullptr)
        return 0;
    const COLORREF previous = dc->backgroundColor;
    dc->backgroundColor = color;
    return previous;
}

int GetTextExtentPoint32W(HDC__* dc, const wchar_t* text, int count, tagSIZE* size)
{
    if (size == nullptr || (text == nullptr && count != 0))
        return 0;
    const int characters = text != nullptr ? CountOf(text, count) : 0;
    const HFONT__* font = ValidDc(dc) != nullptr ? dc->font : nullptr;
    const stbtt_fontinfo* info = font != nullptr ? FontInfoOf(font->face) : nullptr;
    if (info != nullptr) {
        size->cx = MeasureWidth(*font, *info, text, characters);
        size->cy = font->pixelHeight;
        return 1;
    }
    const std::int64_t width = static_cast<std::int64_t>(characters) * FallbackCharacterWidth;
    size->cx = static_cast<std::int32_t>(std::min<std::int64_t>(width, std::numeric_limits<std::int32_t>::max()));
    size->cy = FallbackCharacterHeight;
    return 1;
}

int TextOut(HDC__* dc, int x, int y, const wchar_t* text, int count)
{
    if (ValidDc(dc) == nullptr || dc->bitmap == nullptr || dc->font == nullptr || text == nullptr)
        return 0;
    const HFONT__& font = *dc->font;
    const stbtt_fontinfo* info = FontInfoOf(font.face);
    if (info == nullptr)
        return 0;
    HBITMAP__& bitmap = *dc->bitmap;
    const int characters = CountOf(text, count);
    const int width = MeasureWidth(font, *info, text, characters);
    FillBackground(bitmap, x, y, width, font.pixelHeight, dc->backgroundColor);
    float pen = static_cast<float>(x);
    const int baseline = y + font.ascent;
    for (int i = 0; i < characters; ++i) {
        const int glyph = GlyphOf(*info, text[i]);
        DrawGlyph(bitmap, font, *info, glyph, pen, baseline, dc->textColor, dc->backgroundColor);
        pen += static_cast<float>(AdvanceOf(*info, glyph)) * font.scale;
    }
    return 1;
}

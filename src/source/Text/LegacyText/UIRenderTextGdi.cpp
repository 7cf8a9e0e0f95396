#include "Text/LegacyText/UIRenderTextGdi.h"

#include <cmath>
#include <cwchar>

#include "Text/LegacyText/TextScale.h"

namespace Text::LegacyText {
namespace {

std::uint32_t Pack(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
{
    return static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
           static_cast<std::uint32_t>(blue) << 16 | static_cast<std::uint32_t>(alpha) << 24;
}

bool IsUnicode(wchar_t character)
{
    const auto code = static_cast<std::uint32_t>(character);
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

std::int32_t Scaled(std::int32_t pixels, float scale, float rate)
{
    return static_cast<std::int32_t>(std::lround(static_cast<double>(pixels) * scale / rate));
}

}  // namespace

bool CUIRenderTextGdi::Create(HDC__*)
{
    return true;
}

void CUIRenderTextGdi::Release()
{
    m_role = Core::LegacyFonts::FontRole::Regular;
}

void CUIRenderTextGdi::SetTextColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
{
    m_textColor = Pack(red, green, blue, alpha);
}

void CUIRenderTextGdi::SetBgColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
{
    m_bgColor = Pack(red, green, blue, alpha);
}

void CUIRenderTextGdi::SetFont(HFONT__* font)
{
    m_role = Core::LegacyFonts::RoleOfHandle(font);
}

tagSIZE CUIRenderTextGdi::MeasureText(const wchar_t* text, int length) const
{
    if (text == nullptr || length < 1)
        return {0, 0};
    HFONT__* font = Core::LegacyFonts::HandleOfRole(m_role);
    if (font == nullptr)
        font = g_hFont;
    if (font == nullptr)
        return {0, 0};
    int count = 0;
    while (count < length && text[count] != L'\0') {
        if (!IsUnicode(text[count]))
            return {0, 0};
        ++count;
    }
    if (count == 0)
        return {0, 0};

    // A DC of its own per call: the handles are replaced by font rebuilds,
    // so no DC may keep one selected between calls.
    HDC__* dc = CreateCompatibleDC(nullptr);
    (void)SelectObject(dc, font);
    tagSIZE pixels{0, 0};
    const bool measured = GetTextExtentPoint32W(dc, text, count, &pixels) != 0;
    (void)DeleteDC(dc);
    if (!measured)
        return {0, 0};
    const TextScale scale = TextScaleOf(m_role);
    return {Scaled(pixels.cx, scale.scale, scale.rateX), Scaled(pixels.cy, scale.scale, scale.rateY)};
}

void CUIRenderTextGdi::RenderText(int, int, const wchar_t* text, int, int, int, tagSIZE* size)
{
    if (text == nullptr || text[0] == L'\0' || size == nullptr)
        return;
    const std::size_t length = std::wcslen(text);
    *size = MeasureText(text, length > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(length));
}

}  // namespace Text::LegacyText

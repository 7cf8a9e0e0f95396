#include "Text/LegacyText/CutStr.h"

#include <cstddef>
#include <cstdint>
#include <cwchar>

#include "Text/LegacyText/UIRenderText.h"

namespace {

constexpr std::int64_t kWidthMargin = 5;

bool Fits(std::size_t length, const wchar_t* candidate, int stride, std::int64_t indent, int maxWidth)
{
    if (static_cast<std::int64_t>(length) >= static_cast<std::int64_t>(stride) - 1)
        return false;
    const tagSIZE size = CUIRenderText::GetInstance().MeasureText(candidate, static_cast<int>(length));
    return static_cast<std::int64_t>(size.cx) + indent < static_cast<std::int64_t>(maxWidth) - kWidthMargin;
}

// The candidate's new length after a failed fit: cut just before its last
// blank, or drop its last character when it has none. Once a candidate has
// no blank its shorter forms have none either, which `noBlank` remembers so
// that a long word costs no repeated scans.
std::size_t Shorten(const wchar_t* candidate, std::size_t length, bool& noBlank)
{
    if (!noBlank) {
        for (std::size_t index = length; index > 0; --index) {
            if (candidate[index - 1] == L' ')
                return index - 1;
        }
        noBlank = true;
    }
    return length - 1;
}

}  // namespace

int CutStr(const wchar_t* text, wchar_t* lines, int maxWidth, int maxLines, int stride, int firstLineIndent)
{
    if (firstLineIndent < 0 || text == nullptr || lines == nullptr)
        return 0;
    const std::size_t textLength = std::wcslen(text);
    if (textLength == 0 || maxLines <= 0 || stride < 1)
        return 0;

    int written = 0;
    std::size_t position = 0;
    std::size_t length = textLength;
    bool noBlank = false;
    while (length > 0 && written < maxLines) {
        const wchar_t* candidate = text + position;
        // Measuring takes an int length; a longer candidate cannot fit a slot.
        const bool measurable = length < static_cast<std::size_t>(stride);
        const std::int64_t indent = written == 0 ? firstLineIndent : 0;
        if (measurable && Fits(length, candidate, stride, indent, maxWidth)) {
            wchar_t* slot = lines + static_cast<std::size_t>(written) * static_cast<std::size_t>(stride);
            std::wmemcpy(slot, candidate, length);
            slot[length] = L'\0';
            ++written;
            position += length;
            length = textLength - position;
            noBlank = false;
        } else {
            length = Shorten(candidate, length, noBlank);
        }
    }
    return written;
}

int CutText3(const wchar_t* text, wchar_t* lines, int maxWidth, int maxLines, int stride, int firstLineIndent, int)
{
    return CutStr(text, lines, maxWidth, maxLines, stride, firstLineIndent);
}

void CutText4(const wchar_t* text, wchar_t* head, wchar_t* tail, int maxHead)
{
    if (text == nullptr || text[0] == L'\0' || head == nullptr)
        return;
    const std::size_t length = std::wcslen(text);
    const std::size_t even = maxHead < 2 ? 0 : static_cast<std::size_t>(maxHead) & ~std::size_t{1};
    const std::size_t headLength = even < length ? even : length;
    std::wmemcpy(head, text, headLength);
    head[headLength] = L'\0';
    if (tail == nullptr)
        return;
    std::wmemcpy(tail, text + headLength, length - headLength);
    tail[length - headLength] = L'\0';
}

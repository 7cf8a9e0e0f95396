#include "Text/LegacyText/StringByPixel.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cwchar>
#include <string>
#include <string_view>

#include "Text/LegacyText/CutStr.h"
#include "Text/LegacyText/UIRenderText.h"

namespace {

constexpr int kMinimumDivideWidth = 16;
constexpr std::int64_t kEllipsisMargin = 6;
constexpr std::wstring_view kEllipsis = L"...";

int WidthOf(const wchar_t* text, std::size_t length)
{
    const std::size_t measured = std::min<std::size_t>(length, 0x7FFFFFFF);
    return CUIRenderText::GetInstance().MeasureText(text, static_cast<int>(measured)).cx;
}

}  // namespace

int DivideStringByPixel(wchar_t* out, int rows, int rowWidth, const wchar_t* text, int pixelWidth, bool prefixBlank,
                        wchar_t separator)
{
    if (out == nullptr || text == nullptr || rows < 1 || rowWidth < 1 || pixelWidth < kMinimumDivideWidth)
        return 0;
    const std::wstring_view source(text);
    std::wstring piece;
    int written = 0;
    std::size_t start = 0;
    while (written < rows && start < source.size()) {
        if (source[start] == separator) {
            ++start;
            continue;
        }
        std::size_t end = source.find(separator, start);
        if (end == std::wstring_view::npos)
            end = source.size();
        piece.clear();
        if (prefixBlank)
            piece.push_back(L' ');
        piece.append(source.substr(start, end - start));
        wchar_t* slot = out + static_cast<std::size_t>(written) * static_cast<std::size_t>(rowWidth);
        written += CutStr(piece.c_str(), slot, pixelWidth, rows - written, rowWidth, 0);
        start = end;
    }
    return written;
}

int ReduceStringByPixel(wchar_t* out, int size, const wchar_t* text, int pixelWidth)
{
    if (out == nullptr || size < 1)
        return 0;
    if (text == nullptr) {
        out[0] = L'\0';
        return 0;
    }
    const std::size_t length = std::wcslen(text);
    const auto capacity = static_cast<std::size_t>(size) - 1;
    if (WidthOf(text, length) <= pixelWidth) {
        const std::size_t copied = std::min(length, capacity);
        std::wmemcpy(out, text, copied);
        out[copied] = L'\0';
        return 0;
    }

    const std::int64_t limit = static_cast<std::int64_t>(pixelWidth) - kEllipsisMargin;
    const std::size_t longest = std::min(length, capacity > kEllipsis.size() ? capacity - kEllipsis.size() : 0);
    std::size_t kept = 0;
    while (kept < longest && WidthOf(text, kept + 1) <= limit)
        ++kept;
    std::wmemcpy(out, text, kept);
    const std::size_t dots = std::min(kEllipsis.size(), capacity - kept);
    std::wmemcpy(out + kept, kEllipsis.data(), dots);
    out[kept + dots] = L'\0';
    return 1;
}

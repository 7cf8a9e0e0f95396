#include "Text/LineBreaking.h"

#include <cwchar>
#include <optional>

namespace {

// East Asian wide and full-width ranges take two display columns.
int DisplayColumns(wchar_t c)
{
    const auto v = static_cast<std::uint32_t>(c);
    const bool wide = (v >= 0x1100 && v <= 0x115F) || (v >= 0x2E80 && v <= 0xA4CF) || (v >= 0xAC00 && v <= 0xD7A3) ||
                      (v >= 0xF900 && v <= 0xFAFF) || (v >= 0xFE30 && v <= 0xFE4F) || (v >= 0xFF00 && v <= 0xFF60) ||
                      (v >= 0xFFE0 && v <= 0xFFE6);
    return wide ? 2 : 1;
}

void StripTrailingSpaces(std::wstring& line)
{
    while (!line.empty() && line.back() == L' ')
        line.pop_back();
}

void CopyCut(wchar_t* out, std::size_t size, const wchar_t* from, std::size_t count)
{
    if (out == nullptr || size == 0)
        return;
    const std::size_t copied = count < size - 1 ? count : size - 1;
    std::wmemcpy(out, from, copied);
    out[copied] = 0;
}

}  // namespace

int SeparateTextIntoLines(const wchar_t* text, wchar_t* rows, int rowCount, int rowSize)
{
    if (text == nullptr || rows == nullptr || rowCount < 1 || rowSize < 1)
        return 0;
    int row = 0;
    wchar_t* current = rows;
    int columns = 0;
    int length = 0;
    std::optional<std::size_t> lastSpaceAt;  // text position of the row's last space
    int lastSpaceLength = 0;                 // row length before that space
    std::size_t position = 0;
    while (text[position] != 0) {
        const wchar_t c = text[position];
        const int width = DisplayColumns(c);
        if (columns + width < rowSize) {
            if (c == L' ') {
                lastSpaceAt = position;
                lastSpaceLength = length;
            }
            current[length++] = c;
            columns += width;
            ++position;
            continue;
        }
        if (c != L' ') {
            if (lastSpaceAt) {
                length = lastSpaceLength;
                position = *lastSpaceAt + 1;
            } else if (length == 0) {
                if (rowSize > 1)
                    current[length++] = c;
                ++position;
            }
        }
        current[length] = 0;
        if (row == rowCount - 1)
            return rowCount;
        ++row;
        current = rows + static_cast<std::ptrdiff_t>(row) * rowSize;
        columns = 0;
        length = 0;
        lastSpaceAt.reset();
        while (text[position] == L' ')
            ++position;
    }
    current[length] = 0;
    return row + 1;
}

void CutText(const wchar_t* text, wchar_t* first, wchar_t* second, std::size_t size)
{
    const std::wstring_view whole(text);
    const std::size_t middle = whole.size() / 2;
    std::size_t cut = whole.empty() ? std::wstring_view::npos : whole.rfind(L' ', middle);
    if (cut == std::wstring_view::npos)
        cut = whole.find(L' ', middle);
    if (cut == std::wstring_view::npos) {
        CopyCut(first, size, whole.data(), whole.size());
        CopyCut(second, size, whole.data(), 0);
        return;
    }
    CopyCut(first, size, whole.data(), cut);
    CopyCut(second, size, whole.data() + cut + 1, whole.size() - cut - 1);
}

std::vector<std::wstring> WrapTextToWidth(const std::wstring& text, int maxWidth, const MeasureText& measure)
{
    std::vector<std::wstring> lines;
    if (text.empty() || maxWidth <= 0 || !measure)
        return lines;
    if (text.find_first_not_of(L' ') == std::wstring::npos) {
        lines.push_back(text);
        return lines;
    }
    std::wstring line;
    std::optional<std::size_t> afterSpace;
    const auto width = [&](const std::wstring& part, std::size_t count) {
        return measure(part.data(), static_cast<int>(count));
    };
    const auto settle = [&] {
        if (line.empty() || line.back() == L' ' || width(line, line.size()) <= maxWidth)
            return;
        if (afterSpace) {
            std::wstring head = line.substr(0, *afterSpace);
            line.erase(0, *afterSpace);
            StripTrailingSpaces(head);
            if (!head.empty())
                lines.push_back(std::move(head));
            afterSpace.reset();
        }
        while (line.size() > 1 && width(line, line.size()) > maxWidth) {
            std::size_t n = 1;
            while (n + 1 < line.size() && width(line, n + 1) <= maxWidth)
                ++n;
            lines.push_back(line.substr(0, n));
            line.erase(0, n);
        }
    };
    for (const wchar_t c : text) {
        if (c == L'\n') {
            settle();
            StripTrailingSpaces(line);
            lines.push_back(line);
            line.clear();
            afterSpace.reset();
        } else if (c == L' ') {
            settle();
            line.push_back(c);
            afterSpace = line.size();
        } else {
            line.push_back(c);
        }
    }
    settle();
    StripTrailingSpaces(line);
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

bool CheckSpecialText(const wchar_t* text)
{
    if (text == nullptr)
        return false;
    for (const wchar_t* p = text; *p != 0; ++p) {
        const wchar_t c = *p;
        const bool plain = (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9');
        if (!plain)
            return true;
    }
    return false;
}

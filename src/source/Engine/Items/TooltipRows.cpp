#include "Engine/Items/TooltipRows.h"

#include <cwchar>

wchar_t TextList[Engine::Items::kTooltipRows][Engine::Items::kTooltipRowChars] = {};
int TextListColor[Engine::Items::kTooltipRows] = {};
int TextBold[Engine::Items::kTooltipRows] = {};
int TextNum = 0;
int SkipNum = 0;

namespace Engine::Items {

void ClearTooltipRows()
{
    for (int row = 0; row < kTooltipRows; ++row) {
        TextList[row][0] = L'\0';
        TextListColor[row] = 0;
        TextBold[row] = 0;
    }
}

void RestartTooltipRows()
{
    TextNum = 0;
    SkipNum = 0;
    ClearTooltipRows();
}

bool AddTooltipRow(std::wstring_view text, std::int32_t color, bool bold)
{
    if (TextNum < 0 || TextNum >= kTooltipRows)
        return false;
    const std::size_t count = text.size() < kTooltipRowChars - 1 ? text.size() : kTooltipRowChars - 1;
    std::wmemcpy(TextList[TextNum], text.data(), count);
    TextList[TextNum][count] = L'\0';
    TextListColor[TextNum] = color;
    TextBold[TextNum] = bold ? 1 : 0;
    ++TextNum;
    return true;
}

bool AddBlankTooltipRow()
{
    if (!AddTooltipRow(L"\n", 0, false))
        return false;
    ++SkipNum;
    return true;
}

}  // namespace Engine::Items

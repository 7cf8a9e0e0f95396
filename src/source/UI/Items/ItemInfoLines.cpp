#include "UI/Items/ItemInfoLines.h"

#include <array>

#include "Engine/Items/ItemTooltipRows.h"
#include "Engine/Items/TooltipRows.h"

namespace UI::Items {

namespace {

RowStyle Plain(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    RowStyle style;
    style.red = r;
    style.green = g;
    style.blue = b;
    return style;
}

RowStyle OnBackground(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t br, std::uint8_t bg,
                      std::uint8_t bb)
{
    RowStyle style = Plain(r, g, b);
    style.hasBackground = true;
    style.backgroundRed = br;
    style.backgroundGreen = bg;
    style.backgroundBlue = bb;
    return style;
}

}  // namespace

RowStyle StyleFor(int color)
{
    static const std::array<RowStyle, 14> kStyles{
        Plain(255, 255, 255),
        Plain(128, 179, 255),
        Plain(255, 51, 26),
        Plain(255, 204, 26),
        Plain(26, 255, 128),
        OnBackground(255, 255, 255, 160, 0, 0),
        Plain(255, 26, 255),
        OnBackground(255, 255, 255, 0, 0, 160),
        OnBackground(255, 255, 255, 160, 102, 0),
        OnBackground(0, 255, 0, 60, 60, 200),
        Plain(102, 102, 102),
        Plain(204, 128, 204),
        Plain(179, 102, 255),
        Plain(230, 107, 10),
    };
    if (color < 0 || color >= static_cast<int>(kStyles.size()))
        return kStyles[0];
    return kStyles[static_cast<std::size_t>(color)];
}

int SpacingOf(const std::wstring& text)
{
    if (text == L"\n")
        return 1;
    if (text == L" ")
        return 2;
    return 0;
}

std::vector<ItemInfoLine> BuildItemInfoLines(const tagITEM& item, bool purchase, int kind, bool noSetAndSocketRows)
{
    std::vector<ItemInfoLine> lines;
    if (Engine::Items::BuildItemTooltipText(item, purchase, kind, noSetAndSocketRows) !=
            Engine::Items::TooltipResult::Rows ||
        TextNum <= 0)
        return lines;
    for (int i = 0; i < TextNum && i < Engine::Items::kTooltipRows && TextList[i][0] != L'\0'; ++i) {
        std::wstring text = TextList[i];
        const int spacing = SpacingOf(text);
        lines.push_back({std::move(text), TextListColor[i], TextBold[i] != 0, spacing});
    }
    return lines;
}

}  // namespace UI::Items

#include "UI/Tooltip/LegacyTextList.h"

#include <algorithm>
#include <utility>

#include "Render/RmlUi/Bridge/Tooltips/Tooltip.h"
#include "Text/Utf8.h"

namespace UI::Tooltip {
namespace {

namespace Themed = UI::RmlBridge::Tooltip;

Themed::Line LineOf(int index)
{
    const wchar_t* entry = TextList[index];
    Themed::Line line;
    if (entry[0] == L'\n') {
        line.spacer = Themed::HalfSpacer;
        return line;
    }
    if (entry[0] == L' ' && entry[1] == 0) {
        line.spacer = Themed::FullSpacer;
        return line;
    }
    // An entry filled to the brim has no terminator of its own.
    const std::wstring text(entry, std::find(entry, entry + kTextListWidth, L'\0'));
    line.text = StringUtils::WideToNarrow(text.c_str());
    line.bold = TextBold[index] != 0;
    line.color = LineColorOfLegacyCode(TextListColor[index]);
    return line;
}

}  // namespace

std::int32_t LineColorOfLegacyCode(int code)
{
    static constexpr std::int32_t kColors[] = {
        Themed::Default,          Themed::Blue,   Themed::Red,          Themed::Yellow,
        Themed::Green,            Themed::HighlightDarkRed, Themed::Purple,  Themed::HighlightDarkBlue,
        Themed::HighlightDarkYellow, Themed::HighlightGreenBlue, Themed::Gray, Themed::RedPurple,
        Themed::Violet,           Themed::Orange,
    };
    return code >= 1 && code <= 13 ? kColors[code] : Themed::Default;
}

UI::RmlBridge::Tooltip::Config LegacyTextListConfig(int count, float x, float y, Placement placement, const void* owner)
{
    count = std::clamp(count, 0, kTextListLines);
    Themed::Config config;
    config.lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count && TextList[i][0] != 0; ++i)
        config.lines.push_back(LineOf(i));
    config.x = x;
    config.y = y;
    config.side = placement == Above ? Themed::Above : Themed::Below;
    config.centerHorizontally = true;
    config.textAlign = 1;
    config.refreshEachFrame = owner == ItemInfoOwner();
    return config;
}

void ShowLegacyTextList(int count, float x, float y, Placement placement, const void* owner)
{
    Themed::Show(LegacyTextListConfig(count, x, y, placement, owner), owner);
}

void HideLegacyTextList(const void* owner)
{
    Themed::Hide(owner);
}

const void* ItemInfoOwner()
{
    static const unsigned char token = 0;
    return &token;
}

}  // namespace UI::Tooltip

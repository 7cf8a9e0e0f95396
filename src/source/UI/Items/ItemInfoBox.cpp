#include "UI/Items/ItemInfoBox.h"

#include <cmath>
#include <optional>

#include "Data/Items/ItemAttribute.h"
#include "Engine/Items/ItemTooltipRows.h"
#include "Engine/Items/RepairInfoRows.h"
#include "Engine/Items/TooltipRows.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "UI/Scaling/ScaleRules.h"
#include "UI/Scaling/Transform.h"
#include "UI/Tooltip/LegacyTextList.h"

namespace UI::Items {

namespace {

constexpr int kLegacyScreenWidth = 640;
constexpr int kTooltipBottom = 420;
constexpr int kLeastRowHeight = 12;
constexpr std::chrono::nanoseconds kPetInfoInterval{999'999'999};

ItemInfoBoxServices LeastForms()
{
    ItemInfoBoxServices s;
    s.rowHeight = [](bool) { return kLeastRowHeight; };
    s.windowSize = [](int& width, int& height) {
        width = 640;
        height = 480;
    };
    s.requestPetInfo = [](const tagITEM&, int) {};
    s.showPetInfo = [](const tagITEM&, int, int, int) {};
    s.now = [] { return std::chrono::steady_clock::now(); };
    return s;
}

std::optional<std::chrono::steady_clock::time_point>& LastPetInfoRequest()
{
    static std::optional<std::chrono::steady_clock::time_point> last;
    return last;
}

// The screen-overlay transform of the window, active for one call.
struct OverlayScope {
    OverlayScope() : transform(Make()), active(transform) {}

    static Scaling::Transform Make()
    {
        int width = 0;
        int height = 0;
        GetItemInfoBoxServices().windowSize(width, height);
        return Scaling::ScreenOverlayTransform(width, height);
    }

    Scaling::Transform transform;
    Scaling::ScopedActiveTransform active;
};

void Show(const Scaling::Transform& t, int x, int y, Tooltip::Placement placement)
{
    Tooltip::ShowLegacyTextList(TextNum, Scaling::PositionX(t, static_cast<float>(x)),
                                Scaling::PositionY(t, static_cast<float>(y)), placement, Tooltip::ItemInfoOwner());
}

}  // namespace

ItemInfoBoxServices& GetItemInfoBoxServices()
{
    static ItemInfoBoxServices services = LeastForms();
    return services;
}

void ResetItemInfoBoxServices()
{
    GetItemInfoBoxServices() = LeastForms();
    LastPetInfoRequest().reset();
}

int ItemInfoBoxTop(int y, int fullRows, int halfRows, int rowHeight)
{
    const auto height = static_cast<int>(std::floor(
        (static_cast<double>(rowHeight) * halfRows * 0.5 + static_cast<double>(rowHeight) * fullRows) * 1.1));
    const int top = y + 20;
    return top + height >= kTooltipBottom + 1 ? kTooltipBottom - height : top;
}

int RepairInfoBoxTop(int y, int rows, int blankRows, int rowHeight, int itemCellHeight)
{
    const int top = y - (rowHeight * blankRows / 2 + rowHeight * (rows - blankRows));
    return top < 0 ? y + 20 * itemCellHeight : top;
}

int TipBoxWidth(int halfWidth, int widestRow)
{
    return (halfWidth > 0 ? halfWidth * 2 : widestRow) + 4;
}

int TipBoxLeft(int x, int width)
{
    int left = x - width / 2;
    if (left < 0)
        left = 0;
    if (left + width > kLegacyScreenWidth)
        left = kLegacyScreenWidth - width - 1;
    return left;
}

void RenderItemInfoAtPx(float x, float y, const tagITEM& item, bool purchase, int kind, bool noSetAndSocketRows)
{
    const OverlayScope overlay;
    const auto legacyX = static_cast<int>(std::lround(Scaling::LogicalX(overlay.transform, x)));
    const auto legacyY = static_cast<int>(std::lround(Scaling::LogicalY(overlay.transform, y)));
    Tooltip::HideLegacyTextList(Tooltip::ItemInfoOwner());

    ItemInfoBoxServices& services = GetItemInfoBoxServices();
    switch (Engine::Items::BuildItemTooltipText(item, purchase, kind, noSetAndSocketRows)) {
    case Engine::Items::TooltipResult::None: return;
    case Engine::Items::TooltipResult::VudoDadoPet: {
        const auto now = services.now();
        std::optional<std::chrono::steady_clock::time_point>& last = LastPetInfoRequest();
        if (!last || now - *last > kPetInfoInterval) {
            last = now;
            services.requestPetInfo(item, kind);
        }
        services.showPetInfo(item, legacyX, legacyY, kind);
        return;
    }
    case Engine::Items::TooltipResult::Rows: break;
    }
    if (noSetAndSocketRows) {
        Show(overlay.transform, legacyX, legacyY, Tooltip::Above);
        return;
    }
    int full = 0;
    int half = 0;
    for (int i = 0; i < TextNum && TextList[i][0] != L'\0'; ++i) {
        if (TextList[i][0] == L'\n' && TextList[i][1] == L'\0')
            ++half;
        else
            ++full;
    }
    Show(overlay.transform, legacyX, ItemInfoBoxTop(legacyY, full, half, services.rowHeight(false)),
         Tooltip::Below);
}

int RenderRepairInfoAtPx(float x, float y, const tagITEM& item)
{
    const OverlayScope overlay;
    const auto legacyX = static_cast<int>(std::lround(Scaling::LogicalX(overlay.transform, x)));
    const auto legacyY = static_cast<int>(std::lround(Scaling::LogicalY(overlay.transform, y)));
    Tooltip::HideLegacyTextList(Tooltip::ItemInfoOwner());

    const Engine::Items::RepairInfo info = Engine::Items::BuildRepairInfoText(item);
    if (info.rows > 0) {
        const int cellHeight =
            ItemAttribute != nullptr && item.Type >= 0 && item.Type < 8192 ? ItemAttribute[item.Type].height : 1;
        const int rowHeight = GetItemInfoBoxServices().rowHeight(TextBold[0] != 0);
        Show(overlay.transform, legacyX, RepairInfoBoxTop(legacyY, TextNum, SkipNum, rowHeight, cellHeight),
             Tooltip::Below);
    }
    return info.stateApplies ? info.state : -1;
}

}  // namespace UI::Items

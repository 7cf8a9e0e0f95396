#include "UI/Windows/OkMessageBox.h"

#include <cstdint>
#include <utility>

#include "UI/Dialogs/DialogWindows.h"
#include "UI/Windows/WindowGlobals.h"

namespace vaar::ui::window {
namespace {

constexpr unsigned kPlainColour = 0xFFFFFFFFu;
constexpr std::uint64_t kRed = 0xFF0000FFu;  // 0xAABBGGRR

bool ShowOneLine(std::wstring title, const std::wstring& text, bool redBold)
{
    if (g_pGenericConfirmDialog == nullptr)
        return false;
    GenericDialogConfig config;
    config.title = std::move(title);
    config.lines.push_back({text, redBold, redBold ? kRed : 0});
    (void)g_pGenericConfirmDialog->Show(std::move(config));
    return true;
}

}  // namespace

bool CreateOkMessageBox(const std::wstring& text, unsigned colour, float /*unused*/)
{
    return ShowOneLine({}, text, colour != kPlainColour);
}

bool CreateOkMessageBoxWithTitle(const std::wstring& title, const std::wstring& text)
{
    return ShowOneLine(title, text, false);
}

}  // namespace vaar::ui::window

#include "UI/Windows/OkMessageBox.h"

#include <utility>

#include "UI/Dialogs/DialogWindows.h"
#include "UI/Windows/WindowGlobals.h"

namespace vaar::ui::window {
namespace {

constexpr unsigned kPlainColour = 0xFFFFFFFFu;

bool ShowOneLine(std::wstring title, const std::wstring& text, bool redBold)
{
    if (g_pGenericConfirmDialog == nullptr)
        return false;
    GenericDialogConfig config;
    config.title = std::move(title);
    config.lines.push_back({text, redBold});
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

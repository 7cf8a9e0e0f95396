#include "UI/Windows/Windows.h"

#include <set>

namespace UI::Windows {
namespace {

std::set<int>& Visible()
{
    static std::set<int> visible;
    return visible;
}

int g_panelResets = 0;

}  // namespace

void Show(int windowId)
{
    Visible().insert(windowId);
}

void Hide(int windowId)
{
    Visible().erase(windowId);
}

bool IsVisible(int windowId)
{
    return Visible().count(windowId) != 0;
}

void ResetLegacyPanels()
{
    ++g_panelResets;
}

int LegacyPanelResets()
{
    return g_panelResets;
}

}  // namespace UI::Windows

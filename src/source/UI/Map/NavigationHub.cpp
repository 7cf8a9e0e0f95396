#include "UI/Map/NavigationHub.h"

namespace UI::Hub {
namespace {

std::vector<int>& Asked()
{
    static std::vector<int> tabs;
    return tabs;
}

bool g_acts = true;

}  // namespace

bool ToggleTab(int tab)
{
    Asked().push_back(tab);
    return g_acts;
}

const std::vector<int>& ToggledTabs()
{
    return Asked();
}

void SetTogglesAct(bool acts)
{
    g_acts = acts;
}

void ResetToggles()
{
    Asked().clear();
    g_acts = true;
}

}  // namespace UI::Hub

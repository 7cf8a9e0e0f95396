#include "UI/Dialogs/SideTabs.h"

namespace UI::SideTabs {
namespace {

bool g_tabsGivenToPhone = false;
bool g_edgeTaken = false;

}  // namespace

bool TabsGivenToPhoneControls()
{
    return g_tabsGivenToPhone;
}

bool EdgeTakenNow()
{
    return g_edgeTaken;
}

void SetTabsGivenToPhoneControls(bool given)
{
    g_tabsGivenToPhone = given;
}

void SetEdgeTaken(bool taken)
{
    g_edgeTaken = taken;
}

}  // namespace UI::SideTabs

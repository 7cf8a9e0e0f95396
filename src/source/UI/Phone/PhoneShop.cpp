#include "UI/Phone/PhoneShop.h"

namespace vaar::ui::window {
namespace {

bool g_desktopRouting = false;

}  // namespace

CPhoneShop::CPhoneShop(const PhoneShopSurface& surface)
    : CPhoneScreenWindow(surface.windowId, surface.screenName), m_surface(surface)
{
}

void CPhoneShop::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

bool CPhoneShop::DesktopRouting()
{
    return g_desktopRouting;
}

void CPhoneShop::SetDesktopRouting(bool on)
{
    g_desktopRouting = on;
}

}  // namespace vaar::ui::window

namespace vaar::ui::window {

void CPhoneShop::Answer(const std::wstring& text, bool success)
{
    m_answer = text;
    m_answerSucceeded = success;
}

}  // namespace vaar::ui::window

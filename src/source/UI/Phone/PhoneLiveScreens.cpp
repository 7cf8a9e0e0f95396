#include "UI/Phone/PhoneLiveScreens.h"

#include <array>
#include <memory>
#include <vector>

namespace vaar::ui::window {
namespace {

struct LiveScreen {
    unsigned id;
    const char* name;
};

// 167 between them belongs to the phone picker.
constexpr std::array<LiveScreen, 10> kLiveScreens{{
    {163, "temple"},
    {164, "entry"},
    {165, "market"},
    {166, "lucky"},
    {168, "duelwatch"},
    {169, "senatus"},
    {170, "guardsman"},
    {171, "gatekeeper"},
    {172, "siege"},
    {173, "info"},
}};

std::vector<std::unique_ptr<CPhoneLiveScreen>>& Screens()
{
    static std::vector<std::unique_ptr<CPhoneLiveScreen>> screens;
    return screens;
}

}  // namespace

CPhoneLiveScreen::CPhoneLiveScreen(unsigned id, std::string screenName)
    : CPhoneScreenWindow(id, std::move(screenName))
{
}

void CPhoneLiveScreen::Create(CManager* manager)
{
    ReleaseScreen();
    RegisterWith(manager);
}

void PhoneLiveScreens::Create(CManager* manager)
{
    Release();
    for (const LiveScreen& live : kLiveScreens) {
        Screens().push_back(std::make_unique<CPhoneLiveScreen>(live.id, live.name));
        Screens().back()->Create(manager);
    }
}

void PhoneLiveScreens::Release()
{
    Screens().clear();
}

std::size_t PhoneLiveScreens::Count()
{
    return Screens().size();
}

}  // namespace vaar::ui::window

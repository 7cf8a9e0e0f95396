#include "UI/EventBattle/EventBattleWindows.h"

namespace vaar::ui::window {

CGateSwitchWindow::CGateSwitchWindow() : CPlainWindow(27, false) {}

bool CGateSwitchWindow::Create(CManager* manager)
{
    return Register(manager);
}

CRevuzuz2ndEnterNpc::CRevuzuz2ndEnterNpc() : CPlainWindow(31, false) {}

bool CRevuzuz2ndEnterNpc::Create(CManager* manager)
{
    return Register(manager);
}

CRevuzuzInfoWindow::CRevuzuzInfoWindow() : CPlainWindow(42, false) {}

bool CRevuzuzInfoWindow::Create(CManager* manager)
{
    return Register(manager);
}

CBattleSoccerScore::CBattleSoccerScore() : CPlainWindow(47, false) {}

bool CBattleSoccerScore::Create(CManager* manager)
{
    return Register(manager);
}

CLastManStandingPanel::CLastManStandingPanel() : CPlainWindow(187, false) {}

bool CLastManStandingPanel::Create(CManager* manager)
{
    return Register(manager);
}

CDevoduRedoreEnter::CDevoduRedoreEnter() : CPlainWindow(32, false) {}

bool CDevoduRedoreEnter::Create(CManager* manager)
{
    return Register(manager);
}

CDevoduRedoreSystem::CDevoduRedoreSystem() : CPlainWindow(33, false) {}

bool CDevoduRedoreSystem::Create(CManager* manager)
{
    return Register(manager);
}

CDevoduRedoreResult::CDevoduRedoreResult() : CPlainWindow(34, false) {}

bool CDevoduRedoreResult::Create(CManager* manager)
{
    return Register(manager);
}

CDizOvez::CDizOvez() : CPlainWindow(52, false) {}

bool CDizOvez::Create(CManager* manager)
{
    return Register(manager);
}

CZivudeZevizoFrame::CZivudeZevizoFrame() : CPlainWindow(69, false) {}

bool CZivudeZevizoFrame::Create(CManager* manager)
{
    return Register(manager);
}

}  // namespace vaar::ui::window

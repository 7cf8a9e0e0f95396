#include "UI/Windows/WindowSystem.h"

namespace vaar::ui::window {

bool CSystem::LoadMainSceneInterface()
{
    ++m_mainSceneLoads;
    return true;
}

}  // namespace vaar::ui::window

CSceneUICoordinator& CSceneUICoordinator::Instance()
{
    static CSceneUICoordinator coordinator;
    return coordinator;
}

void CSceneUICoordinator::Update(double /*elapsedMs*/) {}

void CSceneUICoordinator::Render() {}

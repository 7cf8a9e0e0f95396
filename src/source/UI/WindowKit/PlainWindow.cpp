#include "UI/WindowKit/PlainWindow.h"

#include "UI/WindowCore/WindowManager.h"

namespace vaar::ui::window {
namespace {

CPlainWindow::LifecycleObserver& Observer()
{
    static CPlainWindow::LifecycleObserver observer;
    return observer;
}

CPlainWindow::RegistrationGate& Gate()
{
    static CPlainWindow::RegistrationGate gate;
    return gate;
}

void Tell(unsigned id, WindowLifecycle event)
{
    if (Observer())
        Observer()(id, event);
}

}  // namespace

CPlainWindow::CPlainWindow(unsigned id, bool startsShown, float layerDepth)
    : m_id(id), m_startsShown(startsShown), m_layerDepth(layerDepth)
{
}

CPlainWindow::~CPlainWindow()
{
    Tell(m_id, WindowLifecycle::Destroyed);
}

void CPlainWindow::SetLifecycleObserver(LifecycleObserver observer)
{
    Observer() = std::move(observer);
}

void CPlainWindow::SetRegistrationGate(RegistrationGate gate)
{
    Gate() = std::move(gate);
}

bool CPlainWindow::Register(CManager* manager)
{
    if (manager == nullptr || (Gate() && !Gate()(m_id)))
        return false;
    manager->AddUIObj(m_id, this);
    if (!m_startsShown)
        Show(false);
    Tell(m_id, WindowLifecycle::Registered);
    return true;
}

void CPlainWindow::Unregister()
{
    if (CManager* manager = OwningManager())
        manager->RemoveUIObj(this);
}

void CPlainWindow::NoteReleased() const
{
    Tell(m_id, WindowLifecycle::Released);
}

}  // namespace vaar::ui::window

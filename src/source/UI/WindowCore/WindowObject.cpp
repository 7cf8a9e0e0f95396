#include "UI/WindowCore/WindowObject.h"

#include "UI/WindowCore/WindowManager.h"

namespace vaar::ui::window {

CObject::~CObject()
{
    // A window registered under several ids leaves every registration; the
    // manager clears m_manager when the last one goes.
    while (m_manager != nullptr) {
        CManager* manager = m_manager;
        const std::size_t before = manager->Windows().size();
        manager->RemoveUIObj(this);
        if (manager->Windows().size() == before)
            break;
    }
}

bool CObject::Update()
{
    if (!UpdateWhileShown())
        return false;
    if (!IsActive())
        return true;
    return UpdateWhileActive();
}

void CObject::SetFillPlacementSize(float width, float height)
{
    if (m_fillPlacement.Set(width, height))
        m_fillPlacement.Apply(GetFillDocument(), "panel");
}

}  // namespace vaar::ui::window

#include "UI/Dialogs/MessageBoxMng.h"

namespace vaar::ui::window {

CMessageBoxMng& CMessageBoxMng::GetInstance()
{
    static CMessageBoxMng manager;
    return manager;
}

CMessageBoxMng::CMessageBoxMng() : CPlainWindow(50, false) {}

bool CMessageBoxMng::Create(CManager* manager)
{
    if (manager == nullptr)
        return false;
    Unregister();
    m_boxes.clear();
    m_created = Register(manager);
    return m_created;
}

void CMessageBoxMng::Release()
{
    if (!m_created)
        return;
    m_boxes.clear();
    Unregister();
    m_created = false;
    NoteReleased();
}

}  // namespace vaar::ui::window

#include "GameLogic/Events/TempleState.h"

namespace EPOCH3A {

DevoduRedore& DevoduRedore::GetInstance()
{
    static DevoduRedore temple;
    return temple;
}

void DevoduRedore::SetInterfaceState(bool on, int mode)
{
    if (mode == -1 || (mode == 0 && (m_state == 1 || m_state == 2)))
        m_interface = on;
}

void DevoduRedore::ResetDevoduRedore()
{
    m_interface = false;
    m_state = 0;
}

}  // namespace EPOCH3A

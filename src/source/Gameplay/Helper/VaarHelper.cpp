#include "Gameplay/Helper/VaarHelper.h"

namespace VAARHelper {

CVaarHelper& CVaarHelper::Instance()
{
    static CVaarHelper helper;
    return helper;
}

void CVaarHelper::Start()
{
    m_running = true;
}

void CVaarHelper::Stop()
{
    m_running = false;
}

void CVaarHelper::Toggle()
{
    if (m_running)
        Stop();
    else
        Start();
}

void CVaarHelper::EndSession()
{
    m_running = false;
    ++m_endedSessions;
}

}  // namespace VAARHelper

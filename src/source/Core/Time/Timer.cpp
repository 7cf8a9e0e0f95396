#include "Core/Time/Timer.h"

#include "Core/Time/Ticks.h"

CTimer::CTimer()
    : m_startMs(Core::Time::TickMillisecondsPrecise())
{
}

double CTimer::GetTimeElapsed() const
{
    return Core::Time::TickMillisecondsPrecise() - m_startMs;
}

void CTimer::ResetTimer()
{
    m_startMs = Core::Time::TickMillisecondsPrecise();
}

void CTimer2::SetTimer(unsigned int intervalMs)
{
    m_intervalMs = intervalMs;
    m_fired = false;
}

void CTimer2::ResetTimer()
{
    m_started = true;
    m_periodStartMs = Core::Time::TickMillisecondsPrecise();
    m_fired = false;
}

void CTimer2::UpdateTime()
{
    m_fired = false;
    if (m_intervalMs == 0) {
        m_fired = true;
        return;
    }
    const double now = Core::Time::TickMillisecondsPrecise();
    if (!m_started) {
        m_started = true;
        m_periodStartMs = now;
        return;
    }
    if (now - m_periodStartMs > static_cast<double>(m_intervalMs)) {
        m_fired = true;
        m_periodStartMs = now;
    }
}

#include "Core/Time/TimeCheck.h"

#include <atomic>
#include <utility>

#include "Core/Time/Ticks.h"

namespace Core::Time {
namespace {

std::atomic<const double*> s_worldClock{nullptr};

}  // namespace

void SetWorldClock(const double* worldTimeMs)
{
    s_worldClock.store(worldTimeMs, std::memory_order_release);
}

double WorldClockMs()
{
    if (const double* clock = s_worldClock.load(std::memory_order_acquire))
        return *clock;
    return TickMillisecondsPrecise();
}

}  // namespace Core::Time

CTimeCheck::CTimeCheck(std::function<double()> worldTimeMs)
    : m_worldTimeMs(std::move(worldTimeMs))
{
}

CTimeCheck& CTimeCheck::Instance()
{
    static CTimeCheck instance{[] { return Core::Time::WorldClockMs(); }};
    return instance;
}

bool CTimeCheck::GetTimeCheck(int index, int intervalMs)
{
    const double now = m_worldTimeMs ? m_worldTimeMs() : Core::Time::WorldClockMs();
    Entry& entry = m_entries[index];
    if (entry.armed) {
        entry.armed = false;
        entry.startMs = now;
    }
    if (now >= entry.startMs + static_cast<double>(intervalMs)) {
        entry.armed = true;
        return true;
    }
    return false;
}

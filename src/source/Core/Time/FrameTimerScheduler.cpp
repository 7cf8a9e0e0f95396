#include "Core/Time/FrameTimerScheduler.h"

#include <atomic>
#include <utility>
#include <vector>

#include "Core/Time/Ticks.h"

namespace Core::Time {
namespace {

// Points at the client's scheduler between its construction in Instance()
// and its destruction at exit, so that late callers see null.
std::atomic<FrameTimerScheduler*> s_instance{nullptr};

FrameTimerScheduler& CreateInstance()
{
    static FrameTimerScheduler instance;
    s_instance.store(&instance);
    return instance;
}

}  // namespace

FrameTimerScheduler::FrameTimerScheduler() = default;

FrameTimerScheduler::~FrameTimerScheduler()
{
    FrameTimerScheduler* self = this;
    s_instance.compare_exchange_strong(self, nullptr);
}

FrameTimerScheduler& FrameTimerScheduler::Instance()
{
    static FrameTimerScheduler& instance = CreateInstance();
    return instance;
}

FrameTimerScheduler* FrameTimerScheduler::TryInstance()
{
    return s_instance.load();
}

void FrameTimerScheduler::SetRepeating(TimerId id, unsigned int intervalMs, std::function<void()> callback)
{
    Timer& timer = m_timers[id];
    timer.intervalMs = intervalMs;
    timer.lastMs = TickMilliseconds();
    timer.generation = ++m_generation;
    timer.callback = std::move(callback);
}

void FrameTimerScheduler::Kill(TimerId id)
{
    m_timers.erase(id);
}

bool FrameTimerScheduler::Has(TimerId id) const
{
    return m_timers.find(id) != m_timers.end();
}

void FrameTimerScheduler::Tick()
{
    const std::uint64_t now = TickMilliseconds();
    const std::uint64_t tickGeneration = m_generation;

    // Callbacks may add, replace or kill timers: walk a copy of the ids and
    // look each one up again before running it.
    std::vector<TimerId> ids;
    ids.reserve(m_timers.size());
    for (const auto& [id, timer] : m_timers)
        ids.push_back(id);

    for (TimerId id : ids) {
        auto it = m_timers.find(id);
        if (it == m_timers.end())
            continue;
        Timer& timer = it->second;
        if (timer.generation > tickGeneration)
            continue;
        if (now < timer.lastMs || now - timer.lastMs < timer.intervalMs)
            continue;
        timer.lastMs = now;
        // A copy, so that the callback may replace or kill its own timer.
        std::function<void()> callback = timer.callback;
        if (callback)
            callback();
    }
}

}  // namespace Core::Time

#include "Scenes/Intro/StartupLoad.h"

#include <algorithm>

#include "Core/Time/Ticks.h"

namespace Scenes {
namespace {

// Records the slice's length however it ends, a step's exception included.
class SliceTimer {
public:
    explicit SliceTimer(std::uint64_t& longest) : m_longest(longest), m_startTicks(Core::Time::TickMilliseconds()) {}
    ~SliceTimer() { m_longest = std::max(m_longest, Core::Time::TickMilliseconds() - m_startTicks); }
    SliceTimer(const SliceTimer&) = delete;
    SliceTimer& operator=(const SliceTimer&) = delete;

private:
    std::uint64_t& m_longest;
    std::uint64_t m_startTicks;
};

}  // namespace

void StartupLoad::RunSlice(const std::function<bool()>& overUploadCap)
{
    const SliceTimer timer(m_longestFrameMs);
    const double start = Core::Time::TickMillisecondsPrecise();
    while (!Done()) {
        const std::function<void()>& step = m_steps[m_cursor].run;
        ++m_cursor;
        step();
        if (Core::Time::TickMillisecondsPrecise() - start >= kSliceMs)
            break;
        if (overUploadCap && overUploadCap())
            break;
    }
}

}  // namespace Scenes

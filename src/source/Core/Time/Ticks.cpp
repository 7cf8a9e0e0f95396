#include "Core/Time/Ticks.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Core::Time {
namespace {

std::atomic<TickSource> s_testSource{nullptr};

}  // namespace

std::chrono::steady_clock::time_point ProcessEpoch()
{
    static const std::chrono::steady_clock::time_point epoch = std::chrono::steady_clock::now();
    return epoch;
}

std::uint64_t TickMilliseconds()
{
    if (const TickSource source = s_testSource.load(std::memory_order_acquire))
        return static_cast<std::uint64_t>(std::floor(std::max(0.0, source())));
    const auto epoch = ProcessEpoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - epoch).count());
}

double TickMillisecondsPrecise()
{
    if (const TickSource source = s_testSource.load(std::memory_order_acquire))
        return source();
    const auto epoch = ProcessEpoch();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - epoch).count();
}

void SetTickSourceForTests(TickSource source)
{
    s_testSource.store(source, std::memory_order_release);
}

}  // namespace Core::Time

#include "Core/Time/Ticks.h"

namespace Core::Time {

std::chrono::steady_clock::time_point ProcessEpoch()
{
    static const std::chrono::steady_clock::time_point epoch = std::chrono::steady_clock::now();
    return epoch;
}

std::uint64_t TickMilliseconds()
{
    const auto epoch = ProcessEpoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - epoch).count());
}

double TickMillisecondsPrecise()
{
    const auto epoch = ProcessEpoch();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - epoch).count();
}

}  // namespace Core::Time

#include "Core/Platform/ProcessClock.h"

#include <charconv>
#include <fstream>
#include <string>

#if defined(__linux__)
#include <time.h>
#include <unistd.h>
#endif

namespace Core::Platform {

std::optional<unsigned long long> ProcessStartTicks(std::string_view statLine)
{
    // The command name may hold blanks and parentheses: fields follow the
    // last ')', starting with field 3.
    const auto close = statLine.rfind(')');
    if (close == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = statLine.substr(close + 1);
    for (int field = 3; field <= 22; ++field) {
        const auto begin = rest.find_first_not_of(' ');
        if (begin == std::string_view::npos)
            return std::nullopt;
        rest.remove_prefix(begin);
        const auto end = rest.find(' ');
        const std::string_view value = rest.substr(0, end);
        if (field == 22) {
            unsigned long long ticks = 0;
            const auto [last, ec] = std::from_chars(value.data(), value.data() + value.size(), ticks);
            if (ec != std::errc() || last != value.data() + value.size())
                return std::nullopt;
            return ticks;
        }
        if (end == std::string_view::npos)
            return std::nullopt;
        rest.remove_prefix(end);
    }
    return std::nullopt;
}

std::optional<double> SecondsSinceProcessStart()
{
#if defined(__linux__)
    std::ifstream in("/proc/self/stat");
    std::string line;
    if (!std::getline(in, line))
        return std::nullopt;
    const auto ticks = ProcessStartTicks(line);
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    // The start time counts from boot, suspended time included.
    if (!ticks || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return std::nullopt;
    const double started = static_cast<double>(*ticks) / static_cast<double>(ticksPerSecond);
    const double running = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - started;
    return running >= 0.0 ? std::optional<double>(running) : std::nullopt;
#else
    return std::nullopt;
#endif
}

}  // namespace Core::Platform

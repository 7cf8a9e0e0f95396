#include "Core/Platform/ProcessLimits.h"

#include <clocale>
#include <filesystem>
#include <map>
#include <system_error>

#include <sys/resource.h>

namespace Core::Platform {

void ApplyProcessLocale()
{
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
}

long RaiseOpenFileLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return -1;
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    return limit.rlim_cur == RLIM_INFINITY ? -1 : static_cast<long>(limit.rlim_cur);
}

std::string DescribeOpenFileDescriptors()
{
    std::map<std::string, int> kinds;
    int count = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end; it.increment(ec)) {
        ++count;
        std::error_code linkError;
        const std::string target = std::filesystem::read_symlink(it->path(), linkError).string();
        std::string kind = "file";
        if (linkError)
            kind = "unknown";
        else if (target.rfind("socket:", 0) == 0)
            kind = "socket";
        else if (target.rfind("pipe:", 0) == 0)
            kind = "pipe";
        else if (target.rfind("anon_inode:", 0) == 0)
            kind = "anon";
        else if (target.rfind("/dev/", 0) == 0)
            kind = "device";
        ++kinds[kind];
    }
    std::string text = "fds " + std::to_string(count) + " (";
    bool first = true;
    for (const auto& [kind, number] : kinds) {
        if (!first)
            text += ", ";
        text += kind + " " + std::to_string(number);
        first = false;
    }
    text += "), limit ";
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        text += "unknown";
    else if (limit.rlim_cur == RLIM_INFINITY)
        text += "unlimited";
    else
        text += std::to_string(limit.rlim_cur);
    return text;
}

}  // namespace Core::Platform

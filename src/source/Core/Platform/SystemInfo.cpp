#include "Core/Platform/SystemInfo.h"

#include <cstring>
#include <fstream>
#include <string_view>

#include <SDL3/SDL_cpuinfo.h>
#include <sys/utsname.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace Core::Platform {
namespace {

std::string Unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

std::string ReadDistroName()
{
    std::ifstream in("/etc/os-release");
    std::string line;
    std::string name;
    while (std::getline(in, line)) {
        if (line.rfind("PRETTY_NAME=", 0) == 0)
            return Unquote(std::string_view(line).substr(12));
        if (line.rfind("NAME=", 0) == 0)
            name = Unquote(std::string_view(line).substr(5));
    }
    return name.empty() ? std::string("Linux") : name;
}

std::string Trim(std::string text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string ReadProcessorName()
{
#if defined(__x86_64__) || defined(__i386__)
    unsigned int highest = __get_cpuid_max(0x80000000u, nullptr);
    if (highest < 0x80000004u)
        return {};
    char brand[49] = {};
    for (unsigned int leaf = 0; leaf < 3; ++leaf) {
        unsigned int regs[4] = {};
        __get_cpuid(0x80000002u + leaf, &regs[0], &regs[1], &regs[2], &regs[3]);
        std::memcpy(brand + leaf * 16, regs, sizeof regs);
    }
    return Trim(brand);
#else
    return {};
#endif
}

std::wstring Widen(const std::string& text)
{
    // os-release and uname are ASCII in practice; anything else is kept
    // byte by byte rather than dropped.
    std::wstring wide;
    wide.reserve(text.size());
    for (unsigned char c : text)
        wide.push_back(static_cast<wchar_t>(c));
    return wide;
}

}  // namespace

const std::string& GetOSDistroName()
{
    static const std::string name = ReadDistroName();
    return name;
}

const std::wstring& GetOSVersionString()
{
    static const std::wstring text = [] {
        utsname info{};
        if (uname(&info) != 0)
            return std::wstring(L"Unknown OS");
        return Widen(GetOSDistroName() + ", " + info.sysname + " " + info.release + " " + info.machine);
    }();
    return text;
}

const std::string& GetProcessorName()
{
    static const std::string name = ReadProcessorName();
    return name;
}

std::int32_t GetSystemMemoryMB()
{
    return SDL_GetSystemRAM();
}

}  // namespace Core::Platform

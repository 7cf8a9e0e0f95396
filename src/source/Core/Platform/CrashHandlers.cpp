#include "Core/Platform/CrashHandlers.h"

#include <array>
#include <csignal>
#include <cstring>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace Core::Platform {
namespace {

constexpr std::array<int, 5> kSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

char s_logPath[4096] = {};
// Room to run the handler when the crash was a stack overflow.
alignas(16) char s_alternateStack[64 * 1024];

const char* SignalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "signal";
    }
}

void WriteText(int fd, const char* text)
{
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = ::write(fd, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

void WriteNumber(int fd, int value)
{
    char digits[16];
    int count = 0;
    unsigned magnitude = value < 0 ? static_cast<unsigned>(-value) : static_cast<unsigned>(value);
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0 && count < 15);
    if (value < 0)
        digits[count++] = '-';
    char text[17];
    for (int i = 0; i < count; ++i)
        text[i] = digits[count - 1 - i];
    text[count] = '\0';
    WriteText(fd, text);
}

void OnCrash(int signal, siginfo_t*, void*)
{
    int fd = s_logPath[0] != '\0' ? ::open(s_logPath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644) : -1;
    const bool ownFd = fd >= 0;
    if (!ownFd)
        fd = STDERR_FILENO;
    WriteText(fd, "[core] [critical] crash: fatal signal ");
    WriteNumber(fd, signal);
    WriteText(fd, " (");
    WriteText(fd, SignalName(signal));
    WriteText(fd, "), backtrace:\n");
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, fd);
    WriteText(fd, "[core] [critical] crash: end of backtrace\n");
    if (ownFd) {
        ::fsync(fd);
        ::close(fd);
    }
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    ::sigaction(signal, &defaultAction, nullptr);
    ::raise(signal);
}

}  // namespace

bool InstallCrashHandlers(const std::string& logFilePath)
{
    if (logFilePath.size() >= sizeof s_logPath)
        s_logPath[0] = '\0';
    else
        std::memcpy(s_logPath, logFilePath.c_str(), logFilePath.size() + 1);

    // The first backtrace() may load its unwinder; do that now rather than
    // inside a signal handler.
    void* warmUp[2];
    (void)::backtrace(warmUp, 2);

    stack_t stack{};
    stack.ss_sp = s_alternateStack;
    stack.ss_size = sizeof s_alternateStack;
    ::sigaltstack(&stack, nullptr);

    bool installed = true;
    for (int signal : kSignals) {
        struct sigaction action {};
        action.sa_sigaction = &OnCrash;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        installed = ::sigaction(signal, &action, nullptr) == 0 && installed;
    }
    return installed;
}

void RemoveCrashHandlers()
{
    for (int signal : kSignals) {
        struct sigaction defaultAction {};
        defaultAction.sa_handler = SIG_DFL;
        sigemptyset(&defaultAction.sa_mask);
        ::sigaction(signal, &defaultAction, nullptr);
    }
}

}  // namespace Core::Platform

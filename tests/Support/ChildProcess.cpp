#include "Support/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vaar::test {
namespace {

std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (auto& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

ChildProcess::Exit Decode(int status)
{
    ChildProcess::Exit exit;
    if (WIFEXITED(status)) {
        exit.exited = true;
        exit.code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        exit.signal = WTERMSIG(status);
    }
    return exit;
}

}  // namespace

ChildProcess::ChildProcess(const Options& options)
{
    std::vector<std::string> argv{options.program};
    argv.insert(argv.end(), options.arguments.begin(), options.arguments.end());
    std::vector<std::string> env = options.environment;
    auto argvPointers = Pointers(argv);
    auto envPointers = Pointers(env);

    m_pid = fork();
    if (m_pid == 0) {
        // A group of its own, so that the processes the program forks (SDL
        // shows its X11 message boxes from a forked copy) end with it.
        setpgid(0, 0);
        if (!options.standardErrorFile.empty()) {
            const int fd = open(options.standardErrorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                dup2(fd, STDERR_FILENO);
                close(fd);
            }
        }
        if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0)
            _exit(126);
        execve(options.program.c_str(), argvPointers.data(), envPointers.data());
        _exit(127);
    }
    if (m_pid > 0)
        setpgid(m_pid, m_pid);
}

ChildProcess::~ChildProcess()
{
    if (m_pid > 0 && !m_exit) {
        kill(-m_pid, SIGKILL);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }
}

bool ChildProcess::Signal(int signal) const
{
    return m_pid > 0 && kill(m_pid, signal) == 0;
}

std::optional<ChildProcess::Exit> ChildProcess::Wait(std::chrono::milliseconds timeout)
{
    if (m_exit)
        return m_exit;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        int status = 0;
        const pid_t done = waitpid(m_pid, &status, WNOHANG);
        if (done == m_pid) {
            m_exit = Decode(status);
            return m_exit;
        }
        if (done < 0 && errno != EINTR)
            return std::nullopt;
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::vector<std::string> CurrentEnvironment(const std::vector<std::string>& without)
{
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string line = *entry;
        const std::string name = line.substr(0, line.find('='));
        bool skip = false;
        for (const auto& excluded : without)
            skip = skip || excluded == name;
        if (!skip)
            env.push_back(line);
    }
    return env;
}

bool WaitForFileText(const std::string& path, const std::string& text, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream in(path, std::ios::binary);
        const std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (contents.find(text) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

XvfbServer::XvfbServer()
{
    const char* candidates[] = {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"};
    std::string program;
    for (const char* candidate : candidates) {
        if (access(candidate, X_OK) == 0)
            program = candidate;
    }
    if (program.empty())
        return;
    int fds[2];
    if (pipe(fds) != 0)
        return;
    // Xvfb writes the display number it chose to the descriptor.
    ChildProcess::Options options;
    options.program = program;
    options.arguments = {"-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x720x24", "-nolisten", "tcp"};
    options.environment = CurrentEnvironment();
    options.standardErrorFile = "/dev/null";
    m_process.emplace(options);
    close(fds[1]);
    std::string number;
    pollfd waitFor{fds[0], POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        if (poll(&waitFor, 1, 100) <= 0)
            continue;
        char buffer[16];
        const ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        number.append(buffer, static_cast<size_t>(got));
        if (number.find('\n') != std::string::npos)
            break;
    }
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == '\r'))
        number.pop_back();
    if (!number.empty())
        m_display = ":" + number;
}

XvfbServer::~XvfbServer()
{
    if (m_process) {
        m_process->Signal(SIGTERM);
        if (!m_process->Wait(std::chrono::seconds(5)))
            m_process->Signal(SIGKILL);
    }
}

}  // namespace vaar::test

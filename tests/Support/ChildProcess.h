#pragma once
// Starts programs for tests that check a whole process: its exit status,
// signals and output.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace vaar::test {

class ChildProcess {
public:
    struct Options {
        std::string program;
        std::vector<std::string> arguments;
        std::vector<std::string> environment;  // NAME=value; replaces the whole environment
        std::string standardErrorFile;         // empty: inherited
        std::string workingDirectory;          // empty: inherited
    };

    /// How the process ended.
    struct Exit {
        bool exited = false;  // true: `code` is the exit status
        int code = 0;
        int signal = 0;       // the signal that ended it, when !exited
    };

    explicit ChildProcess(const Options& options);
    ~ChildProcess();  // kills a process still running, with what it forked, and reaps it
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    [[nodiscard]] bool Started() const { return m_pid > 0; }
    [[nodiscard]] pid_t Pid() const { return m_pid; }

    bool Signal(int signal) const;

    /// Waits up to `timeout`; none when the process is still running.
    std::optional<Exit> Wait(std::chrono::milliseconds timeout);

private:
    pid_t m_pid = -1;
    std::optional<Exit> m_exit;
};

/// The environment of this process as NAME=value lines, without the names
/// listed in `without`.
std::vector<std::string> CurrentEnvironment(const std::vector<std::string>& without = {});

/// Waits until `path` contains `text`, up to `timeout`.
bool WaitForFileText(const std::string& path, const std::string& text, std::chrono::milliseconds timeout);

/// An Xvfb server on a free display, stopped on destruction.
class XvfbServer {
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    /// ":N" once the server answers; empty when it could not start.
    [[nodiscard]] const std::string& Display() const { return m_display; }

private:
    std::optional<ChildProcess> m_process;
    std::string m_display;
};

}  // namespace vaar::test

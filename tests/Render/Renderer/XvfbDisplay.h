#pragma once
// A private X server for tests that need a real window: starts Xvfb on a
// free display number, points DISPLAY and SDL's video driver at it, and
// stops it again.

#include <string>
#include <sys/types.h>

namespace vaar::test {

class XvfbDisplay {
public:
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    /// True when the server is up; otherwise Error() says why.
    [[nodiscard]] bool Running() const { return !m_display.empty(); }
    [[nodiscard]] const std::string& Display() const { return m_display; }
    [[nodiscard]] const std::string& Error() const { return m_error; }

private:
    pid_t m_pid = -1;
    std::string m_display;
    std::string m_error;
};

}  // namespace vaar::test

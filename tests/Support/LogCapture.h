#pragma once
// Collects what is logged on one log channel while it lives, as
// "level: text" lines.

#include <memory>
#include <string>
#include <vector>

#include <spdlog/fwd.h>

namespace vaar::test {

class LogCapture {
public:
    explicit LogCapture(const char* channel);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// "level: text" for every line so far, in order.
    [[nodiscard]] std::vector<std::string> Lines() const;
    /// Lines of this level ("error", "warning", "info") that contain `text`.
    [[nodiscard]] std::size_t Count(const std::string& level, const std::string& text) const;
    /// Lines of this level whose text is exactly `text`.
    [[nodiscard]] std::size_t CountExact(const std::string& level, const std::string& text) const;
    /// All lines joined, for failure messages.
    [[nodiscard]] std::string Text() const;

private:
    std::shared_ptr<spdlog::logger> m_logger;
    std::shared_ptr<spdlog::sinks::sink> m_sink;
};

}  // namespace vaar::test

#pragma once
// Collects what is logged on the "render" channel while it lives.

#include <memory>
#include <string>
#include <vector>

#include <spdlog/fwd.h>

namespace vaar::test {

class RenderLogCapture {
public:
    RenderLogCapture();
    ~RenderLogCapture();
    RenderLogCapture(const RenderLogCapture&) = delete;
    RenderLogCapture& operator=(const RenderLogCapture&) = delete;

    /// "level: text" for every line so far, in order.
    [[nodiscard]] std::vector<std::string> Lines() const;
    /// Lines of this level ("error", "warning", "info") that contain `text`.
    [[nodiscard]] std::size_t Count(const std::string& level, const std::string& text) const;
    /// All lines joined, for failure messages.
    [[nodiscard]] std::string Text() const;

private:
    std::shared_ptr<spdlog::sinks::sink> m_sink;
};

}  // namespace vaar::test

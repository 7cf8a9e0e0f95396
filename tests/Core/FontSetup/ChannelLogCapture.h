#pragma once
// Collects what is logged on one channel while it lives, as "level: text".

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"

namespace vaar::test {

class ChannelLogCapture {
public:
    explicit ChannelLogCapture(const char* channel) : m_logger(vaar::log::Get(channel))
    {
        m_logger->sinks().push_back(m_sink);
    }
    ~ChannelLogCapture()
    {
        auto& sinks = m_logger->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), m_sink), sinks.end());
    }
    ChannelLogCapture(const ChannelLogCapture&) = delete;
    ChannelLogCapture& operator=(const ChannelLogCapture&) = delete;

    /// Lines of this level ("error", "warning", "info") equal to `text`.
    [[nodiscard]] std::size_t Count(const std::string& level, const std::string& text) const
    {
        const std::vector<std::string> lines = m_sink->Lines();
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), level + ": " + text));
    }
    [[nodiscard]] std::string Text() const
    {
        std::string text;
        for (const std::string& line : m_sink->Lines())
            text += line + "\n";
        return text;
    }

private:
    class Sink final : public spdlog::sinks::base_sink<std::mutex> {
    public:
        std::vector<std::string> Lines()
        {
            std::lock_guard lock(mutex_);
            return m_lines;
        }

    protected:
        void sink_it_(const spdlog::details::log_msg& message) override
        {
            const auto level = spdlog::level::to_string_view(message.level);
            m_lines.push_back(std::string(level.data(), level.size()) + ": " +
                              std::string(message.payload.data(), message.payload.size()));
        }
        void flush_() override {}

    private:
        std::vector<std::string> m_lines;
    };

    std::shared_ptr<spdlog::logger> m_logger;
    std::shared_ptr<Sink> m_sink = std::make_shared<Sink>();
};

}  // namespace vaar::test

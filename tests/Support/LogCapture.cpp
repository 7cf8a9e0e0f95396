#include "Support/LogCapture.h"

#include <algorithm>
#include <mutex>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"

namespace vaar::test {
namespace {

class CollectingSink final : public spdlog::sinks::base_sink<std::mutex> {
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

}  // namespace

LogCapture::LogCapture(const char* channel)
    : m_logger(vaar::log::Get(channel)), m_sink(std::make_shared<CollectingSink>())
{
    m_logger->sinks().push_back(m_sink);
}

LogCapture::~LogCapture()
{
    auto& sinks = m_logger->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), m_sink), sinks.end());
}

std::vector<std::string> LogCapture::Lines() const
{
    return static_cast<CollectingSink&>(*m_sink).Lines();
}

std::size_t LogCapture::Count(const std::string& level, const std::string& text) const
{
    const std::string prefix = level + ": ";
    std::size_t count = 0;
    for (const std::string& line : Lines())
        count += line.rfind(prefix, 0) == 0 && line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

std::size_t LogCapture::CountExact(const std::string& level, const std::string& text) const
{
    const std::vector<std::string> lines = Lines();
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), level + ": " + text));
}

std::string LogCapture::Text() const
{
    std::string text;
    for (const std::string& line : Lines())
        text += line + "\n";
    return text;
}

}  // namespace vaar::test

#include "RenderLogCapture.h"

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

RenderLogCapture::RenderLogCapture() : m_sink(std::make_shared<CollectingSink>())
{
    vaar::log::Get("render")->sinks().push_back(m_sink);
}

RenderLogCapture::~RenderLogCapture()
{
    auto& sinks = vaar::log::Get("render")->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), m_sink), sinks.end());
}

std::vector<std::string> RenderLogCapture::Lines() const
{
    return static_cast<CollectingSink&>(*m_sink).Lines();
}

std::size_t RenderLogCapture::Count(const std::string& level, const std::string& text) const
{
    const std::string prefix = level + ": ";
    std::size_t count = 0;
    for (const std::string& line : Lines())
        count += line.rfind(prefix, 0) == 0 && line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

std::string RenderLogCapture::Text() const
{
    std::string text;
    for (const std::string& line : Lines())
        text += line + "\n";
    return text;
}

}  // namespace vaar::test

#pragma once
// Finds lines in a log file's text without depending on its source-location
// field.

#include <string>
#include <string_view>

namespace vaar::test {

/// True when one line of `log` holds "[channel] [level]" and, after it, `text`.
inline bool HasLogLine(std::string_view log, std::string_view channel, std::string_view level, std::string_view text)
{
    const std::string tag = "[" + std::string(channel) + "] [" + std::string(level) + "]";
    std::size_t start = 0;
    while (start < log.size()) {
        std::size_t end = log.find('\n', start);
        if (end == std::string_view::npos)
            end = log.size();
        const std::string_view line = log.substr(start, end - start);
        const std::size_t at = line.find(tag);
        if (at != std::string_view::npos && line.find(text, at + tag.size()) != std::string_view::npos)
            return true;
        start = end + 1;
    }
    return false;
}

}  // namespace vaar::test

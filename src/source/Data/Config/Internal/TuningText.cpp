#include "Data/Config/Internal/TuningText.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "Core/Platform/AsciiText.h"
#include "Data/Files/TextFile.h"

namespace Data::Config::Internal {

namespace {


bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The grammar that formatted stream input accepts for a double, and no more:
// sign, digits with an optional point and fraction, optional exponent.
bool IsPlainDecimal(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
    }
    return i == text.size();
}

}  // namespace

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

std::optional<std::string_view> SectionName(std::string_view line)
{
    if (line.size() > 2 && line.substr(0, 3) == "\xEF\xBB\xBF")
        line.remove_prefix(3);
    const std::string_view trimmed = Core::Platform::TrimAsciiBlanks(line);
    if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']')
        return std::nullopt;
    return Core::Platform::TrimAsciiBlanks(trimmed.substr(1, trimmed.size() - 2));
}

std::optional<double> ParseNumber(std::string_view text)
{
    if (!IsPlainDecimal(text))
        return std::nullopt;
    // from_chars takes no '+'; the sign is the only difference.
    if (text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::filesystem::path ResolveConfigFile(const std::filesystem::path& path)
{
    return Data::ResolvePathIgnoringCase(path.generic_string());
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return std::move(bytes).str();
}

bool IsKeyLine(std::string_view trimmed)
{
    return !trimmed.empty() && trimmed.front() != '#' && trimmed.front() != ';'
           && trimmed.find('=') != std::string_view::npos;
}

}  // namespace Data::Config::Internal

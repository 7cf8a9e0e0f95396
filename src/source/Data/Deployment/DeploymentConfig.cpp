#include "Data/Deployment/DeploymentConfig.h"

#include <charconv>
#include <fstream>
#include <iterator>

#include "Core/Platform/AsciiText.h"

namespace Data::Deployment {

namespace {

using Core::Platform::IsAsciiBlank;
using Core::Platform::TrimAsciiBlanks;

bool IsKeyCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_'
           || c == '-';
}

std::optional<std::int64_t> ParseInteger(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return negative ? -value : value;
}

DeploymentConfig& CurrentStorage()
{
    static DeploymentConfig current;
    return current;
}

}  // namespace

DeploymentConfig DeploymentConfig::Parse(std::string_view text, std::vector<std::string>& problems)
{
    DeploymentConfig config;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    const std::string prefix = std::string(kDeploymentFileName) + ": line ";
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        const std::string_view line = TrimAsciiBlanks(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            problems.push_back(prefix + std::to_string(lineNumber) + ": has no \"=\"; ignored");
            continue;
        }
        const std::string_view key = TrimAsciiBlanks(line.substr(0, equals));
        bool goodKey = !key.empty();
        for (char c : key)
            goodKey = goodKey && IsKeyCharacter(c);
        if (!goodKey) {
            problems.push_back(prefix + std::to_string(lineNumber) + ": \"" + std::string(key)
                               + "\" is not a key of letters, digits, '.', '_' and '-'; ignored");
            continue;
        }
        if (!config.m_values.emplace(std::string(key), std::string(TrimAsciiBlanks(line.substr(equals + 1)))).second)
            problems.push_back(prefix + std::to_string(lineNumber) + ": " + std::string(key)
                               + " is given more than once; the first value is kept");
    }
    return config;
}

std::optional<std::string_view> DeploymentConfig::Find(std::string_view key) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end())
        return std::nullopt;
    return std::string_view(found->second);
}

std::optional<std::int64_t> DeploymentConfig::FindInteger(std::string_view key) const
{
    const auto value = Find(key);
    return value ? ParseInteger(*value) : std::nullopt;
}

std::optional<std::vector<std::uint8_t>> DeploymentConfig::FindBytes(std::string_view key) const
{
    const auto tokens = FindList(key);
    if (!tokens)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::string_view token : *tokens) {
        if (token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X'))
            token.remove_prefix(2);
        unsigned byte = 0;
        const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), byte, 16);
        if (token.empty() || token.size() > 2 || ec != std::errc() || end != token.data() + token.size())
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(byte));
    }
    return bytes;
}

std::optional<std::vector<std::int64_t>> DeploymentConfig::FindIntegers(std::string_view key) const
{
    const auto tokens = FindList(key);
    if (!tokens)
        return std::nullopt;
    std::vector<std::int64_t> numbers;
    for (std::string_view token : *tokens) {
        const auto number = ParseInteger(token);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<std::vector<std::string_view>> DeploymentConfig::FindList(std::string_view key) const
{
    auto value = Find(key);
    if (!value)
        return std::nullopt;
    std::vector<std::string_view> tokens;
    std::string_view rest = *value;
    while (true) {
        while (!rest.empty() && (IsAsciiBlank(rest.front()) || rest.front() == ','))
            rest.remove_prefix(1);
        if (rest.empty())
            break;
        std::size_t length = 0;
        while (length < rest.size() && !IsAsciiBlank(rest[length]) && rest[length] != ',')
            ++length;
        tokens.push_back(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    return tokens;
}

std::string DeploymentConfig::MissingValueText(std::string_view key)
{
    return std::string(kDeploymentFileName) + ": " + std::string(key) + " is missing or not usable";
}

DeploymentConfig LoadDeploymentConfig(const std::filesystem::path& dataRoot, std::vector<std::string>& problems)
{
    const std::filesystem::path path = dataRoot / kDeploymentFileName;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back(path.generic_string() + " could not be read; deployment values are missing");
        return DeploymentConfig{};
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return DeploymentConfig::Parse(text, problems);
}

const DeploymentConfig& Current()
{
    return CurrentStorage();
}

void SetCurrent(DeploymentConfig config)
{
    CurrentStorage() = std::move(config);
}

}  // namespace Data::Deployment

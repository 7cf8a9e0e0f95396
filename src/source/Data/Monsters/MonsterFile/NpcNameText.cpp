#include "Data/Monsters/MonsterFile/NpcNameText.h"

#include <limits>
#include <optional>

#include "Text/Utf8.h"

namespace Data::Monsters {
namespace {

constexpr std::int32_t kHighestNumber = 1023;
constexpr std::size_t kLongestName = 64;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

/// A number from the front of `rest`, which then starts after its digits.
std::optional<std::int32_t> ReadNumber(std::string_view& rest)
{
    rest = Trim(rest);
    if (rest.empty()) {
        return std::nullopt;
    }
    const bool negative = rest.front() == '-';
    if (negative) {
        rest.remove_prefix(1);
    }
    std::uint32_t value = 0;
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') {
        const std::uint32_t digit = static_cast<std::uint32_t>(rest[digits] - '0');
        if (value > (std::numeric_limits<std::uint32_t>::max() - digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 + digit;
        ++digits;
    }
    if (digits == 0) {
        return std::nullopt;
    }
    rest.remove_prefix(digits);
    const std::int64_t signedValue = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
    if (signedValue < std::numeric_limits<std::int32_t>::min() || signedValue > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(signedValue);
}

void Warn(std::vector<Items::ItemDataIssue>& issues, const std::string& file, std::int32_t number, std::string field,
          std::string message)
{
    Items::ItemDataIssue issue;
    issue.file = file;
    issue.index = number;
    issue.field = std::move(field);
    issue.message = std::move(message);
    issues.push_back(std::move(issue));
}

}  // namespace

std::int32_t ReadNpcNameText(std::string_view text, const std::string& file, NpcNames& names,
                             std::vector<Items::ItemDataIssue>& issues)
{
    std::int32_t cutCount = 0;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.starts_with("//")) {
            continue;
        }
        if (line == "end") {
            break;
        }
        const std::string field = "line " + std::to_string(lineNumber);
        std::string_view rest = line;
        const auto number = ReadNumber(rest);
        const auto second = number ? ReadNumber(rest) : std::nullopt;
        std::optional<std::string> name;
        if (second) {
            rest = Trim(rest);
            if (rest.size() > 1 && rest.front() == '"') {
                const auto close = rest.find('"', 1);
                if (close != std::string_view::npos) {
                    name = std::string(rest.substr(1, close - 1));
                }
            }
        }
        if (!name) {
            Warn(issues, file, -1, field, "not <number> <number> \"<name>\"; skipped");
            continue;
        }
        if (*number < 0 || *number > kHighestNumber) {
            Warn(issues, file, -1, field,
                 "monster " + std::to_string(*number) + " is not a number from 0 to " + std::to_string(kHighestNumber) +
                     "; skipped");
            continue;
        }
        if (names.contains(*number)) {
            Warn(issues, file, *number, field,
                 "monster " + std::to_string(*number) + " has a name already; this one is skipped");
            continue;
        }
        if (!Core::Text::IsValidUtf8(*name)) {
            Warn(issues, file, *number, field,
                 "the name of monster " + std::to_string(*number) + " is not UTF-8; skipped");
            continue;
        }
        if (Core::Text::CutToUtf16Length(*name, kLongestName)) {
            Warn(issues, file, *number, field, "the name is longer than 64 characters and was cut");
            ++cutCount;
        }
        names.emplace(*number, std::move(*name));
    }
    return cutCount;
}

std::string WriteNpcNameText(const NpcNames& names, std::vector<Items::ItemDataIssue>& issues)
{
    std::string text;
    for (const auto& [number, name] : names) {
        const char* reason = nullptr;
        if (name.find('"') != std::string::npos) {
            reason = "a quote";
        } else if (name.find_first_of("\r\n") != std::string::npos) {
            reason = "a line break";
        }
        if (reason != nullptr) {
            Warn(issues, "", number, "monster " + std::to_string(number) + " name",
                 std::string("a name holding ") + reason + " cannot be written to a name file; left out");
            continue;
        }
        text += std::to_string(number) + "\t1\t\"" + name + "\"\r\n";
    }
    text += "end\r\n";
    return text;
}

}  // namespace Data::Monsters

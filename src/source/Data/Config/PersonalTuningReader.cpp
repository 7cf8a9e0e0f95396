#include <cmath>
#include <locale>
#include <sstream>

#include "Core/Platform/AsciiText.h"
#include "Data/Config/Internal/TuningText.h"
#include "Data/Config/PersonalTuning.h"

namespace Data::Config {

namespace {

using Data::Maps::LookValue;

// Look values from here on belong to the light mood, not to the player.
constexpr std::size_t kFirstMoodValue = static_cast<std::size_t>(LookValue::MoodBase);
constexpr std::size_t kSpelledOutProblems = 7;

class IssueList {
public:
    explicit IssueList(std::vector<std::string>& texts) : m_texts(texts) {}

    void Ignored(std::string_view key, const std::string& reason)
    {
        if (m_reported == kSpelledOutProblems) {
            ++m_suppressed;
            return;
        }
        m_texts.push_back("[" + std::string(PersonalTuningSection) + "] " + std::string(key) + ": " + reason);
        ++m_reported;
    }

    void Finish()
    {
        if (m_suppressed != 0)
            m_texts.push_back("[" + std::string(PersonalTuningSection) + "]: " + std::to_string(m_suppressed)
                              + " more ignored keys");
    }

private:
    std::vector<std::string>& m_texts;
    std::size_t m_reported = 0;
    std::size_t m_suppressed = 0;
};

std::string ValueReason(std::string_view value, bool whole, const std::string& lowest, const std::string& highest)
{
    return "is \"" + std::string(value) + (whole ? "\", must be a whole number from " : "\", must be a number from ")
           + lowest + " to " + highest;
}

void ReadEntry(std::string_view key, std::string_view value, PersonalTuning& record, IssueList& issues)
{
    const auto number = Internal::ParseNumber(value);
    if (key == MoodStrengthKey) {
        if (record.moodStrengthPercent) {
            issues.Ignored(key, "is in the section more than once");
        } else if (number && *number >= 0 && *number <= 100 && std::floor(*number) == *number) {
            record.moodStrengthPercent = static_cast<std::int32_t>(*number);
        } else {
            issues.Ignored(key, ValueReason(value, true, "0", "100"));
        }
        return;
    }
    const auto look = Data::Maps::FindLookValue(key);
    if (!look || static_cast<std::size_t>(*look) >= kFirstMoodValue) {
        issues.Ignored(key, "is not a tuning value");
        return;
    }
    auto& entry = record.values[static_cast<std::size_t>(*look)];
    if (entry) {
        issues.Ignored(key, "is in the section more than once");
        return;
    }
    const auto& info = Data::Maps::Info(*look);
    if (number && *number >= info.lowest && *number <= info.highest) {
        entry = *number;
        return;
    }
    issues.Ignored(key, ValueReason(value, false, FormatTuningNumber(info.lowest), FormatTuningNumber(info.highest)));
}

}  // namespace

bool PersonalTuning::Empty() const
{
    if (moodStrengthPercent)
        return false;
    for (const auto& value : values) {
        if (value)
            return false;
    }
    return true;
}

std::string FormatTuningNumber(double value)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

double NormalizeTuningNumber(double value)
{
    return Internal::ParseNumber(FormatTuningNumber(value)).value_or(value);
}

PersonalTuning ReadPersonalTuning(std::string_view text, std::vector<std::string>& problems)
{
    PersonalTuning record;
    IssueList issues(problems);
    bool inSection = false;
    for (const std::string_view line : Internal::SplitLines(text)) {
        if (const auto name = Internal::SectionName(line)) {
            inSection = Core::Platform::EqualsIgnoringAsciiCase(*name, PersonalTuningSection);
            continue;
        }
        if (!inSection)
            continue;
        const std::string_view trimmed = Core::Platform::TrimAsciiBlanks(line);
        if (trimmed.empty() || trimmed.front() == '#' || trimmed.front() == ';')
            continue;
        const std::size_t equals = trimmed.find('=');
        if (equals == std::string_view::npos) {
            issues.Ignored(trimmed, "has no value");
            continue;
        }
        ReadEntry(Core::Platform::TrimAsciiBlanks(trimmed.substr(0, equals)), Core::Platform::TrimAsciiBlanks(trimmed.substr(equals + 1)),
                  record, issues);
    }
    issues.Finish();
    return record;
}

PersonalTuning LoadPersonalTuningFile(const std::filesystem::path& path, std::vector<std::string>& problems)
{
    const auto text = Internal::ReadWholeFile(Internal::ResolveConfigFile(path));
    if (!text)
        return PersonalTuning{};
    return ReadPersonalTuning(*text, problems);
}

}  // namespace Data::Config

#include <cstdio>
#include <fstream>
#include <system_error>

#include "Core/Platform/AsciiText.h"
#include "Data/Config/Internal/TuningText.h"
#include "Data/Config/PersonalTuning.h"

namespace Data::Config {

namespace {

constexpr std::size_t kFirstMoodValue = static_cast<std::size_t>(Data::Maps::LookValue::MoodBase);

struct KeyChange {
    std::string key;
    std::optional<std::string> value;  // none: the key is removed
    bool written = false;
};

std::vector<KeyChange> Changes(const PersonalTuning& saved, const PersonalTuning& wanted)
{
    std::vector<KeyChange> changes;
    for (const auto& info : Data::Maps::LookValueInfos()) {
        const auto index = static_cast<std::size_t>(info.value);
        if (index >= kFirstMoodValue)
            continue;
        const auto& before = saved.values[index];
        const auto& after = wanted.values[index];
        if (before.has_value() == after.has_value() && (!before || *before == *after))
            continue;
        changes.push_back(KeyChange{info.key, after ? std::optional(FormatTuningNumber(*after)) : std::nullopt});
    }
    const auto& before = saved.moodStrengthPercent;
    const auto& after = wanted.moodStrengthPercent;
    if (before.has_value() != after.has_value() || (before && *before != *after))
        changes.push_back(
            KeyChange{std::string(MoodStrengthKey), after ? std::optional(std::to_string(*after)) : std::nullopt});
    return changes;
}

std::string NewKeyLines(std::vector<KeyChange>& changes, std::string_view ending)
{
    std::string lines;
    for (KeyChange& change : changes) {
        if (change.value && !change.written) {
            lines += change.key + "=" + *change.value + std::string(ending);
            change.written = true;
        }
    }
    return lines;
}

class SectionUpdater {
public:
    SectionUpdater(std::vector<KeyChange>& changes, std::string_view ending) : m_changes(changes), m_ending(ending) {}

    void Header(std::string_view line, bool tuning)
    {
        if (m_inSection)
            Close();
        m_inSection = tuning;
        if (tuning) {
            m_pending = std::string(line);
            m_content = false;
            m_insertion = m_pending.size();
        } else {
            m_output += line;
        }
    }

    void Line(std::string_view line)
    {
        if (!m_inSection) {
            m_output += line;
            return;
        }
        const std::string_view trimmed = Core::Platform::TrimAsciiBlanks(line);
        if (Internal::IsKeyLine(trimmed)) {
            const std::string_view key = Core::Platform::TrimAsciiBlanks(trimmed.substr(0, trimmed.find('=')));
            for (KeyChange& change : m_changes) {
                if (change.key != key)
                    continue;
                if (!change.value || change.written)
                    return;  // removed, or already written by an earlier line
                m_pending += change.key + "=" + *change.value + std::string(m_ending);
                change.written = true;
                MarkContent();
                return;
            }
        }
        m_pending += line;
        if (!trimmed.empty())
            MarkContent();
    }

    std::string Finish()
    {
        if (m_inSection)
            Close();
        if (!m_sectionFound) {
            const std::string lines = NewKeyLines(m_changes, m_ending);
            if (!lines.empty()) {
                if (!m_output.empty() && m_output.back() != '\n')
                    m_output += m_ending;
                m_output += "[" + std::string(PersonalTuningSection) + "]" + std::string(m_ending) + lines;
            }
        }
        return std::move(m_output);
    }

private:
    void MarkContent()
    {
        m_content = true;
        m_insertion = m_pending.size();
    }

    void Close()
    {
        m_sectionFound = true;
        m_inSection = false;
        if (m_keysPlaced) {
            if (m_content)
                m_output += m_pending;
            return;
        }
        m_keysPlaced = true;
        std::string lines = NewKeyLines(m_changes, m_ending);
        if (lines.empty()) {
            if (m_content)
                m_output += m_pending;
            return;
        }
        if (m_insertion == 0 || m_pending[m_insertion - 1] != '\n')
            lines.insert(0, m_ending);
        m_pending.insert(m_insertion, lines);
        m_output += m_pending;
    }

    std::vector<KeyChange>& m_changes;
    std::string_view m_ending;
    std::string m_output;
    std::string m_pending;
    bool m_inSection = false;
    bool m_sectionFound = false;
    bool m_keysPlaced = false;
    bool m_content = false;
    std::size_t m_insertion = 0;
};

PersonalTuningSaveResult Failed(const std::string& name, const std::filesystem::path& temporary,
                                const std::string& reason)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(temporary, ec))
        std::filesystem::remove(temporary, ec);
    return PersonalTuningSaveResult{false, name + ": " + reason + "; the file was left as it was"};
}

bool WriteBinary(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    return !out.fail();
}

}  // namespace

std::string UpdatePersonalTuningSection(std::string_view oldText, const PersonalTuning& saved,
                                        const PersonalTuning& wanted)
{
    std::vector<KeyChange> changes = Changes(saved, wanted);
    if (changes.empty())
        return std::string(oldText);
    const std::string_view ending = oldText.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    SectionUpdater updater(changes, ending);
    for (const std::string_view line : Internal::SplitLines(oldText)) {
        if (const auto name = Internal::SectionName(line))
            updater.Header(line, Core::Platform::EqualsIgnoringAsciiCase(*name, PersonalTuningSection));
        else
            updater.Line(line);
    }
    return updater.Finish();
}

PersonalTuningSaveResult SavePersonalTuningFile(const std::filesystem::path& path, const PersonalTuning& saved,
                                                const PersonalTuning& wanted)
{
    const std::filesystem::path resolved = Internal::ResolveConfigFile(path);
    const std::string name = resolved.generic_string();

    std::string oldText;
    std::error_code ec;
    if (std::filesystem::exists(resolved, ec)) {
        auto text = Internal::ReadWholeFile(resolved);
        if (!text)
            return PersonalTuningSaveResult{false, name + " could not be read"};
        oldText = std::move(*text);
    }
    if (oldText.size() > 1
        && ((oldText[0] == '\xFF' && oldText[1] == '\xFE') || (oldText[0] == '\xFE' && oldText[1] == '\xFF')))
        return PersonalTuningSaveResult{false,
                                        name + " is saved as UTF-16, which the tuning section cannot be written into"};

    const std::string newText = UpdatePersonalTuningSection(oldText, saved, wanted);
    if (newText == oldText)
        return PersonalTuningSaveResult{true, ""};

    std::filesystem::path temporary = resolved;
    temporary += ".tmp";
    const std::string temporaryName = temporary.filename().string();
    if (!WriteBinary(temporary, newText))
        return Failed(name, temporary, "could not write " + temporaryName);
    const auto readBack = Internal::ReadWholeFile(temporary);
    if (!readBack || *readBack != newText)
        return Failed(name, temporary, temporaryName + " did not read back as written");
    std::filesystem::rename(temporary, resolved, ec);
    if (ec)
        return Failed(name, temporary, "could not replace it (" + ec.message() + ")");
    return PersonalTuningSaveResult{true, ""};
}

}  // namespace Data::Config

#include "Render/RmlUi/Bridge/Themes/ThemeInheritance.h"

#include <set>
#include <string_view>
#include <utility>

#include "Data/Content/Content.h"

namespace UI::RmlBridge {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Blanks off both ends, then one pair of matching quotes; not trimmed again.
std::string Trim(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    std::string_view trimmed = text.substr(begin, end - begin);
    if (trimmed.size() >= 2 && (trimmed.front() == '"' || trimmed.front() == '\'') &&
        trimmed.back() == trimmed.front())
        trimmed = trimmed.substr(1, trimmed.size() - 2);
    return std::string(trimmed);
}

bool IsContentFolder(const std::filesystem::path& folder)
{
    return Content::Probe(folder) == static_cast<int>(Content::ProbeResult::Folder);
}

bool IsContentFile(const std::filesystem::path& file)
{
    return Content::Probe(file) == static_cast<int>(Content::ProbeResult::File);
}

std::string LowerExtension(const std::filesystem::path& path)
{
    return AsciiLower(path.extension().string());
}

}  // namespace

std::string AsciiLower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

ThemeInheritance::ThemeInheritance(std::filesystem::path themeFolder)
{
    Build(std::move(themeFolder));
}

bool ThemeInheritance::IsValidName(const std::string& name)
{
    if (name.empty())
        return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

ThemeInheritance::IniLine ThemeInheritance::ParseIniLine(std::string line)
{
    IniLine result;
    if (line.size() > 2 && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
        line.erase(0, 3);
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#' || trimmed.front() == ';')
        return result;
    if (trimmed.front() == '[' && trimmed.back() == ']' && trimmed.size() >= 2) {
        result.section = AsciiLower(Trim(std::string_view(trimmed).substr(1, trimmed.size() - 2)));
        return result;
    }
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string::npos)
        return result;
    result.key = AsciiLower(Trim(std::string_view(trimmed).substr(0, equals)));
    result.value = Trim(std::string_view(trimmed).substr(equals + 1));
    return result;
}

ThemeInheritance::Values ThemeInheritance::ReadValues(const std::filesystem::path& folder)
{
    Values values;
    for (const char* fileName : {"theme.ini", "tokens.ini"}) {
        const bool tokensFile = std::string_view(fileName) == "tokens.ini";
        const std::optional<std::string> text = Content::ReadFile(folder / fileName);
        if (!text)
            continue;
        std::string section;
        std::size_t start = 0;
        while (start <= text->size()) {
            std::size_t end = text->find('\n', start);
            if (end == std::string::npos)
                end = text->size();
            const IniLine line = ParseIniLine(text->substr(start, end - start));
            start = end + 1;
            if (line.section) {
                section = *line.section;
            } else if (line.key) {
                const bool stored = tokensFile ? section == "tokens" : !section.empty();
                if (stored)
                    values[section][*line.key] = line.value;
            }
        }
    }
    return values;
}

std::optional<std::string> ThemeInheritance::ReadSetting(const std::filesystem::path& folder,
                                                         const std::string& section, const std::string& key)
{
    const Values values = ReadValues(folder);
    const auto sectionIt = values.find(AsciiLower(section));
    if (sectionIt == values.end())
        return std::nullopt;
    const auto keyIt = sectionIt->second.find(AsciiLower(key));
    if (keyIt == sectionIt->second.end())
        return std::nullopt;
    return keyIt->second;
}

void ThemeInheritance::Build(std::filesystem::path themeFolder)
{
    const std::filesystem::path root = themeFolder.parent_path();
    std::set<std::string> visited;
    std::filesystem::path current = std::move(themeFolder);
    while (true) {
        const std::string name = AsciiLower(current.filename().string());
        if (!IsValidName(name) || !IsContentFolder(current)) {
            error = "Invalid or missing theme: " + current.generic_string();
            return;
        }
        if (!visited.insert(name).second) {
            error = "Theme inheritance cycle at: " + name;
            return;
        }
        m_directories.push_back(current);
        m_values.push_back(ReadValues(current));

        const Values& own = m_values.back();
        const auto themeSection = own.find("theme");
        if (themeSection == own.end())
            return;
        const auto base = themeSection->second.find("base");
        if (base == themeSection->second.end() || base->second.empty())
            return;
        const std::string baseName = AsciiLower(base->second);
        if (!IsValidName(baseName)) {
            error = "Invalid base theme: " + baseName;
            return;
        }
        current = root / baseName;
    }
}

std::optional<ThemeInheritance::Setting> ThemeInheritance::GetSetting(const std::string& section,
                                                                      const std::string& key) const
{
    if (!error.empty())
        return std::nullopt;
    const std::string lowerSection = AsciiLower(section);
    const std::string lowerKey = AsciiLower(key);
    for (std::size_t level = 0; level < m_values.size(); ++level) {
        const auto sectionIt = m_values[level].find(lowerSection);
        if (sectionIt == m_values[level].end())
            continue;
        const auto keyIt = sectionIt->second.find(lowerKey);
        if (keyIt != sectionIt->second.end())
            return Setting{keyIt->second, m_directories[level]};
    }
    return std::nullopt;
}

std::map<std::string, ThemeInheritance::Setting> ThemeInheritance::Section(const std::string& section) const
{
    std::map<std::string, Setting> result;
    if (!error.empty())
        return result;
    const std::string lowerSection = AsciiLower(section);
    for (std::size_t level = 0; level < m_values.size(); ++level) {
        const auto sectionIt = m_values[level].find(lowerSection);
        if (sectionIt == m_values[level].end())
            continue;
        for (const auto& [key, value] : sectionIt->second)
            result.try_emplace(key, Setting{value, m_directories[level]});
    }
    return result;
}

std::optional<std::filesystem::path> ThemeInheritance::ResolveFile(const std::filesystem::path& relative,
                                                                   bool packedTexture) const
{
    if (!error.empty() || relative.empty() || relative.has_root_directory())
        return std::nullopt;
    for (const std::filesystem::path& part : relative) {
        if (part == "..")
            return std::nullopt;
    }
    for (const std::filesystem::path& folder : m_directories) {
        const std::filesystem::path candidate = folder / relative;
        std::filesystem::path tested = candidate;
        if (packedTexture) {
            const std::string extension = LowerExtension(candidate);
            if (extension == ".tga")
                tested.replace_extension(".OZT");
            else if (extension == ".jpg")
                tested.replace_extension(".OZJ");
        }
        if (IsContentFile(tested))
            return candidate;
    }
    return std::nullopt;
}

}  // namespace UI::RmlBridge

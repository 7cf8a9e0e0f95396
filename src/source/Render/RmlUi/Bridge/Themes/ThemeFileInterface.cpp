#include "Render/RmlUi/Bridge/Themes/ThemeFileInterface.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <utility>

#include "Data/Content/Content.h"
#include "Render/RmlUi/Bridge/Themes/ThemeReport.h"
#include "Render/RmlUi/Bridge/Themes/ThemeFonts.h"
#include "Render/RmlUi/Bridge/Themes/ThemeInheritance.h"
#include "Render/RmlUi/Bridge/Themes/ThemeResources.h"

namespace UI::RmlBridge {
namespace {

struct OpenFile {
    std::string text;
    std::size_t position = 0;
};

OpenFile* Record(ThemeFileInterface::Handle file)
{
    return reinterpret_cast<OpenFile*>(file);
}

const std::regex& TokenPattern()
{
    static const std::regex tokenPattern("token\\(([a-zA-Z0-9_-]+)\\)", std::regex::ECMAScript);
    return tokenPattern;
}

bool IsThemeStyleSheet(const std::string& path)
{
    return path.size() >= 5 && path.compare(path.size() - 5, 5, ".rcss") == 0;
}

}  // namespace

std::string SubstituteTokens(const std::string& text, const std::string& themeFolder, const std::string& sheetPath)
{
    const ThemeInheritance reader{std::filesystem::path(themeFolder)};
    std::map<std::string, std::string> resolved;
    std::string out;
    out.reserve(text.size());
    auto last = text.cbegin();
    for (std::sregex_iterator match(text.begin(), text.end(), TokenPattern()), end; match != end; ++match) {
        out.append(last, text.cbegin() + match->position(0));
        last = text.cbegin() + match->position(0) + match->length(0);
        const std::string name = (*match)[1].str();
        auto found = resolved.find(name);
        if (found == resolved.end()) {
            std::optional<std::string> value = ResolveThemeFontToken(reader, name);
            if (!value) {
                if (std::optional<ThemeInheritance::Setting> setting = reader.GetSetting("Tokens", name))
                    value = std::move(setting->value);
            }
            if (!value)
                ReportTheme("Missing token '" + name + "' in stylesheet '" + sheetPath + "'.");
            found = resolved.emplace(name, value.value_or(std::string())).first;
        }
        out += found->second;
    }
    out.append(last, text.cend());
    return out;
}

ThemeFileInterface::Handle ThemeFileInterface::Open(const std::string& path)
{
    const std::string resolved = ResolveThemeResource(path, false);
    if (resolved.empty())
        return 0;
    std::optional<std::string> content = Content::ReadFile(std::filesystem::path(resolved));
    if (!content)
        return 0;
    auto file = std::make_unique<OpenFile>();
    file->text = std::move(*content);
    const std::optional<std::filesystem::path> folder = ThemeDirectoryForResource(path);
    if (folder && IsThemeStyleSheet(path) && !file->text.empty() && file->text.find("token(") != std::string::npos)
        file->text = SubstituteTokens(file->text, ThemePathUtf8(*folder), path);
    return reinterpret_cast<Handle>(file.release());
}

void ThemeFileInterface::Close(Handle file)
{
    if (file != 0)
        delete Record(file);
}

std::size_t ThemeFileInterface::Read(void* buffer, std::size_t size, Handle file)
{
    OpenFile* record = Record(file);
    if (record == nullptr)
        return 0;
    const std::size_t count = std::min(size, record->text.size() - record->position);
    if (count > 0)
        std::memcpy(buffer, record->text.data() + record->position, count);
    record->position += count;
    return count;
}

bool ThemeFileInterface::Seek(Handle file, long offset, int origin)
{
    OpenFile* record = Record(file);
    if (record == nullptr)
        return false;
    long long base = 0;
    switch (origin) {
    case 0: base = 0; break;
    case 1: base = static_cast<long long>(record->position); break;
    case 2: base = static_cast<long long>(record->text.size()); break;
    default: return false;
    }
    const long long target = base + offset;
    if (target < 0 || target > static_cast<long long>(record->text.size()))
        return false;
    record->position = static_cast<std::size_t>(target);
    return true;
}

std::size_t ThemeFileInterface::Tell(Handle file)
{
    const OpenFile* record = Record(file);
    return record == nullptr ? 0 : record->position;
}

bool ThemeFileInterface::LoadFile(const Rml::String& path, Rml::String& out)
{
    const Handle file = Open(path);
    if (file == 0)
        return false;
    out = std::move(Record(file)->text);
    Close(file);
    return true;
}

}  // namespace UI::RmlBridge

#pragma once
// The theme chain of one theme folder: the folder itself, then the folder
// of its base theme (key `base` of section `theme` in its theme.ini), the
// base's base and so on, with the settings of theme.ini and tokens.ini of
// every level.
//
// An object reads everything in its constructor and never changes after;
// it caches nothing outside itself, so a new object sees edited files. A
// broken chain (an invalid or missing theme, a cycle, an invalid base) is
// reported in `error`; every lookup then answers nothing. Files are read
// and probed through the content store. Any thread, one object at a time.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace UI::RmlBridge {

/// The themes folder, relative to the data root, with its trailing "/".
inline constexpr const char* kThemesFolder = "Data/Interface/RmlUi/themes/";

class ThemeInheritance {
public:
    /// One setting found along the chain and the folder that gave it.
    struct Setting {
        std::string value;
        std::filesystem::path directory;
    };

    /// One parsed settings line: a section header, a key line or neither.
    struct IniLine {
        std::optional<std::string> section;
        std::optional<std::string> key;
        std::string value;
    };

    /// section -> key -> value, names lower-cased.
    using Values = std::map<std::string, std::map<std::string, std::string>>;

    /// Walks the chain from `themeFolder`; never fails, see `error`.
    explicit ThemeInheritance(std::filesystem::path themeFolder);

    /// Empty when the chain was followed to its end; else the problem.
    std::string error;

    /// The nearest level's value of section/key (matched lower-cased).
    [[nodiscard]] std::optional<Setting> GetSetting(const std::string& section, const std::string& key) const;
    /// Every key of a section along the chain, the nearest level winning.
    [[nodiscard]] std::map<std::string, Setting> Section(const std::string& section) const;
    /// The first level's folder joined with `relative` that holds the file;
    /// with `packedTexture`, ".tga"/".jpg" are probed as ".OZT"/".OZJ".
    [[nodiscard]] std::optional<std::filesystem::path> ResolveFile(const std::filesystem::path& relative,
                                                                   bool packedTexture) const;
    /// The chain's folders, the theme's own first.
    [[nodiscard]] const std::vector<std::filesystem::path>& Directories() const { return m_directories; }

    /// Non-empty and only a-z, 0-9, "_" and "-".
    [[nodiscard]] static bool IsValidName(const std::string& name);
    [[nodiscard]] static IniLine ParseIniLine(std::string line);
    /// The settings of one folder alone (theme.ini, then tokens.ini).
    [[nodiscard]] static Values ReadValues(const std::filesystem::path& folder);
    /// One setting of one folder alone; no base is consulted.
    [[nodiscard]] static std::optional<std::string> ReadSetting(const std::filesystem::path& folder,
                                                                const std::string& section, const std::string& key);

private:
    void Build(std::filesystem::path themeFolder);

    std::vector<std::filesystem::path> m_directories;
    std::vector<Values> m_values;
};

/// ASCII lower-case copy.
[[nodiscard]] std::string AsciiLower(std::string text);

}  // namespace UI::RmlBridge

#pragma once
// The languages of the legacy item files: the three-letter code in a legacy
// file's name and the locale that goes with it.

#include <span>
#include <string>

namespace Data {

struct LegacyLanguage {
    std::wstring fileCode;  // "Eng"
    std::string locale;     // "en"
};

/// Eng/en, Por/pt, Spn/es; built on first use and kept until exit.
[[nodiscard]] std::span<const LegacyLanguage> GetLegacyLanguages();

namespace Items {
/// The same table, for the import of the legacy item files.
[[nodiscard]] std::span<const LegacyLanguage> GetItemBmdLanguages();
}  // namespace Items

}  // namespace Data

#pragma once
// The language of the legacy data files ("Eng"): it names files such as
// Quest_<lang>.bmd, so only short ASCII letter codes are accepted.

#include <string>
#include <string_view>

/// The data language in force; "Eng" until the configuration says otherwise.
extern std::wstring g_strSelectedML;

namespace Core {

inline constexpr std::wstring_view kDefaultDataLanguage = L"Eng";

/// `configured` when it is one to three ASCII letters, else "Eng": the code
/// becomes part of file names, so nothing else may pass.
[[nodiscard]] std::wstring ChooseDataLanguage(std::wstring_view configured);

}  // namespace Core

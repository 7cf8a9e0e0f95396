#pragma once
// The name and chat word filters: the two word lists that the legacy list
// files fill at start-up (Data/ListFiles/ListFileTables.h), and the tests a
// new character's name and a chat line must pass. A word is found anywhere
// in the text, case-sensitive, after the text's blanks are removed.
//
// Main thread only; the list readers fill the tables before the first check.

#include <string_view>

/// True when `text` holds a word of the general filter. With `command` set,
/// a text starting with "/" is a chat command and passes.
[[nodiscard]] bool CheckAbuseFilter(const wchar_t* text, bool command = true);
/// True when `text` holds a word of the name filter.
[[nodiscard]] bool CheckAbuseNameFilter(const wchar_t* text);
/// True when the name being typed (the first legacy input line) is refused:
/// by the two lists, then the character windows' fixed name rules.
[[nodiscard]] bool CheckName();

namespace Scenes::Filters {

/// The list part of the name check: the name filter, then the general
/// filter with the command rule.
[[nodiscard]] bool ListsRefuseName(std::wstring_view name);

/// Hands ListsRefuseName to the character windows' name check.
void InstallNameFilterHook();

}  // namespace Scenes::Filters

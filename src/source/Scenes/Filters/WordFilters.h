#pragma once
// The name and chat word filters: two word lists filled at start-up from the
// legacy list files, and the tests a new character's name and a chat line
// must pass. A word is found anywhere in the text, case-sensitive, after the
// text's blanks are removed.
//
// Main thread only; the list readers fill the tables before the first check.

#include <string_view>

#include "Data/ListFiles/ListFileTables.h"

// The two lists are the tables the list file readers fill.
inline constexpr int kAbuseFilterEntries = kAbuseFilterCount;
inline constexpr int kAbuseNameFilterEntries = kAbuseNameFilterCount;
/// Characters per entry; an entry shorter than this ends with a zero.
inline constexpr int kAbuseWordLength = kFilterEntryChars;

/// True when `text` holds a word of the general filter. With `command` set,
/// a text starting with "/" is a chat command and passes.
[[nodiscard]] bool CheckAbuseFilter(const wchar_t* text, bool command = true);
/// True when `text` holds a word of the name filter.
[[nodiscard]] bool CheckAbuseNameFilter(const wchar_t* text);
/// True when the name being typed (the first legacy input line) is refused.
[[nodiscard]] bool CheckName();

namespace Scenes::Filters {

/// CheckName's rules for `name`.
[[nodiscard]] bool IsNameRefused(std::wstring_view name);

/// Empties both lists (tests).
void ResetWordFiltersForTests();

}  // namespace Scenes::Filters

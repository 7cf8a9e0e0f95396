#pragma once
// The name and chat word filters: two word lists filled at start-up from the
// legacy list files, and the tests a new character's name and a chat line
// must pass. A word is found anywhere in the text, case-sensitive, after the
// text's blanks are removed.
//
// Main thread only; the list readers fill the tables before the first check.

#include <string_view>

inline constexpr int kAbuseFilterEntries = 1000;
inline constexpr int kAbuseNameFilterEntries = 500;
/// Characters per entry; an entry shorter than this ends with a zero.
inline constexpr int kAbuseWordLength = 20;

/// The general word filter; only the first AbuseFilterNumber entries count.
extern wchar_t AbuseFilter[kAbuseFilterEntries][kAbuseWordLength];
extern int AbuseFilterNumber;
/// The name filter; only the first AbuseNameFilterNumber entries count.
extern wchar_t AbuseNameFilter[kAbuseNameFilterEntries][kAbuseWordLength];
extern int AbuseNameFilterNumber;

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

#pragma once
// The twelve built-in UI locales, the current locale and the switch.
//
// SetLocale stores the chosen locale, rewrites every text slot of the four
// domains (Dialog, Editor, Game, Metadata, in that order), expands the item
// texts and then notifies the observers in registration order. Code reads
// the texts through the domains' slot variables. Main thread only.

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

namespace I18N {

inline constexpr std::size_t LocaleCount = 12;

/// "en", "de", "es", "id", "ja", "pl", "pt", "ru", "tl", "uk", "zh-CN",
/// "zh-TW": the column order of every text table.
extern const char* const kLocales[LocaleCount];
/// Each code with its language's own name (UTF-8).
extern const std::pair<const char*, const char*> kLanguageDisplayNames[LocaleCount];

extern int g_currentLocaleIndex;
extern const char* g_currentLocale;

using LocaleObserver = void (*)(void* user) noexcept;

/// The index of an exactly matching code; -1 for null or any other text.
[[nodiscard]] int LocaleIndex(const char* code);
/// Switches to `code`; an unknown code or null selects English. Observers
/// hear of every call, also when the locale stays the same.
void SetLocale(const char* code);
[[nodiscard]] const char* GetCurrentLocale();
[[nodiscard]] std::span<const char* const> GetAvailableLocales();
/// The language's own name; "" for null; an unknown code comes back as is.
[[nodiscard]] const char* GetLanguageDisplayName(const char* code);

/// A null function or a pair already registered is ignored.
void RegisterLocaleObserver(LocaleObserver function, void* user);
/// Removes the pair; the order of the others may change.
void UnregisterLocaleObserver(LocaleObserver function, void* user);

}  // namespace I18N

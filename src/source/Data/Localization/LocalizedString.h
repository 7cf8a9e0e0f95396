#pragma once
// A player-visible text with one form per language.
//
// The default text is the English form (locale code "en"); further forms sit
// under their locale codes. Display code asks Get with the current UI locale;
// validators ask GetOwn to learn whether a language has a text of its own.
// Where one plain string must carry every form, Serialize/Parse give the
// one-string form: the default text, then "||code=text" per further form, in
// byte order of the codes, with no escaping.

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace Data {

/// The locale code that always names the default text.
inline constexpr std::string_view NeutralLocale = "en";

struct LocalizedString {
    std::string text;                                             // the English form
    std::map<std::string, std::string, std::less<>> localeTexts;  // never "en", never an empty text

    LocalizedString() = default;
    explicit LocalizedString(std::string defaultText) : text(std::move(defaultText)) {}
    LocalizedString(const LocalizedString&) = default;
    LocalizedString& operator=(const LocalizedString&) = default;
    /// Moving leaves the source without any text.
    LocalizedString(LocalizedString&& other) noexcept;
    LocalizedString& operator=(LocalizedString&& other) noexcept;
    ~LocalizedString() = default;

    /// The form stored under exactly `locale`, else the default text. The
    /// reference lives as long as this value is not changed.
    [[nodiscard]] const std::string& Get(std::string_view locale) const;
    /// "en": the default text; any other code: its own form, or an empty
    /// text when it has none (no fallback).
    [[nodiscard]] const std::string& GetOwn(std::string_view locale) const;
    /// "en" replaces the default text (also by an empty one); for another
    /// code an empty text removes the form, any other text stores it.
    void Set(std::string_view locale, std::string value);

    /// True when `value` holds the separator "||".
    [[nodiscard]] static bool ContainsSeparator(std::string_view value);
    /// Not empty, and every byte '-', an ASCII letter or an ASCII digit,
    /// whatever the process's character classes.
    [[nodiscard]] static bool IsValidLocaleCode(std::string_view code);

    /// The one-string form.
    [[nodiscard]] std::string Serialize() const;
    /// A value read from the one-string form; never fails.
    [[nodiscard]] static LocalizedString Parse(std::string_view value);

    friend bool operator==(const LocalizedString&, const LocalizedString&) = default;
};

}  // namespace Data

#include "Scenes/Filters/WordFilters.h"

#include <algorithm>
#include <cstddef>
#include <cwchar>
#include <span>
#include <string>

#include "Core/Input/LegacyTextInput.h"
#include "I18N/GameTexts.h"
#include "Text/I18N/GameTexts.h"

wchar_t AbuseFilter[kAbuseFilterEntries][kAbuseWordLength] = {};
int AbuseFilterNumber = 0;
wchar_t AbuseNameFilter[kAbuseNameFilterEntries][kAbuseWordLength] = {};
int AbuseNameFilterNumber = 0;

namespace {

constexpr std::size_t kChatBuffer = 2048;
constexpr std::size_t kNameBuffer = 256;

// The text without its blanks (U+0020 only), cut to the working buffer of
// the legacy filter (one place kept for its terminator).
std::wstring WithoutBlanks(const wchar_t* text, std::size_t buffer)
{
    std::wstring out;
    for (const wchar_t* c = text; *c != L'\0' && out.size() + 1 < buffer; ++c) {
        if (*c != L' ')
            out.push_back(*c);
    }
    return out;
}

// The legacy word search with its prefix-only switch off: an empty word is
// always found.
bool Contains(std::wstring_view text, std::wstring_view word)
{
    return text.find(word) != std::wstring_view::npos;
}

// An entry's word: up to its zero or its full width, never past it.
std::wstring_view Word(const wchar_t (&entry)[kAbuseWordLength])
{
    std::size_t length = 0;
    while (length < static_cast<std::size_t>(kAbuseWordLength) && entry[length] != L'\0')
        ++length;
    return {entry, length};
}

template <std::size_t N>
bool AnyWordIn(std::wstring_view text, const wchar_t (&table)[N][kAbuseWordLength], int count)
{
    const std::size_t used = count < 0 ? 0 : std::min(static_cast<std::size_t>(count), N);
    for (const auto& entry : std::span(table).first(used)) {
        if (Contains(text, Word(entry)))
            return true;
    }
    return false;
}

}  // namespace

bool CheckAbuseFilter(const wchar_t* text, bool command)
{
    if (text == nullptr)
        return false;
    if (command && text[0] == L'/')
        return false;
    return AnyWordIn(WithoutBlanks(text, kChatBuffer), AbuseFilter, AbuseFilterNumber);
}

bool CheckAbuseNameFilter(const wchar_t* text)
{
    if (text == nullptr)
        return false;
    return AnyWordIn(WithoutBlanks(text, kNameBuffer), AbuseNameFilter, AbuseNameFilterNumber);
}

bool CheckName()
{
    const wchar_t* line = InputText[0];
    std::size_t length = 0;
    while (length < static_cast<std::size_t>(kLegacyInputTextLength) && line[length] != L'\0')
        ++length;
    return Scenes::Filters::IsNameRefused({line, length});
}

namespace Scenes::Filters {

bool IsNameRefused(std::wstring_view name)
{
    const std::wstring text(name);
    if (CheckAbuseNameFilter(text.c_str()))
        return true;
    if (CheckAbuseFilter(text.c_str(), true))
        return true;
    for (const wchar_t* separator : {L" ", L"\u3000", L".", L"\u00B7", L"\u223C"}) {
        if (Contains(name, separator))
            return true;
    }
    for (const wchar_t* maker : {L"Orvik", L"OrVik", L"orvik", L"ORVIK"}) {
        if (Contains(name, maker))
            return true;
    }
    return Contains(name, I18N::Game::Operation) || Contains(name, I18N::Game::ORVIK);
}

void ResetWordFiltersForTests()
{
    std::wmemset(&AbuseFilter[0][0], L'\0', sizeof(AbuseFilter) / sizeof(wchar_t));
    std::wmemset(&AbuseNameFilter[0][0], L'\0', sizeof(AbuseNameFilter) / sizeof(wchar_t));
    AbuseFilterNumber = 0;
    AbuseNameFilterNumber = 0;
}

}  // namespace Scenes::Filters

#include "Scenes/Filters/WordFilters.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <utility>

#include "Core/Input/LegacyTextInput.h"
#include "Data/ListFiles/ListFileTables.h"
#include "UI/LoginScene/LoginScene.h"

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

// An entry's word: up to its zero or its full width, never past it.
std::wstring_view Word(const FilterEntry& entry)
{
    std::size_t length = 0;
    while (length < static_cast<std::size_t>(kFilterEntryChars) && entry[length] != L'\0')
        ++length;
    return {entry, length};
}

// The legacy word search with its prefix-only switch off: an empty word is
// always found.
template <std::size_t N>
bool AnyWordIn(std::wstring_view text, std::span<FilterEntry, N> table, int count)
{
    const std::size_t used = count < 0 ? 0 : std::min(static_cast<std::size_t>(count), N);
    for (const FilterEntry& entry : table.first(used)) {
        if (text.find(Word(entry)) != std::wstring_view::npos)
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
    return AnyWordIn(WithoutBlanks(text, kChatBuffer), Data::ListFiles::ChatFilterTable(), AbuseFilterNumber);
}

bool CheckAbuseNameFilter(const wchar_t* text)
{
    if (text == nullptr)
        return false;
    return AnyWordIn(WithoutBlanks(text, kNameBuffer), Data::ListFiles::NameFilterTable(), AbuseNameFilterNumber);
}

bool CheckName()
{
    const wchar_t* line = InputText[0];
    std::size_t length = 0;
    while (length < static_cast<std::size_t>(kLegacyInputTextLength) && line[length] != L'\0')
        ++length;
    const std::wstring_view name(line, length);
    // The windows' check asks the lists through its hook; asking them here
    // as well keeps the order when no hook is installed.
    return Scenes::Filters::ListsRefuseName(name) || UI::LoginScene::CheckName(name);
}

namespace Scenes::Filters {

bool ListsRefuseName(std::wstring_view name)
{
    const std::wstring text(name);
    return CheckAbuseNameFilter(text.c_str()) || CheckAbuseFilter(text.c_str(), true);
}

void InstallNameFilterHook()
{
    UI::LoginScene::CharacterSceneHooks hooks = UI::LoginScene::CharacterScene();
    hooks.filterRefuses = [](std::wstring_view name) { return ListsRefuseName(name); };
    UI::LoginScene::SetCharacterSceneHooks(std::move(hooks));
}

}  // namespace Scenes::Filters

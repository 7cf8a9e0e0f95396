#include "Text/Translation/ItemTexts.h"

#include <algorithm>
#include <cwchar>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Text/I18N/ItemTexts.h"
#include "Text/I18N/Locales.h"
#include "Text/Utf8.h"

namespace Data::Translation::ItemTexts {
namespace {

struct ObserverEntry {
    TextsChangedObserver function = nullptr;
    void* user = nullptr;
    friend bool operator==(const ObserverEntry&, const ObserverEntry&) = default;
};

NameResolver& Resolver()
{
    static NameResolver resolver;
    return resolver;
}

// Every expansion ever made stays here, so that the characters a UI slot
// points at stay valid for the rest of the program.
std::unordered_set<std::wstring>& Expansions()
{
    static std::unordered_set<std::wstring> expansions;
    return expansions;
}

std::vector<ObserverEntry>& Observers()
{
    static std::vector<ObserverEntry> observers;
    return observers;
}

const wchar_t* ExpandWide(const wchar_t* text, int localeIndex) noexcept
{
    if (text == nullptr || !Resolver() || std::wcslen(text) < 6 || std::wcsstr(text, L"{item:") == nullptr)
        return text;
    try {
        const std::span<const char* const> locales = I18N::GetAvailableLocales();
        const std::string_view language =
            localeIndex >= 0 && static_cast<std::size_t>(localeIndex) < locales.size() ? locales[localeIndex] : "en";
        const std::string utf8 = Core::Text::ToUtf8(text);
        const std::string expanded = ExpandText(utf8, language);
        if (expanded == utf8)
            return text;
        return Expansions().insert(Core::Text::FromUtf8(expanded)).first->c_str();
    } catch (...) {
        // A resolver may throw; the unexpanded text is shown instead.
        return text;
    }
}

}  // namespace

void SetNameResolver(NameResolver resolver)
{
    Resolver() = std::move(resolver);
    I18N::SetItemTextExpander(Resolver() ? &ExpandWide : nullptr);
}

std::string ExpandText(std::string_view text, std::string_view language)
{
    std::string result;
    result.reserve(text.size());
    std::size_t copied = 0;
    const NameResolver& resolver = Resolver();
    for (const ItemReferenceMatch& match : FindItemReferences(text)) {
        result += text.substr(copied, match.offset - copied);
        std::optional<std::string> name;
        if (match.reference && resolver)
            name = resolver(*match.reference, language);
        if (name)
            result += *name;
        else
            result += text.substr(match.offset, match.length);
        copied = match.offset + match.length;
    }
    result += text.substr(copied);
    return result;
}

bool Refresh()
{
    const bool changed = I18N::ExpandItemTexts();
    if (changed) {
        const std::vector<ObserverEntry> observers = Observers();
        for (const ObserverEntry& entry : observers)
            entry.function(entry.user);
    }
    return changed;
}

void RegisterTextsChangedObserver(TextsChangedObserver function, void* user)
{
    // A null function would be called without a test; refuse it here.
    if (function != nullptr)
        Observers().push_back(ObserverEntry{function, user});
}

void UnregisterTextsChangedObserver(TextsChangedObserver function, void* user)
{
    std::erase(Observers(), ObserverEntry{function, user});
}

}  // namespace Data::Translation::ItemTexts

#include "Engine/Items/ItemOptionLines.h"

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "Data/Items/ItemDatabase.h"
#include "Data/Items/Placeholders.h"
#include "Data/Localization/LocalizedString.h"
#include "Engine/Items/Internal/WideSink.h"
#include "Engine/Items/ItemTooltipServices.h"
#include "Text/I18N/Locales.h"
#include "Text/Utf8.h"

namespace Engine::Items::OptionLines {
namespace {

struct SplitText {
    std::vector<std::wstring> parts;     // one more than the split points
    std::vector<bool> splitsAtDivisor;  // per split point: divisor, else value
};

struct Key {
    const Data::LocalizedString* text = nullptr;
    std::string locale;

    friend bool operator==(const Key&, const Key&) = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const noexcept
    {
        return std::hash<const void*>{}(key.text) ^ (std::hash<std::string>{}(key.locale) * 31U);
    }
};

struct Cache {
    std::unordered_map<Key, SplitText, KeyHash> entries;
    std::int64_t version = -1;
};

Cache& TheCache()
{
    static Cache cache;
    return cache;
}

SplitText Split(const std::string& text)
{
    SplitText split;
    std::string pending;
    std::size_t read = 0;
    for (const Data::Items::PlaceholderSpan& span : Data::Items::FindPlaceholders(text).spans) {
        const bool divisor = span.name == "divisor";
        if (!divisor && span.name != "value")
            continue;
        pending.append(text, read, span.start - read);
        split.parts.push_back(Core::Text::FromUtf8(pending));
        split.splitsAtDivisor.push_back(divisor);
        pending.clear();
        read = span.end;
    }
    pending.append(text, read);
    split.parts.push_back(Core::Text::FromUtf8(pending));
    return split;
}

}  // namespace

bool Write(std::string_view textId, const LineValues& values, wchar_t* out, std::size_t capacity)
{
    const auto* texts = GetItemTooltipServices().optionTexts();
    if (texts == nullptr || out == nullptr)
        return false;
    const auto found = texts->find(textId);
    if (found == texts->end() || capacity == 0)
        return false;

    const char* current = I18N::GetCurrentLocale();
    const std::string_view locale = current != nullptr ? current : "";
    Cache& cache = TheCache();
    const std::int64_t version = Data::Items::ItemDatabase::GetInstance().dataVersion;
    if (version != cache.version) {
        cache.entries.clear();
        cache.version = version;
    }
    Key key{&found->second, std::string(locale)};
    auto entry = cache.entries.find(key);
    if (entry == cache.entries.end())
        entry = cache.entries.emplace(std::move(key), Split(found->second.Get(locale))).first;

    const SplitText& split = entry->second;
    Internal::WideSink sink(out, capacity);
    for (std::size_t i = 0; i < split.parts.size(); ++i) {
        if (i > 0)
            sink.AppendNumber(split.splitsAtDivisor[i - 1] ? values.divisor : values.value);
        sink.Append(split.parts[i]);
    }
    return true;
}

}  // namespace Engine::Items::OptionLines

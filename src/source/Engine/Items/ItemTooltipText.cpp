#include "Engine/Items/ItemTooltipText.h"

#include <cstring>
#include <cwchar>
#include <functional>
#include <optional>
#include <unordered_map>

#include "Data/Items/ItemDatabase.h"
#include "Data/Items/ItemDefinition.h"
#include "Data/Items/ItemStatProfiles.h"
#include "Data/Items/Placeholders.h"
#include "Data/Skills/SkillAttribute.h"
#include "Engine/Items/Internal/WideSink.h"
#include "Engine/Items/ItemTooltipServices.h"
#include "Engine/Items/TooltipValues.h"
#include "Text/Translation/ItemReference.h"
#include "Text/Utf8.h"

namespace Engine::Items::TooltipText {
namespace {

constexpr std::size_t kLocaleBytes = 16;
constexpr int kSkillCount = 720;

struct Key {
    const char* textData = nullptr;
    std::size_t textSize = 0;
    const void* arguments = nullptr;
    const Data::Items::ItemDefinition* definition = nullptr;
    char locale[kLocaleBytes] = {};
    bool english = false;

    friend bool operator==(const Key& a, const Key& b)
    {
        return a.textData == b.textData && a.textSize == b.textSize && a.arguments == b.arguments &&
               a.definition == b.definition && std::strncmp(a.locale, b.locale, kLocaleBytes) == 0 &&
               a.english == b.english;
    }
};

struct KeyHash {
    std::size_t operator()(const Key& key) const noexcept
    {
        std::size_t hash = 14695981039346656037ULL;
        const auto mix = [&hash](std::size_t value) { hash = (hash ^ value) * 1099511628211ULL; };
        mix(reinterpret_cast<std::uintptr_t>(key.textData));
        mix(key.textSize);
        mix(reinterpret_cast<std::uintptr_t>(key.arguments));
        mix(reinterpret_cast<std::uintptr_t>(key.definition));
        for (std::size_t i = 0; i < kLocaleBytes && key.locale[i] != '\0'; ++i)
            mix(static_cast<unsigned char>(key.locale[i]));
        mix(key.english ? 1 : 0);
        return hash;
    }
};

struct Cache {
    std::unordered_map<Key, Compiled, KeyHash> entries;
    std::int64_t version = -1;
    std::int64_t nameVersion = -1;
};

Cache& TheCache()
{
    static Cache cache;
    return cache;
}

std::wstring Wide(const std::string& text)
{
    return Core::Text::FromUtf8(text);
}

using Spans = std::vector<Data::Items::PlaceholderSpan>;
using Resolved = std::vector<std::optional<std::string>>;

// The source from the placeholder at `start` to the end, item references
// replaced and every other placeholder as written.
std::string NamedRest(std::string_view text, const Spans& spans, const Resolved& resolved, std::size_t start)
{
    std::string rest;
    std::size_t read = spans[start].start;
    for (std::size_t i = start; i < spans.size(); ++i) {
        if (!resolved[i])
            continue;
        rest.append(text.substr(read, spans[i].start - read));
        rest.append(*resolved[i]);
        read = spans[i].end;
    }
    rest.append(text.substr(read));
    return rest;
}

struct Context {
    Arguments arguments;
    const Data::Items::ItemDefinition* definition;
    std::string_view locale;
    const Data::Items::ItemDatabase& database;
};

// Fills the piece for the placeholder name; false when nothing resolves it.
bool Resolve(std::string_view name, Piece& piece, const Context& context)
{
    for (const auto& [from, to] : context.arguments) {
        if (from == name) {
            name = to;
            break;
        }
    }
    if (const std::optional<Data::Items::GameDataValue> data = Data::Items::ReadGameDataValue(name)) {
        switch (data->kind) {
        case Data::Items::GameDataValueKind::SkillMana: piece.kind = PieceKind::SkillMana; break;
        case Data::Items::GameDataValueKind::SkillName: piece.kind = PieceKind::SkillName; break;
        case Data::Items::GameDataValueKind::MonsterName: piece.kind = PieceKind::MonsterName; break;
        }
        piece.number = data->number;
        return true;
    }
    if (context.definition != nullptr) {
        for (const Data::Items::ItemLevelValues& values : context.definition->levelValues) {
            if (values.placeholder != name)
                continue;
            piece.kind = PieceKind::LevelValue;
            for (const Data::Items::ItemLevelValue& entry : values.values) {
                if (entry.sharedText.empty()) {
                    piece.list.push_back(Wide(entry.text.Get(context.locale)));
                } else {
                    const Data::LocalizedString* shared = context.database.tooltipFile.FindText(entry.sharedText);
                    piece.list.push_back(shared != nullptr ? Wide(shared->Get(context.locale)) : std::wstring{});
                }
            }
            return true;
        }
    }
    if (const std::optional<Data::Items::TooltipValue> value = Data::Items::FindBuiltInPlaceholder(name)) {
        piece.kind = PieceKind::Value;
        piece.value = *value;
        return true;
    }
    const std::string_view tableName = Data::Items::GetPlaceholderTable(name);
    if (!tableName.empty()) {
        if (const Data::Items::ItemStatTable* table = context.database.statProfiles.FindTable(tableName)) {
            piece.kind = PieceKind::Table;
            piece.table = table;
            return true;
        }
    }
    return false;
}

Compiled CompileText(std::string_view text, const Context& context, bool english)
{
    const std::string_view referenceLanguage = english ? std::string_view("en") : context.database.displayLocale;
    const Data::Items::FoundPlaceholders found = Data::Items::FindPlaceholders(text);
    const Spans& spans = found.spans;

    Resolved resolved(spans.size());
    const ItemTooltipServices& services = GetItemTooltipServices();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (const auto reference = Data::Translation::ParseItemReferenceName(spans[i].name)) {
            std::string name = services.referencedName(*reference, referenceLanguage);
            resolved[i] = name.empty() ? std::string(text.substr(spans[i].start, spans[i].end - spans[i].start))
                                       : std::move(name);
        }
    }

    Compiled compiled;
    std::string pending;
    std::size_t read = 0;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        pending.append(text.substr(read, spans[i].start - read));
        if (resolved[i]) {
            pending.append(*resolved[i]);
            read = spans[i].end;
            continue;
        }
        Piece piece;
        if (!Resolve(spans[i].name, piece, context)) {
            // The rest of the line stays as the data wrote it.
            Piece tail;
            tail.text = Wide(pending + NamedRest(text, spans, resolved, i));
            compiled.pieces.push_back(std::move(tail));
            return compiled;
        }
        piece.text = Wide(pending);
        pending.clear();
        piece.fallback = Wide(NamedRest(text, spans, resolved, i));
        compiled.pieces.push_back(std::move(piece));
        read = spans[i].end;
    }
    Piece tail;
    pending.append(text.substr(read));
    tail.text = Wide(pending);
    compiled.pieces.push_back(std::move(tail));
    return compiled;
}

}  // namespace

const Compiled& Compile(std::string_view text, Arguments arguments, const Data::Items::ItemDefinition* definition,
                        std::string_view locale, std::string_view language)
{
    Cache& cache = TheCache();
    const Data::Items::ItemDatabase& database = Data::Items::ItemDatabase::GetInstance();
    if (database.dataVersion != cache.version || static_cast<std::int64_t>(database.textVersion) != cache.nameVersion) {
        cache.entries.clear();
        cache.version = database.dataVersion;
        cache.nameVersion = database.textVersion;
    }

    Key key;
    key.textData = text.data();
    key.textSize = text.size();
    key.arguments = arguments.data();
    key.definition = definition;
    const std::size_t localeBytes = locale.size() < kLocaleBytes - 1 ? locale.size() : kLocaleBytes - 1;
    std::memcpy(key.locale, locale.data(), localeBytes);
    if (!language.empty())
        key.english = language == "en";
    else
        key.english = !locale.empty() && locale.size() < kLocaleBytes && locale == "en";

    if (const auto found = cache.entries.find(key); found != cache.entries.end())
        return found->second;
    const Context context{arguments, definition, locale, database};
    return cache.entries.emplace(key, CompileText(text, context, key.english)).first->second;
}

std::size_t Write(const Compiled& compiled, int level, const ItemTooltipValues& values, wchar_t* out,
                  std::size_t capacity)
{
    if (out == nullptr || capacity == 0)
        return 0;
    Internal::WideSink sink(out, capacity);
    const ItemTooltipServices& services = GetItemTooltipServices();
    for (const Piece& piece : compiled.pieces) {
        sink.Append(piece.text);
        const wchar_t* text = nullptr;
        bool useFallback = false;
        switch (piece.kind) {
        case PieceKind::Text: break;
        case PieceKind::Value:
            if (piece.value == Data::Items::TooltipValue{0}) {
                sink.AppendNumber(level);
            } else if ((text = TooltipValues::GetItemTooltipText(values, piece.value)) != nullptr) {
                sink.Append(text);
            } else if (const std::optional<std::int32_t> number =
                           TooltipValues::GetItemTooltipValue(values, piece.value)) {
                sink.AppendNumber(*number);
            }
            break;
        case PieceKind::Table: sink.AppendNumber(piece.table->ValueAt(level)); break;
        case PieceKind::SkillMana: sink.AppendNumber(services.skillMana(piece.number)); break;
        case PieceKind::SkillName:
            if (SkillAttribute == nullptr || piece.number < 0 || piece.number >= kSkillCount)
                useFallback = true;
            else
                sink.Append(std::wstring_view(SkillAttribute[piece.number].Name,
                                              wcsnlen(SkillAttribute[piece.number].Name, Data::Skills::kSkillNameChars)));
            break;
        case PieceKind::MonsterName:
            if ((text = services.monsterName(piece.number)) != nullptr)
                sink.Append(text);
            else
                useFallback = true;
            break;
        case PieceKind::LevelValue:
            if (level >= 0 && static_cast<std::size_t>(level) < piece.list.size())
                sink.Append(piece.list[static_cast<std::size_t>(level)]);
            else
                useFallback = true;
            break;
        }
        if (useFallback) {
            sink.Append(piece.fallback);
            return sink.Length();
        }
    }
    return sink.Length();
}

void Clear()
{
    Cache& cache = TheCache();
    cache.entries.clear();
    cache.version = -1;
    cache.nameVersion = -1;
}

}  // namespace Engine::Items::TooltipText

#include "Data/Items/PlaceholderValues.h"

#include <algorithm>
#include <array>

#include "Data/Items/ItemStatProfiles.h"
#include "Data/Items/Placeholders.h"
#include "Text/Translation/ItemReference.h"

namespace Data::Items {
namespace {

constexpr std::array<std::string_view, TooltipValueCount> kBuiltIns{
    "level",           "damageMin",          "damageMax",          "defense",
    "magicDefense",    "blockRate",          "attackSpeed",        "walkSpeed",
    "magicPower",      "durability",         "maxDurability",      "iceResistance",
    "poisonResistance", "lightningResistance", "fireResistance",   "earthResistance",
    "windResistance",  "waterResistance",    "requiredLevel",      "requiredStrength",
    "requiredDexterity", "requiredVitality", "requiredEnergy",     "requiredLeadership",
    "missingLevel",    "missingStrength",    "missingDexterity",   "missingVitality",
    "missingEnergy",   "missingLeadership",  "addOptionValue1",    "addOptionValue2",
    "addOptionDuration", "heroLevel",        "levelPlusOne",       "name",
    "excellentFlags",  "bundleCount",        "className",          "expireDate"};

struct GameDataPrefix {
    std::string_view prefix;
    GameDataValueKind kind;
    std::int32_t limit;
};
constexpr std::array<GameDataPrefix, 3> kGameDataPrefixes{{{"skillMana:", GameDataValueKind::SkillMana, 720},
                                                           {"skillName:", GameDataValueKind::SkillName, 720},
                                                           {"monsterName:", GameDataValueKind::MonsterName, 1024}}};

std::size_t Distance(std::string_view a, std::string_view b)
{
    std::vector<std::size_t> previous(b.size() + 1);
    std::vector<std::size_t> current(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        previous[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t change = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, change});
        }
        std::swap(previous, current);
    }
    return previous[b.size()];
}

template <typename Text>
std::string Suggest(std::string_view name, std::span<const Text> candidates)
{
    std::size_t best = 3;
    std::string found;
    for (const Text& candidate : candidates) {
        const std::size_t distance = Distance(name, candidate);
        if (distance < best) {
            best = distance;
            found = std::string(candidate);
        }
    }
    return found;
}

std::string ListPlaceholderNames(const std::set<std::string>& names)
{
    if (names.empty())
        return "none";
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty())
            text += ", ";
        text += "{" + name + "}";
    }
    return text;
}

}  // namespace

std::span<const std::string_view> GetBuiltInPlaceholders() { return kBuiltIns; }

std::optional<TooltipValue> FindBuiltInPlaceholder(std::string_view name)
{
    const auto found = std::find(kBuiltIns.begin(), kBuiltIns.end(), name);
    if (found == kBuiltIns.end())
        return std::nullopt;
    return static_cast<TooltipValue>(found - kBuiltIns.begin());
}

bool IsBuiltInPlaceholder(std::string_view name)
{
    return FindBuiltInPlaceholder(name).has_value();
}

std::string_view GetBuiltInPlaceholderName(TooltipValue value)
{
    const auto index = static_cast<std::size_t>(value);
    return index < kBuiltIns.size() ? kBuiltIns[index] : std::string_view{};
}

bool IsTextPlaceholder(TooltipValue value)
{
    const auto index = static_cast<int>(value);
    return index == 32 || index == 35 || index == 38 || index == 39;
}

bool HasGameDataValuePrefix(std::string_view name)
{
    return std::any_of(kGameDataPrefixes.begin(), kGameDataPrefixes.end(),
                       [name](const GameDataPrefix& entry) { return name.starts_with(entry.prefix); });
}

std::optional<GameDataValue> ReadGameDataValue(std::string_view name)
{
    for (const GameDataPrefix& entry : kGameDataPrefixes) {
        if (!name.starts_with(entry.prefix))
            continue;
        const std::string_view digits = name.substr(entry.prefix.size());
        if (digits.empty() || digits.size() > 4)
            return std::nullopt;
        std::int32_t number = 0;
        for (const char c : digits) {
            if (c < '0' || c > '9')
                return std::nullopt;
            number = number * 10 + (c - '0');
        }
        if (number >= entry.limit)
            return std::nullopt;
        return GameDataValue{entry.kind, number};
    }
    return std::nullopt;
}

std::optional<std::int64_t> GetPlaceholderValue(std::string_view name, std::int32_t level,
                                                 const ItemStatProfiles& profiles)
{
    if (name == "level")
        return level;
    const std::string_view table = GetPlaceholderTable(name);
    if (table.empty())
        return std::nullopt;
    if (const ItemStatTable* found = profiles.FindTable(table))
        return found->ValueAt(level);
    return std::nullopt;
}

std::string FillPlaceholders(std::string_view text, const PlaceholderResolver& resolver)
{
    std::string result;
    result.reserve(text.size());
    const FoundPlaceholders found = FindPlaceholders(text);
    std::size_t position = 0;
    for (const PlaceholderSpan& span : found.spans) {
        std::optional<std::string> value = resolver ? resolver(span.name) : std::nullopt;
        if (!value)
            break;
        result.append(text.substr(position, span.start - position));
        result += *value;
        position = span.end;
    }
    result.append(text.substr(position));
    return result;
}

std::string FillPlaceholders(std::string_view text, std::int32_t level, const ItemStatProfiles& profiles)
{
    return FillPlaceholders(text, [&](std::string_view name) -> std::optional<std::string> {
        if (const auto value = GetPlaceholderValue(name, level, profiles))
            return std::to_string(*value);
        return std::nullopt;
    });
}

std::string SuggestPlaceholder(std::string_view name, std::span<const std::string_view> candidates)
{
    return Suggest(name, candidates);
}

std::string SuggestPlaceholder(std::string_view name, std::span<const std::string> candidates)
{
    return Suggest(name, candidates);
}

std::set<std::string> ToParityPlaceholders(std::span<const std::string> names)
{
    std::set<std::string> parity;
    for (const std::string& name : names) {
        if (const auto reference = Data::Translation::ParseItemReferenceName(name)) {
            const std::string normal = Data::Translation::FormatItemReference(*reference);
            parity.insert(normal.substr(1, normal.size() - 2));
        } else {
            parity.insert(name);
        }
    }
    return parity;
}

std::vector<std::pair<std::string, std::string>> CheckTextPlaceholders(const Data::LocalizedString& text,
                                                                       const std::string& place)
{
    std::vector<std::pair<std::string, std::string>> problems;
    const PlaceholderScan english = ScanPlaceholders(text.text);
    if (!english.error.empty()) {
        problems.emplace_back(place, english.error);
        return problems;
    }
    const std::set<std::string> englishSet = ToParityPlaceholders(english.names);
    for (const auto& [locale, translation] : text.localeTexts) {
        const PlaceholderScan scan = ScanPlaceholders(translation);
        if (!scan.error.empty()) {
            problems.emplace_back(place + "." + locale, scan.error);
            continue;
        }
        const std::set<std::string> set = ToParityPlaceholders(scan.names);
        if (set != englishSet)
            problems.emplace_back(place + "." + locale, "has the placeholders " + ListPlaceholderNames(set) +
                                                            ", the English text " + ListPlaceholderNames(englishSet));
    }
    return problems;
}

}  // namespace Data::Items

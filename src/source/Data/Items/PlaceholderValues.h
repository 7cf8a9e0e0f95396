#pragma once
// What placeholders stand for: the 40 built-in tooltip values (their
// position is their TooltipValue), stat table values, and the game data
// values ("skillMana:12") a description line's "values" may give a
// placeholder; with the operations that fill a text, suggest a near name
// and compare the placeholders of a text's translations.
//
// Free functions over UTF-8 text; stateless; any thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Data/Localization/LocalizedString.h"

namespace Data::Items {

class ItemStatProfiles;

/// A built-in value's position in the built-in table (0 level ... 39
/// expireDate).
enum class TooltipValue : std::uint8_t {};
inline constexpr int TooltipValueCount = 40;

enum class GameDataValueKind : std::uint8_t { SkillMana, SkillName, MonsterName };

struct GameDataValue {
    GameDataValueKind kind = GameDataValueKind::SkillMana;
    std::int32_t number = 0;

    friend bool operator==(const GameDataValue&, const GameDataValue&) = default;
};

/// Gives the text a placeholder name stands for, or none when it does not
/// know the name.
using PlaceholderResolver = std::function<std::optional<std::string>(std::string_view name)>;

[[nodiscard]] std::span<const std::string_view> GetBuiltInPlaceholders();
[[nodiscard]] std::optional<TooltipValue> FindBuiltInPlaceholder(std::string_view name);
[[nodiscard]] bool IsBuiltInPlaceholder(std::string_view name);
/// Empty for a value above 39.
[[nodiscard]] std::string_view GetBuiltInPlaceholderName(TooltipValue value);
/// True when the built-in value shows a text rather than a number.
[[nodiscard]] bool IsTextPlaceholder(TooltipValue value);

/// True when `name` starts with "skillMana:", "skillName:" or "monsterName:".
[[nodiscard]] bool HasGameDataValuePrefix(std::string_view name);
/// The prefix followed by 1-4 digits below the prefix's limit (720, 720,
/// 1024); none for anything else.
[[nodiscard]] std::optional<GameDataValue> ReadGameDataValue(std::string_view name);

/// "level" gives `level`; "table:<t>" the table's value at `level`; none
/// for other names and unknown tables.
[[nodiscard]] std::optional<std::int64_t> GetPlaceholderValue(std::string_view name, std::int32_t level,
                                                              const ItemStatProfiles& profiles);

/// The text with every placeholder the resolver knows replaced, from the
/// start up to the first placeholder it does not fill (or a malformed
/// brace), from where the rest is copied unchanged.
[[nodiscard]] std::string FillPlaceholders(std::string_view text, const PlaceholderResolver& resolver);
/// FillPlaceholders with GetPlaceholderValue in decimal.
[[nodiscard]] std::string FillPlaceholders(std::string_view text, std::int32_t level,
                                           const ItemStatProfiles& profiles);

/// The first candidate at the smallest edit distance (bytes, case counts)
/// when that is at most 2; empty otherwise.
[[nodiscard]] std::string SuggestPlaceholder(std::string_view name, std::span<const std::string_view> candidates);
[[nodiscard]] std::string SuggestPlaceholder(std::string_view name, std::span<const std::string> candidates);

/// The names as a sorted set, item references in their normal form.
[[nodiscard]] std::set<std::string> ToParityPlaceholders(std::span<const std::string> names);

/// Problems of the placeholders of a localized text: a syntax error of the
/// English text (then nothing more), or per translation a syntax error or
/// placeholders that differ from the English ones. Pairs of place and
/// message; the place of a translation is place + "." + locale.
[[nodiscard]] std::vector<std::pair<std::string, std::string>> CheckTextPlaceholders(
    const Data::LocalizedString& text, const std::string& place);

}  // namespace Data::Items

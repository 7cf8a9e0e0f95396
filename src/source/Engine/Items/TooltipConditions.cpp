#include "Engine/Items/TooltipConditions.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Data/Items/ItemDatabase.h"
#include "Data/Items/ItemEnums.h"
#include "Engine/Items/TooltipValues.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/ClassTypes.h"

namespace Engine::Items::TooltipValues {
namespace {

constexpr int kItemTypeCount = 8192;

enum class Kind : std::uint8_t { Value, State, Tag, Class, Unknown };
enum class Operator : std::uint8_t { NonZero, Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

// One condition as its text reads.
struct Term {
    Kind kind = Kind::Unknown;
    bool negated = false;
    Data::Items::TooltipValue value{};
    Data::Items::TooltipState state{};
    Data::Items::ItemTag tag{};
    Operator op = Operator::NonZero;
    std::int32_t operand = 0;
};

std::optional<std::int32_t> ReadInteger(std::string_view text)
{
    std::int32_t number = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc{} || at != end)
        return std::nullopt;
    return number;
}

Term Read(std::string_view text)
{
    Term term;
    if (!text.empty() && text.front() == '!') {
        term.negated = true;
        text.remove_prefix(1);
    }
    if (text.starts_with("tag:")) {
        const std::string_view key = text.substr(4);
        for (const Data::Items::EnumName& name : Data::Items::GetEnumNames(Data::Items::ItemTag{}))
            if (name.name == key) {
                term.kind = Kind::Tag;
                term.tag = static_cast<Data::Items::ItemTag>(name.value);
            }
        return term;
    }
    if (text.starts_with("class:")) {
        if (const std::optional<std::int32_t> base = ReadInteger(text.substr(6))) {
            term.kind = Kind::Class;
            term.operand = *base;
        }
        return term;
    }
    // Two-character operators first, so "<=" is not read as "<".
    constexpr std::array<std::pair<std::string_view, Operator>, 6> kOperators = {{{"!=", Operator::NotEqual},
                                                                                  {"<=", Operator::LessOrEqual},
                                                                                  {">=", Operator::GreaterOrEqual},
                                                                                  {"=", Operator::Equal},
                                                                                  {"<", Operator::Less},
                                                                                  {">", Operator::Greater}}};
    std::string_view name = text;
    for (const auto& [symbol, op] : kOperators) {
        const std::size_t at = text.find(symbol);
        if (at == std::string_view::npos)
            continue;
        const std::optional<std::int32_t> operand = ReadInteger(text.substr(at + symbol.size()));
        if (!operand)
            return term;
        name = text.substr(0, at);
        term.op = op;
        term.operand = *operand;
        break;
    }
    if (const auto value = Data::Items::FindBuiltInPlaceholder(name)) {
        term.kind = Kind::Value;
        term.value = *value;
    } else if (const auto state = Data::Items::FindTooltipState(name); state && term.op == Operator::NonZero &&
                                                                        name == text) {
        term.kind = Kind::State;
        term.state = *state;
    }
    return term;
}

bool Compare(Operator op, std::int32_t number, std::int32_t operand)
{
    switch (op) {
    case Operator::NonZero: return number != 0;
    case Operator::Equal: return number == operand;
    case Operator::NotEqual: return number != operand;
    case Operator::Less: return number < operand;
    case Operator::LessOrEqual: return number <= operand;
    case Operator::Greater: return number > operand;
    case Operator::GreaterOrEqual: return number >= operand;
    }
    return false;
}

bool Result(const Term& term, int itemType, int level, const ItemTooltipValues& values)
{
    switch (term.kind) {
    case Kind::Value: {
        const std::optional<std::int32_t> number =
            term.value == Data::Items::TooltipValue{0} ? std::optional<std::int32_t>(level)
                                                       : GetItemTooltipValue(values, term.value);
        return number.has_value() && Compare(term.op, *number, term.operand);
    }
    case Kind::State: return GetItemTooltipState(values, term.state);
    case Kind::Tag: {
        const auto& summaries = Data::Items::ItemDatabase::GetInstance().summaries;
        return itemType >= 0 && itemType < kItemTypeCount && static_cast<std::size_t>(itemType) < summaries.size() &&
               summaries[static_cast<std::size_t>(itemType)].tags.Has(term.tag);
    }
    case Kind::Class: return Hero != nullptr && Engine::Object::GetBaseClass(Hero->Class) == term.operand;
    case Kind::Unknown: return false;
    }
    return false;
}

}  // namespace

bool AreTooltipConditionsMet(std::span<const Data::Items::TooltipCondition> conditions, int itemType, int level,
                             const ItemTooltipValues& values)
{
    for (const Data::Items::TooltipCondition& condition : conditions) {
        const Term term = Read(condition.text);
        if (Result(term, itemType, level, values) == term.negated)
            return false;
    }
    return true;
}

Data::Items::ItemTextColor GetTooltipColor(std::span<const Data::Items::TooltipColorRule> rules,
                                           Data::Items::ItemTextColor fallback, int itemType, int level,
                                           const ItemTooltipValues& values)
{
    for (const Data::Items::TooltipColorRule& rule : rules)
        if (AreTooltipConditionsMet(rule.when, itemType, level, values))
            return rule.color;
    return fallback;
}

bool NeedsAllTooltipValues(std::span<const Data::Items::TooltipCondition> conditions)
{
    for (const Data::Items::TooltipCondition& condition : conditions) {
        const Term term = Read(condition.text);
        if ((term.kind == Kind::Value && NeedsAllTooltipValues(term.value)) ||
            (term.kind == Kind::State && NeedsAllTooltipValues(term.state)))
            return true;
    }
    return false;
}

}  // namespace Engine::Items::TooltipValues

// The typed value readers of an item object: whole numbers, booleans,
// names, enumerations, level ranges, the stat list, requirements, the class
// and resistance tables, per-level placeholder values and option links.

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "Data/Items/Internal/ItemReader.h"
#include "Data/Json/JsonReads.h"
#include "Data/Json/LocalizedStringJson.h"

namespace Data::Items::Internal {
namespace {

constexpr const char* kNotBool = "must be true or false";
constexpr const char* kSharedTextMissing =
    "\"@\" names no text: a shared text is \"@\" and its name in the tooltip file's \"texts\"";

struct FlagKey {
    std::string_view key;
    bool ItemDefinition::*field;
};

constexpr std::array<FlagKey, 9> kFlags{{{"tradable", &ItemDefinition::tradable},
                                         {"droppable", &ItemDefinition::droppable},
                                         {"storable", &ItemDefinition::storable},
                                         {"sellable", &ItemDefinition::sellable},
                                         {"personalShopSellable", &ItemDefinition::personalShopSellable},
                                         {"repairable", &ItemDefinition::repairable},
                                         {"droppableWhileRented", &ItemDefinition::droppableWhileRented},
                                         {"personalShopSellableWhileRented",
                                          &ItemDefinition::personalShopSellableWhileRented},
                                         {"sellableWhenRentalExpired", &ItemDefinition::sellableWhenRentalExpired}}};

template <typename Enum>
void ReadEnumField(ItemReader& reader, const Document& item, std::string_view key, Enum& field)
{
    const Document* value = FindMember(item, key);
    if (value == nullptr)
        return;
    std::uint8_t read = 0;
    if (reader.ReadEnum(*value, std::string(key), GetEnumNames(Enum{}), read))
        field = static_cast<Enum>(read);
}

}  // namespace

bool ItemReader::ReadUnsigned(const Document& value, const std::string& field, std::uint64_t max, std::uint64_t& out)
{
    if (!value.is_number_integer()) {
        AddFatal(field, "must be a whole number");
        return false;
    }
    const bool inRange = value.is_number_unsigned() ? value.get<std::uint64_t>() <= max
                                                    : value.get<std::int64_t>() >= 0 &&
                                                          static_cast<std::uint64_t>(value.get<std::int64_t>()) <= max;
    if (!inRange) {
        AddFatal(field, "must be between 0 and " + std::to_string(max));
        return false;
    }
    out = value.is_number_unsigned() ? value.get<std::uint64_t>()
                                     : static_cast<std::uint64_t>(value.get<std::int64_t>());
    return true;
}

void ItemReader::ReadByte(const Document& value, const std::string& field, std::uint8_t& out)
{
    std::uint64_t read = 0;
    if (ReadUnsigned(value, field, 255, read))
        out = static_cast<std::uint8_t>(read);
}

void ItemReader::ReadWord(const Document& value, const std::string& field, std::uint16_t& out)
{
    std::uint64_t read = 0;
    if (ReadUnsigned(value, field, 65535, read))
        out = static_cast<std::uint16_t>(read);
}

void ItemReader::ReadBool(const Document& value, const std::string& field, bool& out)
{
    if (value.is_boolean())
        out = value.get<bool>();
    else
        AddFatal(field, kNotBool);
}

void ItemReader::ReadName(const Document& value, const std::string& field, std::string& out)
{
    if (value.is_string() && Json::IsName(value.get_ref<const std::string&>()))
        out = value.get<std::string>();
    else
        AddFatal(field, "must be a name of letters and digits");
}

bool ItemReader::ReadEnum(const Document& value, const std::string& field, std::span<const EnumName> table,
                          std::uint8_t& out)
{
    std::int64_t number = 0;
    if (Json::ReadWholeNumber(value, number) && number >= 0 && number <= 255) {
        if (const auto name = FindEnumName(table, static_cast<std::uint8_t>(number))) {
            out = static_cast<std::uint8_t>(number);
            AddWarning(field, "is a number; saving writes it as \"" + std::string(*name) + "\"");
            return true;
        }
    } else if (value.is_string()) {
        if (const auto found = FindEnumValue(table, value.get_ref<const std::string&>())) {
            out = *found;
            return true;
        }
    }
    AddFatal(field, "must be " + JoinEnumNames(table));
    return false;
}

bool ItemReader::ReadLevelRange(const Document& value, const std::string& field, std::int32_t& first,
                                std::int32_t& last)
{
    std::int64_t from = 0;
    std::int64_t to = 0;
    if (value.is_array() && value.size() == 2 && Json::ReadWholeNumber(value[0], from) &&
        Json::ReadWholeNumber(value[1], to) && from >= 0 && to <= ItemLevelCount - 1 && from <= to) {
        first = static_cast<std::int32_t>(from);
        last = static_cast<std::int32_t>(to);
        return true;
    }
    AddFatal(field, "must be [first, last], two item levels from 0 to 15 with the first not above the last");
    return false;
}

void ItemReader::ReadStats(const Document& item, ItemDefinition& definition)
{
    const auto byte = [&](std::string_view key, std::uint8_t& field) {
        if (const Document* value = FindMember(item, key))
            ReadByte(*value, std::string(key), field);
    };
    const auto word = [&](std::string_view key, std::uint16_t& field) {
        if (const Document* value = FindMember(item, key))
            ReadWord(*value, std::string(key), field);
    };
    const auto flag = [&](std::string_view key, bool& field) {
        if (const Document* value = FindMember(item, key))
            ReadBool(*value, std::string(key), field);
    };
    byte("width", definition.width);
    byte("height", definition.height);
    ReadEnumField(*this, item, "slot", definition.slot);
    ReadEnumField(*this, item, "wingTier", definition.wingTier);
    ReadEnumField(*this, item, "weaponKind", definition.weaponKind);
    if (const Document* value = FindMember(item, "statProfile"))
        ReadName(*value, "statProfile", definition.statProfile);
    byte("potionPriority", definition.potionPriority);
    flag("twoHanded", definition.twoHanded);
    word("skill", definition.skill);
    word("level", definition.level);
    byte("durability", definition.durability);
    byte("magicDurability", definition.magicDurability);
    word("damageMin", definition.damageMin);
    word("damageMax", definition.damageMax);
    byte("blockRate", definition.blockRate);
    byte("defense", definition.defense);
    byte("magicDefense", definition.magicDefense);
    byte("attackSpeed", definition.attackSpeed);
    byte("walkSpeed", definition.walkSpeed);
    word("magicPower", definition.magicPower);
    byte("excellentBonus", definition.excellentBonus);
    flag("excellentRaisesLevel", definition.excellentRaisesLevel);
    byte("attackType", definition.attackType);
    byte("sellValue", definition.sellValue);

    if (const Document* price = FindMember(item, "buyPrice")) {
        constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
        std::int64_t value = 0;
        if (!price->is_number_integer())
            AddFatal("buyPrice", "must be a whole number");
        else if (!Json::ReadWholeNumber(*price, value) || value < kMin || value > kMax)
            AddFatal("buyPrice", "must be between " + std::to_string(kMin) + " and " + std::to_string(kMax));
        else
            definition.buyPrice = static_cast<std::int32_t>(value);
    }
    for (const FlagKey& entry : kFlags)
        flag(entry.key, definition.*entry.field);
}

void ItemReader::ReadRequirements(const Document& item, ItemDefinition& definition)
{
    const Document* object = FindMember(item, "requirements");
    if (object == nullptr)
        return;
    if (!object->is_object()) {
        AddFatal("requirements", "must be an object");
        return;
    }
    const auto keys = GetRequirementKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (const Document* value = FindMember(*object, keys[i]))
            ReadWord(*value, "requirements." + std::string(keys[i]), definition.requirements[i]);
    }
    for (const auto& [key, value] : object->items()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            AddWarning("requirements." + key, "unknown field, ignored");
    }
}

void ItemReader::ReadRequirementsByLevel(const Document& item, ItemDefinition& definition)
{
    const Document* object = FindMember(item, "requirementsByLevel");
    if (object == nullptr)
        return;
    if (!object->is_object()) {
        AddFatal("requirementsByLevel", "must be an object");
        return;
    }
    const auto keys = GetRequirementKeys();
    for (const auto& [key, value] : object->items()) {
        const std::string field = "requirementsByLevel." + key;
        const auto found = std::find(keys.begin(), keys.end(), key);
        if (found == keys.end()) {
            AddFatal(field, "is not a requirement");
            continue;
        }
        ItemRequirementByLevel entry;
        entry.requirement = static_cast<ItemRequirement>(found - keys.begin());
        if (value.is_number()) {
            std::uint16_t all = 0;
            ReadWord(value, field, all);
            entry.values.fill(all);
        } else if (value.is_array() && value.size() == ItemLevelCount) {
            for (std::size_t j = 0; j < ItemLevelCount; ++j)
                ReadWord(value[j], field + "[" + std::to_string(j) + "]", entry.values[j]);
        } else {
            AddFatal(field, "must be one number, or a list of one number for each item level 0 to 15");
            continue;
        }
        auto& list = definition.requirementsByLevel;
        const auto place = std::lower_bound(list.begin(), list.end(), entry.requirement,
                                            [](const ItemRequirementByLevel& existing, ItemRequirement requirement) {
                                                return existing.requirement < requirement;
                                            });
        if (place != list.end() && place->requirement == entry.requirement)
            *place = entry;
        else
            list.insert(place, entry);
    }
}

void ItemReader::ReadByteTable(const Document& item, std::string_view key, std::array<std::uint8_t, 8>& table,
                               std::span<const std::string_view> names)
{
    const Document* object = FindMember(item, key);
    if (object == nullptr)
        return;
    const std::string prefix(key);
    if (!object->is_object()) {
        AddFatal(prefix, "must be an object");
        return;
    }
    for (std::size_t i = 0; i < names.size() && i < table.size(); ++i) {
        if (const Document* value = FindMember(*object, names[i]))
            ReadByte(*value, prefix + "." + std::string(names[i]), table[i]);
    }
    for (const auto& [member, value] : object->items()) {
        if (std::find(names.begin(), names.end(), member) == names.end())
            AddWarning(prefix + "." + member, "unknown field, ignored");
    }
}

void ItemReader::ReadLevelValues(const Document& item, ItemDefinition& definition)
{
    const Document* object = FindMember(item, "levelValues");
    if (object == nullptr)
        return;
    if (!object->is_object()) {
        AddFatal("levelValues", "must be an object of placeholders and their values");
        return;
    }
    for (const auto& [key, list] : object->items()) {
        const std::string place = "levelValues." + key;
        if (!Json::IsName(key)) {
            AddFatal(place, "a placeholder name has only letters and digits");
            continue;
        }
        if (!list.is_array() || list.empty() || list.size() > ItemLevelCount) {
            AddFatal(place, "must be a list of one value for each item level from +0, at most 16");
            continue;
        }
        ItemLevelValues entry;
        entry.placeholder = key;
        for (std::size_t j = 0; j < list.size(); ++j) {
            const std::string field = place + "[" + std::to_string(j) + "]";
            const Document& element = list[j];
            ItemLevelValue value;
            if (element.is_string() && element.get_ref<const std::string&>().starts_with('@')) {
                value.sharedText = element.get_ref<const std::string&>().substr(1);
                if (value.sharedText.empty())
                    AddFatal(field, kSharedTextMissing);
            } else {
                (void)Json::ReadLocalizedString(element, field, value.text,
                                                [this](const std::string& at, const std::string& message) {
                                                    AddFatal(at, message);
                                                });
            }
            entry.values.push_back(std::move(value));
        }
        definition.levelValues.push_back(std::move(entry));
    }
}

void ItemReader::ReadOptionLinks(const Document& item, std::vector<std::string>& options)
{
    const Document* list = FindMember(item, "options");
    if (list == nullptr)
        return;
    const bool allNames = list->is_array() && std::all_of(list->begin(), list->end(), [](const Document& entry) {
                              return entry.is_string() && Json::IsName(entry.get_ref<const std::string&>());
                          });
    if (!allNames) {
        AddFatal("options", "must be a list of option definition names");
        return;
    }
    for (const Document& entry : *list) {
        const std::string& name = entry.get_ref<const std::string&>();
        if (std::find(options.begin(), options.end(), name) != options.end())
            AddWarning("options", "\"" + name + "\" is in the list more than once; it is read once");
        else
            options.push_back(name);
    }
}

}  // namespace Data::Items::Internal

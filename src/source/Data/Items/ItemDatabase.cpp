#include "Data/Items/ItemDatabase.h"

#include <algorithm>

#include "Text/Utf8.h"

namespace Data::Items {
namespace {

bool InRange(int group, int number)
{
    return static_cast<unsigned>(group) < ItemGroupCount && static_cast<unsigned>(number) < ItemsPerGroup;
}

std::uint16_t Restrictions(const ItemDefinition& definition)
{
    const bool flags[] = {definition.tradable,
                          definition.droppable,
                          definition.storable,
                          definition.sellable,
                          definition.personalShopSellable,
                          definition.repairable,
                          definition.droppableWhileRented,
                          definition.personalShopSellableWhileRented,
                          definition.sellableWhenRentalExpired};
    std::uint16_t bits = 0;
    for (std::size_t i = 0; i < std::size(flags); ++i) {
        if (!flags[i])
            bits = static_cast<std::uint16_t>(bits | (1U << i));
    }
    return bits;
}

}  // namespace

ItemDatabase::ItemDatabase()
    : definitions(ItemTypeCount), summaries(ItemTypeCount), optionLinks(ItemTypeCount)
{
}

ItemDatabase& ItemDatabase::GetInstance()
{
    static ItemDatabase database;
    return database;
}

const ItemDefinition* ItemDatabase::Find(int group, int number) const
{
    if (!InRange(group, number))
        return nullptr;
    const ItemDefinition& definition = definitions[static_cast<std::size_t>(group * ItemsPerGroup + number)];
    return IsNamed(definition) ? &definition : nullptr;
}

const ItemDefinition* ItemDatabase::FindEntry(int group, int number) const
{
    if (!InRange(group, number))
        return nullptr;
    const ItemDefinition& definition = definitions[static_cast<std::size_t>(group * ItemsPerGroup + number)];
    return IsNamed(definition) || definition.listedWithoutName ? &definition : nullptr;
}

ItemTypeSummary ItemDatabase::Summarize(const ItemDefinition& definition) const
{
    if (!IsNamed(definition))
        return ItemTypeSummary{};
    ItemTypeSummary summary;
    summary.tags = definition.tags;
    summary.restrictions = Restrictions(definition);
    summary.slot = static_cast<std::uint8_t>(definition.slot);
    summary.wingTier = static_cast<std::uint8_t>(definition.wingTier);
    summary.weaponKind = static_cast<std::uint8_t>(definition.weaponKind);
    summary.statProfileIndex = ResolveStatProfile(definition.statProfile);
    return summary;
}

void ItemDatabase::Store(int itemType, ItemDefinition definition)
{
    ++dataVersion;
    ++textVersion;
    definition.group = itemType / ItemsPerGroup;
    definition.number = itemType % ItemsPerGroup;
    const bool named = IsNamed(definition);
    if (named)
        definition.listedWithoutName = false;
    UpdateDisplayName(definition);
    const auto index = static_cast<std::size_t>(itemType);
    optionLinks[index] = named ? optionDatabase.ResolveLinks(definition.options) : std::vector<std::uint16_t>{};
    summaries[index] = Summarize(definition);
    definitions[index] = std::move(definition);
}

void ItemDatabase::Build(std::span<const ItemDefinition> given)
{
    // The same as storing an empty definition at every place, without the
    // per-place work an unnamed definition does not need.
    const ItemTypeSummary empty;
    for (int itemType = 0; itemType < ItemTypeCount; ++itemType) {
        const auto index = static_cast<std::size_t>(itemType);
        ItemDefinition& slot = definitions[index];
        slot = ItemDefinition{};
        slot.group = itemType / ItemsPerGroup;
        slot.number = itemType % ItemsPerGroup;
        summaries[index] = empty;
        optionLinks[index].clear();
    }
    dataVersion += ItemTypeCount;
    textVersion += ItemTypeCount;
    for (const ItemDefinition& definition : given) {
        if (InRange(definition.group, definition.number))
            Store(definition.group * ItemsPerGroup + definition.number, definition);
    }
    CountExistingItems();
    BuildItemTypesByTag();
}

void ItemDatabase::Set(const ItemDefinition& definition)
{
    if (!InRange(definition.group, definition.number))
        return;
    Store(definition.group * ItemsPerGroup + definition.number, definition);
    CountExistingItems();
    BuildItemTypesByTag();
}

void ItemDatabase::SetMany(std::span<const ItemDefinition> given)
{
    for (const ItemDefinition& definition : given) {
        if (InRange(definition.group, definition.number))
            Store(definition.group * ItemsPerGroup + definition.number, definition);
    }
    CountExistingItems();
    BuildItemTypesByTag();
}

void ItemDatabase::Swap(int itemType1, int itemType2)
{
    if (static_cast<unsigned>(itemType1) >= ItemTypeCount || static_cast<unsigned>(itemType2) >= ItemTypeCount)
        return;
    ItemDefinition first = definitions[static_cast<std::size_t>(itemType1)];
    ItemDefinition second = definitions[static_cast<std::size_t>(itemType2)];
    Store(itemType1, std::move(second));
    Store(itemType2, std::move(first));
    BuildItemTypesByTag();
}

void ItemDatabase::SetOptions(ItemOptionDatabase options)
{
    optionDatabase = std::move(options);
    ++dataVersion;
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        optionLinks[i] = IsNamed(definitions[i]) ? optionDatabase.ResolveLinks(definitions[i].options)
                                                 : std::vector<std::uint16_t>{};
    }
}

void ItemDatabase::SetStatProfiles(ItemStatProfiles profiles)
{
    statProfiles = std::move(profiles);
    ++dataVersion;
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        if (IsNamed(definitions[i]))
            summaries[i].statProfileIndex = ResolveStatProfile(definitions[i].statProfile);
    }
}

std::int32_t ItemDatabase::ResolveStatProfile(std::string_view name) const
{
    const int index = statProfiles.Find(name);
    return index < 0 ? 0 : index;
}

void ItemDatabase::SetDisplayLocale(std::string_view locale)
{
    if (locale == displayLocale)
        return;
    ++textVersion;
    displayLocale = std::string(locale);
    for (ItemDefinition& definition : definitions)
        UpdateDisplayName(definition);
}

void ItemDatabase::UpdateDisplayName(ItemDefinition& definition) const
{
    if (IsNamed(definition))
        definition.displayName = Core::Text::FromUtf8(definition.name.Get(displayLocale));
    else
        definition.displayName.clear();
}

std::string ItemDatabase::GetLogName(int itemType) const
{
    if (static_cast<unsigned>(itemType) >= ItemTypeCount)
        return "<invalid item type " + std::to_string(itemType) + ">";
    const ItemDefinition& definition = definitions[static_cast<std::size_t>(itemType)];
    const std::string name = IsNamed(definition) ? definition.name.text : std::string("<unknown item>");
    return name + " (" + std::to_string(itemType / ItemsPerGroup) + "," + std::to_string(itemType % ItemsPerGroup) +
           ")";
}

void ItemDatabase::CountExistingItems()
{
    existingItemCount = static_cast<std::int32_t>(
        std::count_if(definitions.begin(), definitions.end(), [](const ItemDefinition& d) { return IsNamed(d); }));
}

void ItemDatabase::BuildItemTypesByTag()
{
    for (auto& list : itemTypesByTag)
        list.clear();
    for (std::size_t itemType = 0; itemType < summaries.size(); ++itemType) {
        const ItemTagSet tags = summaries[itemType].tags;
        if (tags.Empty())
            continue;
        for (int tag = 0; tag < ItemTagCount; ++tag) {
            if (tags.Has(static_cast<ItemTag>(tag)))
                itemTypesByTag[static_cast<std::size_t>(tag)].push_back(static_cast<std::int32_t>(itemType));
        }
    }
    for (std::size_t tag = 0; tag < itemTypesByTag.size(); ++tag) {
        auto& inUse = itemTypesByTagInUseOrder[tag];
        inUse.assign(itemTypesByTag[tag].rbegin(), itemTypesByTag[tag].rend());
        std::stable_sort(inUse.begin(), inUse.end(), [this](std::int32_t a, std::int32_t b) {
            return definitions[static_cast<std::size_t>(a)].potionPriority >
                   definitions[static_cast<std::size_t>(b)].potionPriority;
        });
    }
}

}  // namespace Data::Items

#pragma once
// The one table of item types that the client looks up: a definition per
// item type (group x 512 + number, 8192 of them), a compact summary for the
// game rules' yes/no checks, each item's resolved option links and stat
// profile, the option database, stat profiles, tooltip file, ground label
// file and name cases, per-tag item lists, the locale names are shown in,
// and change counters.
//
// Filled once by the item data loader at start-up (display locale, stat
// profiles, tooltip file, ground label file, options, name cases, then
// Build), afterwards only read, except that a change of the interface
// language calls SetDisplayLocale. Caches compare dataVersion and
// textVersion (equality only) instead of data. Main thread; only the
// creation of the instance is safe against concurrent first use.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Items/GroundLabelFile.h"
#include "Data/Items/ItemDefinition.h"
#include "Data/Items/ItemOptionDatabase.h"
#include "Data/Items/ItemStatProfiles.h"
#include "Data/Items/ItemTooltipFile.h"

namespace Data::Items {

/// Restriction bits of ItemTypeSummary: a set bit forbids the action; bit n
/// is set when the n-th of the definition's nine trade flags (tradable ...
/// sellableWhenRentalExpired) is false.
namespace Restriction {
inline constexpr std::uint16_t Trade = 1U << 0;
inline constexpr std::uint16_t Drop = 1U << 1;
inline constexpr std::uint16_t Store = 1U << 2;
inline constexpr std::uint16_t Sell = 1U << 3;
inline constexpr std::uint16_t PersonalShop = 1U << 4;
inline constexpr std::uint16_t Repair = 1U << 5;
inline constexpr std::uint16_t DropWhileRented = 1U << 6;
inline constexpr std::uint16_t PersonalShopWhileRented = 1U << 7;
inline constexpr std::uint16_t SellWhenRentalExpired = 1U << 8;
inline constexpr std::uint16_t All = 0x1FF;
}  // namespace Restriction

struct ItemTypeSummary {
    ItemTagSet tags;
    std::uint16_t restrictions = Restriction::All;
    std::uint8_t slot = 255;
    std::uint8_t wingTier = 0;
    std::uint8_t weaponKind = 0;
    std::int32_t statProfileIndex = 0;
};

class ItemDatabase {
public:
    ItemDatabase();

    /// The one database, created on first use.
    [[nodiscard]] static ItemDatabase& GetInstance();

    /// The named definition of the item type, or null (also for group or
    /// number out of range). Lives until the table changes.
    [[nodiscard]] const ItemDefinition* Find(int group, int number) const;
    /// As Find, but also an unnamed definition a group file listed.
    [[nodiscard]] const ItemDefinition* FindEntry(int group, int number) const;

    /// Empties every slot, then stores each in-range definition (a later
    /// one of the same type wins), counts and rebuilds the tag lists.
    void Build(std::span<const ItemDefinition> definitions);
    void Set(const ItemDefinition& definition);
    void SetMany(std::span<const ItemDefinition> definitions);
    /// Exchanges two item types; nothing when one is out of range.
    void Swap(int itemType1, int itemType2);

    void SetOptions(ItemOptionDatabase options);
    void SetStatProfiles(ItemStatProfiles profiles);
    /// Index of the named stat profile; 0 (the default) for unknown names.
    [[nodiscard]] std::int32_t ResolveStatProfile(std::string_view name) const;
    /// Shows every name in `locale` from now on; nothing when unchanged.
    void SetDisplayLocale(std::string_view locale);
    void UpdateDisplayName(ItemDefinition& definition) const;
    /// "Name (group,number)", "<unknown item> (group,number)" or
    /// "<invalid item type N>".
    [[nodiscard]] std::string GetLogName(int itemType) const;

    void CountExistingItems();
    void BuildItemTypesByTag();

    std::vector<ItemDefinition> definitions;
    std::vector<ItemTypeSummary> summaries;
    ItemStatProfiles statProfiles;
    ItemOptionDatabase optionDatabase;
    std::vector<std::vector<std::uint16_t>> optionLinks;
    ItemTooltipFile tooltipFile;
    GroundLabelFile groundLabelFile;
    ItemNameCases nameCases;
    std::array<std::vector<std::int32_t>, ItemTagCount> itemTypesByTag;
    std::array<std::vector<std::int32_t>, ItemTagCount> itemTypesByTagInUseOrder;
    std::string displayLocale = "en";
    std::int32_t existingItemCount = 0;
    std::int32_t dataVersion = 0;
    std::uint32_t textVersion = 0;

private:
    void Store(int itemType, ItemDefinition definition);
    [[nodiscard]] ItemTypeSummary Summarize(const ItemDefinition& definition) const;
};

}  // namespace Data::Items

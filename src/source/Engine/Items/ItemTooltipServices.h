#pragma once
// What the tooltip values, the tooltip text compiler and the option lines
// ask of the item logic, the socket items, the buff time control, the skill
// manager and the monster names. Each entry starts in least form (no set,
// socket, harmony, bundle or add-option facts; excellent options from the
// item's excellent bits; skill mana and names from the skill table; no
// monster names; durations in seconds; referenced items by their
// plain name; tooltips of the item's name and a blank row); their owners replace entries at
// assembly, tests replace them to shape a case. Main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct tagITEM;

namespace Data {
struct LocalizedString;
}

namespace Data::Translation {
struct ItemReference;
}

namespace Engine::Items {

/// A harmony strengthening answer: what one kind adds or reduces.
struct Strengthening {
    bool valid = false;
    int first = 0;   // damage: minimum add; defence: the add; requirements: strength reduction
    int second = 0;  // damage: maximum add; requirements: dexterity reduction
};

/// One row of a built tooltip.
struct TooltipLine {
    std::wstring text;
    std::int32_t color = 0;  // the legacy tooltip colour number
    bool bold = false;
};

enum class StrengtheningKind : std::uint8_t { Damage, Defense, Requirements };

/// An item type's entry of the add-option table.
struct AddOptionEntry {
    int value1 = 0;
    int value2 = 0;
    int durationSeconds = 0;
};

/// The places in an item tooltip where rows of other subsystems go.
enum class TooltipRowStep : std::uint8_t {
    ItemCases,        ///< special items' own rows (fruits, seeds and spheres, tickets ...)
    Description,      ///< fixed descriptions of special items
    AddOptionInfo,    ///< the add-option information rows
    Harmony,          ///< the harmony option rows
    DefaultOptions,   ///< skill, luck, additional and excellent option rows
    AfterOptions,     ///< the summoned pet's rows
    SetsAndSockets,   ///< set option and socket rows
};

struct ItemTooltipServices {
    std::function<bool(int itemType)> isMagicSword;
    std::function<bool(const tagITEM&)> hasExcellentOptions;
    std::function<bool(const tagITEM&)> isSocketItem;
    std::function<int(const tagITEM&, int socket)> socketOptionValue;
    /// Whether the item's ancient option selects a set of its type.
    std::function<bool(int itemType, int ancientOption)> isSetItem;
    /// The set name the item's ancient option selects, as names put it in
    /// front of the item's name (with its own separator); empty for none.
    std::function<std::wstring(int itemType, int ancientOption)> setItemName;
    /// Writes the rows of another subsystem at that step into the row table.
    std::function<void(const tagITEM&, TooltipRowStep)> fixedRows;
    /// Writes the personal-shop price rows of a personal-shop tooltip (kind 4 or 5).
    std::function<void(const tagITEM&, int kind)> personalShopRows;
    /// Shop rules of an item: whether an NPC shop may not buy it, whether
    /// buying it is free of tax, whether it may not be repaired.
    std::function<bool(const tagITEM&)> isSellingBan;
    std::function<bool(int itemType)> isBuyTaxExempt;
    std::function<bool(const tagITEM&)> isRepairBan;
    /// Where an evolution entry comes from: 0 none, 1 a seal's duration, 2 a
    /// timed-shop expiry, 3 an evolution option.
    std::function<int(int itemType, int entryId)> evolutionOrigin;
    /// Seconds since 1970.
    std::function<std::int64_t()> now;
    /// The short label of a zud drop on the ground for its amount.
    std::function<std::wstring(std::uint32_t amount)> groundZudLabel;
    std::function<int(const tagITEM&)> bundleCount;
    /// Empty when the add-option table is not loaded.
    std::function<std::optional<AddOptionEntry>(int itemType)> addOption;
    std::function<Strengthening(const tagITEM&, StrengtheningKind)> strengthening;
    /// The duration text of the buff time control; empty when there is no buff system.
    std::function<std::optional<std::wstring>(int seconds)> durationText;
    std::function<int(int skill)> skillMana;
    /// A monster's display name, valid until the monster data changes; null when it has none.
    std::function<const wchar_t*(int monster)> monsterName;
    /// The option texts by id, owned by the item database; null when none are loaded.
    std::function<const std::map<std::string, Data::LocalizedString, std::less<>>*()> optionTexts;
    /// The tooltip row builder: the lines of an item's tooltip (two flags and a count, as the inventory passes them).
    std::function<std::vector<TooltipLine>(const tagITEM&, bool, int, bool)> buildTooltipLines;
    /// The display name (UTF-8) of a referenced item in a language; empty when none.
    std::function<std::string(const Data::Translation::ItemReference&, std::string_view language)> referencedName;
};

[[nodiscard]] ItemTooltipServices& GetItemTooltipServices();
/// Back to the least forms: for tests.
void ResetItemTooltipServices();

}  // namespace Engine::Items

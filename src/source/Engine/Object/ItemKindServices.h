#pragma once
// What the item rules ask of the item logic, the pet process and the jewel
// windows: item kind tests, stat computation, linked options and the
// valuations of coins, jewels, pets and sockets. Each entry starts in least
// form (no kind matches, stats straight from the attribute record, no linked
// options, no extra value); their owners replace entries at assembly, tests
// replace them to shape a case. Main thread.

#include <cstdint>
#include <functional>
#include <optional>

struct ITEM_ATTRIBUTE;
struct tagITEM;

namespace Engine::Object {

struct ItemStatsInput {
    int type = -1;
    int level = 0;
    std::uint8_t excellent = 0;
    std::uint8_t ancient = 0;
    int additionalOptionLevel = 0;
};

struct ItemStats {
    int damageMin = 0;
    int damageMax = 0;
    int magicPower = 0;
    int blockRate = 0;
    int defense = 0;
    int magicDefense = 0;
    int requireLevel = 0;
    int requireStrength = 0;
    int requireDexterity = 0;
    int requireEnergy = 0;
    int requireVitality = 0;
    int requireLeadership = 0;
};

using ItemTypeTest = std::function<bool(int itemType)>;

struct ItemKindServices {
    std::function<ItemStats(const ITEM_ATTRIBUTE&, const ItemStatsInput&)> computeItemStats;
    std::function<int(const tagITEM&)> additionalOptionLevel;
    /// Appends the option slots the option data links to the item for a kind (0, 1, 2).
    std::function<void(tagITEM&, int kind)> addLinkedOptions;
    std::function<bool(int itemType, int kind)> linksOptionType;
    std::function<int(const tagITEM&, int slot)> currentSlotValue;

    ItemTypeTest isSecondTierWingExceptCape;
    ItemTypeTest isSecondTierCape;
    ItemTypeTest isThirdTierWing;
    ItemTypeTest isThirdTierCape;
    ItemTypeTest isBow;
    ItemTypeTest isCrossbow;
    ItemTypeTest isArrow;
    ItemTypeTest isVudoDadoPet;
    ItemTypeTest isComplexPotion;
    ItemTypeTest isGambleItem;
    ItemTypeTest isLuckyItemType;
    /// The divine archangel weapons: no durability bonus for excellent options.
    ItemTypeTest isDivineArchangelWeapon;
    ItemTypeTest isDederUvoverTicketPart;
    ItemTypeTest isSecondClassQuestItem;
    ItemTypeTest isThirdClassQuestItem;
    /// A jewel of the combination rules.
    ItemTypeTest isJewel;

    std::function<std::optional<std::int64_t>(int itemType)> coinItemValue;
    std::function<std::int64_t(const tagITEM&)> jewelValue;
    /// The price of the pet an item carries; empty when it carries none.
    std::function<std::optional<std::int64_t>(const tagITEM&)> petItemValue;
    /// The level of the pet an item carries (0 when none).
    std::function<int(const tagITEM&)> petLevel;
    /// Converts the pet record of a pet item when it is created.
    std::function<void(tagITEM&)> convertPetItem;
    std::function<std::int64_t(const tagITEM&, std::int64_t value)> socketBonusValue;
    /// The harmony option's strength and dexterity requirement reductions.
    std::function<std::optional<std::pair<int, int>>(const tagITEM&)> harmonyReductions;
    /// Reports a dropped 17th option slot.
    std::function<void(const tagITEM&, int optionType)> reportDroppedOption;
};

/// The services in force; every entry set.
[[nodiscard]] ItemKindServices& GetItemKindServices();
/// Back to the least forms: for tests.
void ResetItemKindServices();

}  // namespace Engine::Object

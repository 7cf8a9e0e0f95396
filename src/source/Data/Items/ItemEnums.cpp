#include "Data/Items/ItemEnums.h"

#include <array>

namespace Data::Items {
namespace {

constexpr std::array<EnumName, 11> kSlots{{{0, "mainHand"},
                                           {1, "offHand"},
                                           {2, "helm"},
                                           {3, "armor"},
                                           {4, "pants"},
                                           {5, "gloves"},
                                           {6, "boots"},
                                           {7, "wings"},
                                           {8, "pet"},
                                           {9, "pendant"},
                                           {10, "ring"}}};
constexpr std::array<EnumName, 4> kWingTiers{{{1, "small"}, {2, "first"}, {3, "second"}, {4, "third"}}};
constexpr std::array<EnumName, 10> kWeaponKinds{{{1, "spear"},
                                                 {2, "bow"},
                                                 {3, "crossbow"},
                                                 {4, "shield"},
                                                 {5, "sword"},
                                                 {6, "axe"},
                                                 {7, "mace"},
                                                 {8, "staff"},
                                                 {9, "glove"},
                                                 {10, "book"}}};
constexpr std::array<EnumName, ItemTagCount> kTags{{{0, "cape"},
                                                    {1, "mount"},
                                                    {2, "hornMount"},
                                                    {3, "flying"},
                                                    {4, "vudoDadoPet"},
                                                    {5, "guardianPet"},
                                                    {6, "pandaOrSkeleton"},
                                                    {7, "transformationRing"},
                                                    {8, "jewel"},
                                                    {9, "refineStone"},
                                                    {10, "socketSeed"},
                                                    {11, "socketSphere"},
                                                    {12, "socketSeedSphere"},
                                                    {13, "healingPotion"},
                                                    {14, "manaPotion"},
                                                    {15, "complexPotion"},
                                                    {16, "shieldPotion"},
                                                    {17, "elitePotion"},
                                                    {18, "elixir"},
                                                    {19, "buffScroll"},
                                                    {20, "battleOrStrengthScroll"},
                                                    {21, "ammunition"},
                                                    {22, "dederUvoverTicketPart"},
                                                    {23, "secondClassQuestItem"},
                                                    {24, "thirdClassQuestItem"},
                                                    {25, "summonerBook"},
                                                    {26, "divineArchangelWeapon"},
                                                    {27, "sceptre"},
                                                    {28, "magicSword"},
                                                    {29, "luckyItem"},
                                                    {30, "cashShop"},
                                                    {31, "gambleItem"},
                                                    {32, "gemJewelry"},
                                                    {33, "luckyItemTicket"},
                                                    {34, "valuable"}}};
constexpr std::array<EnumName, 14> kColors{{{0, "white"},
                                            {1, "blue"},
                                            {2, "red"},
                                            {3, "yellow"},
                                            {4, "green"},
                                            {5, "darkRed"},
                                            {6, "purple"},
                                            {7, "darkBlue"},
                                            {8, "darkYellow"},
                                            {9, "greenBlue"},
                                            {10, "gray"},
                                            {11, "redPurple"},
                                            {12, "violet"},
                                            {13, "orange"}}};
constexpr std::array<EnumName, ItemRequirementCount> kRequirements{
    {{0, "level"}, {1, "strength"}, {2, "dexterity"}, {3, "energy"}, {4, "vitality"}, {5, "leadership"}}};
constexpr std::array<EnumName, 5> kOptionTypes{
    {{0, "luck"}, {1, "option"}, {2, "excellent"}, {3, "ancientOption"}, {4, "ancientBonus"}}};

constexpr std::array<std::string_view, ItemRequirementCount> kRequirementKeys{"level",  "strength", "dexterity",
                                                                              "energy", "vitality", "leadership"};
constexpr std::array<std::string_view, 8> kClassKeys{"zizeRezoru", "rovuZadar", "ruveziElf",   "vodizOzazezovu",
                                                     "vudoDado",   "summoner",  "zevaZuvazar", "dezeVidara"};
constexpr std::array<std::string_view, 8> kResistanceKeys{"ice",  "poison", "lightning", "fire",
                                                          "earth", "wind",  "water",     "unknown"};
constexpr std::array<std::string_view, ItemGroupCount> kGroupNames{
    "Sword", "Axe",  "Mace",   "Spear", "Bow",   "Staff", "Shield", "Helm",
    "Armor", "Pants", "Gloves", "Boots", "Wing", "Helper", "Potion", "Etc"};

constexpr std::array<std::string_view, 2> kLevelLines{"requiredLevel", "lackingLevel"};
constexpr std::array<std::string_view, 1> kBlankLine{"blankAfterOptions"};
constexpr std::array<RemovedTooltipTag, 4> kRemovedTags{{
    {"noClassLines", "noClassLines", "noClassOrDurabilityLines", {}},
    {"noDurabilityLine", "noDurabilityLine", "noClassOrDurabilityLines", {}},
    {"noLevelRequirement", "", "", kLevelLines},
    {"noBlankAfterOptions", "", "", kBlankLine},
}};

}  // namespace

std::span<const EnumName> GetEnumNames(ItemSlot) { return kSlots; }
std::span<const EnumName> GetEnumNames(WingTier) { return kWingTiers; }
std::span<const EnumName> GetEnumNames(WeaponKind) { return kWeaponKinds; }
std::span<const EnumName> GetEnumNames(ItemTag) { return kTags; }
std::span<const EnumName> GetEnumNames(ItemTextColor) { return kColors; }
std::span<const EnumName> GetEnumNames(ItemRequirement) { return kRequirements; }
std::span<const EnumName> GetEnumNames(ItemOptionType) { return kOptionTypes; }

std::optional<std::string_view> FindEnumName(std::span<const EnumName> table, std::uint8_t value)
{
    for (const EnumName& entry : table) {
        if (entry.value == value)
            return entry.name;
    }
    return std::nullopt;
}

std::optional<std::uint8_t> FindEnumValue(std::span<const EnumName> table, std::string_view name)
{
    for (const EnumName& entry : table) {
        if (entry.name == name)
            return entry.value;
    }
    return std::nullopt;
}

std::string JoinEnumNames(std::span<const EnumName> table)
{
    std::string text;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (i > 0)
            text += i + 1 == table.size() ? " or " : ", ";
        text += '"';
        text += table[i].name;
        text += '"';
    }
    return text;
}

std::span<const std::string_view> GetRequirementKeys() { return kRequirementKeys; }
std::span<const std::string_view> GetClassKeys() { return kClassKeys; }
std::span<const std::string_view> GetResistanceKeys() { return kResistanceKeys; }

std::string_view GetItemGroupName(int group)
{
    if (static_cast<unsigned>(group) >= kGroupNames.size())
        return {};
    return kGroupNames[static_cast<std::size_t>(group)];
}

std::string GetItemGroupFileName(int group)
{
    const std::string_view name = GetItemGroupName(group);
    if (name.empty())
        return {};
    char digits[3] = {static_cast<char>('0' + group / 10), static_cast<char>('0' + group % 10), '\0'};
    return "Group" + std::string(digits) + "_" + std::string(name) + ".json";
}

std::span<const RemovedTooltipTag> GetRemovedTooltipTags() { return kRemovedTags; }

const RemovedTooltipTag* FindRemovedTooltipTag(std::string_view name)
{
    for (const RemovedTooltipTag& tag : kRemovedTags) {
        if (tag.name == name)
            return &tag;
    }
    return nullptr;
}

std::string DescribeRemovedTooltipTag(const RemovedTooltipTag& tag)
{
    if (!tag.layout.empty()) {
        std::string text = "\"tooltipLayout\": \"" + std::string(tag.layout) + "\"";
        if (!tag.combinedLayout.empty())
            text += " (with both noClassLines and noDurabilityLine: \"" + std::string(tag.combinedLayout) + "\")";
        return text;
    }
    std::string text = "\"tooltipLayoutChanges\": {\"hide\": [";
    for (std::size_t i = 0; i < tag.hiddenLines.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += "\"" + std::string(tag.hiddenLines[i]) + "\"";
    }
    return text + "]}";
}

}  // namespace Data::Items

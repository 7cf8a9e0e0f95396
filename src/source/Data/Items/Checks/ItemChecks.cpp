#include <set>
#include <string_view>

#include "Data/Items/Checks/ItemDataChecks.h"
#include "Data/Items/ItemAttribute.h"
#include "Data/Items/ItemStatProfiles.h"
#include "Data/Items/PlaceholderValues.h"
#include "Data/Items/Placeholders.h"
#include "Data/Items/TooltipLines.h"
#include "Text/Utf8.h"

namespace Data::Items {
namespace {

using Severity = ItemDataIssueSeverity;

void AddIssue(std::vector<ItemDataIssue>& issues, Severity severity, const ItemDefinition& item,
              std::string message, std::string place)
{
    issues.push_back(ItemDataIssue{severity, "", item.group, item.number, std::move(place), std::move(message)});
}

std::string BadLocaleCode(std::string_view code)
{
    return "\"" + std::string(code) + "\" is not a language code (letters, digits and \"-\" only)";
}

void CheckNameText(const ItemDefinition& item, const std::string& text, std::string_view label,
                   std::vector<ItemDataIssue>& issues)
{
    if (Data::LocalizedString::ContainsSeparator(text))
        AddIssue(issues, Severity::Fatal, item, "the " + std::string(label) + " name must not contain \"||\"", "name");
    if (Core::Text::FromUtf8(text).size() >= 50) {
        AddIssue(issues, Severity::Warning, item,
                 "the " + std::string(label) + " name is longer than 49 characters and is cut in the game", "name");
    }
}

void ValidateItemText(const ItemDefinition& item, const Data::LocalizedString& text, const std::string& place,
                      std::vector<ItemDataIssue>& issues)
{
    if (!HasText(text))
        return;
    if (text.text.empty())
        AddIssue(issues, Severity::Fatal, item, "the English text is missing", place);
    for (const auto& [code, translation] : text.localeTexts) {
        if (!Data::LocalizedString::IsValidLocaleCode(code))
            AddIssue(issues, Severity::Fatal, item, BadLocaleCode(code), place);
    }
}

std::string ListPlaceholders(const std::set<std::string>& names)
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

void CheckLinePlaceholders(const ItemDefinition& item, const Data::LocalizedString& text, const std::string& place,
                           std::vector<ItemDataIssue>& issues)
{
    const PlaceholderScan english = ScanPlaceholders(text.text);
    const std::string englishPlace = LineTextField(place, Data::NeutralLocale);
    if (!english.error.empty())
        AddIssue(issues, Severity::Fatal, item, english.error, englishPlace);
    const std::set<std::string> englishSet = ToParityPlaceholders(english.names);
    for (const auto& [code, translation] : text.localeTexts) {
        const std::string translationPlace = LineTextField(place, code);
        const PlaceholderScan scan = ScanPlaceholders(translation);
        if (!scan.error.empty()) {
            AddIssue(issues, Severity::Fatal, item, scan.error, translationPlace);
            continue;
        }
        if (!english.error.empty())
            continue;
        const std::set<std::string> set = ToParityPlaceholders(scan.names);
        if (set != englishSet) {
            AddIssue(issues, Severity::Fatal, item,
                     "has the placeholders " + ListPlaceholders(set) + ", the English text " +
                         ListPlaceholders(englishSet),
                     translationPlace);
        }
    }
}

std::string_view EnumName(std::span<const EnumName> table, std::uint8_t value)
{
    return FindEnumName(table, value).value_or(std::string_view{});
}

void CheckKinds(const ItemDefinition& item, std::vector<ItemDataIssue>& issues)
{
    const auto slot = static_cast<std::uint8_t>(item.slot);
    if (item.slot != NoSlot && !FindEnumName(GetEnumNames(ItemSlot{}), slot)) {
        AddIssue(issues, Severity::Fatal, item, "slot " + std::to_string(slot) + " is not an equipment slot", "slot");
    }
    if (item.wingTier != WingTier::None && item.slot != ItemSlot::Wings)
        AddIssue(issues, Severity::Warning, item, "has a wing tier, but its slot is not \"wings\"", "wingTier");
    if (item.weaponKind == WeaponKind::None) {
        const WeaponKind implied = GetGroupWeaponKind(item);
        if (implied != WeaponKind::None) {
            AddIssue(issues, Severity::Warning, item,
                     "has no weapon kind, but its group gives \"" +
                         std::string(EnumName(GetEnumNames(WeaponKind{}), static_cast<std::uint8_t>(implied))) + "\"",
                     "weaponKind");
        }
    }
    const auto kind = static_cast<std::uint8_t>(item.weaponKind);
    if (kind >= 1 && kind <= 10) {
        const bool offHand = item.weaponKind == WeaponKind::Bow || item.weaponKind == WeaponKind::Shield ||
                             item.weaponKind == WeaponKind::Book;
        const ItemSlot wanted = offHand ? ItemSlot::OffHand : ItemSlot::MainHand;
        if (item.slot != wanted) {
            AddIssue(issues, Severity::Warning, item,
                     "has the weapon kind \"" + std::string(EnumName(GetEnumNames(WeaponKind{}), kind)) +
                         "\", but its slot is not \"" +
                         std::string(EnumName(GetEnumNames(ItemSlot{}), static_cast<std::uint8_t>(wanted))) + "\"",
                     "weaponKind");
        }
    }
}

bool HasTagNamed(const ItemDefinition& item, std::string_view name)
{
    const auto value = FindEnumValue(GetEnumNames(ItemTag{}), name);
    return value && item.tags.Has(ItemTag{*value});
}

bool HasRequirementByLevel(const ItemDefinition& item, ItemRequirement requirement)
{
    for (const ItemRequirementByLevel& entry : item.requirementsByLevel) {
        if (entry.requirement == requirement)
            return true;
    }
    return false;
}

void CheckRules(const ItemDefinition& item, std::vector<ItemDataIssue>& issues)
{
    if (item.potionPriority != 0 && !HasTagNamed(item, "healingPotion") && !HasTagNamed(item, "manaPotion") &&
        !HasTagNamed(item, "complexPotion") && !HasTagNamed(item, "shieldPotion")) {
        AddIssue(issues, Severity::Warning, item,
                 "has a potion priority, but no healingPotion, manaPotion, complexPotion or shieldPotion tag",
                 "potionPriority");
    }
    const auto classKeys = GetClassKeys();
    for (std::size_t i = 0; i < classKeys.size() && i < item.classRequirements.size(); ++i) {
        if (item.classRequirements[i] > 3) {
            AddIssue(issues, Severity::Warning, item,
                     "is " + std::to_string(item.classRequirements[i]) +
                         ", above the third class (3): no character of the class can use the item, and its "
                         "tooltip names no class for it",
                     "classRequirements." + std::string(classKeys[i]));
        }
    }
    if (item.excellentBonus != 0 && item.damageMin == 0 && item.damageMax == 0 && item.magicPower == 0) {
        AddIssue(issues, Severity::Warning, item, "has an excellent bonus, but no damage or magic power it adds to",
                 "excellentBonus");
    }
    if (item.requirements[0] == 0 && !HasRequirementByLevel(item, ItemRequirement::Level) &&
        !item.excellentRaisesLevel) {
        AddIssue(issues, Severity::Warning, item, "is set, but the item has no level requirement it would raise",
                 "excellentRaisesLevel");
    }
    if (item.attackType > 4) {
        AddIssue(issues, Severity::Warning, item,
                 std::to_string(item.attackType) +
                     " picks no ancient bonus (0: none, 1 strength, 2 agility, 3 energy, 4 vitality): the item has none",
                 "attackType");
    }
    if (!item.requirementsByLevel.empty()) {
        for (int requirement = 0; requirement < ItemRequirementCount; ++requirement) {
            if (HasRequirementByLevel(item, ItemRequirement(requirement)) && item.requirements[requirement] != 0) {
                AddIssue(issues, Severity::Warning, item,
                         "gives a requirement by level and also its base value, which is not used",
                         "requirementsByLevel");
            }
        }
    }
}

}  // namespace

void ValidateItems(std::span<const ItemDefinition> items, std::vector<ItemDataIssue>& issues)
{
    std::set<std::uint32_t> seen;
    for (const ItemDefinition& item : items) {
        const auto group = static_cast<std::uint32_t>(item.group);
        const auto number = static_cast<std::uint32_t>(item.number);
        if (group >= static_cast<std::uint32_t>(ItemGroupCount) || number >= static_cast<std::uint32_t>(ItemsPerGroup)) {
            AddIssue(issues, Severity::Fatal, item, "the item id is out of range", "number");
            continue;
        }
        if (!seen.insert(group * ItemsPerGroup + number).second)
            AddIssue(issues, Severity::Fatal, item, "the item is defined more than once", "number");
        if (item.listedWithoutName && !HasText(item.name))
            continue;
        if (item.name.text.empty())
            AddIssue(issues, Severity::Fatal, item, "the English name is missing", "name");
        CheckNameText(item, item.name.text, "en", issues);
        for (const auto& [code, translation] : item.name.localeTexts) {
            if (!Data::LocalizedString::IsValidLocaleCode(code))
                AddIssue(issues, Severity::Fatal, item, BadLocaleCode(code), "name");
            else
                CheckNameText(item, translation, code, issues);
        }
        for (const TooltipLineOf& line : TooltipLinesOf(item)) {
            ValidateItemText(item, line.line->text, LineTextField(line.place, Data::NeutralLocale), issues);
            CheckLinePlaceholders(item, line.line->text, line.place, issues);
        }
        for (const ItemLevelValues& entry : item.levelValues) {
            for (std::size_t i = 0; i < entry.values.size(); ++i) {
                ValidateItemText(item, entry.values[i].text,
                                 "levelValues." + entry.placeholder + "[" + std::to_string(i) + "]", issues);
            }
        }
        CheckKinds(item, issues);
        CheckRules(item, issues);
    }
}

void ValidateExcellentBonusTerms(const ItemDefinition& item, const ItemStatProfile& profile,
                                 std::vector<ItemDataIssue>& issues)
{
    if (item.excellentBonus == 0)
        return;
    std::string_view term;
    if ((item.damageMin != 0 || item.damageMax != 0) && !profile.damageHasExcellentTerm)
        term = "damage";
    else if (item.magicPower != 0 && !profile.magicPowerHasExcellentTerm)
        term = "magic power";
    if (term.empty())
        return;
    AddIssue(issues, Severity::Warning, item,
             "has an excellent bonus, but its stat profile has no excellent term for its " + std::string(term) +
                 ", so the bonus does not count there",
             "excellentBonus");
}

void ValidateStatProfiles(std::span<const ItemDefinition> items, const ItemStatProfiles& profiles,
                          const std::string& statFile, std::vector<ItemDataIssue>& issues)
{
    std::set<std::string, std::less<>> named;
    for (const ItemDefinition& item : items) {
        if (!IsNamed(item))
            continue;
        const int index = profiles.Find(item.statProfile);
        if (index < 0) {
            AddIssue(issues, Severity::Fatal, item, "\"" + item.statProfile + "\" is not a profile of " + statFile,
                     "statProfile");
            continue;
        }
        ValidateExcellentBonusTerms(item, profiles.Get(index), issues);
        if (item.statProfile.empty()) {
            const std::string derived = DeriveStatProfile(profiles, item);
            if (!derived.empty()) {
                AddIssue(issues, Severity::Warning, item,
                         "has no stat profile, but its data gives \"" + derived + "\" (\"default\" keeps the default)",
                         "statProfile");
            }
        } else {
            named.insert(item.statProfile);
        }
    }
    for (const std::string& name : profiles.GetProfileNames()) {
        if (!named.contains(name))
            issues.push_back(ItemDataIssue{Severity::Warning, statFile, -1, -1, "profiles." + name,
                                           "no item names this profile"});
    }
}

}  // namespace Data::Items

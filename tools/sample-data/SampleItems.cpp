#include "SampleItems.h"

#include <system_error>
#include <utility>

#include "Data/Items/ItemGroupJson.h"
#include "Data/Items/NameCasesJson.h"
#include "SampleFiles.h"

namespace Tools::SampleData {
namespace {

using namespace Data::Items;  // NOLINT(google-build-using-namespace)

Data::LocalizedString Texts(std::string english, std::string german)
{
    Data::LocalizedString text(std::move(english));
    text.Set("de", std::move(german));
    return text;
}

ItemDefinition Item(int group, int number, std::string english, std::string german)
{
    ItemDefinition item;
    item.group = group;
    item.number = number;
    item.name = Texts(std::move(english), std::move(german));
    return item;
}

ItemDescriptionLine Line(std::string english, std::string german)
{
    ItemDescriptionLine line;
    line.text = Texts(std::move(english), std::move(german));
    return line;
}

void AddSwords(std::vector<ItemDefinition>& items)
{
    ItemDefinition practice = Item(0, 0, "Practice Blade", "Übungsklinge");
    practice.name.Set("pl", "Ćwiczebne Ostrze");
    practice.nameForms.Set("pl", "gen", "Ćwiczebnego Ostrza");
    practice.width = 1;
    practice.height = 3;
    practice.slot = ItemSlot::MainHand;
    practice.weaponKind = WeaponKind::Sword;
    practice.durability = 20;
    practice.damageMin = 4;
    practice.damageMax = 9;
    practice.attackSpeed = 20;
    practice.requirements[static_cast<std::size_t>(ItemRequirement::Strength)] = 30;
    practice.classRequirements = {1, 0, 0, 1, 0, 0, 0, 0};
    practice.buyPrice = 120;
    practice.description.push_back(Line("A light blade for first lessons.", "Eine leichte Klinge für erste Stunden."));
    items.push_back(practice);

    ItemDefinition glass = Item(0, 1, "Riverglass Sword", "Flussglasschwert");
    glass.width = 1;
    glass.height = 4;
    glass.slot = ItemSlot::MainHand;
    glass.weaponKind = WeaponKind::Sword;
    glass.twoHanded = true;
    glass.durability = 35;
    glass.damageMin = 18;
    glass.damageMax = 27;
    glass.level = 40;
    glass.requirements[static_cast<std::size_t>(ItemRequirement::Level)] = 20;
    glass.requirements[static_cast<std::size_t>(ItemRequirement::Strength)] = 70;
    glass.classRequirements = {1, 0, 0, 1, 0, 0, 0, 0};
    glass.tags.Add(ItemTag{34});  // valuable
    ItemDescriptionLine damage = Line("Edge {bonus} sharper", "Schneide {bonus} schärfer");
    damage.color = ItemTextColor{1};
    damage.firstLevel = 7;
    glass.description.push_back(damage);
    // The line shows up to +15, so the bonus has a value for every level.
    ItemLevelValues bonus;
    bonus.placeholder = "bonus";
    for (int level = 0; level < ItemLevelCount; ++level) {
        ItemLevelValue entry;
        entry.text.Set("en", "+" + std::to_string(level / 3 + 1));
        bonus.values.push_back(entry);
    }
    glass.levelValues.push_back(bonus);
    glass.groundLabels.push_back(ItemGroundLabel{"bright", true, 9, 15});
    items.push_back(glass);
}

void AddHelms(std::vector<ItemDefinition>& items)
{
    ItemDefinition cap = Item(7, 0, "Tinker's Cap", "Bastlerkappe");
    cap.width = 2;
    cap.height = 2;
    cap.slot = ItemSlot::Helm;
    cap.durability = 28;
    cap.defense = 4;
    cap.requirements[static_cast<std::size_t>(ItemRequirement::Strength)] = 20;
    cap.classRequirements = {0, 0, 1, 0, 0, 1, 0, 0};
    items.push_back(cap);

    ItemDefinition hood = Item(7, 1, "Wayfarer Hood", "Wandererhaube");
    hood.name.Set("pl", "Kaptur Wędrowca");
    hood.nameForms.Set("pl", "gen", "Kaptura Wędrowca");
    hood.nameForms.Set("pl", "acc", "Kaptur Wędrowca");
    hood.width = 2;
    hood.height = 2;
    hood.slot = ItemSlot::Helm;
    hood.durability = 40;
    hood.defense = 9;
    hood.magicDefense = 2;
    hood.resistances[static_cast<std::size_t>(3)] = 1;  // fire
    hood.description.push_back(Line("Keeps the rain and the sparks off.", "Hält Regen und Funken ab."));
    items.push_back(hood);
}

void AddPotions(std::vector<ItemDefinition>& items)
{
    const struct {
        int number;
        const char* english;
        const char* german;
        int tag;
        int priority;
    } potions[] = {
        {0, "Small Red Draught", "Kleiner roter Trank", 13, 1},
        {1, "Red Draught", "Roter Trank", 13, 2},
        {2, "Blue Draught", "Blauer Trank", 14, 1},
    };
    for (const auto& potion : potions) {
        ItemDefinition item = Item(14, potion.number, potion.english, potion.german);
        item.width = 1;
        item.height = 1;
        item.tags.Add(ItemTag{static_cast<std::uint8_t>(potion.tag)});
        item.potionPriority = static_cast<std::uint8_t>(potion.priority);
        item.buyPrice = 10 * (potion.number + 1);
        item.description.push_back(Line("Restores {amount} at once.", "Stellt {amount} sofort wieder her."));
        item.description.back().values.emplace_back("amount", "level");
        item.groundLabels.push_back(ItemGroundLabel{"draught", false, 0, 15});
        items.push_back(item);
    }
}

}  // namespace

std::vector<ItemDefinition> MakeSampleItems()
{
    std::vector<ItemDefinition> items;
    AddSwords(items);
    AddHelms(items);
    AddPotions(items);
    return items;
}

std::vector<int> SampleItemGroups()
{
    return {0, 7, 14};
}

ItemNameCases MakeSampleNameCases()
{
    ItemNameCases cases;
    cases.SetCases("pl", {"gen", "acc"});
    cases.SetCases("ru", {"gen"});
    return cases;
}

GroundLabelFile MakeSampleGroundLabels()
{
    GroundLabelFile labels;
    labels.styles.push_back(GroundLabelStyle{"bright", {255, 215, 0}, {0, 0, 0}, 255, true});
    labels.styles.push_back(GroundLabelStyle{"draught", {120, 200, 255}, {10, 20, 40}, 192, false});
    labels.styles.push_back(GroundLabelStyle{"excellent", {80, 255, 120}, {0, 0, 0}, 255, false});
    labels.standard.push_back(GroundLabelRule{{TooltipCondition{"excellentFlags"}}, "excellent"});
    labels.colorFolders.push_back(Data::Colors::ColorFolder{"Items", {}, {"bright", "excellent"}});
    return labels;
}

WriteSummary WriteSampleItems(const std::filesystem::path& dataRoot,
                              std::optional<std::filesystem::file_time_type> upToDateSince)
{
    WriteSummary summary;
    std::error_code ignored;
    const std::filesystem::path root = std::filesystem::absolute(dataRoot, ignored);
    const std::vector<ItemDefinition> items = MakeSampleItems();
    for (const int group : SampleItemGroups()) {
        WriteSampleFile(root, std::string(kSampleItemFolder) + "/" + GetItemGroupFileName(group),
                 WriteItemGroupJson(group, items), upToDateSince, summary);
    }
    WriteSampleFile(root, std::string(ItemNameCasesPath), WriteItemNameCasesJson(MakeSampleNameCases()), upToDateSince,
             summary);
    WriteSampleFile(root, std::string(GroundLabelsPath), WriteGroundLabelsJson(MakeSampleGroundLabels()), upToDateSince,
             summary);
    return summary;
}

}  // namespace Tools::SampleData

#include "Engine/Items/TooltipSnapshot.h"

#include <algorithm>
#include <array>
#include <ostream>

#include "Data/Items/ItemAttribute.h"
#include "Data/Items/ItemDatabase.h"
#include "Engine/Object/RepairCost.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "Gameplay/CharacterStats/MaxDurability.h"
#include "Text/Utf8.h"

namespace Engine::Items::TooltipSnapshot {
namespace {

constexpr int kItemTypeCount = 8192;
constexpr int kLevels = 16;

void Option(ItemCreationParams& p, int level, int kind)
{
    p.hasAdditionalOption = true;
    p.additionalOptionLevel = static_cast<std::uint8_t>(level);
    p.additionalOptionKind = static_cast<std::uint8_t>(kind);
}

void Excellent(ItemCreationParams& p, int bits)
{
    p.hasExcellent = true;
    p.excellentBits = static_cast<std::uint8_t>(bits);
}

void Ancient(ItemCreationParams& p, int bonus)
{
    p.hasAncient = true;
    p.ancientOption = 1;
    p.ancientBonus = static_cast<std::uint8_t>(bonus);
}

constexpr std::array<TooltipVariant, 28> kVariants = {{
    {"plain", [](ItemCreationParams&) {}},
    {"full",
     [](ItemCreationParams& p) {
         p.luck = 1;
         p.skill = 1;
         Option(p, 4, 0);
         Excellent(p, 63);
     }},
    {"ancient", [](ItemCreationParams& p) { Ancient(p, 0); }},
    {"ancient bonus 1", [](ItemCreationParams& p) { Ancient(p, 1); }},
    {"ancient bonus 2", [](ItemCreationParams& p) { Ancient(p, 2); }},
    {"ancient bonus 3", [](ItemCreationParams& p) { Ancient(p, 3); }},
    {"harmony",
     [](ItemCreationParams& p) {
         p.hasHarmony = true;
         p.harmonyOption = 1;
         p.harmonyLevel = 13;
     }},
    {"luck", [](ItemCreationParams& p) { p.luck = 1; }},
    {"skill", [](ItemCreationParams& p) { p.skill = 1; }},
    {"option", [](ItemCreationParams& p) { Option(p, 1, 0); }},
    {"option 2", [](ItemCreationParams& p) { Option(p, 2, 0); }},
    {"option 3", [](ItemCreationParams& p) { Option(p, 3, 0); }},
    {"option 4", [](ItemCreationParams& p) { Option(p, 4, 0); }},
    {"option 5", [](ItemCreationParams& p) { Option(p, 5, 0); }},
    {"option 6", [](ItemCreationParams& p) { Option(p, 6, 0); }},
    {"option 7", [](ItemCreationParams& p) { Option(p, 7, 0); }},
    {"option type 1", [](ItemCreationParams& p) { Option(p, 1, 1); }},
    {"option type 2", [](ItemCreationParams& p) { Option(p, 1, 2); }},
    {"option type 3", [](ItemCreationParams& p) { Option(p, 1, 3); }},
    {"excellent", [](ItemCreationParams& p) { Excellent(p, 1); }},
    {"excellent 2", [](ItemCreationParams& p) { Excellent(p, 2); }},
    {"excellent 3", [](ItemCreationParams& p) { Excellent(p, 4); }},
    {"excellent 4", [](ItemCreationParams& p) { Excellent(p, 8); }},
    {"excellent 5", [](ItemCreationParams& p) { Excellent(p, 16); }},
    {"excellent 6", [](ItemCreationParams& p) { Excellent(p, 32); }},
    {"durability 1", [](ItemCreationParams& p) { p.durability = 1; }},
    {"durability 0", [](ItemCreationParams& p) { p.durability = 0; }},
    {"expired",
     [](ItemCreationParams& p) {
         p.timed = 1;
         p.expired = 1;
     }},
}};

const ITEM_ATTRIBUTE* AttributeOf(int type)
{
    return ItemAttribute != nullptr && type >= 0 && type < kItemTypeCount ? &ItemAttribute[type] : nullptr;
}

}  // namespace

std::span<const TooltipVariant> TooltipVariants()
{
    return kVariants;
}

ItemCreationParams FullItemParameters(int group, int index)
{
    ItemCreationParams params;
    params.group = group;
    params.index = index;
    if (const ITEM_ATTRIBUTE* attribute = AttributeOf(group * 512 + index))
        params.durability = attribute->durability;
    return params;
}

int FullDurability(const ItemCreationParams& params)
{
    tagITEM item;
    FillItemFromParameters(item, params);
    return std::min(255, CalcMaxDurability(&item, AttributeOf(item.Type), item.Level, Engine::Object::MaxDurabilityKindOf(item.Type)));
}

std::vector<TooltipLine> TooltipOfParameters(const ItemCreationParams& params)
{
    tagITEM item;
    FillItemFromParameters(item, params);
    return GetItemTooltipServices().buildTooltipLines(item, false, 0, false);
}

int VisitItemTooltipSnapshots(const Visitor& visitor, int groupFilter)
{
    const Data::Items::ItemDatabase& database = Data::Items::ItemDatabase::GetInstance();
    int written = 0;
    for (int type = 0; type < kItemTypeCount; ++type) {
        const Data::Items::ItemDefinition* definition = database.Find(type / 512, type % 512);
        if (definition == nullptr || (groupFilter >= 0 && definition->group != groupFilter))
            continue;
        std::string text;
        for (const TooltipVariant& variant : kVariants) {
            for (int level = 0; level < kLevels; ++level) {
                ItemCreationParams params = FullItemParameters(definition->group, definition->number);
                params.level = static_cast<std::uint8_t>(level);
                variant.apply(params);
                text += std::to_string(definition->group) + "/" + std::to_string(definition->number) + " " +
                        variant.name + " +" + std::to_string(level) + "\n";
                for (const TooltipLine& line : TooltipOfParameters(params)) {
                    if (line.text == L"\n") {
                        text += "  <blank>\n";
                        continue;
                    }
                    text += "  " + std::to_string(line.color) + (line.bold ? " bold " : " ") +
                            Core::Text::ToUtf8(line.text.c_str()) + "\n";
                }
                ++written;
            }
        }
        visitor(definition->group, definition->number, text);
    }
    return written;
}

int WriteItemTooltipSnapshot(std::ostream& out, int groupFilter)
{
    return VisitItemTooltipSnapshots([&out](int, int, const std::string& text) { out << text; }, groupFilter);
}

}  // namespace Engine::Items::TooltipSnapshot

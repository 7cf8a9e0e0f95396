#include "ItemDataTestFiles.h"

#include <vector>

#include "Data/Items/GroundLabelFile.h"
#include "Data/Items/ItemGroupJson.h"
#include "Data/Items/Models/ItemModelFiles.h"

namespace vaar::test {

Data::Items::ItemDefinition ZudBlade()
{
    Data::Items::ItemDefinition item;
    item.group = 0;
    item.number = 3;
    item.name.Set("en", "Zud Blade");
    item.name.Set("de", "Zudklinge");
    item.slot = Data::Items::ItemSlot::MainHand;
    item.weaponKind = Data::Items::WeaponKind::Sword;
    item.damageMin = 3;
    item.damageMax = 5;
    item.options = {"keen"};
    return item;
}

void WriteItemDataFiles(const TempFolder& root)
{
    root.Write("Data/Items/Group00_Sword.json",
               Data::Items::WriteItemGroupJson(0, std::vector<Data::Items::ItemDefinition>{ZudBlade()}));
    root.Write("Data/Items/Stats/ItemStats.json", kStatsText);
    root.Write("Data/Items/Tooltips/Tooltip.json", kTooltipText);
    root.Write("Data/Items/Tooltips/OptionTexts.json", kOptionTextsText);
    root.Write("Data/Items/Tooltips/GroundLabels.json", Data::Items::WriteGroundLabelsJson({}));
    root.Write("Data/Items/Options/Excellent.json", kOptionsText);
    root.Write("Data/Effects/GlowColors.json", kGlowText);
    root.Write("Data/Effects/Shines.json", kShinesText);
    Data::Items::ItemModelDefinition model;
    model.number = 3;
    model.file = "Item/ZudBlade.bmd";
    root.Write("Data/Items/Models/Group00_Sword.json",
               Data::Items::WriteItemModelGroupJson(0, std::vector<Data::Items::ItemModelDefinition>{model}));
}

}  // namespace vaar::test

#include "Engine/Items/GroundItemLabels.h"

#include <cwchar>
#include <optional>
#include <string_view>

#include "Data/Items/ItemDatabase.h"
#include "Engine/Items/ItemNames.h"
#include "Engine/Items/ItemTooltipServices.h"
#include "Engine/Items/TooltipConditions.h"
#include "Engine/Items/TooltipValues.h"
#include "Engine/Object/ItemKindServices.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "Text/I18N/GameTexts.h"

namespace Engine::Items {

namespace {

constexpr int kItemTypeCount = 8192;
constexpr int kItemModelBase = 1206;
constexpr int kKnightMountModel = 7865;
constexpr std::size_t kMaxText = kGroundLabelChars - 1;
// Suffixes are added only while the label has room to spare.
constexpr std::size_t kSuffixLimit = 78;

void SetText(GroundItemLabelDescriptor& descriptor, std::wstring_view text)
{
    const std::size_t count = text.size() < kMaxText ? text.size() : kMaxText;
    std::wmemcpy(descriptor.text, text.data(), count);
    descriptor.text[count] = L'\0';
}

void Append(GroundItemLabelDescriptor& descriptor, std::wstring_view text)
{
    SetText(descriptor, std::wstring(descriptor.text) + std::wstring(text));
}

std::uint32_t Pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
{
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16 |
           static_cast<std::uint32_t>(a) << 24;
}

void ApplyStyle(const Data::Items::GroundLabelStyle& style, GroundItemLabelDescriptor& descriptor)
{
    descriptor.textColor = Pack(style.color[0], style.color[1], style.color[2], 255);
    descriptor.backgroundColor =
        Pack(style.background[0], style.background[1], style.background[2], style.backgroundAlpha);
    descriptor.bold = style.bold;
    descriptor.style = &style;
}

void ApplyNamedStyle(std::string_view name, GroundItemLabelDescriptor& descriptor)
{
    if (const Data::Items::GroundLabelStyle* style =
            Data::Items::ItemDatabase::GetInstance().groundLabelFile.FindStyle(name))
        ApplyStyle(*style, descriptor);
}

const Data::Items::ItemDefinition* DefinitionOf(int itemType)
{
    if (itemType < 0 || itemType >= kItemTypeCount)
        return nullptr;
    return Data::Items::ItemDatabase::GetInstance().Find(itemType / 512, itemType % 512);
}

// The item's own rules: true when one was taken (the label is complete).
bool ApplyItemRule(const tagITEM& item, GroundItemLabelDescriptor& descriptor)
{
    const Data::Items::ItemDefinition* definition = DefinitionOf(item.Type);
    if (definition == nullptr)
        return false;
    for (const Data::Items::ItemGroundLabel& rule : definition->groundLabels) {
        if (rule.hasLevels && (item.Level < rule.firstLevel || item.Level > rule.lastLevel))
            continue;
        ApplyNamedStyle(rule.style, descriptor);
        return true;
    }
    return false;
}

void ApplyStandardRule(int modelType, const tagITEM& item, GroundItemLabelDescriptor& descriptor)
{
    using TooltipValues::TooltipValueScope;
    const int conditionType =
        modelType - kItemModelBase >= 0 && modelType - kItemModelBase < kItemTypeCount ? modelType - kItemModelBase
                                                                                       : item.Type;
    ItemTooltipValues values = TooltipValues::ComputeItemTooltipValues(item, TooltipValueScope::Basic);
    bool full = false;
    for (const Data::Items::GroundLabelRule& rule : Data::Items::ItemDatabase::GetInstance().groundLabelFile.standard) {
        if (!full && TooltipValues::NeedsAllTooltipValues(rule.when)) {
            values = TooltipValues::ComputeItemTooltipValues(item, TooltipValueScope::All);
            full = true;
        }
        if (TooltipValues::AreTooltipConditionsMet(rule.when, conditionType, item.Level, values)) {
            ApplyNamedStyle(rule.style, descriptor);
            return;
        }
    }
}

}  // namespace

void BuildGroundItemLabelDescriptor(int modelType, const tagITEM& item, GroundItemLabelDescriptor& descriptor)
{
    descriptor = GroundItemLabelDescriptor{};
    if (modelType == kZudDropModel)
        SetText(descriptor, GetItemTooltipServices().groundZudLabel(static_cast<std::uint32_t>(item.Level)));
    else
        SetText(descriptor, GetItemNameText(item.Type, item.Level, &item));

    if (ApplyItemRule(item, descriptor))
        return;
    ApplyStandardRule(modelType, item, descriptor);

    const std::wstring setName = GetItemTooltipServices().setItemName(item.Type, item.AncientOption);
    if (!setName.empty())
        SetText(descriptor, setName + descriptor.text);

    const auto hasRoom = [&descriptor] { return std::wcslen(descriptor.text) <= kSuffixLimit; };
    if (item.HasSkill != 0 && hasRoom()) {
        if (modelType == kKnightMountModel)
            Append(descriptor, std::wstring(L" +") + I18N::Game::KnightSpecificSkill);
        else
            Append(descriptor, I18N::Game::Skill);
    }
    if (Engine::Object::GetItemKindServices().additionalOptionLevel(item) > 0 && hasRoom())
        Append(descriptor, I18N::Game::Option);
    if (item.HasLuck != 0 && hasRoom())
        Append(descriptor, I18N::Game::Luck);
}

GroundItemLabel DescribeGroundItemLabel(int modelType, const tagITEM& item)
{
    GroundItemLabelDescriptor descriptor;
    BuildGroundItemLabelDescriptor(modelType, item, descriptor);
    GroundItemLabel label;
    label.text = descriptor.text;
    label.textColor = descriptor.textColor;
    label.backgroundColor = descriptor.backgroundColor;
    label.bold = descriptor.bold;
    if (descriptor.style != nullptr)
        label.style = descriptor.style->name;
    return label;
}

}  // namespace Engine::Items

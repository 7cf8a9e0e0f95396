#include "Engine/Items/ItemNames.h"

#include <algorithm>
#include <array>
#include <cwchar>

#include "Data/Items/ItemAttribute.h"
#include "Data/Items/ItemDatabase.h"
#include "Engine/Items/ItemTooltipServices.h"
#include "Engine/Items/Internal/TextLanguage.h"
#include "Engine/Items/ItemTextColors.h"
#include "Engine/Items/ItemTooltipText.h"
#include "Engine/Items/TooltipConditions.h"
#include "Engine/Items/TooltipValues.h"
#include "Engine/Object/ItemKindServices.h"
#include "Gameplay/CharacterStats/ItemRecord.h"
#include "Text/I18N/GameTexts.h"

namespace Engine::Items {

namespace {

constexpr int kItemTypeCount = 8192;
constexpr std::size_t kNameLineChars = 256;
constexpr std::size_t kLegacyNameChars = 50;

using Data::Items::ItemTextColor;

const Data::Items::ItemDefinition* DefinitionOf(int itemType)
{
    if (itemType < 0 || itemType >= kItemTypeCount)
        return nullptr;
    return Data::Items::ItemDatabase::GetInstance().Find(itemType / 512, itemType % 512);
}

std::wstring LegacyName(int itemType)
{
    if (ItemAttribute == nullptr || itemType < 0 || itemType >= kItemTypeCount)
        return {};
    const wchar_t* name = ItemAttribute[itemType].name;
    std::size_t length = 0;
    while (length < kLegacyNameChars && name[length] != L'\0')
        ++length;
    return std::wstring(name, length);
}

std::wstring LevelSuffix(int level)
{
    return L" +" + std::to_wstring(level);
}

std::int32_t BaseColor(const tagITEM& item, int level)
{
    const ItemTooltipServices& services = GetItemTooltipServices();
    if (item.AncientOption != 0)
        return TextColor::GreenBlue;
    if (services.isSocketItem(item))
        return TextColor::Violet;
    if (services.hasExcellentOptions(item))
        return TextColor::Green;
    if (level > 6)
        return TextColor::Yellow;
    if (item.OptionCount > 0)
        return TextColor::Blue;
    return TextColor::White;
}

// The first name line whose levels and conditions hold, with its position.
std::optional<std::size_t> FirstMatchingLine(const Data::Items::ItemDefinition& definition, int itemType, int level,
                                             const ItemTooltipValues& values)
{
    for (std::size_t i = 0; i < definition.nameLines.size(); ++i) {
        const Data::Items::ItemNameLine& line = definition.nameLines[i];
        if (level < line.firstLevel || level > line.lastLevel)
            continue;
        if (TooltipValues::AreTooltipConditionsMet(line.when, itemType, level, values))
            return i;
    }
    return std::nullopt;
}

bool HasAdditionalOption(const tagITEM& item)
{
    return Engine::Object::GetItemKindServices().additionalOptionLevel(item) > 0;
}

}  // namespace

std::wstring StandardItemName(const tagITEM& item, int level, bool decorated)
{
    std::wstring name;
    if (decorated)
        name = GetItemTooltipServices().setItemName(item.Type, item.AncientOption);
    name += LegacyName(item.Type);
    if (decorated && GetItemTooltipServices().hasExcellentOptions(item))
        name = std::wstring(I18N::Game::Excellent) + L' ' + name;
    if (level > 0)
        name += LevelSuffix(level);
    return name;
}

std::optional<std::wstring> ItemNameLineText(const Data::Items::ItemNameLine& line,
                                             const Data::Items::ItemDefinition& definition, int level,
                                             const ItemTooltipValues& values)
{
    if (!line.hasText)
        return std::nullopt;
    const Data::Items::ItemDatabase& database = Data::Items::ItemDatabase::GetInstance();
    const Data::LocalizedString* text = &line.text;
    if (!line.sharedText.empty()) {
        text = database.tooltipFile.FindText(line.sharedText);
        if (text == nullptr)
            return std::nullopt;
    }
    const std::string_view locale = database.displayLocale;
    const std::string_view language = Internal::TextLanguage(*text, locale);
    const std::string& source = text->Get(language);
    const TooltipText::Compiled& compiled = TooltipText::Compile(source, line.values, &definition, locale, language);
    std::array<wchar_t, kNameLineChars> written{};
    const std::size_t length = TooltipText::Write(compiled, level, values, written.data(), written.size());
    if (length == 0)
        return std::nullopt;
    return std::wstring(written.data(), length);
}

ItemNameText GetItemTooltipName(const tagITEM& item, int level, const ItemTooltipValues& values,
                                const Data::Items::ItemNameLine** chosen)
{
    ItemNameText result{StandardItemName(item, level, true), BaseColor(item, level)};
    if (chosen != nullptr)
        *chosen = nullptr;
    const Data::Items::ItemDefinition* definition = DefinitionOf(item.Type);
    if (definition == nullptr)
        return result;
    const std::optional<std::size_t> index = FirstMatchingLine(*definition, item.Type, level, values);
    if (!index)
        return result;
    const Data::Items::ItemNameLine& line = definition->nameLines[*index];
    if (chosen != nullptr)
        *chosen = &line;
    if (std::optional<std::wstring> text = ItemNameLineText(line, *definition, level, values))
        result.name = std::move(*text);
    const ItemTextColor start = line.hasColor ? line.color : static_cast<ItemTextColor>(result.color);
    result.color =
        static_cast<std::int32_t>(TooltipValues::GetTooltipColor(line.colors, start, item.Type, level, values));
    return result;
}

ItemNameDescription DescribeItemTooltipName(const tagITEM& item)
{
    const ItemTooltipValues values =
        TooltipValues::ComputeItemTooltipValues(item, TooltipValues::TooltipValueScope::All);
    const Data::Items::ItemNameLine* chosen = nullptr;
    ItemNameText text = GetItemTooltipName(item, item.Level, values, &chosen);
    ItemNameDescription description{std::move(text.name), text.color, std::nullopt};
    if (chosen != nullptr) {
        const Data::Items::ItemDefinition* definition = DefinitionOf(item.Type);
        description.line = static_cast<std::size_t>(chosen - definition->nameLines.data());
    }
    return description;
}

std::wstring GetItemNameText(int itemType, int level, const tagITEM* item)
{
    if (itemType >= kItemTypeCount || itemType < 0)
        return {};
    tagITEM standIn;
    if (item == nullptr) {
        standIn.Type = static_cast<std::int16_t>(itemType);
        standIn.Level = level;
        item = &standIn;
    }
    const Data::Items::ItemDefinition* definition = DefinitionOf(itemType);
    if (definition != nullptr && !definition->nameLines.empty()) {
        const ItemTooltipValues values =
            TooltipValues::ComputeItemTooltipValues(*item, TooltipValues::TooltipValueScope::All);
        // The first matching line ends the walk even when it writes nothing.
        if (const std::optional<std::size_t> index = FirstMatchingLine(*definition, itemType, level, values)) {
            if (std::optional<std::wstring> text =
                    ItemNameLineText(definition->nameLines[*index], *definition, level, values))
                return std::move(*text);
        }
    }
    return StandardItemName(*item, level, false);
}

void GetItemName(int itemType, int level, wchar_t* buffer, std::size_t size)
{
    if (buffer == nullptr || size == 0)
        return;
    const std::wstring name = GetItemNameText(itemType, level);
    const std::size_t count = std::min(name.size(), size - 1);
    std::wmemcpy(buffer, name.data(), count);
    buffer[count] = L'\0';
}

std::wstring GetItemName(int itemType, int level)
{
    return GetItemNameText(itemType, level);
}

std::wstring GetItemDisplayName(const tagITEM& item)
{
    std::wstring name = GetItemName(item.Type, item.Level);
    std::wstring suffix;
    if (item.Level != 0) {
        const std::wstring ending = LevelSuffix(item.Level);
        if (name.size() >= ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0) {
            name.erase(name.size() - ending.size());
            suffix = L"+" + std::to_wstring(item.Level);
        }
    }
    if (item.HasSkill != 0)
        suffix += I18N::Game::Skill;
    if (HasAdditionalOption(item))
        suffix += I18N::Game::Option;
    if (item.HasLuck != 0)
        suffix += I18N::Game::Luck;
    return suffix.empty() ? name : name + L' ' + suffix;
}

std::wstring GetItemBaseDisplayName(const tagITEM& item)
{
    std::wstring name = LegacyName(item.Type);
    std::wstring suffix;
    if (item.Level != 0)
        suffix = L"+" + std::to_wstring(item.Level);
    if (item.HasSkill != 0)
        suffix += L"+Skill";
    if (item.AdditionalOption != 0)
        suffix += L"+Option";
    if (item.HasLuck != 0)
        suffix += L"+Luck";
    return suffix.empty() ? name : name + L' ' + suffix;
}

}  // namespace Engine::Items

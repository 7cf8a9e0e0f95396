#include "Data/Items/Models/ItemModelDatabase.h"

#include <algorithm>
#include <utility>

#include "Data/Effects/GlowColors.h"
#include "Data/Items/ItemEnums.h"

namespace Data::Items {
namespace {

bool IsKey(int key) { return static_cast<unsigned>(key) < static_cast<unsigned>(ItemModelKeyCount); }

bool HasKey(const ItemModelDefinition& definition)
{
    return static_cast<unsigned>(definition.group) < static_cast<unsigned>(ItemGroupCount) &&
           static_cast<unsigned>(definition.number) < static_cast<unsigned>(ItemsPerGroup);
}

std::array<float, 3> Resolve(const Effects::GlowColorList& list, std::string_view name)
{
    const Effects::GlowColor* color = list.Find(name);
    if (color == nullptr)
        return {};
    return {static_cast<float>(color->red), static_cast<float>(color->green), static_cast<float>(color->blue)};
}

}  // namespace

ItemModelDatabase::ItemModelDatabase() : models(ItemModelKeyCount), colors(ItemModelKeyCount) {}

ItemModelDatabase& ItemModelDatabase::GetInstance()
{
    static ItemModelDatabase instance;
    return instance;
}

void ItemModelDatabase::Store(int key, const ItemModelDefinition& definition, const Effects::GlowColorList& colorList)
{
    const auto slot = static_cast<std::size_t>(key);
    models[slot] = definition;
    ItemModelColors& resolved = colors[slot];
    resolved.glow = Resolve(colorList, definition.glow.color);
    resolved.shine = Resolve(colorList, definition.glow.shineColor);
    resolved.shineWhite = definition.glow.shineWhite;
    resolved.ancient = Resolve(colorList, definition.glow.ancientColor);
}

void ItemModelDatabase::Build(std::span<const ItemModelDefinition> definitions, const Effects::GlowColorList& colorList)
{
    std::fill(models.begin(), models.end(), ItemModelDefinition{});
    std::fill(colors.begin(), colors.end(), ItemModelColors{});
    ++version;
    modelCount = 0;
    for (const ItemModelDefinition& definition : definitions) {
        if (!HasKey(definition))
            continue;
        const int key = definition.group * ItemsPerGroup + definition.number;
        if (!IsDefined(models[static_cast<std::size_t>(key)]))
            ++modelCount;
        Store(key, definition, colorList);
    }
}

void ItemModelDatabase::Set(const ItemModelDefinition& definition, const Effects::GlowColorList& colorList)
{
    if (!HasKey(definition))
        return;
    const int key = definition.group * ItemsPerGroup + definition.number;
    if (!IsDefined(definition)) {
        Remove(key);
        return;
    }
    ++version;
    if (!IsDefined(models[static_cast<std::size_t>(key)]))
        ++modelCount;
    Store(key, definition, colorList);
}

void ItemModelDatabase::Remove(int key)
{
    if (!IsKey(key) || !IsDefined(models[static_cast<std::size_t>(key)]))
        return;
    --modelCount;
    ++version;
    models[static_cast<std::size_t>(key)] = ItemModelDefinition{};
    colors[static_cast<std::size_t>(key)] = ItemModelColors{};
}

void ItemModelDatabase::Swap(int keyA, int keyB)
{
    if (!IsKey(keyA) || !IsKey(keyB) || keyA == keyB)
        return;
    ++version;
    const auto a = static_cast<std::size_t>(keyA);
    const auto b = static_cast<std::size_t>(keyB);
    std::swap(models[a], models[b]);
    std::swap(colors[a], colors[b]);
    for (const int key : {keyA, keyB}) {
        ItemModelDefinition& definition = models[static_cast<std::size_t>(key)];
        if (IsDefined(definition)) {
            definition.group = key / ItemsPerGroup;
            definition.number = key % ItemsPerGroup;
        }
    }
}

void ItemModelDatabase::SetSharedModels(std::span<const SharedItemModel> list)
{
    sharedModels.assign(list.begin(), list.end());
    ++version;
}

void ItemModelDatabase::SetSharedModel(const SharedItemModel& model)
{
    ++version;
    for (SharedItemModel& existing : sharedModels) {
        if (existing.name == model.name) {
            existing = model;
            return;
        }
    }
    sharedModels.push_back(model);
}

void ItemModelDatabase::RemoveSharedModel(std::string_view name)
{
    const auto removed = std::erase_if(sharedModels, [name](const SharedItemModel& model) { return model.name == name; });
    if (removed > 0)
        ++version;
}

const SharedItemModel* ItemModelDatabase::FindSharedModel(std::string_view name) const
{
    for (const SharedItemModel& model : sharedModels) {
        if (model.name == name)
            return &model;
    }
    return nullptr;
}

void ItemModelDatabase::SetPartModels(std::span<const PartModel> list)
{
    partModels.assign(list.begin(), list.end());
    ++version;
}

const PartModel* ItemModelDatabase::FindPartModel(std::string_view name) const
{
    for (const PartModel& model : partModels) {
        if (model.name == name)
            return &model;
    }
    return nullptr;
}

}  // namespace Data::Items

#include "Data/Monsters/Checks/MonsterItemReferences.h"

#include "Data/Monsters/MonsterValueFields.h"

namespace Data::Monsters {
namespace {

constexpr std::int32_t kItemsPerGroup = 512;

template <typename Equipment, typename Visit>
void VisitEquipment(Equipment& equipment, MonsterItemPlace& place, const Visit& visit)
{
    const auto slot = [&](auto& item, const char* name) {
        if (item && item->part.empty()) {
            place.slot = name;
            visit(*item, place);
        }
    };
    slot(equipment.weapons[0], "weapons[0]");
    slot(equipment.weapons[1], "weapons[1]");
    slot(equipment.helm, "helm");
    slot(equipment.armor, "armor");
    slot(equipment.pants, "pants");
    slot(equipment.gloves, "gloves");
    slot(equipment.boots, "boots");
    slot(equipment.wings, "wings");
    slot(equipment.helper, "helper");
}

template <typename Definition, typename Visit>
void Walk(Definition& definition, const Visit& visit)
{
    MonsterItemPlace place;
    VisitEquipment(definition.setup.equipment, place, visit);
    for (std::size_t i = 0; i < definition.mapVariants.size(); ++i) {
        auto& variantSetup = definition.mapVariants[i].setup;
        place = MonsterItemPlace{MonsterItemArea::MapVariant, i};
        VisitEquipment(variantSetup.equipment, place, visit);
        for (std::size_t j = 0; j < variantSetup.stateVariants.size(); ++j) {
            auto& state = variantSetup.stateVariants[j];
            place = MonsterItemPlace{MonsterItemArea::MapVariantState, j, state.state, {}, i};
            VisitEquipment(state.setup.equipment, place, visit);
        }
    }
    for (std::size_t j = 0; j < definition.setup.stateVariants.size(); ++j) {
        auto& state = definition.setup.stateVariants[j];
        place = MonsterItemPlace{MonsterItemArea::StateVariant, j, state.state};
        VisitEquipment(state.setup.equipment, place, visit);
    }
    for (std::size_t k = 0; k < definition.randomVariants.size(); ++k) {
        auto& variant = definition.randomVariants[k];
        if (variant.equipment) {
            place = MonsterItemPlace{MonsterItemArea::RandomVariant, k};
            VisitEquipment(*variant.equipment, place, visit);
        }
    }
}

void SetItemType(MonsterItem& item, std::int32_t type)
{
    item.group = type / kItemsPerGroup;
    item.number = type % kItemsPerGroup;
}

}  // namespace

void ForEachMonsterItem(const MonsterDefinition& definition, const MonsterItemVisitor& visitor)
{
    Walk(definition, visitor);
}

void ForEachMonsterItem(MonsterDefinition& definition, const MonsterItemEditor& editor)
{
    Walk(definition, editor);
}

std::int32_t GetItemType(const MonsterItem& item)
{
    return item.group * kItemsPerGroup + item.number;
}

std::string GetItemPlaceField(const MonsterItemPlace& place)
{
    std::string prefix;
    switch (place.area) {
    case MonsterItemArea::MapVariant:
        prefix = "mapVariants[" + std::to_string(place.index) + "].";
        break;
    case MonsterItemArea::StateVariant:
        prefix = "stateVariants[" + std::to_string(place.index) + "].";
        break;
    case MonsterItemArea::RandomVariant:
        prefix = "randomVariants[" + std::to_string(place.index) + "].";
        break;
    case MonsterItemArea::MapVariantState:
        prefix = "mapVariants[" + std::to_string(place.mapVariantIndex) + "].stateVariants[" +
                 std::to_string(place.index) + "].";
        break;
    default:
        break;
    }
    return prefix + "equipment." + place.slot;
}

std::vector<MonsterItemWearer> FindItemWearers(std::span<const MonsterDefinition* const> definitions,
                                               std::int32_t itemType)
{
    std::vector<MonsterItemWearer> wearers;
    for (const MonsterDefinition* definition : definitions) {
        ForEachMonsterItem(*definition, [&](const MonsterItem& item, const MonsterItemPlace& place) {
            if (GetItemType(item) == itemType) {
                wearers.push_back({definition->number, place});
            }
        });
    }
    return wearers;
}

std::vector<MonsterItemWearer> FindItemWearers(std::span<const MonsterDefinition> definitions, std::int32_t itemType)
{
    std::vector<const MonsterDefinition*> pointers;
    for (const auto& definition : definitions) {
        pointers.push_back(&definition);
    }
    return FindItemWearers(std::span<const MonsterDefinition* const>(pointers), itemType);
}

std::optional<std::int32_t> FindItemAt(const MonsterDefinition& definition, const MonsterItemPlace& place)
{
    std::optional<std::int32_t> found;
    ForEachMonsterItem(definition, [&](const MonsterItem& item, const MonsterItemPlace& at) {
        if (!found && at == place) {
            found = GetItemType(item);
        }
    });
    return found;
}

std::int32_t ReplaceItemReferences(MonsterDefinition& definition, std::int32_t from, std::int32_t to)
{
    std::int32_t count = 0;
    ForEachMonsterItem(definition, [&](MonsterItem& item, const MonsterItemPlace&) {
        if (GetItemType(item) == from) {
            SetItemType(item, to);
            ++count;
        }
    });
    return count;
}

bool ApplyMonsterItemChanges(std::vector<MonsterGroup>& groups, std::span<const MonsterItemChange> changes)
{
    bool anyChanged = false;
    for (auto& group : groups) {
        const auto fields = GetMonsterValueFields();
        std::vector<std::vector<std::size_t>> sharing(fields.size());
        for (std::size_t f = 0; f < fields.size(); ++f) {
            for (std::size_t e = 0; e < group.numbers.size(); ++e) {
                if (HasSameValue(group.numbers[e], group.sharedValues, fields[f])) {
                    sharing[f].push_back(e);
                }
            }
        }
        bool changed = false;
        for (auto& entry : group.numbers) {
            for (const auto& change : changes) {
                if (change.number != entry.number) {
                    continue;
                }
                ForEachMonsterItem(entry, [&](MonsterItem& item, const MonsterItemPlace& place) {
                    if (place == change.place && GetItemType(item) == change.from) {
                        SetItemType(item, change.to);
                        changed = true;
                    }
                });
            }
        }
        if (!changed) {
            continue;
        }
        anyChanged = true;
        for (std::size_t f = 0; f < fields.size(); ++f) {
            if (sharing[f].empty()) {
                continue;
            }
            const auto& first = group.numbers[sharing[f].front()];
            bool same = true;
            for (const std::size_t e : sharing[f]) {
                same = same && HasSameValue(group.numbers[e], first, fields[f]);
            }
            if (same) {
                CopyValue(group.sharedValues, first, fields[f]);
            }
        }
    }
    return anyChanged;
}

void ValidateMonsterItems(std::span<const MonsterDefinition* const> definitions,
                          const std::function<bool(std::int32_t)>& itemExists, const std::string& file,
                          std::vector<Items::ItemDataIssue>& issues)
{
    for (const MonsterDefinition* definition : definitions) {
        ForEachMonsterItem(*definition, [&](const MonsterItem& item, const MonsterItemPlace& place) {
            if (itemExists(GetItemType(item))) {
                return;
            }
            Items::ItemDataIssue issue;
            issue.severity = Items::ItemDataIssueSeverity::Error;
            issue.file = file;
            issue.index = definition->number;
            issue.field = "monster " + std::to_string(definition->number) + " " + GetItemPlaceField(place);
            issue.message = "names item (" + std::to_string(item.group) + ", " + std::to_string(item.number) +
                            "), which the item list does not have; the monster wears nothing there";
            issues.push_back(std::move(issue));
        });
    }
}

}  // namespace Data::Monsters

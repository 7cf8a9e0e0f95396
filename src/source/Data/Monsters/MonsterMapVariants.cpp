#include "Data/Monsters/MonsterMapVariants.h"

#include <algorithm>

#include "Data/Monsters/MonsterModelNames.h"
#include "Data/Monsters/MonsterSetupFields.h"

namespace Data::Monsters {

const std::optional<MonsterAttacks>& GetAttacksOnMap(const MonsterDefinition& definition, std::int32_t map,
                                                     std::int32_t stage)
{
    for (const auto& variant : definition.mapVariants) {
        if (variant.attacks && Maps::Names(variant.maps, map, stage))
            return variant.attacks;
    }
    return definition.attacks;
}

const MonsterMapVariant* FindMapVariant(const MonsterDefinition& definition, std::int32_t map, std::int32_t stage)
{
    for (const auto& variant : definition.mapVariants) {
        if (Maps::Names(variant.maps, map, stage))
            return &variant;
    }
    return nullptr;
}

const std::string& GetModelOnMap(const MonsterDefinition& definition, std::int32_t map, std::int32_t stage)
{
    for (const auto& variant : definition.mapVariants) {
        if (variant.model && Maps::Names(variant.maps, map, stage))
            return *variant.model;
    }
    return definition.model;
}

const std::string& GetSoundSetWithModel(const MonsterDefinition& definition, int modelSlot)
{
    for (const auto& variant : definition.randomVariants) {
        if (variant.soundSet && FindMonsterModelReference(variant.model) == modelSlot)
            return *variant.soundSet;
    }
    return definition.soundSet;
}

std::vector<Maps::MapRef> FindMapsOfOtherVariants(const MonsterDefinition& definition, std::size_t index)
{
    std::vector<Maps::MapRef> claimed;
    if (index >= definition.mapVariants.size())
        return claimed;
    for (const auto& ref : definition.mapVariants[index].maps) {
        for (std::size_t other = 0; other < definition.mapVariants.size(); ++other) {
            if (other == index)
                continue;
            const auto& maps = definition.mapVariants[other].maps;
            if (std::any_of(maps.begin(), maps.end(), [&](const Maps::MapRef& r) { return Maps::Overlaps(ref, r); })) {
                claimed.push_back(ref);
                break;
            }
        }
    }
    return claimed;
}

MonsterSetup GetSetupOnMap(const MonsterDefinition& definition, std::int32_t map, std::int32_t stage)
{
    MonsterSetup setup = definition.setup;
    if (const auto* variant = FindMapVariant(definition, map, stage))
        LayPartialSetup(setup, variant->setup);
    return setup;
}

}  // namespace Data::Monsters

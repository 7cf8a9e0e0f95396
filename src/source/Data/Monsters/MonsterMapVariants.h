#pragma once
// What a monster definition's map variants change on the current map and
// stage, and which sound set goes with a random look's model.
//
// A variant names the world when one of its maps has the current map
// number and stage 0 or the current stage; every lookup takes the first
// qualifying variant in list order. References returned point into the
// definition and live as long as it is not changed.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Data/Monsters/MonsterDefinition.h"

namespace Data::Monsters {

/// The attacks of the first variant that names the world and has attacks,
/// else the definition's own (which may be absent).
[[nodiscard]] const std::optional<MonsterAttacks>& GetAttacksOnMap(const MonsterDefinition& definition,
                                                                   std::int32_t map, std::int32_t stage);
/// The first variant that names the world, or null.
[[nodiscard]] const MonsterMapVariant* FindMapVariant(const MonsterDefinition& definition, std::int32_t map,
                                                      std::int32_t stage);
/// The model of the first variant that names the world and has a model,
/// else the definition's model.
[[nodiscard]] const std::string& GetModelOnMap(const MonsterDefinition& definition, std::int32_t map,
                                               std::int32_t stage);
/// The sound set of the first random variant with a set of its own whose
/// model resolves to `modelSlot`, else the definition's sound set.
[[nodiscard]] const std::string& GetSoundSetWithModel(const MonsterDefinition& definition, int modelSlot);
/// The maps of variant `index` that another variant also claims, in the
/// variant's order; empty for an index outside the list.
[[nodiscard]] std::vector<Maps::MapRef> FindMapsOfOtherVariants(const MonsterDefinition& definition,
                                                                std::size_t index);
/// The definition's setup with the fields of FindMapVariant's setup laid over.
[[nodiscard]] MonsterSetup GetSetupOnMap(const MonsterDefinition& definition, std::int32_t map, std::int32_t stage);

}  // namespace Data::Monsters

#pragma once
// Adding, renaming and removing the environments of a look profile and
// choosing the environment of a world. Same candidate, validation and outcome
// as the look editing operations: names are checked only by the validation
// (not empty, unique byte for byte), and a refusal leaves the profile as it
// was. Map entries refer to environments by index: renaming keeps every
// reference, removing shifts the indices after the removed one.

#include <cstdint>
#include <optional>
#include <string_view>

#include "Data/Maps/LookEditing.h"

namespace Data::Maps {

/// Appends an environment named `name` that sets nothing.
[[nodiscard]] LookEditOutcome AddEnvironment(LookProfileData& profile, std::string_view name);

/// Renames environment `environment`; `mapsReached` lists the worlds using it.
[[nodiscard]] LookEditOutcome RenameEnvironment(LookProfileData& profile, std::uint64_t environment,
                                                std::string_view name);

/// Removes environment `environment`; refused while a map entry names it.
[[nodiscard]] LookEditOutcome RemoveEnvironment(LookProfileData& profile, std::uint64_t environment);

/// Makes the entry holding `world` (a new one-world entry named `entryName`
/// when none does) name `environment`, or no environment when empty. A
/// one-world entry left saying nothing is removed.
[[nodiscard]] LookEditOutcome SetMapEnvironment(LookProfileData& profile, std::int32_t world,
                                                std::optional<std::uint64_t> environment, std::string_view entryName);

}  // namespace Data::Maps

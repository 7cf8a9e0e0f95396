#pragma once
// The steps that the look editing and environment operations share.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Maps/LookEditing.h"

namespace Data::Maps::Internal {

/// The candidate's entry for `world`; a new one-world entry named
/// `entryName`, without environment or values, appended when missing. The
/// reference lives until the candidate's maps list changes.
[[nodiscard]] MapLookOverrides& EntryOf(LookProfileData& candidate, std::int32_t world, std::string_view entryName);

/// The worlds a scope reaches: those using the environment, the stored list
/// of the world's entry (empty without one), nothing profile-wide.
[[nodiscard]] std::vector<std::int32_t> MapsReached(const LookProfileData& profile, const LookScope& scope);

/// "there is no environment " and the index.
[[nodiscard]] std::string NoEnvironment(std::uint64_t environment);

/// Validates `candidate` (issues naming "Look.json"); when it passes, notes
/// whether the derived moods changed, moves it into `profile` and sets
/// `applied`. Otherwise the fatal issues' texts, joined by "; ", become the
/// message, `previousValues` is emptied and the profile is not touched.
void Commit(LookProfileData& profile, LookProfileData candidate, LookEditOutcome& outcome);

/// Removes the entry that holds `world` when it lists only that world, names
/// no environment and sets no value.
void DropEmptyOneWorldEntry(LookProfileData& candidate, std::int32_t world);

}  // namespace Data::Maps::Internal

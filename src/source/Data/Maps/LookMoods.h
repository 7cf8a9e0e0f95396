#pragma once
// Between look profiles and light moods. Profiles of format 2 carry the eight
// light mood scales as the last eight look values (mood.base to
// mood.brightScale); format 1 keeps them in Data/Maps/LightMood.json.
// UpgradeLightMood moves a mood file into a profile; MoodsOf derives the
// moods the scene lighting uses from a profile. No state; any thread.

#include <cstddef>

#include "Data/Maps/LightMood.h"
#include "Data/Maps/LookProfile.h"

namespace Data::Maps {

/// The look value of light mood row `row` (0 to 7): 33 + row.
[[nodiscard]] LookValue MoodLookValue(std::size_t row);

/// The mood whose row i is the look value MoodLookValue(i) of `values`.
[[nodiscard]] LightMood MoodOf(const LookValues& values);

/// The default mood from the profile-wide values, and one entry, in
/// ascending world order, for each world 0 to 255 whose mood differs from it
/// (`isSet` marks the rows that differ).
[[nodiscard]] LightMoodData MoodsOf(const LookProfileData& profile);

/// Writes the default mood into the profile-wide mood values and each map
/// mood's given rows into the entry that lists its world (a one-world entry
/// is appended when none does).
void UpgradeLightMood(LookProfileData& profile, const LightMoodData& moods);

}  // namespace Data::Maps

#pragma once
// Changing a look profile for a tuning tool. Every operation builds a changed
// copy of the profile (the candidate), validates the whole copy and puts it
// in place only when it passes; a refusal leaves the profile exactly as it
// was and says why in the outcome, meant to be shown to the person tuning.
// Nothing is thrown for a refusal (running out of memory propagates and
// leaves the profile unchanged). The caller's thread; nobody else may use
// the profile during a call.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Maps/LookProfile.h"

namespace Data::Maps {

/// One requested change: a look value and its new number.
struct LookValueEdit {
    LookValue value;
    double number;
};

enum class LookScopeKind : std::uint8_t { ProfileWide = 0, Environment = 1, World = 2 };

/// The layer a request addresses: the profile-wide values, one environment
/// (by index) or the map entry that holds one world.
struct LookScope {
    LookScopeKind kind = LookScopeKind::ProfileWide;
    std::uint64_t environment = 0;  // read only for Environment
    std::int32_t world = 0;         // read only for World
};

/// The answer of every editing operation.
struct LookEditOutcome {
    bool applied = false;                 // the candidate is now the profile
    std::string message;                  // why the request was refused; empty when taken
    std::vector<double> previousValues;   // per changed value, what was in force in the scope before
    bool moodsChanged = false;            // the derived light moods differ from before
    std::vector<std::int32_t> mapsReached;  // worlds reached through the changed environment or entry
};

/// Sets each edit's value in the addressed layer, in order (a later edit of
/// the same value wins). A world without entry gets a new one-world entry
/// named `entryName`. A number outside its value's range (NaN included)
/// refuses the whole request at that edit.
[[nodiscard]] LookEditOutcome ApplyLookEdits(LookProfileData& profile, std::span<const LookValueEdit> edits,
                                             const LookScope& scope, std::string_view entryName);
/// The same, for `world` when given and profile-wide when not.
[[nodiscard]] LookEditOutcome ApplyLookEdits(LookProfileData& profile, std::span<const LookValueEdit> edits,
                                             std::optional<std::int32_t> world, std::string_view entryName);

/// Brings `value` of `world` back to what `saved` says, profile-wide and in
/// the world's entry; environments stay as they are.
[[nodiscard]] LookEditOutcome ResetLookValue(LookProfileData& profile, const LookProfileData& saved, LookValue value,
                                             std::int32_t world);

/// Unsets `value` in the addressed layer so that it inherits again; a
/// one-world entry left saying nothing is removed.
[[nodiscard]] LookEditOutcome ClearLookValue(LookProfileData& profile, LookValue value, const LookScope& scope);

/// Puts a copy of `other` in place of the profile.
[[nodiscard]] LookEditOutcome ReplaceLookProfile(LookProfileData& profile, const LookProfileData& other);

/// The worlds of every map entry naming environment `environment`, ascending
/// (duplicates kept).
[[nodiscard]] std::vector<std::int32_t> MapsUsingEnvironment(const LookProfileData& profile,
                                                             std::uint64_t environment);

}  // namespace Data::Maps

#include "Data/Maps/LookEditing.h"

#include <algorithm>

#include "Data/Maps/Internal/LookEditCommit.h"
#include "Data/Maps/Internal/NumberText.h"

namespace Data::Maps {
namespace {

using Internal::Commit;
using Internal::EntryOf;
using Internal::FormatNumber;

constexpr std::int32_t kNoWorld = -1;  // listed by no entry of a valid profile

double ValueOf(const LookValues& values, LookValue value)
{
    return values[static_cast<std::size_t>(value)];
}

LookValues InForceBefore(const LookProfileData& profile, const LookScope& scope)
{
    switch (scope.kind) {
    case LookScopeKind::Environment:
        return profile.ForEnvironment(scope.environment);
    case LookScopeKind::World:
        return profile.ForWorld(scope.world);
    case LookScopeKind::ProfileWide:
        break;
    }
    return profile.ForWorld(kNoWorld);
}

LookOverrides& TargetLayer(LookProfileData& candidate, const LookScope& scope, std::string_view entryName)
{
    switch (scope.kind) {
    case LookScopeKind::Environment:
        return candidate.environments[scope.environment].values;
    case LookScopeKind::World:
        return EntryOf(candidate, scope.world, entryName).values;
    case LookScopeKind::ProfileWide:
        break;
    }
    return candidate.defaults;
}

bool IsMissingEnvironment(const LookProfileData& profile, const LookScope& scope)
{
    return scope.kind == LookScopeKind::Environment && scope.environment >= profile.environments.size();
}

}  // namespace

LookEditOutcome ApplyLookEdits(LookProfileData& profile, std::span<const LookValueEdit> edits, const LookScope& scope,
                               std::string_view entryName)
{
    LookEditOutcome outcome;
    if (IsMissingEnvironment(profile, scope)) {
        outcome.message = Internal::NoEnvironment(scope.environment);
        return outcome;
    }
    LookProfileData candidate = profile;
    const LookValues before = InForceBefore(profile, scope);
    for (const LookValueEdit& edit : edits) {
        const LookValueInfo& info = Info(edit.value);
        if (!(edit.number >= info.lowest && edit.number <= info.highest)) {
            outcome.message = std::string(info.key) + ": " + FormatNumber(edit.number) + " is outside " +
                              FormatNumber(info.lowest) + " to " + FormatNumber(info.highest);
            outcome.previousValues.clear();
            return outcome;
        }
        outcome.previousValues.push_back(ValueOf(before, edit.value));
        TargetLayer(candidate, scope, entryName).Set(edit.value, edit.number);
    }
    outcome.mapsReached = Internal::MapsReached(candidate, scope);
    Commit(profile, std::move(candidate), outcome);
    return outcome;
}

LookEditOutcome ApplyLookEdits(LookProfileData& profile, std::span<const LookValueEdit> edits,
                               std::optional<std::int32_t> world, std::string_view entryName)
{
    LookScope scope;
    if (world) {
        scope.kind = LookScopeKind::World;
        scope.world = *world;
    }
    return ApplyLookEdits(profile, edits, scope, entryName);
}

LookEditOutcome ResetLookValue(LookProfileData& profile, const LookProfileData& saved, LookValue value,
                               std::int32_t world)
{
    LookEditOutcome outcome;
    LookProfileData candidate = profile;
    outcome.previousValues.push_back(ValueOf(profile.ForWorld(world), value));
    candidate.defaults.Put(value, saved.defaults.Get(value));

    const MapLookOverrides* savedEntry = saved.FindMap(world);
    if (savedEntry != nullptr && savedEntry->values.IsSet(value)) {
        MapLookOverrides& entry = EntryOf(candidate, world, savedEntry->name);
        entry.values.Put(value, savedEntry->values.Get(value));
        outcome.mapsReached = entry.maps;
    } else if (MapLookOverrides* entry = candidate.FindMap(world)) {
        entry->values.Unset(value);
        outcome.mapsReached = entry->maps;
        if (savedEntry == nullptr && !entry->environment && !entry->values.Any())
            candidate.maps.erase(candidate.maps.begin() + (entry - candidate.maps.data()));
    }
    Commit(profile, std::move(candidate), outcome);
    return outcome;
}

LookEditOutcome ClearLookValue(LookProfileData& profile, LookValue value, const LookScope& scope)
{
    LookEditOutcome outcome;
    if (IsMissingEnvironment(profile, scope)) {
        outcome.message = Internal::NoEnvironment(scope.environment);
        return outcome;
    }
    LookProfileData candidate = profile;
    switch (scope.kind) {
    case LookScopeKind::Environment:
        candidate.environments[scope.environment].values.Unset(value);
        break;
    case LookScopeKind::World:
        if (MapLookOverrides* entry = candidate.FindMap(scope.world)) {
            entry->values.Unset(value);
            Internal::DropEmptyOneWorldEntry(candidate, scope.world);
        }
        break;
    case LookScopeKind::ProfileWide:
        candidate.defaults.Unset(value);
        break;
    }
    outcome.previousValues.push_back(ValueOf(InForceBefore(profile, scope), value));
    outcome.mapsReached = Internal::MapsReached(candidate, scope);
    Commit(profile, std::move(candidate), outcome);
    return outcome;
}

LookEditOutcome ReplaceLookProfile(LookProfileData& profile, const LookProfileData& other)
{
    LookEditOutcome outcome;
    Commit(profile, other, outcome);
    return outcome;
}

std::vector<std::int32_t> MapsUsingEnvironment(const LookProfileData& profile, std::uint64_t environment)
{
    std::vector<std::int32_t> worlds;
    for (const MapLookOverrides& entry : profile.maps) {
        if (entry.environment && *entry.environment == environment)
            worlds.insert(worlds.end(), entry.maps.begin(), entry.maps.end());
    }
    std::sort(worlds.begin(), worlds.end());
    return worlds;
}

}  // namespace Data::Maps

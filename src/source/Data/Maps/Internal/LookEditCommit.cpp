#include "Data/Maps/Internal/LookEditCommit.h"

#include <algorithm>

#include "Data/Maps/LookMoods.h"
#include "Data/Maps/LookProfileValidation.h"

namespace Data::Maps::Internal {

MapLookOverrides& EntryOf(LookProfileData& candidate, std::int32_t world, std::string_view entryName)
{
    if (MapLookOverrides* entry = candidate.FindMap(world))
        return *entry;
    MapLookOverrides added;
    added.maps.push_back(world);
    added.name = std::string(entryName);
    candidate.maps.push_back(std::move(added));
    return candidate.maps.back();
}

std::vector<std::int32_t> MapsReached(const LookProfileData& profile, const LookScope& scope)
{
    switch (scope.kind) {
    case LookScopeKind::Environment:
        return MapsUsingEnvironment(profile, scope.environment);
    case LookScopeKind::World:
        if (const MapLookOverrides* entry = profile.FindMap(scope.world))
            return entry->maps;
        return {};
    case LookScopeKind::ProfileWide:
        break;
    }
    return {};
}

std::string NoEnvironment(std::uint64_t environment)
{
    return "there is no environment " + std::to_string(environment);
}

void Commit(LookProfileData& profile, LookProfileData candidate, LookEditOutcome& outcome)
{
    std::vector<Items::ItemDataIssue> issues;
    if (ValidateLookProfile(candidate, "Look.json", issues)) {
        outcome.moodsChanged = !(MoodsOf(candidate) == MoodsOf(profile));
        profile = std::move(candidate);
        outcome.applied = true;
        return;
    }
    std::string message;
    for (const Items::ItemDataIssue& issue : issues) {
        if (issue.severity != Items::ItemDataIssueSeverity::Fatal)
            continue;
        if (!message.empty())
            message += "; ";
        message += issue.ToString();
    }
    outcome.message = std::move(message);
    outcome.previousValues.clear();
}

void DropEmptyOneWorldEntry(LookProfileData& candidate, std::int32_t world)
{
    const auto entry = std::find_if(candidate.maps.begin(), candidate.maps.end(),
                                    [world](const MapLookOverrides& e) { return e.Has(world); });
    if (entry != candidate.maps.end() && entry->maps.size() == 1 && !entry->environment && !entry->values.Any())
        candidate.maps.erase(entry);
}

}  // namespace Data::Maps::Internal

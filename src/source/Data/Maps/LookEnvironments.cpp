#include "Data/Maps/LookEnvironments.h"

#include "Data/Maps/Internal/LookEditCommit.h"

namespace Data::Maps {

LookEditOutcome AddEnvironment(LookProfileData& profile, std::string_view name)
{
    LookEditOutcome outcome;
    LookProfileData candidate = profile;
    candidate.environments.push_back(EnvironmentLookOverrides{std::string(name), LookOverrides{}});
    Internal::Commit(profile, std::move(candidate), outcome);
    return outcome;
}

LookEditOutcome RenameEnvironment(LookProfileData& profile, std::uint64_t environment, std::string_view name)
{
    LookEditOutcome outcome;
    if (environment >= profile.environments.size()) {
        outcome.message = Internal::NoEnvironment(environment);
        return outcome;
    }
    LookProfileData candidate = profile;
    candidate.environments[environment].name = std::string(name);
    outcome.mapsReached = MapsUsingEnvironment(candidate, environment);
    Internal::Commit(profile, std::move(candidate), outcome);
    return outcome;
}

LookEditOutcome RemoveEnvironment(LookProfileData& profile, std::uint64_t environment)
{
    LookEditOutcome outcome;
    if (environment >= profile.environments.size()) {
        outcome.message = Internal::NoEnvironment(environment);
        return outcome;
    }
    const std::vector<std::int32_t> users = MapsUsingEnvironment(profile, environment);
    if (!users.empty()) {
        std::string message = "environment \"" + profile.environments[environment].name + "\" is used by maps ";
        for (std::size_t i = 0; i < users.size(); ++i)
            message += (i > 0 ? ", " : "") + std::to_string(users[i]);
        outcome.message = std::move(message);
        return outcome;
    }
    LookProfileData candidate = profile;
    candidate.environments.erase(candidate.environments.begin() + static_cast<std::ptrdiff_t>(environment));
    for (MapLookOverrides& entry : candidate.maps) {
        if (entry.environment && *entry.environment > environment)
            --*entry.environment;
    }
    Internal::Commit(profile, std::move(candidate), outcome);
    return outcome;
}

LookEditOutcome SetMapEnvironment(LookProfileData& profile, std::int32_t world,
                                  std::optional<std::uint64_t> environment, std::string_view entryName)
{
    LookEditOutcome outcome;
    if (environment && *environment >= profile.environments.size()) {
        outcome.message = Internal::NoEnvironment(*environment);
        return outcome;
    }
    LookProfileData candidate = profile;
    MapLookOverrides& entry = Internal::EntryOf(candidate, world, entryName);
    entry.environment = environment;
    outcome.mapsReached = entry.maps;
    Internal::DropEmptyOneWorldEntry(candidate, world);
    Internal::Commit(profile, std::move(candidate), outcome);
    return outcome;
}

}  // namespace Data::Maps

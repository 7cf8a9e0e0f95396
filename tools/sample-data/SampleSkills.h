#pragma once
// The skill file of the bundled sample data: a few named skills in
// Data/Local/Eng/Skill_Eng.bmd (the new record form), scrambled and
// checksummed with the sample deployment's keys.

#include <filesystem>
#include <optional>
#include <vector>

#include "Data/Deployment/DeploymentConfig.h"
#include "Data/Skills/SkillAttribute.h"
#include "SampleFiles.h"

namespace Tools::SampleData {

/// The 720 records of the sample skill table.
[[nodiscard]] std::vector<SKILL_ATTRIBUTE> MakeSampleSkills();

/// Writes the skill file below `dataRoot` with the keys of `config`; a
/// failure (keys missing) when they are not there.
[[nodiscard]] WriteSummary WriteSampleSkills(const std::filesystem::path& dataRoot,
                                             const Data::Deployment::DeploymentConfig& config,
                                             std::optional<std::filesystem::file_time_type> upToDateSince = std::nullopt);

}  // namespace Tools::SampleData

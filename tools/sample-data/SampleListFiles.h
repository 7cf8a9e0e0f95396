#pragma once
// The legacy list files of the bundled sample data: the gate table
// (Data/Gate.bmd, an entrance gate in the sample world and its target) and
// the two word filters (Data/Local/Filter.bmd, Data/Local/FilterName.bmd),
// scrambled with the sample deployment's keys.

#include <filesystem>
#include <optional>
#include <vector>

#include "Data/Deployment/DeploymentConfig.h"
#include "Data/ListFiles/ListFileTables.h"
#include "SampleFiles.h"

namespace Tools::SampleData {

/// The sample gate table: gate 0 unused, gate 1 an entrance in the sample
/// world leading to gate 2, its landing area.
[[nodiscard]] std::vector<GATE_ATTRIBUTE> MakeSampleGates();

/// Writes the three list files below `dataRoot` with the keys of `config`;
/// failures (keys missing) when they are not there.
[[nodiscard]] WriteSummary WriteSampleListFiles(const std::filesystem::path& dataRoot,
                                                const Data::Deployment::DeploymentConfig& config,
                                                std::optional<std::filesystem::file_time_type> upToDateSince =
                                                    std::nullopt);

}  // namespace Tools::SampleData

#pragma once
// The sample data's models, built as SMD staging tables, converted by the
// client's SMD conversion and written by BMD::Save2 (version 12, scrambled
// with the deployment's scrambler values):
//   Data/Player/Player.bmd       the player skeleton (bones and actions 0..283, no mesh)
//   Data/Player/PlayerExtraActions.bmd  actions 284..313 on the same skeleton
//   Data/Player/<Part>Class<nn>.bmd     the five body parts of every class and form
//   Data/Player/ArmorElfC01.bmd  a skinned body part over two bones
//   Data/Skill/youngza.bmd       a textured box on one bone
// Their textures are among the sample textures.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "SampleTextures.h"

class BMD;

namespace Render::Models {
struct ModelFileKeys;
}

namespace Tools::SampleData {

struct SampleModel {
    std::string path;  // "Data/Player/Player.bmd"
    int meshes = 0;
    int bones = 0;
    int actions = 0;
    std::string texture;  // the mesh texture name; empty without meshes
};

/// Every model the writer makes.
[[nodiscard]] const std::vector<SampleModel>& SampleModels();

/// Builds one of the models in memory, as the writer saves it; false when
/// the conversion fails. The model's textures are not loaded.
[[nodiscard]] bool BuildSampleModel(const SampleModel& sample, BMD& model);

/// Writes the models below `dataRoot` with these keys, leaving those
/// written at or after `upToDateSince` alone.
[[nodiscard]] WriteSummary WriteSampleModels(const std::filesystem::path& dataRoot,
                                             const Render::Models::ModelFileKeys& keys,
                                             std::optional<std::filesystem::file_time_type> upToDateSince =
                                                 std::nullopt);

/// Writes `count` box models Data/Object<folder>/Object01.bmd ... with the
/// texture "objectbox.jpg" below `dataRoot` (for full-size worlds in
/// benchmarks).
[[nodiscard]] WriteSummary WriteSampleObjectModels(const std::filesystem::path& dataRoot,
                                                   const Render::Models::ModelFileKeys& keys, int folder, int count);

}  // namespace Tools::SampleData

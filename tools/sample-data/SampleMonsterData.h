#pragma once
// The monster models and sound sets of the bundled sample data, written
// through the client's own writers:
//   Data/Monsters/Models.json   a model for each model slot the sample
//                               monsters and NPCs are drawn with
//   Data/Monsters/Sounds.json   the "hound" sound set with two short tones
//   Data/Sound/mHound*.wav      those tones
//   Data/Models/ModelFiles.json a one-entry model file table whose generated
//                               GLB box (Data/Monster/LichBox.glb) replaces
//                               the lich model
// The .bmd boxes and their .tga textures are among the sample models and
// textures.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Data/Monsters/MonsterModelDefinition.h"
#include "Data/Monsters/MonsterSoundSet.h"
#include "SampleFiles.h"

namespace Tools::SampleData {

[[nodiscard]] std::vector<Data::Monsters::MonsterModelDefinition> MakeSampleMonsterModels();
[[nodiscard]] std::vector<Data::Monsters::MonsterSoundSet> MakeSampleMonsterSounds();
/// The model file table's text.
[[nodiscard]] std::string MakeSampleModelFileTable();
/// A small skinned box on one joint as a self-contained GLB file.
[[nodiscard]] std::vector<std::uint8_t> MakeSampleGlb();

/// Writes the files above below `dataRoot`, leaving those written at or
/// after `upToDateSince` alone.
[[nodiscard]] WriteSummary WriteSampleMonsterData(const std::filesystem::path& dataRoot,
                                                  std::optional<std::filesystem::file_time_type> upToDateSince =
                                                      std::nullopt);

}  // namespace Tools::SampleData

#pragma once
// The monster data of the bundled sample data: a small Monsters.json with a
// few monsters and NPCs over the features of the file (a group sharing
// values, a map variant, a random look, equipment, a talk dialog and an
// altar contract talk text set), and the look of monsters the game cannot
// show.
//
// The generator writes it through the client's own writer, so the sample
// file is always in the canonical form and never edited by hand.

#include <filesystem>
#include <optional>
#include <vector>

#include "Data/Monsters/MonsterFile/MonstersJson.h"
#include "SampleFiles.h"

namespace Tools::SampleData {

/// The monster file below the data root.
inline constexpr const char* kSampleMonstersFile = "Data/Monsters/Monsters.json";

struct SampleMonsters {
    std::vector<Data::Monsters::MonsterGroup> groups;
    Data::Monsters::UnknownMonsterLook look;
    Data::Monsters::MonsterTalkTexts talkTexts;
};

[[nodiscard]] SampleMonsters MakeSampleMonsters();

/// Writes Monsters.json below `dataRoot` unless it was written at or after
/// `upToDateSince`.
[[nodiscard]] WriteSummary WriteSampleMonsters(const std::filesystem::path& dataRoot,
                                               std::optional<std::filesystem::file_time_type> upToDateSince =
                                                   std::nullopt);

}  // namespace Tools::SampleData

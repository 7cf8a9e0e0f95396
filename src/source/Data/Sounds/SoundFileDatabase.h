#pragma once
// The sound file table: the records of Data/Audio/SoundFiles.json by sound
// id. The start-up's sound loading step reads the file, validates it and
// builds the table; LoadGameSound looks ids up here. Main thread only.

#include "Data/Sounds/SoundFile.h"

#include <span>
#include <unordered_map>
#include <vector>

namespace Data::Sounds {

class SoundFileDatabase {
public:
    /// The one table, empty until the loading step builds it.
    [[nodiscard]] static SoundFileDatabase& GetInstance();

    SoundFileDatabase() = default;
    SoundFileDatabase(const SoundFileDatabase&) = delete;
    SoundFileDatabase& operator=(const SoundFileDatabase&) = delete;

    /// Replaces the content by a copy of `files` (their order kept). Of
    /// records sharing an id the first one is found.
    void Build(std::span<const SoundFile> files);
    /// The record of `id`, or null. Valid until the next Build.
    [[nodiscard]] const SoundFile* Find(std::int32_t id) const;
    /// Every record in file order.
    [[nodiscard]] std::span<const SoundFile> Files() const { return files_; }

private:
    std::vector<SoundFile> files_;
    std::unordered_map<std::int32_t, std::size_t> indexById_;
};

}  // namespace Data::Sounds

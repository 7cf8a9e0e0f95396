#pragma once
// The sample world's objects (world 40, Data/World41/EncTerrain41.obj): a
// few neutral objects around the middle of the map, created as the client
// creates them and written with the client's own object file writer
// (SaveObjects), scrambled with the data root's deployment values.

#include <filesystem>
#include <optional>
#include <span>

#include "SampleFiles.h"

namespace Tools::SampleData {

inline constexpr const char* kSampleObjectsPath = "Data/World41/EncTerrain41.obj";
/// The file's map number: the world's files-folder number.
inline constexpr int kSampleObjectsMap = 41;

/// One sample object: its type, where it stands (world units), its heading
/// and scale.
struct SampleObject {
    int type;
    float x;
    float y;
    float heading;
    float scale;
};

/// The object model types the objects use; each has a model
/// Data/Object<folder>/Object<type + 1>.bmd.
inline constexpr int kSampleObjectTypes[] = {1, 2, 3, 4};

/// The objects the file holds, in the order a reader creates them.
[[nodiscard]] const SampleObject* SampleObjects(int& count);

/// Writes the object file of world folder `folder`
/// (Data/World<folder>/EncTerrain<folder>.obj, recording `folder`) below
/// `dataRoot` unless it exists and was written at or after `upToDateSince`.
[[nodiscard]] WriteSummary WriteSampleObjects(
    const std::filesystem::path& dataRoot,
    std::optional<std::filesystem::file_time_type> upToDateSince = std::nullopt, int folder = kSampleObjectsMap);

/// Writes an object file of world folder `folder` holding `objects` below
/// `dataRoot` (for full-size worlds in benchmarks).
[[nodiscard]] WriteSummary WriteSampleObjectFile(const std::filesystem::path& dataRoot, int folder,
                                                 std::span<const SampleObject> objects);

}  // namespace Tools::SampleData

#pragma once
// The sample world's terrain (world 40, folder Data/World41): a grass plain
// around the middle of the map with a hill, a dirt path, a pond, a patch of
// blended overlay and a hole without ground, written through the terrain
// grid's own writers: the scrambled mapping file, the attribute file in the
// readers' form (the 3-byte XOR pass and the scrambler, with the data
// root's deployment values), the 8-bit height file and the light map as an
// OZJ wrapper.

#include <filesystem>
#include <optional>

#include "SampleTextures.h"

namespace Tools::SampleData {

/// The sample world's number, and the number of its data folders (World41,
/// Object41), which its files record as their map number.
inline constexpr int kSampleWorld = 40;
inline constexpr int kSampleFilesFolder = 41;
/// The character scene's backdrop world shows the same world from its own
/// folders (World75, Object75).
inline constexpr int kCharacterSceneWorld = 74;
inline constexpr int kCharacterSceneFilesFolder = 75;

/// Tile numbers of the sample world's mapping layers (bitmap 30256 + tile;
/// its grass 30287 + tile), and their textures below Data/World41.
enum SampleTile : int {
    kTileGrass = 0,    // TileGrass01
    kTileGrass2 = 1,   // TileGrass02
    kTileGround = 2,   // TileGround01, the path
    kTileGround2 = 3,  // TileGround02
    kTileWater = 5,    // TileWater01, the pond
    kTileWood = 6,     // TileWood01, the overlay patch
};

/// Cell rectangles (inclusive) of the features, for tests and benchmarks.
struct SampleCells {
    int minX;
    int minY;
    int maxX;
    int maxY;
};
inline constexpr SampleCells kSamplePath{100, 127, 170, 128};
inline constexpr SampleCells kSampleOverlay{136, 110, 141, 115};  // layer 2 wood at weight 0.5
inline constexpr SampleCells kSampleHole{120, 120, 123, 123};     // no ground
inline constexpr int kSamplePondX = 128;
inline constexpr int kSamplePondY = 140;
inline constexpr int kSamplePondRadius = 5;
inline constexpr int kSampleHillX = 150;
inline constexpr int kSampleHillY = 150;
inline constexpr float kSampleGroundHeight = 90.0f;
inline constexpr float kSampleHillHeight = 270.0f;

/// Fills the terrain grid's globals (walls, heights, layers, light) with the
/// sample world.
void FillSampleTerrain();

/// Writes the four files of world folder `folder` (Data/World<folder>,
/// recording `folder` as their map number) below `dataRoot`, the working
/// folder while they are written, unless all of them exist and were written
/// at or after `upToDateSince`.
[[nodiscard]] WriteSummary WriteSampleTerrain(
    const std::filesystem::path& dataRoot,
    std::optional<std::filesystem::file_time_type> upToDateSince = std::nullopt, int folder = kSampleFilesFolder);

}  // namespace Tools::SampleData

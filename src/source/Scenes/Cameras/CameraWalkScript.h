#pragma once
// The camera walk script file: a list of way points laid on terrain tiles.
//
// Little-endian, no padding: the magic "CWS\0", a uint32 count, then count
// records of 28 bytes (int32 tile, float x, y, z, int32 delay, float
// moveAccel, float distanceLevel). Reading never trusts the count: records
// are taken while whole ones remain. Pure; any thread.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// One way point of a camera walk; the same fields, in this order, as a
/// record of the file.
struct CameraWayPoint {
    std::int32_t tile = 0;          ///< (y & 255) * 256 + (x & 255)
    float x = 0.0f;                 ///< world x of the tile's corner
    float y = 0.0f;                 ///< world y of the tile's corner
    float z = 0.0f;                 ///< terrain height there
    std::int32_t delay = 0;         ///< animation steps to wait before heading here
    float moveAccel = 0.0f;         ///< distance per animation step toward it
    float distanceLevel = 0.0f;     ///< camera distance level (distance = level * 110)
};

namespace Scenes::Cameras {

inline constexpr std::uint32_t kCameraWalkScriptMagic = 0x00535743;  // "CWS\0"
inline constexpr std::size_t kCameraWayPointBytes = 28;

/// What a script's bytes held: the whole records read in order, and whether
/// the file was sound (magic, count and every counted record present).
struct CameraWalkScriptRead {
    std::vector<CameraWayPoint> wayPoints;
    bool complete = false;
};

/// Reads a script's bytes.
[[nodiscard]] CameraWalkScriptRead ReadCameraWalkScript(std::span<const std::uint8_t> bytes);

/// The bytes of a script holding these way points.
[[nodiscard]] std::string WriteCameraWalkScript(std::span<const CameraWayPoint> wayPoints);

}  // namespace Scenes::Cameras

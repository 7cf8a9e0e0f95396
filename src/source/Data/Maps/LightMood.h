#pragma once
// Light moods: eight scales by which the scene lighting tunes the picture of
// a world, one default mood and optional moods for single worlds (0 to 255).
// What each scale does to the picture is the scene lighting's business; this
// holds the values, their table of keys and ranges and the lookup per world.
// LightMoodJson reads them from Data/Maps/LightMood.json; LookMoods derives
// them from a look profile.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Data::Maps {

inline constexpr std::size_t kLightMoodValueCount = 8;

/// A default-constructed mood holds the built-in values.
struct LightMood {
    double base = 1.0;
    double figures = 1.0;
    double dynamicGain = 1.0;
    double background = 1.0;
    double sun = 1.0;
    double shadowKeep = 0.0;
    double shadeCool = 0.0;
    double brightScale = 1.0;

    friend bool operator==(const LightMood&, const LightMood&) = default;
};

/// One row of the light mood value table. `field` names the LightMood member
/// the row describes; `figures` is checked from the mood's own base to 1,
/// not from its `min`.
struct LightMoodValueInfo {
    const char* key;
    double LightMood::*field;
    bool requiredInDefault;
    double min;
    double max;
};

/// The mood of one world; `isSet[i]` says whether row i was given by the
/// world's own entry rather than taken from the default.
struct MapLightMood {
    std::int32_t world = 0;
    LightMood mood;
    std::array<bool, kLightMoodValueCount> isSet{};

    friend bool operator==(const MapLightMood&, const MapLightMood&) = default;
};

/// All light moods: the built-in mood and no maps when default-constructed.
struct LightMoodData {
    LightMood defaultMood;
    std::vector<MapLightMood> maps;  // at most one per world, in read order

    /// The mood of the first entry for `world`, else the default mood. The
    /// reference lives as long as this object is unchanged.
    [[nodiscard]] const LightMood& ForWorld(std::int32_t world) const;

    friend bool operator==(const LightMoodData&, const LightMoodData&) = default;
};

/// The eight rows in field order (base first, brightScale last).
[[nodiscard]] std::span<const LightMoodValueInfo, kLightMoodValueCount> LightMoodValueInfos();

/// The row whose key equals `key` exactly (case-sensitive); null otherwise.
[[nodiscard]] const LightMoodValueInfo* FindLightMoodValue(std::string_view key);

}  // namespace Data::Maps

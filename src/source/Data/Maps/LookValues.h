#pragma once
// The look values: lighting and post-processing numbers that a map's look
// profile, the light mood and the player's personal tuning set.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Data::Maps {

enum class LookValue : std::uint8_t {
    LightingDiffuseScale,
    LightingDiffuseAmbient,
    LightingDiffuseFloor,
    LightingHighlightKnee,
    LightingRimStrength,
    LightingRimPower,
    LightingSpecularScale,
    LightingSpecularPower,
    DynamicWrap,
    DynamicMapSmoothing,
    DynamicEffectGain,
    DynamicEffectRange,
    DynamicEffectRangeMax,
    DynamicEffectFade,
    DynamicEffectCap,
    DynamicShadowOpacity,
    DynamicShadowAngle,
    DynamicShadowLights,
    BloomStrength,
    BloomLevelFalloff,
    GradingStrength,
    AoStrength,
    AoRadius,
    SunShadow,
    SunSoftness,
    SunResolution,
    DynamicFlatSunShadow,
    CloudsStrength,
    CloudsScale,
    CloudsSpeed,
    CloudsCover,
    SkyFill,
    LightingRimSunFollow,
    MoodBase,
    MoodFigures,
    MoodDynamicGain,
    MoodBackground,
    MoodSun,
    MoodShadowKeep,
    MoodShadeCool,
    MoodBrightScale,
};

inline constexpr std::size_t kLookValueCount = 41;

/// One complete set of look values in force, indexed by LookValue.
using LookValues = std::array<double, kLookValueCount>;

struct LookValueInfo {
    LookValue value;
    const char* key;
    double defaultValue;
    double lowest;
    double highest;
};

/// Every look value in LookValue order.
[[nodiscard]] std::span<const LookValueInfo, kLookValueCount> LookValueInfos();

/// The row of one look value.
[[nodiscard]] const LookValueInfo& Info(LookValue value);

/// Every look value at its built-in default.
[[nodiscard]] LookValues BuiltInLookValues();

/// The look value whose key equals `key` byte for byte; none otherwise.
[[nodiscard]] std::optional<LookValue> FindLookValue(std::string_view key);

}  // namespace Data::Maps

#include "Data/Maps/LookValues.h"

#include <array>

namespace Data::Maps {

namespace {

using L = LookValue;

constexpr std::array<LookValueInfo, kLookValueCount> kInfos = {{
    {L::LightingDiffuseScale, "lighting.diffuse.scale", 0.8, 0, 2},
    {L::LightingDiffuseAmbient, "lighting.diffuse.ambient", 0.4, 0, 1},
    {L::LightingDiffuseFloor, "lighting.diffuse.floor", 0.2, 0, 1},
    {L::LightingHighlightKnee, "lighting.highlightKnee", 0.8, 0.5, 0.9},
    {L::LightingRimStrength, "lighting.rim.strength", 0.35, 0, 1},
    {L::LightingRimPower, "lighting.rim.power", 3, 1, 8},
    {L::LightingSpecularScale, "lighting.specular.scale", 1, 0, 2},
    {L::LightingSpecularPower, "lighting.specular.power", 32, 4, 128},
    {L::DynamicWrap, "dynamic.wrap", 0.5, 0, 0.5},
    {L::DynamicMapSmoothing, "dynamic.mapSmoothing", 0, 0, 2},
    {L::DynamicEffectGain, "dynamic.effectGain", 1, 0, 4},
    {L::DynamicEffectRange, "dynamic.effectRange", 1, 0.5, 4},
    {L::DynamicEffectRangeMax, "dynamic.effectRangeMax", 0, 0, 16},
    {L::DynamicEffectFade, "dynamic.effectFade", 0, 0, 2},
    {L::DynamicEffectCap, "dynamic.effectCap", 0, 0, 8},
    {L::DynamicShadowOpacity, "dynamic.shadowOpacity", 0.6, 0, 1},
    {L::DynamicShadowAngle, "dynamic.shadowAngle", 180, 0, 360},
    {L::DynamicShadowLights, "dynamic.shadowLights", 0, 0, 4},
    {L::BloomStrength, "bloom.strength", 0.6, 0, 2},
    {L::BloomLevelFalloff, "bloom.levelFalloff", 0.5, 0.25, 1},
    {L::GradingStrength, "grading.strength", 1, 0, 1},
    {L::AoStrength, "ao.strength", 0, 0, 2},
    {L::AoRadius, "ao.radius", 60, 10, 300},
    {L::SunShadow, "sun.shadow", 0, 0, 1},
    {L::SunSoftness, "sun.softness", 1, 0, 2},
    {L::SunResolution, "sun.resolution", 2048, 1024, 4096},
    {L::DynamicFlatSunShadow, "dynamic.flatSunShadow", 1, 0, 1},
    {L::CloudsStrength, "clouds.strength", 0, 0, 1},
    {L::CloudsScale, "clouds.scale", 3000, 500, 10000},
    {L::CloudsSpeed, "clouds.speed", 40, 0, 300},
    {L::CloudsCover, "clouds.cover", 0.45, 0, 1},
    {L::SkyFill, "sky.fill", 0, 0, 1},
    {L::LightingRimSunFollow, "lighting.rim.sunFollow", 0, 0, 1},
    {L::MoodBase, "mood.base", 1, 0.2, 1},
    {L::MoodFigures, "mood.figures", 1, 0.2, 1},
    {L::MoodDynamicGain, "mood.dynamicGain", 1, 0.5, 2},
    {L::MoodBackground, "mood.background", 1, 0, 1},
    {L::MoodSun, "mood.sun", 1, 0, 1},
    {L::MoodShadowKeep, "mood.shadowKeep", 0, 0, 1.5},
    {L::MoodShadeCool, "mood.shadeCool", 0, 0, 0.5},
    {L::MoodBrightScale, "mood.brightScale", 1, 0.3, 1},
}};

constexpr bool RowsInEnumOrder()
{
    for (std::size_t i = 0; i < kInfos.size(); ++i) {
        if (static_cast<std::size_t>(kInfos[i].value) != i)
            return false;
    }
    return true;
}
static_assert(RowsInEnumOrder(), "look value rows must follow the LookValue order");

}  // namespace

std::span<const LookValueInfo, kLookValueCount> LookValueInfos()
{
    return kInfos;
}

const LookValueInfo& Info(LookValue value)
{
    return kInfos[static_cast<std::size_t>(value)];
}

LookValues BuiltInLookValues()
{
    LookValues values{};
    for (const LookValueInfo& info : kInfos)
        values[static_cast<std::size_t>(info.value)] = info.defaultValue;
    return values;
}

std::optional<LookValue> FindLookValue(std::string_view key)
{
    for (const LookValueInfo& info : kInfos) {
        if (key == info.key)
            return info.value;
    }
    return std::nullopt;
}

}  // namespace Data::Maps

#include "Data/Maps/LightMood.h"

namespace Data::Maps {
namespace {

constexpr std::array<LightMoodValueInfo, kLightMoodValueCount> kRows = {{
    {"base", &LightMood::base, true, 0.2, 1},
    {"figures", &LightMood::figures, true, 0.2, 1},
    {"dynamicGain", &LightMood::dynamicGain, true, 0.5, 2},
    {"background", &LightMood::background, true, 0, 1},
    {"sun", &LightMood::sun, true, 0, 1},
    {"shadowKeep", &LightMood::shadowKeep, false, 0, 1.5},
    {"shadeCool", &LightMood::shadeCool, false, 0, 0.5},
    {"brightScale", &LightMood::brightScale, false, 0.3, 1},
}};

}  // namespace

const LightMood& LightMoodData::ForWorld(std::int32_t world) const
{
    for (const MapLightMood& entry : maps) {
        if (entry.world == world)
            return entry.mood;
    }
    return defaultMood;
}

std::span<const LightMoodValueInfo, kLightMoodValueCount> LightMoodValueInfos()
{
    return kRows;
}

const LightMoodValueInfo* FindLightMoodValue(std::string_view key)
{
    for (const LightMoodValueInfo& row : kRows) {
        if (key == row.key)
            return &row;
    }
    return nullptr;
}

}  // namespace Data::Maps

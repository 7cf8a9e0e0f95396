#include "Data/Maps/LookMoods.h"

namespace Data::Maps {
namespace {

constexpr std::size_t kFirstMoodValue = static_cast<std::size_t>(LookValue::MoodBase);
constexpr std::int32_t kHighestWorld = 255;

static_assert(kFirstMoodValue + kLightMoodValueCount == kLookValueCount,
              "the mood values must be the last look values");

}  // namespace

LookValue MoodLookValue(std::size_t row)
{
    return static_cast<LookValue>(kFirstMoodValue + row);
}

LightMood MoodOf(const LookValues& values)
{
    LightMood mood;
    const auto rows = LightMoodValueInfos();
    for (std::size_t i = 0; i < rows.size(); ++i)
        mood.*(rows[i].field) = values[static_cast<std::size_t>(MoodLookValue(i))];
    return mood;
}

LightMoodData MoodsOf(const LookProfileData& profile)
{
    LightMoodData moods;
    LookValues wide = BuiltInLookValues();
    profile.defaults.ApplyTo(wide);
    moods.defaultMood = MoodOf(wide);
    const auto rows = LightMoodValueInfos();
    for (std::int32_t world = 0; world <= kHighestWorld; ++world) {
        MapLightMood entry;
        entry.world = world;
        entry.mood = MoodOf(profile.ForWorld(world));
        bool differs = false;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            entry.isSet[i] = !(entry.mood.*(rows[i].field) == moods.defaultMood.*(rows[i].field));
            differs = differs || entry.isSet[i];
        }
        if (differs)
            moods.maps.push_back(entry);
    }
    return moods;
}

void UpgradeLightMood(LookProfileData& profile, const LightMoodData& moods)
{
    const auto rows = LightMoodValueInfos();
    for (std::size_t i = 0; i < rows.size(); ++i)
        profile.defaults.Set(MoodLookValue(i), moods.defaultMood.*(rows[i].field));
    for (const MapLightMood& mapMood : moods.maps) {
        MapLookOverrides* entry = profile.FindMap(mapMood.world);
        if (entry == nullptr) {
            MapLookOverrides added;
            added.maps.push_back(mapMood.world);
            profile.maps.push_back(std::move(added));
            entry = &profile.maps.back();
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (mapMood.isSet[i])
                entry->values.Set(MoodLookValue(i), mapMood.mood.*(rows[i].field));
        }
    }
}

}  // namespace Data::Maps

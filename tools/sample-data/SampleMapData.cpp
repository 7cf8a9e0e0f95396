#include "SampleMapData.h"

#include "Data/Maps/LookProfileJson.h"
#include "Data/Maps/MapObjectSoundsJson.h"
#include "Data/Maps/WarpsJson.h"
#include "SampleSounds.h"

namespace Tools::SampleData {
namespace {

using namespace Data::Maps;  // NOLINT(google-build-using-namespace)

constexpr const char* kStonesSound = "Data/Sound/aSampleStones.wav";
// The sample world (world 40) and the same world shown behind the
// character scene (world 74).
constexpr int kSampleWorld = 40;
constexpr int kCharacterSceneWorld = 74;
constexpr int kTallStones = 4;

Warp MakeWarp(int index, const char* name, const char* command, int level, int zud, int gate)
{
    Warp warp;
    warp.index = index;
    warp.name = Data::LocalizedString(name);
    warp.command = command;
    warp.level = level;
    warp.zud = zud;
    warp.gate = gate;
    return warp;
}

WarpItemMatch TagMatch(const char* tag, const char* exceptTag = "")
{
    WarpItemMatch match;
    match.kind = WarpItemMatchKind::Tag;
    match.tag = tag;
    match.exceptTag = exceptTag;
    return match;
}

}  // namespace

std::vector<MapObjectSound> MakeSampleMapObjectSounds()
{
    MapObjectSound stones;
    stones.maps = {{kSampleWorld, 0}, {kCharacterSceneWorld, 0}};
    stones.objects = {kTallStones};
    stones.file = kStonesSound;
    stones.name = "Humming stones";
    return {stones};
}

WarpList MakeSampleWarps()
{
    WarpList list;
    list.classLevelDiscount = {{4, 2, 3}};

    Warp zevida = MakeWarp(1, "Zevida", "zevida", 0, 0, 17);
    zevida.name.Set("de", "Zevidatal");

    Warp vodaro = MakeWarp(2, "Vodaro", "vodaro", 10, 2000, 22);

    Warp viriva = MakeWarp(3, "Viriva", "viriva", 40, 8000, 30);
    WarpItemMatch hornMount = TagMatch("hornMount");
    viriva.notWith = {hornMount};
    viriva.blockedMessage = "YouCannotGoToVirivaWhileRidingAUnicorn";

    Warp rovadi = MakeWarp(4, "Rovadi", "rovadi", 180, 15000, 41);
    WarpItemMatch wings;
    wings.kind = WarpItemMatchKind::Wings;
    rovadi.needsOneOf = {wings, TagMatch("flying", "mount")};
    rovadi.blockedMessage = "YouCanEnterRovadiOnlyWithWingsZorivadVozuver";
    rovadi.noClassDiscount = true;

    Warp dizovez = MakeWarp(5, "Dizovez", "dizovez", 280, 30000, 55);
    dizovez.minMasterLevel = 1;
    dizovez.pvpServersOnly = true;

    list.warps = {zevida, vodaro, viriva, rovadi, dizovez};
    ResolveItemTags(list);
    return list;
}

LookProfileData MakeSampleLookProfile()
{
    LookProfileData profile;
    profile.defaults.Set(LookValue::BloomStrength, 0.5);

    EnvironmentLookOverrides evening;
    evening.name = "Evening";
    evening.values.Set(LookValue::BloomStrength, 0.8);
    evening.values.Set(LookValue::LightingRimStrength, 0.5);
    evening.values.Set(LookValue::CloudsStrength, 0.3);
    evening.values.Set(LookValue::MoodBase, 0.85);
    evening.values.Set(LookValue::MoodFigures, 0.95);
    evening.values.Set(LookValue::MoodSun, 0.9);
    evening.values.Set(LookValue::MoodShadeCool, 0.1);
    profile.environments.push_back(evening);

    MapLookOverrides sampleWorld;
    sampleWorld.maps = {kSampleWorld, kCharacterSceneWorld};
    sampleWorld.name = "Sample world";
    sampleWorld.environment = 0;
    sampleWorld.values.Set(LookValue::SkyFill, 0.2);
    profile.maps.push_back(sampleWorld);
    return profile;
}

WriteSummary WriteSampleMapData(const std::filesystem::path& dataRoot,
                                std::optional<std::filesystem::file_time_type> upToDateSince)
{
    WriteSummary summary;
    WriteSampleFile(dataRoot, "Data/Maps/ObjectSounds.json", WriteMapObjectSoundsJson(MakeSampleMapObjectSounds()),
                    upToDateSince, summary);
    WriteSampleFile(dataRoot, kStonesSound, MakeToneWav(0.4, 110.0), upToDateSince, summary);
    WriteSampleFile(dataRoot, "Data/Maps/Warps.json", WriteWarpsJson(MakeSampleWarps()), upToDateSince, summary);
    WriteSampleFile(dataRoot, "Data/Render/Look.json", WriteLookProfileJson(MakeSampleLookProfile()), upToDateSince,
                    summary);
    return summary;
}

}  // namespace Tools::SampleData

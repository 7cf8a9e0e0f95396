// Feeds arbitrary text to the light mood reader (LightMood.json). Nothing may
// crash or let an exception out; every issue names the file and no item. A
// file with a fatal issue leaves the built-in mood; a file without one holds
// moods within their ranges that upgrade an empty look profile to a valid
// one deriving the same default mood. Built with clang's libFuzzer; see
// VAAR_BUILD_FUZZERS.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Maps/LightMoodJson.h"
#include "Data/Maps/LookMoods.h"
#include "Data/Maps/LookProfileValidation.h"

namespace {

using namespace Data::Maps;  // NOLINT(google-build-using-namespace)
using Data::Items::ItemDataIssue;

constexpr const char* kFile = "fuzz.json";

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckMood(const LightMood& mood)
{
    for (const LightMoodValueInfo& row : LightMoodValueInfos()) {
        const double value = mood.*(row.field);
        if (row.field == &LightMood::figures)
            Check(mood.base <= value && value <= 1);
        else
            Check(row.min <= value && value <= row.max);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LightMoodData moods;
    std::vector<ItemDataIssue> issues;
    ReadLightMoodJson(text, kFile, moods, issues);
    for (const ItemDataIssue& issue : issues) {
        Check(issue.file == kFile);
        Check(issue.group == -1 && issue.index == -1);
        Check(!issue.message.empty());
    }
    if (Data::Items::HasFatal(issues)) {
        Check(moods == LightMoodData{});
        return 0;
    }
    CheckMood(moods.defaultMood);
    std::set<std::int32_t> worlds;
    for (const MapLightMood& entry : moods.maps) {
        Check(entry.world >= 0 && entry.world <= 255);
        Check(worlds.insert(entry.world).second);
        CheckMood(entry.mood);
        Check(&moods.ForWorld(entry.world) == &entry.mood);
    }
    LookProfileData profile;
    UpgradeLightMood(profile, moods);
    std::vector<ItemDataIssue> checked;
    Check(ValidateLookProfile(profile, kFile, checked));
    Check(MoodsOf(profile).defaultMood == moods.defaultMood);
    return 0;
}

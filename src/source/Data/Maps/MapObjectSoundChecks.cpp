#include "Data/Maps/MapObjectSoundChecks.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "Data/Content/Content.h"
#include "Data/Maps/MapObjectSoundsJson.h"

namespace Data::Maps {
namespace {

using Items::ItemDataIssue;
using Items::ItemDataIssueSeverity;

std::optional<std::int32_t> FirstSharedObject(const MapObjectSound& later, const MapObjectSound& earlier)
{
    for (const auto type : later.objects) {
        if (std::find(earlier.objects.begin(), earlier.objects.end(), type) != earlier.objects.end())
            return type;
    }
    return std::nullopt;
}

const MapRef* FirstOverlappingMap(const MapObjectSound& later, const MapObjectSound& earlier)
{
    for (const auto& ref : later.maps) {
        const bool overlaps = std::any_of(earlier.maps.begin(), earlier.maps.end(),
                                          [&](const MapRef& other) { return Overlaps(ref, other); });
        if (overlaps)
            return &ref;
    }
    return nullptr;
}

// The same rule as the monster data's file checks: a regular file the
// content store resolves (ignoring case). Asked here directly because the
// monster data library builds on this one.
bool IsFileInClientFolder(const std::string& path)
{
    return ::Content::Probe(std::filesystem::path(path)) == 1;
}

}  // namespace

void ValidateMapObjectSounds(std::span<const MapObjectSound> sounds, const std::string& file,
                             std::vector<ItemDataIssue>& issues)
{
    for (std::size_t j = 1; j < sounds.size(); ++j) {
        for (std::size_t i = 0; i < j; ++i) {
            const MapObjectSound& later = sounds[j];
            const MapObjectSound& earlier = sounds[i];
            if (later.objects.empty() || earlier.objects.empty())
                continue;
            const auto type = FirstSharedObject(later, earlier);
            if (!type)
                continue;
            const MapRef* map = FirstOverlappingMap(later, earlier);
            if (map == nullptr)
                continue;
            issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Fatal, file, -1, -1,
                                           MapObjectSoundField(j, "objects"),
                                           "object " + std::to_string(*type) + " on map " + std::to_string(map->map) +
                                               " is in objectSounds[" + std::to_string(i) +
                                               "] too: one object type plays one sound on a map"});
        }
    }
}

void ValidateMapObjectSoundFiles(std::span<const MapObjectSound> sounds, const std::string& file,
                                 std::vector<ItemDataIssue>& issues)
{
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        if (IsFileInClientFolder(sounds[i].file))
            continue;
        issues.push_back(ItemDataIssue{ItemDataIssueSeverity::Warning, file, -1, -1,
                                       MapObjectSoundField(i, "sound.file"),
                                       sounds[i].file + " is not in the client folder: the sound is silent"});
    }
}

}  // namespace Data::Maps

// Feeds arbitrary text to the map data readers: as the map object sounds
// file ObjectSounds.json (its map reference lists included) with its clash
// check, and as the warp list Warps.json with its validation. None may
// crash or let an exception out, and every issue names the file and no
// item. A text that reads without a fatal issue must write a text that
// reads back to equal records without one and writes again to the same
// bytes. Built with clang's libFuzzer; see VAAR_BUILD_FUZZERS.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Maps/MapObjectSoundChecks.h"
#include "Data/Maps/MapObjectSoundsJson.h"
#include "Data/Maps/WarpValidation.h"
#include "Data/Maps/WarpsJson.h"

namespace {

using namespace Data::Maps;  // NOLINT(google-build-using-namespace)
using Data::Items::ItemDataIssue;

constexpr const char* kFile = "fuzz.json";

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckIssues(const std::vector<ItemDataIssue>& issues)
{
    for (const ItemDataIssue& issue : issues) {
        Check(issue.file == kFile);
        Check(issue.group == -1);
        Check(issue.index == -1);
        Check(!issue.message.empty());
    }
}

void ReadAsObjectSounds(std::string_view text)
{
    std::vector<MapObjectSound> sounds;
    std::vector<ItemDataIssue> issues;
    ReadMapObjectSoundsJson(text, kFile, sounds, issues);
    ValidateMapObjectSounds(sounds, kFile, issues);
    CheckIssues(issues);
    for (const MapObjectSound& sound : sounds) {
        Check(!sound.maps.empty());
        Check(sound.anyObject == sound.objects.empty());
        Check(sound.channels >= 1 && sound.channels <= 4);
    }
    if (Data::Items::HasFatal(issues))
        return;
    const std::string written = WriteMapObjectSoundsJson(sounds);
    std::vector<MapObjectSound> again;
    std::vector<ItemDataIssue> againIssues;
    ReadMapObjectSoundsJson(written, kFile, again, againIssues);
    Check(againIssues.empty());
    Check(again == sounds);
    Check(WriteMapObjectSoundsJson(again) == written);
}

void ReadAsWarps(std::string_view text)
{
    WarpList list;
    std::vector<ItemDataIssue> issues;
    ReadWarpsJson(text, kFile, list, issues);
    ValidateWarps(list, kFile, issues);
    ValidateWarpItems(list, [](std::int32_t group, std::int32_t) { return group % 2 == 0; }, kFile, issues);
    CheckIssues(issues);
    for (const Warp& warp : list.warps)
        Check(!warp.name.text.empty() && !warp.command.empty());
    std::vector<ItemDataIssue> readIssues;
    WarpList read;
    ReadWarpsJson(text, kFile, read, readIssues);
    if (Data::Items::HasFatal(readIssues))
        return;
    const std::string written = WriteWarpsJson(read);
    WarpList again;
    std::vector<ItemDataIssue> againIssues;
    ReadWarpsJson(written, kFile, again, againIssues);
    Check(!Data::Items::HasFatal(againIssues));
    Check(again == read);
    Check(WriteWarpsJson(again) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAsObjectSounds(text);
    ReadAsWarps(text);
    return 0;
}

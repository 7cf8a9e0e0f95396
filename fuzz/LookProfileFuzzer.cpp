// Feeds arbitrary text to the look profile reader (Look.json, both formats)
// and puts what it read through validation, the light moods and the
// editing. Nothing may crash or let an exception out; every issue names the
// file and no item. A text that reads without an issue must give a valid
// profile whose written text reads back without an issue, to a profile that
// writes the same bytes again. Built with clang's libFuzzer; see
// VAAR_BUILD_FUZZERS.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Maps/LookEditing.h"
#include "Data/Maps/LookEnvironments.h"
#include "Data/Maps/LookMoods.h"
#include "Data/Maps/LookProfileJson.h"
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

void CheckIssues(const std::vector<ItemDataIssue>& issues)
{
    for (const ItemDataIssue& issue : issues) {
        Check(issue.file == kFile);
        Check(issue.group == -1);
        Check(issue.index == -1);
        Check(issue.severity == Data::Items::ItemDataIssueSeverity::Fatal);
        Check(!issue.message.empty());
    }
}

// A refused edit must leave the profile as it was.
void Edit(LookProfileData& profile, std::uint8_t selector)
{
    const LookProfileData before = profile;
    const auto value = static_cast<LookValue>(selector % kLookValueCount);
    const LookValueEdit edit{value, Info(value).lowest + (selector & 1)};
    const std::int32_t world = profile.maps.empty() ? 7 : profile.maps.front().maps.front();
    LookEditOutcome outcome = ApplyLookEdits(profile, {&edit, 1}, world, "Fuzz");
    if (!outcome.applied)
        Check(profile == before);
    outcome = SetMapEnvironment(profile, world, profile.environments.empty() ? std::nullopt
                                                                            : std::optional<std::uint64_t>(0), "");
    std::vector<ItemDataIssue> issues;
    Check(ValidateLookProfile(profile, kFile, issues));
    if (!profile.environments.empty())
        outcome = RemoveEnvironment(profile, profile.environments.size() - 1);
    outcome = ClearLookValue(profile, value, LookScope{LookScopeKind::World, 0, world});
    Check(ValidateLookProfile(profile, kFile, issues));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LookProfileData profile;
    std::vector<ItemDataIssue> issues;
    int version = -1;
    ReadLookProfileJson(text, kFile, profile, issues, &version);
    CheckIssues(issues);
    Check(version >= 0 && version <= 2);
    if (!issues.empty()) {
        Check(profile == LookProfileData{});
        return 0;
    }
    std::vector<ItemDataIssue> checked;
    Check(ValidateLookProfile(profile, kFile, checked));
    const LightMoodData moods = MoodsOf(profile);
    Check(moods.maps.size() <= 256);

    const std::string written = WriteLookProfileJson(profile);
    LookProfileData again;
    std::vector<ItemDataIssue> againIssues;
    ReadLookProfileJson(written, kFile, again, againIssues);
    Check(againIssues.empty());
    Check(again.defaults == profile.defaults);
    Check(again.maps.size() == profile.maps.size());
    Check(again.environments.size() == profile.environments.size());
    Check(WriteLookProfileJson(again) == written);
    Check(MoodsOf(again) == moods);

    Edit(again, size > 0 ? data[0] : 0);
    return 0;
}

#pragma once
// Whether a look profile may be used: environment names present and unique,
// every map entry covering at least one world from 0 to 255 that no other
// entry lists, named environments existing, and mood.figures never below
// mood.base wherever values are in force. Value ranges are the reader's
// business. Every problem is one fatal issue; the check never stops early
// and never changes the profile. No state; any thread.

#include <string>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Maps/LookProfile.h"

namespace Data::Maps {

/// True when no issue was appended to `issues`; every issue names `file`.
[[nodiscard]] bool ValidateLookProfile(const LookProfileData& profile, const std::string& file,
                                       std::vector<Items::ItemDataIssue>& issues);

/// "maps[map <first listed world>]", the place of an entry in issues.
[[nodiscard]] std::string LookMapEntryPath(const MapLookOverrides& entry);

}  // namespace Data::Maps

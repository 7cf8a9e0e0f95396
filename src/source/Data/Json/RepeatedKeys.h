#pragma once
// The search for keys given twice inside the table object of a data file.
//
// The JSON library keeps only the last of repeated keys, so readers that
// must report repeats look at the raw text once more.

#include <string>
#include <string_view>
#include <vector>

namespace Data::Items::Json {

/// Every repeat of a key directly inside the object that is the value of
/// the root member `sectionKey`, in the order met (a key given three times
/// is listed twice). Keys of the root itself, of deeper objects and of other
/// members are not checked. Malformed text ends the search quietly; repeats
/// met before are still returned.
[[nodiscard]] std::vector<std::string> FindRepeatedKeys(std::string_view text, std::string_view sectionKey);

}  // namespace Data::Items::Json

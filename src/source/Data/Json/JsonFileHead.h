#pragma once
// The common head of every JSON data file.
//
// A reader calls ReadFileVersion (or ReadFileHeader for item group files)
// on the whole text first and reads its own members only when it returned
// true. Every head problem becomes one fatal issue of the file; nothing is
// logged here and no exception leaves these functions.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Data/Issues/ItemDataIssue.h"

namespace Data::Items::Json {

/// Containers nested deeper than this are refused as invalid JSON, so that
/// no later walk over a document can exhaust the stack.
inline constexpr int MaxNestingDepth = 256;
/// The highest item group number of a group file.
inline constexpr std::int64_t MaxItemGroup = 15;

/// Appends one fatal issue: `file`, `group`, index -1, `field`, `message`.
void AddFileIssue(std::vector<ItemDataIssue>& issues, const std::string& file, int group, std::string field,
                  std::string message);

/// Parses `text` into `document` (replaced only when the text is JSON), then
/// checks that the root is an object whose "formatVersion" is a whole number
/// from 1 to `highestVersion`. False after appending one fatal issue.
[[nodiscard]] bool ReadFileVersion(std::string_view text, const std::string& file, int highestVersion,
                                   nlohmann::ordered_json& document, std::vector<ItemDataIssue>& issues);

/// ReadFileVersion, then "group" must be a whole number from 0 to 15;
/// `group` is written only when the result is true.
[[nodiscard]] bool ReadFileHeader(std::string_view text, const std::string& file, int highestVersion,
                                  nlohmann::ordered_json& document, int& group, std::vector<ItemDataIssue>& issues);

}  // namespace Data::Items::Json

#pragma once
// Writes a ServerListData as the canonical text of the server list file and
// saves it safely.
//
// The canonical text is what the reader takes without any issue when the
// data keeps the list's rules, and reading it back gives the same data. A
// save first reads its own text back and replaces the file only when that
// read finds nothing fatal; the file is replaced through a temporary file,
// so a failed save leaves it as it was. Any thread.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/ServerList/ServerListData.h"

namespace Data::ServerList {

/// The file text: UTF-8, two spaces per level, small objects on one line,
/// ending with one line feed. Data that breaks the list's rules is written
/// as it is.
[[nodiscard]] std::string WriteServerListJson(const ServerListData& data);

/// The JSON object of a load text.
[[nodiscard]] nlohmann::ordered_json WriteLoadText(const LoadText& loadText);

/// Writes the file at `path` (relative paths below the working folder) when
/// the read-back of its text adds no fatal issue to `issues` and `issues`
/// held none before. False, with the reasons in `issues`, when the file
/// was left untouched.
[[nodiscard]] bool SaveServerListFile(const std::filesystem::path& path, const ServerListData& data,
                                      std::vector<Data::Items::ItemDataIssue>& issues);

}  // namespace Data::ServerList

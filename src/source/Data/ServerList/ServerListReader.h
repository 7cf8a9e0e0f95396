#pragma once
// Reads the server list file into a ServerListData and a list of issues.
//
// The reader never stops at the first problem: it reads every member it
// can, drops only the entry a problem makes unusable, keeps defaults where a
// value is unusable, and reports each problem with its severity and field
// path. Only a fatal issue makes the file unusable; that is the caller's
// decision. No exception leaves the reader. Any thread; shares nothing.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/ServerList/ServerListData.h"

namespace Data::ServerList {

/// Where the client finds the file, below the data root.
inline constexpr std::string_view ServerListPath = "Data/Local/ServerList.json";

struct ServerListFile {
    ServerListData data;                             // what was read, defaults elsewhere
    std::vector<Data::Items::ItemDataIssue> issues;  // in the order found
    bool ok = false;  // the read had no issue beyond harmless warnings; false when the file was not read
};

/// Reads the file at `path` through the content store and checks its texts
/// against the game's `locales` (the checks run on whatever was read).
[[nodiscard]] ServerListFile LoadServerListFile(const std::filesystem::path& path,
                                                std::span<const char* const> locales);

/// Reads `text` into `data`, which should be newly constructed: lists are
/// appended to, names and load settings changed member by member. Issues
/// name `file`. True when nothing but unknown members, cut texts, extra test
/// servers or rules without a colour were found.
[[nodiscard]] bool ReadServerListJson(std::string_view text, const std::string& file, ServerListData& data,
                                      std::vector<Data::Items::ItemDataIssue>& issues);

}  // namespace Data::ServerList

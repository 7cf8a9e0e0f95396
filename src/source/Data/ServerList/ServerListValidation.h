#pragma once
// The issue collector of the server list's reader and checks, the field
// paths and messages they share, the check of a channel-name template, and
// the check that localized texts are written only in the game's languages.
//
// Every finding becomes an ItemDataIssue with the file, no item group or
// number (-1), a field path ("groups[2].channels.5.vip") and a message.
// Template problems are errors and foreign languages warnings; nothing here
// is fatal or touches the collector's ok flag.

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/ServerList/ServerListData.h"

namespace Data::ServerList {

/// Collects the issues of one read; borrows the file name and the list.
struct IssueList {
    const std::string& file;
    std::vector<Data::Items::ItemDataIssue>& issues;
    bool ok = true;  // cleared by the reader for issues that spoil the read

    /// Appends one issue; leaves ok alone.
    void Add(Data::Items::ItemDataIssueSeverity severity, std::string field, std::string message);
};

/// path + "." + name.
[[nodiscard]] std::string Field(std::string_view path, std::string_view name);
/// name + "[" + index + "]".
[[nodiscard]] std::string ListField(const char* name, std::size_t index);
/// The warning for a text cut to `limit` UTF-16 units.
[[nodiscard]] std::string CutWarning(std::size_t limit);

/// Adds an error per problem of a template at a place: its malformed brace,
/// else each placeholder the place does not allow.
void CheckTemplate(std::string_view nameTemplate, ChannelNamePlace place, const std::string& field, IssueList& list);

/// Calls `visit` with each localized text of the data and its field path:
/// VIP type names, the PvP words, the four templates, the two load texts.
void ForEachText(const ServerListData& data,
                 const std::function<void(const std::string& field, const Data::LocalizedString& text)>& visit);

/// A warning for every text in a language that `locales` does not hold.
void ValidateServerListLocales(const ServerListData& data, std::span<const char* const> locales,
                               const std::string& file, std::vector<Data::Items::ItemDataIssue>& issues);

}  // namespace Data::ServerList

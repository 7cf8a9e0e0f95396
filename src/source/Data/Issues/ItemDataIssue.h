#pragma once
// One problem found in a game data file or by a data validator.
//
// Readers append these to a list the caller owns; the loader logs them and
// treats a list holding a fatal issue as a failed load.

#include <cstdint>
#include <span>
#include <string>

namespace Data::Items {

enum class ItemDataIssueSeverity : std::int32_t { Warning = 0, Error = 1, Fatal = 2 };

struct ItemDataIssue {
    ItemDataIssueSeverity severity = ItemDataIssueSeverity::Warning;
    std::string file;           // the data file; empty when found outside a file
    std::int32_t group = -1;    // item group, -1 for none
    std::int32_t index = -1;    // item number within the group, -1 for none
    std::string field;          // key or field path, such as colorFolders[0].colors[2]
    std::string message;        // what is wrong, phrased to follow the field

    /// One line: severity, file, place, field and message.
    [[nodiscard]] std::string ToString() const;
};

/// "error", "fatal", and "warning" for every other value.
[[nodiscard]] const char* GetSeverityName(ItemDataIssueSeverity severity);

/// True when at least one issue is fatal.
[[nodiscard]] bool HasFatal(std::span<const ItemDataIssue> issues);

}  // namespace Data::Items

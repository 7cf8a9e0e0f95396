#pragma once
// The reading state of one item object and its value readers. Every issue
// it adds carries the file, the group and the current item number; a fatal
// one marks the item as failed.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Items/ItemDefinition.h"

namespace Data::Items::Internal {

using Document = nlohmann::ordered_json;

class ItemReader {
public:
    ItemReader(const std::string& file, int group, std::vector<ItemDataIssue>& issues, bool nameRequired)
        : file_(file), group_(group), issues_(issues), nameRequired_(nameRequired)
    {
    }

    /// Reads the item object; true when no fatal issue was added.
    [[nodiscard]] bool Read(const Document& item, ItemDefinition& definition);

    void AddIssue(ItemDataIssueSeverity severity, std::string field, std::string message);
    void AddFatal(std::string field, std::string message)
    {
        AddIssue(ItemDataIssueSeverity::Fatal, std::move(field), std::move(message));
    }
    void AddWarning(std::string field, std::string message)
    {
        AddIssue(ItemDataIssueSeverity::Warning, std::move(field), std::move(message));
    }

    // Values (ItemReaderValues.cpp).
    bool ReadUnsigned(const Document& value, const std::string& field, std::uint64_t max, std::uint64_t& out);
    void ReadByte(const Document& value, const std::string& field, std::uint8_t& out);
    void ReadWord(const Document& value, const std::string& field, std::uint16_t& out);
    void ReadBool(const Document& value, const std::string& field, bool& out);
    void ReadName(const Document& value, const std::string& field, std::string& out);
    /// The enumeration rule: a name of the table, or its value with a warning.
    bool ReadEnum(const Document& value, const std::string& field, std::span<const EnumName> table,
                  std::uint8_t& out);
    bool ReadLevelRange(const Document& value, const std::string& field, std::int32_t& first, std::int32_t& last);
    void ReadStats(const Document& item, ItemDefinition& definition);
    void ReadRequirements(const Document& item, ItemDefinition& definition);
    void ReadRequirementsByLevel(const Document& item, ItemDefinition& definition);
    void ReadByteTable(const Document& item, std::string_view key, std::array<std::uint8_t, 8>& table,
                       std::span<const std::string_view> names);
    void ReadLevelValues(const Document& item, ItemDefinition& definition);
    void ReadOptionLinks(const Document& item, std::vector<std::string>& options);

    // Text lines, name forms and tags (ItemReaderLines.cpp).
    bool ReadLine(const Document& object, const std::string& place, std::size_t limit, ItemDescriptionLine& line,
                  bool skipNameForms = false);
    void ReadDescription(const Document& item, ItemDefinition& definition);
    void ReadNameLines(const Document& item, ItemDefinition& definition);
    void ReadNameForms(const Document& value, const std::string& field, ItemNameForms& forms);
    void ReadTags(const Document& item, ItemDefinition& definition);
    void ReadConditionList(const Document& value, const std::string& field, std::vector<TooltipCondition>& when);
    void WarnAboutLongText(const Data::LocalizedString& text, const std::string& field, std::size_t limit);

    // Layout changes, removed tags and ground labels (ItemReaderLayout.cpp).
    void ReadTooltipLayoutChanges(const Document& item, ItemDefinition& definition);
    void ApplyRemovedTooltipTags(ItemDefinition& definition);
    void ReadGroundLabels(const Document& item, ItemDefinition& definition);

    [[nodiscard]] bool HasFatal() const { return hasFatal_; }

private:
    bool ReadNumberAndName(const Document& item, ItemDefinition& definition);

    const std::string& file_;
    int group_;
    int number_ = -1;
    bool hasFatal_ = false;
    std::vector<ItemDataIssue>& issues_;
    std::vector<const RemovedTooltipTag*> removedTags_;
    bool nameRequired_;
};

/// The member `key` of `object`, or null.
[[nodiscard]] const Document* FindMember(const Document& object, std::string_view key);

}  // namespace Data::Items::Internal

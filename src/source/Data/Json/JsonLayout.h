#pragma once
// The layout of written data files.
//
// A writer prints its document with PrintDocument (2 spaces per level,
// members in insertion order) and then folds chosen members by key. The
// folding works on bytes, finds its key at any depth every time it occurs,
// and has no width limit; text without the key comes back unchanged.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Data::Items::Json {

/// The document printed with an indentation of 2 spaces. Text that is not
/// well-formed UTF-8 is written with U+FFFD in place of the bad bytes
/// instead of failing.
[[nodiscard]] std::string PrintDocument(const nlohmann::ordered_json& document);

/// Every list that is the value of `key` goes onto one line, one space after
/// each ':' and ',' of it: "tags": ["a", "b"].
[[nodiscard]] std::string PutListsOnOneLine(std::string_view text, std::string_view key);
/// Every object that is the value of `key` goes onto one line.
[[nodiscard]] std::string PutObjectsOnOneLine(std::string_view text, std::string_view key);
/// Every list that is the value of `key` stays on several lines, but each of
/// its list or object entries goes onto one line.
[[nodiscard]] std::string PutListEntriesOnOneLine(std::string_view text, std::string_view key);

/// One number when all sixteen per-level values are equal, else the list of
/// sixteen in level order.
[[nodiscard]] nlohmann::ordered_json WritePerLevelValues(const std::array<std::int32_t, 16>& values);
[[nodiscard]] nlohmann::ordered_json WritePerLevelValues(const std::array<std::uint16_t, 16>& values);

}  // namespace Data::Items::Json

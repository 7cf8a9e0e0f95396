#pragma once
// Data/Effects/GlowColors.json and Data/Effects/Shines.json.
//
//   {"formatVersion": 1, "colorFolders": [...], "colors": {"azure": [0, 0.5, 1]}}
//   {"formatVersion": 1, "shines": [{"name": "silver", "passes": [...]}]}
//
// The readers never stop at the first problem: a colour or shine with a
// fatal issue is left out and the rest is read; every issue carries the
// file label given and group and number -1. Of a shine only its name is
// kept for now; its passes are left to the shine drawing. No exception
// leaves them; any thread.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Colors/ColorFolder.h"
#include "Data/Effects/GlowColors.h"
#include "Data/Issues/ItemDataIssue.h"

namespace Data::Effects {

/// Appends the colours read, in key order; replaces `folders` with the
/// colour folders when the file gets that far.
void ReadGlowColorsJson(std::string_view text, const std::string& file, std::vector<GlowColor>& colors,
                        std::vector<Data::Colors::ColorFolder>& folders,
                        std::vector<Data::Items::ItemDataIssue>& issues);
/// The same, the folders dropped.
void ReadGlowColorsJson(std::string_view text, const std::string& file, std::vector<GlowColor>& colors,
                        std::vector<Data::Items::ItemDataIssue>& issues);
/// The whole file: version, folders (when any), one colour per line.
[[nodiscard]] std::string WriteGlowColorsJson(std::span<const GlowColor> colors,
                                              std::span<const Data::Colors::ColorFolder> folders);

/// Appends the shines read, in file order.
void ReadShinesJson(std::string_view text, const std::string& file, std::vector<Shine>& shines,
                    std::vector<Data::Items::ItemDataIssue>& issues);

}  // namespace Data::Effects

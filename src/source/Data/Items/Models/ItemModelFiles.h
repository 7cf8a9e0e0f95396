#pragma once
// The item model files of Data/Items/Models: one group model file per item
// group (named like the item group file, Group00_Sword.json), holding
// {"formatVersion": 1, "group": 0-15, "models": [...]}; SharedModels.json
// ({"formatVersion": 1, "models": [...]}) and PartModels.json
// ({"formatVersion": 1, "partModels": [...]}).
//
// The readers append the records read without a fatal issue, in file order,
// and every issue (warnings and fatal ones, never errors) with the file, the
// item group and number (in `index`; -1 in the shared and part model files),
// the field path and a message. A bad head or list drops the file; a fatal
// issue drops its entry and the rest of the file still loads. They keep no
// state and throw nothing. The writers give the canonical text: defaults
// left out, two-space indent, short lists and small objects on their key's
// line, one line feed at the end; it reads back to equal records and writes
// again to the same bytes. Any thread.

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Items/Models/ItemModelDefinition.h"

namespace Data::Items {

/// The format version this client reads and writes.
inline constexpr int ItemModelFormatVersion = 1;
inline constexpr std::string_view SharedModelsFileName = "SharedModels.json";
inline constexpr std::string_view PartModelsFileName = "PartModels.json";

using KeySet = std::set<std::string, std::less<>>;
/// The fifteen keys of a group model entry.
[[nodiscard]] const KeySet& GetItemModelKeys();
/// The five keys of a shared model entry.
[[nodiscard]] const KeySet& GetSharedModelKeys();
/// The six keys of a part model entry.
[[nodiscard]] const KeySet& GetPartModelKeys();

/// `fileName` is the bare file name; it goes into every issue.
void ReadItemModelGroupJson(std::string_view text, const std::string& fileName,
                            std::vector<ItemModelDefinition>& definitions, std::vector<ItemDataIssue>& issues);
void ReadSharedItemModelsJson(std::string_view text, const std::string& fileName,
                              std::vector<SharedItemModel>& sharedModels, std::vector<ItemDataIssue>& issues);
void ReadPartModelsJson(std::string_view text, const std::string& fileName, std::vector<PartModel>& partModels,
                        std::vector<ItemDataIssue>& issues);

/// The file of `group`: its defined definitions, sorted by number.
[[nodiscard]] std::string WriteItemModelGroupJson(int group, std::span<const ItemModelDefinition> definitions);
/// SharedModels.json, sorted by name (byte order).
[[nodiscard]] std::string WriteSharedItemModelsJson(std::span<const SharedItemModel> sharedModels);
/// PartModels.json, sorted by name (byte order).
[[nodiscard]] std::string WritePartModelsJson(std::span<const PartModel> partModels);

/// True for "SharedModels.json" / "PartModels.json" in any letter case.
[[nodiscard]] bool IsSharedModelsFileName(std::string_view fileName);
[[nodiscard]] bool IsPartModelsFileName(std::string_view fileName);

}  // namespace Data::Items

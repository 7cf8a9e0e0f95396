#pragma once
// The model file table Models/ModelFiles.json: chosen monster models
// (model types 680-896) replaced by single-file glTF (GLB) models, with the
// clip of each action and the level-of-detail settings.
//
// Workflow: start-up step 4 calls LoadModelFileTable once; it reads the
// table through DataDirectories (the folder of VAAR_DATA_OVERLAY searched
// before the data folder), resolves each entry's file, logs every issue and
// installs the table when no issue is fatal. The monster model loader then
// looks entries up with GetModelFileTable().Find(slot). No table file means
// no replacement. Main thread; the table has no lock.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Models/ModelFileSettings.h"

namespace Data::Models {

/// One row of the model name table.
struct ModelFileSymbol {
    std::string_view name;
    std::int32_t model = 0;
};

/// The 217 rows, model types 680 to 896 in order; static storage.
[[nodiscard]] std::span<const ModelFileSymbol> GetModelFileSymbols();
/// The row of exactly that name (case and length); none for an empty name.
[[nodiscard]] std::optional<ModelFileSymbol> FindModelFileSymbol(std::string_view name);

struct ModelFileEntry {
    std::string modelName;  // as written
    std::int32_t model = 0;
    std::string file;       // as written, relative to Data/
    std::map<std::int32_t, ActionClip> actions;
    LodSettings lod;
    std::filesystem::path path;  // resolved; empty until loaded
};

/// Appends the entries and issues of the table text; every issue names
/// `fileName`. Warnings and fatal issues only.
void ReadModelFilesJson(std::string_view text, const std::string& fileName, std::vector<ModelFileEntry>& entries,
                        std::vector<Items::ItemDataIssue>& issues);

/// The data folder and, when VAAR_DATA_OVERLAY names a folder holding a
/// Data folder, that folder searched first.
struct DataDirectories {
    std::optional<std::filesystem::path> overlay;
    std::filesystem::path data;

    /// The regular file at `relative` (below Data/, "/" separators) in the
    /// overlay, else in the data folder, else none.
    [[nodiscard]] std::optional<std::filesystem::path> Find(std::string_view relative) const;
};

/// `overlay` may be null or empty; an overlay without a Data folder adds a
/// warning and is not used.
[[nodiscard]] DataDirectories MakeDataDirectories(const char* overlay, const std::filesystem::path& data,
                                                  std::vector<Items::ItemDataIssue>& issues);

struct ModelFiles {
    std::vector<ModelFileEntry> entries;  // each model type once, files resolved
    std::vector<Items::ItemDataIssue> issues;
    std::filesystem::path file;     // the table file found; empty when none
    std::filesystem::path overlay;  // the overlay's Data folder when in use

    /// The first entry of the model type, or null.
    [[nodiscard]] const ModelFileEntry* Find(std::int32_t model) const;
};

/// Reads Models/ModelFiles.json through the directories; a missing table is
/// an empty table without issues.
[[nodiscard]] ModelFiles LoadModelFiles(const DataDirectories& directories);
/// MakeDataDirectories and LoadModelFiles, with the folder issues first.
[[nodiscard]] ModelFiles ReadModelFileTable(const char* overlay, const std::filesystem::path& data);
/// ReadModelFileTable with VAAR_DATA_OVERLAY and "Data".
[[nodiscard]] ModelFiles ReadGameModelFileTable();

/// Reads, logs and installs the game's table. False with `error` set to the
/// dialog text when an issue is fatal; the installed table stays then.
[[nodiscard]] bool LoadModelFileTable(std::string& error);
/// The program's table; empty until LoadModelFileTable succeeded.
[[nodiscard]] ModelFiles& GetModelFileTable();

}  // namespace Data::Models

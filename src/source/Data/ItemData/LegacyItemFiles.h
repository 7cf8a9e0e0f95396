#pragma once
// The legacy per-language item files, Data\Local\<lang>\Item_<lang>.bmd:
// 8192 fixed records (84 bytes in the old form, told apart by the file size
// 688132, else 104 bytes), scrambled per record and closed by a keyed
// checksum, and their import into item definitions for the data tools.
//
// The record keys come from the deployment configuration (records.* and
// checksum.item_<lang>.bmd). The import reads every language, decodes the
// names (UTF-8, or Windows-1252 in older files), merges the stats of the
// languages into one definition per item type and repairs the fields a
// name ran over, listing each repair. The game itself never reads these
// files. Main thread (the content store).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Issues/ItemDataIssue.h"
#include "Data/Items/ItemDefinition.h"
#include "Data/Items/ItemEnums.h"
#include "Data/Items/Models/LegacyLanguages.h"

struct ITEM_ATTRIBUTE;
struct SDL_IOStream;

namespace DataFileIO {
struct RecordKeys;
}

namespace ItemDataLoader {

inline constexpr std::int32_t LegacyRecordSize = 84;
inline constexpr std::int32_t RecordSize = 104;
inline constexpr std::int64_t LegacyFileSize = 8192LL * LegacyRecordSize + 4;

struct RawItemFile {
    std::unique_ptr<std::uint8_t[]> records;  // 8192 decoded records
    std::int32_t recordSize = 0;
    bool legacyForm = false;
};

enum class Reporting : std::uint8_t { ReportMissing = 0, Silent = 1 };

/// Reads, checks and decodes the records of an open file of `size` bytes
/// with the given keys; false (with `file` keeping its records) when it is
/// short or its checksum does not match.
[[nodiscard]] bool ReadRawRecords(SDL_IOStream* stream, std::int64_t size, std::uint16_t checksumKey,
                                  const DataFileIO::RecordKeys& keys, RawItemFile& file);

/// Reads, checks and decodes the file at the legacy path. False after one
/// line in the error report ("<path> - <reason>"); a missing file is
/// reported only with ReportMissing. `file` keeps its records on failure.
[[nodiscard]] bool ReadRawFile(const std::wstring& path, RawItemFile& file, Reporting reporting);

}  // namespace ItemDataLoader

namespace Data::Items {

class ItemStatProfiles;

/// One stat value not taken from the first language's record.
struct ItemBmdRepair {
    std::int32_t group = 0;
    std::int32_t index = 0;
    std::string field;
    std::uint64_t storedValue = 0;
    std::uint64_t usedValue = 0;
    std::string sourceLocale;  // empty: the default value
};

struct ItemBmdImportResult {
    std::vector<ItemDefinition> items;  // in type order
    std::vector<std::string> locales;   // of the files read
    std::vector<ItemBmdRepair> repairs;
    std::uint32_t namesFillingTheirField = 0;
    std::uint32_t namesFromWindows1252 = 0;
    std::vector<ItemDataIssue> issues;
    std::uint64_t toolValue = 0;              // left to the tool
    std::vector<ItemDataIssue> toolIssues;    // left to the tool
};

/// The name bytes of a record as UTF-8: as they stand when valid UTF-8,
/// else as Windows-1252 with the pair A1 AF read as an apostrophe.
/// `converted` tells which.
[[nodiscard]] std::string DecodeLegacyItemName(std::string_view bytes, bool& converted);

[[nodiscard]] ItemBmdImportResult ImportItemBmdFiles(std::span<const LegacyLanguage> languages);
/// The import over files already read: `files[i]` is the file of
/// `languages[i]`; each must hold its 8192 records.
void ImportItemRecords(std::span<const LegacyLanguage> languages, std::span<const ItemDataLoader::RawItemFile> files,
                       ItemBmdImportResult& result);

/// True when a strength, dexterity, energy or vitality requirement of the
/// item grows with its level under its profile but not the default's.
[[nodiscard]] bool HasRequirementWeightsInBmd(const ItemStatProfiles& profiles, const ItemDefinition& item);
/// Turns the weighted requirements from legacy weights into values.
void ToRequirementValues(const ItemStatProfiles& profiles, ItemDefinition& item);
/// Writes the legacy weights of the weighted requirements into `record`;
/// returns the requirements no weight gives exactly.
[[nodiscard]] std::vector<ItemRequirement> ToBmdRequirementWeights(const ItemStatProfiles& profiles,
                                                                   const ItemDefinition& item, ITEM_ATTRIBUTE& record);

}  // namespace Data::Items

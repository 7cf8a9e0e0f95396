#pragma once
// Readers of the three legacy list files: the gate table (records of 14
// bytes, up to 512, no trailer), the chat word filter (one block of up to
// 1000 records of 20 bytes, ended by a record whose first four bytes are
// zero) and the name filter (exactly 500 records of 20 bytes and a keyed
// checksum of the block as stored). Every record is stored scrambled; the
// caller hands in the descramble hook built from the deployment's keys.
//
// Failures go to the record layer's reports: "<path> - File corrupted." in
// the error report and the fatal error dialog (DataFileIO::ReportUnusable-
// File). Whatever was copied before a failure stays in the table. A filter
// record holds 10 UTF-16LE code units, decoded into its wide entry.

#include <cstdint>
#include <span>
#include <string>

#include "Data/ListFiles/ListFileTables.h"
#include "Data/RecordFiles/DataFileIO.h"

struct SDL_IOStream;

namespace Data::ListFiles {

struct ListReadResult {
    int count = 0;     ///< records copied (gates) or the list's length (filters)
    bool ok = false;   ///< false when the file was reported unusable
    bool ended = false;  ///< filters: a terminating record was found
};

/// Reads gate records into `table` (at most its size) until the stream ends.
[[nodiscard]] ListReadResult ReadGateList(SDL_IOStream* stream, const std::wstring& path,
                                          const DataFileIO::RecordHook& descramble,
                                          std::span<GATE_ATTRIBUTE> table);

/// Reads the chat word filter into `table`; `count` is the list's length
/// when a terminating record was found (otherwise the caller keeps its count).
[[nodiscard]] ListReadResult ReadChatFilterList(SDL_IOStream* stream, const std::wstring& path,
                                                const DataFileIO::RecordHook& descramble,
                                                std::span<FilterEntry> table);

/// Reads the name filter into `table` after checking its checksum with
/// `checksumKey`; nothing is copied from a file that fails the check.
[[nodiscard]] ListReadResult ReadNameFilterList(SDL_IOStream* stream, const std::wstring& path,
                                                const DataFileIO::RecordHook& descramble,
                                                std::uint16_t checksumKey, std::span<FilterEntry> table);

/// Decodes one 20-byte record (10 UTF-16LE units; a surrogate pair becomes
/// one character, a lone surrogate U+FFFD) into `entry`, zero-filled after
/// the word.
void DecodeFilterRecord(std::span<const std::uint8_t, kFilterRecordSize> record, FilterEntry& entry);

/// Unpacks one descrambled 14-byte gate record.
[[nodiscard]] GATE_ATTRIBUTE DecodeGateRecord(std::span<const std::uint8_t, kGateRecordSize> record);

}  // namespace Data::ListFiles

#pragma once
// Writers of the three legacy list files in the layout their readers take
// (ListFileReaders.h): for the sample data, tools and tests. The scramble
// hook is the deployment's record hook (the keyed scheme is its own
// inverse). Pure; any thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Data/ListFiles/ListFileTables.h"
#include "Data/RecordFiles/DataFileIO.h"

namespace Data::ListFiles {

/// One record per gate, no trailer.
[[nodiscard]] std::vector<std::uint8_t> EncodeGateList(std::span<const GATE_ATTRIBUTE> gates,
                                                       const DataFileIO::RecordHook& scramble);

/// The chat filter block: the words, then an empty record ending the list,
/// zero records up to the full 1000. Words that do not fit the list are
/// dropped; each word keeps what fits 10 UTF-16 units (a pair is never split).
[[nodiscard]] std::vector<std::uint8_t> EncodeChatFilterList(std::span<const std::wstring> words,
                                                             const DataFileIO::RecordHook& scramble);

/// The name filter: 500 records (words, then empty ones) and the keyed
/// checksum of the block as stored.
[[nodiscard]] std::vector<std::uint8_t> EncodeNameFilterList(std::span<const std::wstring> words,
                                                             const DataFileIO::RecordHook& scramble,
                                                             std::uint16_t checksumKey);

/// One 20-byte record of `word` (UTF-16LE, zero-padded), unscrambled.
[[nodiscard]] std::vector<std::uint8_t> EncodeFilterRecord(const std::wstring& word);

}  // namespace Data::ListFiles

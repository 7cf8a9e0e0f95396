#pragma once
// The program's tables filled from the legacy list files at start-up: the
// gate table (map gates and warp targets) and the two word filters (chat
// words and character names). The readers (ListFileReaders.h) fill them;
// the gate check, the warp lists and the word filters read them. Main
// thread only.

#include <cstdint>
#include <span>

/// One gate of the gate table, as the 14-byte record holds it.
struct GATE_ATTRIBUTE {
    std::uint8_t Flag = 0;  ///< 1 marks an entrance gate
    std::uint8_t Map = 0;   ///< the world the gate stands in
    std::uint8_t x1 = 0;    ///< area corners, tiles
    std::uint8_t y1 = 0;
    std::uint8_t x2 = 0;
    std::uint8_t y2 = 0;
    std::uint16_t Target = 0;  ///< the gate number the gate leads to
    std::uint16_t Reserved = 0;
    std::uint16_t Level = 0;  ///< the level needed to pass
    std::uint16_t Reserved2 = 0;
};

inline constexpr int kMaxGates = 512;
inline constexpr int kGateRecordSize = 14;
inline constexpr int kFilterRecordSize = 20;
inline constexpr int kFilterEntryChars = 20;
inline constexpr int kAbuseFilterCount = 1000;
inline constexpr int kAbuseNameFilterCount = 500;

using FilterEntry = wchar_t[kFilterEntryChars];

extern GATE_ATTRIBUTE GateAttribute[kMaxGates];
extern FilterEntry AbuseFilter[kAbuseFilterCount];
extern int AbuseFilterNumber;
extern FilterEntry AbuseNameFilter[kAbuseNameFilterCount];
extern int AbuseNameFilterNumber;

namespace Data::ListFiles {

[[nodiscard]] std::span<GATE_ATTRIBUTE, kMaxGates> GateTable();
[[nodiscard]] std::span<FilterEntry, kAbuseFilterCount> ChatFilterTable();
[[nodiscard]] std::span<FilterEntry, kAbuseNameFilterCount> NameFilterTable();

/// Every table back to zero and both counts to 0: start-up and tests.
void ClearListTables();

}  // namespace Data::ListFiles

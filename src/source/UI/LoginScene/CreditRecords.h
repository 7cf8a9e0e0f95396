#pragma once
// The credits data file ("Data\Local\credit.bmd"): 400 records of 33 bytes
// (a kind byte, then 32 bytes of multibyte text ended by a NUL within the
// field), every byte XORed with the deployment's three-byte record table
// by its position in the file. No header, no checksum. A short file reads
// as if its missing records were end records, so nothing reads past its
// end; bytes past the 400 records are ignored. Pure functions; any thread.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace UI::Credits {

inline constexpr std::size_t kRecordCount = 400;
inline constexpr std::size_t kRecordSize = 33;
inline constexpr std::size_t kTextBytes = 32;
inline constexpr std::size_t kBlockSize = kRecordCount * kRecordSize;  // 13,200
inline constexpr std::size_t kMaxTextChars = 31;

/// What a record starts: the end of the credits, a department heading, a
/// team line or a name.
enum class CreditKind : std::uint8_t { End = 0, Department = 1, Team = 2, Name = 3 };

struct CreditRecord {
    std::uint8_t kind = 0;
    std::array<char, kTextBytes> text{};
};

struct CreditRecords {
    std::array<CreditRecord, kRecordCount> records{};
    /// Bytes the file held of the 13,200 (fewer: the rest read as end records).
    std::size_t bytesRead = 0;
};

/// Unscrambles the first 13,200 bytes of `file` with `table`.
[[nodiscard]] CreditRecords ReadCreditRecords(std::span<const std::uint8_t> file,
                                              const std::array<std::uint8_t, 3>& table);
/// The scrambled file for `records` (at most 400; the rest end records).
[[nodiscard]] std::vector<std::uint8_t> WriteCreditRecords(std::span<const CreditRecord> records,
                                                           const std::array<std::uint8_t, 3>& table);
/// A record of `kind` with `text` (UTF-8 or the locale's bytes, cut to 31
/// bytes so a NUL always follows).
[[nodiscard]] CreditRecord MakeCreditRecord(CreditKind kind, std::string_view text);
/// A record's text as wide text through the process locale's multibyte
/// conversion: it stops at the NUL, the end of the field or the first
/// invalid sequence, and keeps at most 31 characters.
[[nodiscard]] std::wstring CreditText(const CreditRecord& record);

}  // namespace UI::Credits

#pragma once
// The per-language skill file (Data\Local\<lang>\Skill_<lang>.bmd): 720
// fixed records and a 4-byte keyed checksum of the records as stored, no
// header, little-endian. Two record forms, told apart by the file size
// alone: the legacy form (88-byte records, 32-byte names) and the new form
// (108-byte records, 50-byte names). Records are stored scrambled by the
// record file layer's keyed hook.
//
// This unit turns one record's bytes into a SKILL_ATTRIBUTE and back, and
// writes whole files (the sample data and the tests write them).

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "Data/RecordFiles/RecordKeys.h"

struct SKILL_ATTRIBUTE;

namespace Data::Skills {

enum class SkillRecordForm : std::uint8_t { Legacy, New };

/// The keys a skill file is stored with: the file's checksum word and the
/// deployment's record descramble keys.
struct SkillFileKeys {
    std::uint16_t checksumKey = 0;
    DataFileIO::RecordKeys records;
};

[[nodiscard]] std::size_t SkillRecordSize(SkillRecordForm form);
/// 720 records plus the checksum: 63,364 (legacy) or 77,764 (new) bytes.
[[nodiscard]] std::size_t SkillFileSize(SkillRecordForm form);
/// The form a file of `size` bytes is read in: legacy only at exactly its size.
[[nodiscard]] SkillRecordForm SkillFormForSize(std::int64_t size);

/// Fills `out` from one decoded record (SkillRecordSize(form) bytes): the
/// name up to its first NUL (at most 49 characters, always terminated),
/// every other field copied; class flag 7 becomes 0 and the padding is
/// skipped. Fields of `out` not in the record are left as they were.
void DecodeSkillRecord(std::span<const std::uint8_t> record, SkillRecordForm form, SKILL_ATTRIBUTE& out);

/// The plain bytes of one record (names cut to the field, UTF-8).
void EncodeSkillRecord(const SKILL_ATTRIBUTE& skill, SkillRecordForm form, std::span<std::uint8_t> record);

/// A whole file of 720 records from `skills` (fewer records are padded with
/// empty ones), scrambled and checksummed with `keys`.
[[nodiscard]] std::vector<std::uint8_t> EncodeSkillFile(std::span<const SKILL_ATTRIBUTE> skills, SkillRecordForm form,
                                                        const SkillFileKeys& keys);

}  // namespace Data::Skills

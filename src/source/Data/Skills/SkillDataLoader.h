#pragma once
// Reads the per-language skill file into the skill table.
//
// Load opens the file through the content store, picks the record form by
// the file's size, checks the keyed checksum, descrambles and converts the
// 720 records, then applies the two fixed corrections (skill 65 has no
// cool-down; skill 380 asks the level of skill 233) and the built-in Deze
// Vidara rows. Every failure is one line of the error report (through the
// record file layer) and leaves the table untouched; nothing is shown on
// screen. The keys come from the deployment configuration
// (records.xorTable, records.firstByteKey, checksum.<file name>). Main
// thread.

#include <cstdint>
#include <string>

#include "Data/Skills/SkillRecordFormat.h"

struct SDL_IOStream;
struct SKILL_ATTRIBUTE;

class SkillDataLoader {
public:
    /// Fills SkillAttribute from the file at `path` (a legacy path below the
    /// data root, e.g. Data\Local\Eng\Skill_Eng.bmd). False when the file
    /// is missing, short, corrupted, or its keys are not configured.
    static bool Load(const std::wstring& path);
};

namespace Data::Skills {

/// The reading behind Load for a stream the caller holds: reads, checks
/// and converts the records of `form` into `table` (720 records), reporting
/// failures through DataFileIO::ReportError with `formName` in them.
/// Applies no correction. `table` is untouched unless it returns true.
[[nodiscard]] bool ReadSkillRecords(SDL_IOStream* stream, SkillRecordForm form, const SkillFileKeys& keys,
                                    SKILL_ATTRIBUTE* table);

/// ReadSkillRecords in the form the stream's size picks, then the two
/// corrections and the Deze Vidara rows.
[[nodiscard]] bool ReadSkillFile(SDL_IOStream* stream, const SkillFileKeys& keys, SKILL_ATTRIBUTE* table);

}  // namespace Data::Skills

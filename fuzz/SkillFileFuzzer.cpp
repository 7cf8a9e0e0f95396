// Feeds arbitrary bytes to the skill file reader, in the form the size
// picks and in both forms explicitly, with fixed test keys. Nothing may
// crash; a table the reader refused must stay all zero; the record writer
// and reader must agree on any record they accept.
// Built with clang's libFuzzer; see VAAR_BUILD_FUZZERS.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Data/Content/Content.h"
#include "Data/Skills/SkillAttribute.h"
#include "Data/Skills/SkillDataLoader.h"
#include "Data/Skills/SkillRecordFormat.h"

namespace {

using Data::Skills::SkillRecordForm;

const Data::Skills::SkillFileKeys kKeys{0x5a17, {{0x31, 0xc4, 0x7e}, 0x9b}};

bool AllZero(const std::vector<SKILL_ATTRIBUTE>& table)
{
    const SKILL_ATTRIBUTE zero{};
    for (const SKILL_ATTRIBUTE& skill : table)
        if (std::memcmp(&skill, &zero, sizeof(skill)) != 0)
            return false;
    return true;
}

void ReadAs(const std::string& bytes, const SkillRecordForm* form)
{
    std::vector<SKILL_ATTRIBUTE> table(Data::Skills::kSkillCount);
    const Content::Stream stream = Content::OpenMemoryStream(bytes);
    if (!stream)
        return;
    const bool read = form != nullptr ? Data::Skills::ReadSkillRecords(stream.get(), *form, kKeys, table.data())
                                      : Data::Skills::ReadSkillFile(stream.get(), kKeys, table.data());
    if (!read && !AllZero(table))
        std::abort();
}

void RecordRoundTrip(const std::uint8_t* data, std::size_t size, SkillRecordForm form)
{
    const std::size_t recordSize = Data::Skills::SkillRecordSize(form);
    if (size < recordSize)
        return;
    SKILL_ATTRIBUTE first{};
    Data::Skills::DecodeSkillRecord({data, recordSize}, form, first);
    std::vector<std::uint8_t> bytes(recordSize);
    Data::Skills::EncodeSkillRecord(first, form, bytes);
    SKILL_ATTRIBUTE second{};
    Data::Skills::DecodeSkillRecord(bytes, form, second);
    // Numbers survive exactly; names may be re-encoded (invalid UTF-8 turns
    // into U+FFFD, which may not fit the field), so only the fields after
    // the name are compared.
    if (std::memcmp(&first.RequiredLevel, &second.RequiredLevel,
                    sizeof(SKILL_ATTRIBUTE) - offsetof(SKILL_ATTRIBUTE, RequiredLevel)) != 0)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    ReadAs(bytes, nullptr);
    const SkillRecordForm legacy = SkillRecordForm::Legacy;
    const SkillRecordForm newer = SkillRecordForm::New;
    ReadAs(bytes, &legacy);
    ReadAs(bytes, &newer);
    RecordRoundTrip(data, size, legacy);
    RecordRoundTrip(data, size, newer);
    return 0;
}

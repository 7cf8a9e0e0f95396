// Feeds arbitrary bytes to the legacy record file readers with fixed test
// keys: the skill file, in the form the size picks and in both forms
// explicitly, and the legacy item file: its reader, its name decoding, and
// its import over records laid out from the bytes. Nothing may crash; a
// table the skill reader refused must stay all zero; the record writer and
// reader must agree on any record they accept; decoded item names are valid
// UTF-8 and every imported item has a name.
// Built with clang's libFuzzer; see VAAR_BUILD_FUZZERS.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Data/Content/Content.h"
#include "Data/ItemData/LegacyItemFiles.h"
#include "Data/RecordFiles/RecordKeys.h"
#include "Data/Skills/SkillAttribute.h"
#include "Data/Skills/SkillDataLoader.h"
#include "Data/Skills/SkillRecordFormat.h"
#include "Text/Utf8.h"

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

const DataFileIO::RecordKeys kItemKeys{{0x5e, 0xa2, 0x17}, 0x6c};

void ReadAsItemFile(const std::string& bytes)
{
    const Content::Stream stream = Content::OpenMemoryStream(bytes);
    if (!stream)
        return;
    ItemDataLoader::RawItemFile file;
    if (!ItemDataLoader::ReadRawRecords(stream.get(), static_cast<std::int64_t>(bytes.size()), 0x1d2b, kItemKeys, file) &&
        file.records != nullptr)
        std::abort();
}

// Lays the bytes out as records of both forms (the first byte picks which
// form the first language takes) and imports them.
void ImportItemRecords(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    bool converted = false;
    if (!Core::Text::IsValidUtf8(Data::Items::DecodeLegacyItemName(
            std::string_view(reinterpret_cast<const char*>(data), size), converted)))
        std::abort();
    std::vector<ItemDataLoader::RawItemFile> files(2);
    for (std::size_t i = 0; i < files.size(); ++i) {
        ItemDataLoader::RawItemFile& file = files[i];
        file.legacyForm = ((data[0] >> i) & 1U) != 0;
        file.recordSize = file.legacyForm ? ItemDataLoader::LegacyRecordSize : ItemDataLoader::RecordSize;
        const std::size_t total = static_cast<std::size_t>(file.recordSize) * Data::Items::ItemTypeCount;
        file.records = std::make_unique<std::uint8_t[]>(total);
        std::memcpy(file.records.get(), data, size < total ? size : total);
    }
    Data::Items::ItemBmdImportResult result;
    Data::Items::ImportItemRecords(Data::GetLegacyLanguages(), files, result);
    for (const Data::Items::ItemDefinition& item : result.items) {
        if (!Data::Items::IsNamed(item) || !Core::Text::IsValidUtf8(item.name.text))
            std::abort();
    }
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
    ReadAsItemFile(bytes);
    ImportItemRecords(data, size);
    return 0;
}

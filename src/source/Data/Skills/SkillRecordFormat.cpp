#include "Data/Skills/SkillRecordFormat.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Data/Skills/SkillAttribute.h"
#include "Text/MultiLanguage.h"
#include "Text/Utf8.h"

namespace Data::Skills {
namespace {

constexpr std::size_t kChecksumBytes = 4;

std::size_t NameBytes(SkillRecordForm form)
{
    return form == SkillRecordForm::Legacy ? 32 : 50;
}

// The new form's longer name needs two bytes of padding before Range.
std::size_t PaddingAfterAgCost(SkillRecordForm form)
{
    return form == SkillRecordForm::Legacy ? 0 : 2;
}

// Reads little-endian fields in order; the caller sized the record, so
// every read stays inside it.
class FieldReader {
public:
    explicit FieldReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    template <typename T>
    T Read()
    {
        using Unsigned = std::make_unsigned_t<T>;
        Unsigned value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value = static_cast<Unsigned>(value | (static_cast<Unsigned>(m_bytes[m_at + i]) << (8 * i)));
        m_at += sizeof(T);
        return static_cast<T>(value);
    }
    void Skip(std::size_t count) { m_at += count; }
    void Bytes(std::uint8_t* out, std::size_t count)
    {
        std::memcpy(out, m_bytes.data() + m_at, count);
        m_at += count;
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

class FieldWriter {
public:
    explicit FieldWriter(std::span<std::uint8_t> bytes) : m_bytes(bytes) {}

    template <typename T>
    void Write(T value)
    {
        using Unsigned = std::make_unsigned_t<T>;
        const auto bits = static_cast<Unsigned>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            m_bytes[m_at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
        m_at += sizeof(T);
    }
    void Skip(std::size_t count) { m_at += count; }
    void Bytes(const std::uint8_t* in, std::size_t count)
    {
        std::memcpy(m_bytes.data() + m_at, in, count);
        m_at += count;
    }

private:
    std::span<std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

}  // namespace

std::size_t SkillRecordSize(SkillRecordForm form)
{
    return form == SkillRecordForm::Legacy ? 88 : 108;
}

std::size_t SkillFileSize(SkillRecordForm form)
{
    return SkillRecordSize(form) * kSkillCount + kChecksumBytes;
}

SkillRecordForm SkillFormForSize(std::int64_t size)
{
    return size == static_cast<std::int64_t>(SkillFileSize(SkillRecordForm::Legacy)) ? SkillRecordForm::Legacy
                                                                                      : SkillRecordForm::New;
}

void DecodeSkillRecord(std::span<const std::uint8_t> record, SkillRecordForm form, SKILL_ATTRIBUTE& out)
{
    if (record.size() < SkillRecordSize(form))
        return;
    const std::size_t nameBytes = NameBytes(form);
    const auto* name = reinterpret_cast<const char*>(record.data());
    const std::size_t length = strnlen(name, nameBytes);
    // One wide character per byte at most, plus the converter's terminator.
    wchar_t wide[51] = {};
    if (length > 0)
        CMultiLanguage::ConvertFromUtf8(wide, name, static_cast<int>(length));
    wide[kSkillNameChars - 1] = L'\0';
    std::copy(std::begin(wide), std::begin(wide) + kSkillNameChars, out.Name);

    FieldReader reader(record);
    reader.Skip(nameBytes);
    out.RequiredLevel = reader.Read<std::uint16_t>();
    out.Damage = reader.Read<std::uint16_t>();
    out.ManaCost = reader.Read<std::uint16_t>();
    out.AgCost = reader.Read<std::uint16_t>();
    reader.Skip(PaddingAfterAgCost(form));
    out.Range = reader.Read<std::uint32_t>();
    out.Cooldown = reader.Read<std::int32_t>();
    out.EnergyRequirement = reader.Read<std::int32_t>();
    out.RequiredCommand = reader.Read<std::uint16_t>();
    out.MasteryType = reader.Read<std::uint8_t>();
    out.UseType = reader.Read<std::uint8_t>();
    out.SourceSkill = reader.Read<std::int32_t>();
    out.RequiredKillCount = reader.Read<std::uint8_t>();
    reader.Bytes(out.SpareBytes, sizeof(out.SpareBytes));
    reader.Bytes(out.ClassFlags, kBaseClassCount - 1);
    out.ClassFlags[kBaseClassCount - 1] = 0;  // the Deze Vidara is never in the file
    out.MasterRank = reader.Read<std::uint8_t>();
    out.IconIndex = reader.Read<std::uint16_t>();
    out.Kind = reader.Read<std::uint8_t>();
    reader.Skip(1);
    out.RequiredStrength = reader.Read<std::int32_t>();
    out.RequiredAgility = reader.Read<std::int32_t>();
    out.SpareFlagA = reader.Read<std::uint8_t>();
    out.SpareFlagB = reader.Read<std::uint8_t>();
    out.SpareValue = reader.Read<std::int16_t>();
}

void EncodeSkillRecord(const SKILL_ATTRIBUTE& skill, SkillRecordForm form, std::span<std::uint8_t> record)
{
    if (record.size() < SkillRecordSize(form))
        return;
    std::fill(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(SkillRecordSize(form)), std::uint8_t{0});
    const std::size_t nameBytes = NameBytes(form);
    std::wstring name(skill.Name, wcsnlen(skill.Name, kSkillNameChars));
    std::string utf8 = Text::Unicode::EncodeUtf8Replacing(name);
    if (utf8.size() > nameBytes)
        utf8.resize(nameBytes);

    FieldWriter writer(record);
    writer.Bytes(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size());
    writer.Skip(nameBytes - utf8.size());
    writer.Write(skill.RequiredLevel);
    writer.Write(skill.Damage);
    writer.Write(skill.ManaCost);
    writer.Write(skill.AgCost);
    writer.Skip(PaddingAfterAgCost(form));
    writer.Write(skill.Range);
    writer.Write(skill.Cooldown);
    writer.Write(skill.EnergyRequirement);
    writer.Write(skill.RequiredCommand);
    writer.Write(skill.MasteryType);
    writer.Write(skill.UseType);
    writer.Write(skill.SourceSkill);
    writer.Write(skill.RequiredKillCount);
    writer.Bytes(skill.SpareBytes, sizeof(skill.SpareBytes));
    writer.Bytes(skill.ClassFlags, kBaseClassCount - 1);
    writer.Write(skill.MasterRank);
    writer.Write(skill.IconIndex);
    writer.Write(skill.Kind);
    writer.Skip(1);
    writer.Write(skill.RequiredStrength);
    writer.Write(skill.RequiredAgility);
    writer.Write(skill.SpareFlagA);
    writer.Write(skill.SpareFlagB);
    writer.Write(skill.SpareValue);
}

std::vector<std::uint8_t> EncodeSkillFile(std::span<const SKILL_ATTRIBUTE> skills, SkillRecordForm form,
                                          const SkillFileKeys& keys)
{
    const std::size_t recordSize = SkillRecordSize(form);
    std::vector<std::uint8_t> bytes(SkillFileSize(form), 0);
    const DataFileIO::RecordHook scramble = DataFileIO::MakeKeyedDescrambler(keys.records);  // its own inverse
    const SKILL_ATTRIBUTE empty{};
    for (std::size_t i = 0; i < static_cast<std::size_t>(kSkillCount); ++i) {
        const std::span<std::uint8_t> record(bytes.data() + i * recordSize, recordSize);
        EncodeSkillRecord(i < skills.size() ? skills[i] : empty, form, record);
        scramble(record.data(), static_cast<int>(recordSize));
    }
    const std::size_t recordBytes = recordSize * kSkillCount;
    const std::uint32_t checksum = DataFileIO::ComputeChecksum(bytes.data(), recordBytes, keys.checksumKey);
    for (std::size_t i = 0; i < 4; ++i)
        bytes[recordBytes + i] = static_cast<std::uint8_t>(checksum >> (8 * i));
    return bytes;
}

}  // namespace Data::Skills

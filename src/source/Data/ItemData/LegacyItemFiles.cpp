#include "Data/ItemData/LegacyItemFiles.h"

#include <array>
#include <optional>

#include <SDL3/SDL_iostream.h>

#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Data/ItemData/ItemDataHandler.h"
#include "Data/Items/ItemAttribute.h"
#include "Data/Items/ItemStatProfiles.h"
#include "Data/RecordFiles/DataFileIO.h"
#include "Data/RecordFiles/RecordKeys.h"
#include "Text/Utf8.h"

namespace ItemDataLoader {
namespace {

bool ReadRawRecords(SDL_IOStream* stream, std::int64_t size, std::uint16_t checksumKey,
                    const DataFileIO::RecordKeys& keys, RawItemFile& file, const wchar_t*& message)
{
    file.legacyForm = size == LegacyFileSize;
    file.recordSize = file.legacyForm ? LegacyRecordSize : RecordSize;
    DataFileIO::IOConfig io;
    io.recordSize = file.recordSize;
    io.recordCount = Data::Items::ItemTypeCount;
    io.checksumKey = checksumKey;
    io.decodeRecord = DataFileIO::MakeKeyedDescrambler(keys);
    std::uint32_t stored = 0;
    std::unique_ptr<std::uint8_t[]> buffer = DataFileIO::ReadBuffer(stream, io, stored);
    if (!buffer) {
        message = L"Failed to read item file.";
        return false;
    }
    if (!DataFileIO::VerifyChecksum(buffer.get(), io, stored)) {
        message = L"Item file corrupted.";
        return false;
    }
    DataFileIO::DecryptBuffer(buffer.get(), io);
    file.records = std::move(buffer);
    return true;
}

void Report(const std::wstring& path, const wchar_t* message)
{
    DataFileIO::ReportError((path + L" - " + message).c_str());
}

std::wstring ContentPath(const std::wstring& path)
{
    std::wstring out = path;
    for (wchar_t& c : out) {
        if (c == L'\\')
            c = L'/';
    }
    return out;
}

}  // namespace

bool ReadRawFile(const std::wstring& path, RawItemFile& file, Reporting reporting)
{
    const Content::Stream stream = Content::OpenIO(std::filesystem::path(ContentPath(path)));
    if (!stream) {
        if (reporting == Reporting::ReportMissing)
            Report(path, L"File not exist.");
        return false;
    }
    const Sint64 size = SDL_GetIOSize(stream.get());
    file.legacyForm = size == LegacyFileSize;
    file.recordSize = file.legacyForm ? LegacyRecordSize : RecordSize;

    const std::size_t slash = path.find_last_of(L"\\/");
    const std::string fileName = Core::Text::ToUtf8(path.substr(slash == std::wstring::npos ? 0 : slash + 1).c_str());
    std::string error;
    const auto& config = Data::Deployment::Current();
    const auto keys = DataFileIO::ReadRecordKeys(config, error);
    const auto checksum = keys ? DataFileIO::ReadChecksumKey(config, fileName, error) : std::nullopt;
    if (!keys || !checksum) {
        Report(path, (L"Item file keys missing: " + Core::Text::FromUtf8(error)).c_str());
        return false;
    }
    const auto* message = L"";
    if (!ReadRawRecords(stream.get(), size, *checksum, *keys, file, message)) {
        Report(path, message);
        return false;
    }
    return true;
}

bool ReadRawRecords(SDL_IOStream* stream, std::int64_t size, std::uint16_t checksumKey,
                    const DataFileIO::RecordKeys& keys, RawItemFile& file)
{
    const auto* message = L"";
    return ReadRawRecords(stream, size, checksumKey, keys, file, message);
}

}  // namespace ItemDataLoader

namespace Data::Items {
namespace {

// One stat field of a record: its name, offset in the 84-byte form (the
// 104-byte form is 20 bytes later), its size in the file and the member.
struct FieldLayout {
    std::string name;
    std::int32_t legacyOffset = 0;
    std::int32_t fileSize = 1;
    void (*write)(ITEM_ATTRIBUTE& record, std::uint64_t value, int element) = nullptr;
    int element = 0;
};

template <typename T>
T Narrow(std::uint64_t value)
{
    return static_cast<T>(value);
}

const std::vector<FieldLayout>& FieldLayouts()
{
    static const std::vector<FieldLayout> layouts = [] {
        std::vector<FieldLayout> list{
            {"TwoHand", 30, 1, [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.twoHanded = v != 0; }},
            {"Level", 32, 2, [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.level = Narrow<std::uint16_t>(v); }},
            {"m_byItemSlot", 34, 1, [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.slot = Narrow<std::uint8_t>(v); }},
            {"m_wSkillIndex", 36, 2, [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.skill = Narrow<std::uint16_t>(v); }},
            {"Width", 38, 1, [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.width = Narrow<std::uint8_t>(v); }},
            {"Height", 39, 1, [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.height = Narrow<std::uint8_t>(v); }},
            {"DamageMin", 40, 1, [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.damageMin = Narrow<std::uint16_t>(v); }},
            {"DamageMax", 41, 1, [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.damageMax = Narrow<std::uint16_t>(v); }},
            {"SuccessfulBlocking", 42, 1,
             [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.blockRate = Narrow<std::uint8_t>(v); }},
            {"Defense", 43, 1, [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.defense = Narrow<std::uint8_t>(v); }},
            {"MagicDefense", 44, 1,
             [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.magicDefense = Narrow<std::uint8_t>(v); }},
            {"WeaponSpeed", 45, 1, [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.attackSpeed = Narrow<std::uint8_t>(v); }},
            {"WalkSpeed", 46, 1, [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.walkSpeed = Narrow<std::uint8_t>(v); }},
            {"Durability", 47, 1, [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.durability = Narrow<std::uint8_t>(v); }},
            {"MagicDur", 48, 1,
             [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.magicDurability = Narrow<std::uint8_t>(v); }},
            {"MagicPower", 49, 1, [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.magicPower = Narrow<std::uint16_t>(v); }},
            {"RequireStrength", 50, 2,
             [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.requireStrength = Narrow<std::uint16_t>(v); }},
            {"RequireDexterity", 52, 2,
             [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.requireDexterity = Narrow<std::uint16_t>(v); }},
            {"RequireEnergy", 54, 2,
             [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.requireEnergy = Narrow<std::uint16_t>(v); }},
            {"RequireVitality", 56, 2,
             [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.requireVitality = Narrow<std::uint16_t>(v); }},
            {"RequireCharisma", 58, 2,
             [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.requireLeadership = Narrow<std::uint16_t>(v); }},
            {"RequireLevel", 60, 2,
             [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.requireLevel = Narrow<std::uint16_t>(v); }},
            {"Value", 62, 1, [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.sellValue = Narrow<std::uint8_t>(v); }},
            {"iZud", 64, 4, [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.buyPrice = static_cast<std::int32_t>(Narrow<std::uint32_t>(v)); }},
            {"AttType", 68, 1, [](ITEM_ATTRIBUTE& r, std::uint64_t v, int) { r.attackType = Narrow<std::uint8_t>(v); }},
        };
        for (int i = 0; i < 7; ++i) {
            list.push_back({"RequireClass[" + std::to_string(i) + "]", 69 + i, 1,
                            [](ITEM_ATTRIBUTE& r, std::uint64_t v, int e) { r.classRequirements[e] = Narrow<std::uint8_t>(v); },
                            i});
        }
        for (int i = 0; i < 8; ++i) {
            list.push_back({"Resistance[" + std::to_string(i) + "]", 76 + i, 1,
                            [](ITEM_ATTRIBUTE& r, std::uint64_t v, int e) { r.resistances[e] = Narrow<std::uint8_t>(v); },
                            i});
        }
        return list;
    }();
    return layouts;
}

// Windows-1252's characters of the bytes 0x80 to 0x9F; 0 marks the five
// bytes it leaves undefined.
constexpr std::array<char32_t, 32> Windows1252HighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& text, char32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

struct LanguageFile {
    const LegacyLanguage* language = nullptr;
    const ItemDataLoader::RawItemFile* rawFile = nullptr;
    std::int32_t nameLength = 0;

    [[nodiscard]] const ItemDataLoader::RawItemFile& Raw() const { return *rawFile; }
};

struct LanguageRecord {
    const LanguageFile* file = nullptr;
    const std::uint8_t* bytes = nullptr;
    std::string name;
    std::size_t nameBytes = 0;
    bool converted = false;
};

std::int32_t OffsetIn(const LanguageFile& file, const FieldLayout& field)
{
    return field.legacyOffset + (file.Raw().legacyForm ? 0 : ItemDataLoader::RecordSize - ItemDataLoader::LegacyRecordSize);
}

std::uint64_t ReadField(const LanguageRecord& record, const FieldLayout& field)
{
    const std::int32_t offset = OffsetIn(*record.file, field);
    std::uint64_t value = 0;
    for (int i = field.fileSize - 1; i >= 0; --i)
        value = (value << 8) | record.bytes[offset + i];
    return value;
}

bool NameCovers(const LanguageRecord& record, const FieldLayout& field)
{
    const std::int32_t offset = OffsetIn(*record.file, field);
    return record.nameBytes >= static_cast<std::size_t>(record.file->nameLength) &&
           record.nameBytes >= static_cast<std::size_t>(offset) && offset >= record.file->nameLength;
}

std::uint64_t DefaultField(const FieldLayout& field)
{
    static const std::vector<std::uint8_t> record = [] {
        ITEM_ATTRIBUTE attribute{};
        ToItemAttribute(ItemDefinition{}, attribute);
        std::vector<std::uint8_t> bytes(ItemDataLoader::LegacyRecordSize, 0);
        // Written back through the same layouts so the default reads like a record.
        const auto put = [&bytes](std::int32_t offset, int size, std::uint64_t value) {
            for (int i = 0; i < size; ++i)
                bytes[static_cast<std::size_t>(offset + i)] = static_cast<std::uint8_t>(value >> (8 * i));
        };
        put(30, 1, attribute.twoHanded ? 1 : 0);
        put(32, 2, attribute.level);
        put(34, 1, attribute.slot);
        put(36, 2, attribute.skill);
        put(38, 1, attribute.width);
        put(39, 1, attribute.height);
        put(40, 1, attribute.damageMin);
        put(41, 1, attribute.damageMax);
        put(42, 1, attribute.blockRate);
        put(43, 1, attribute.defense);
        put(44, 1, attribute.magicDefense);
        put(45, 1, attribute.attackSpeed);
        put(46, 1, attribute.walkSpeed);
        put(47, 1, attribute.durability);
        put(48, 1, attribute.magicDurability);
        put(49, 1, attribute.magicPower);
        put(50, 2, attribute.requireStrength);
        put(52, 2, attribute.requireDexterity);
        put(54, 2, attribute.requireEnergy);
        put(56, 2, attribute.requireVitality);
        put(58, 2, attribute.requireLeadership);
        put(60, 2, attribute.requireLevel);
        put(62, 1, attribute.sellValue);
        put(64, 4, static_cast<std::uint32_t>(attribute.buyPrice));
        put(68, 1, attribute.attackType);
        for (int i = 0; i < 7; ++i)
            put(69 + i, 1, attribute.classRequirements[i]);
        for (int i = 0; i < 8; ++i)
            put(76 + i, 1, attribute.resistances[i]);
        return bytes;
    }();
    std::uint64_t value = 0;
    for (int i = field.fileSize - 1; i >= 0; --i)
        value = (value << 8) | record[static_cast<std::size_t>(field.legacyOffset + i)];
    return value;
}

ITEM_ATTRIBUTE MergeStats(const std::vector<LanguageRecord>& records, int type, std::vector<ItemBmdRepair>& repairs)
{
    ITEM_ATTRIBUTE merged{};
    for (const FieldLayout& field : FieldLayouts()) {
        const LanguageRecord* source = nullptr;
        for (const LanguageRecord& record : records) {
            if (!NameCovers(record, field)) {
                source = &record;
                break;
            }
        }
        const std::uint64_t value = source != nullptr ? ReadField(*source, field) : DefaultField(field);
        field.write(merged, value, field.element);
        if (source != &records.front()) {
            repairs.push_back(ItemBmdRepair{type / ItemsPerGroup, type % ItemsPerGroup, field.name,
                                            ReadField(records.front(), field), value,
                                            source != nullptr ? source->file->language->locale : std::string()});
        }
    }
    return merged;
}

void ImportItem(const std::vector<LanguageFile>& files, int type, ItemBmdImportResult& result)
{
    std::vector<LanguageRecord> records;
    for (const LanguageFile& file : files) {
        const std::uint8_t* bytes = file.Raw().records.get() + static_cast<std::size_t>(type) * file.Raw().recordSize;
        if (bytes[0] == 0)
            continue;
        LanguageRecord record{&file, bytes};
        while (record.nameBytes < static_cast<std::size_t>(file.Raw().recordSize) && bytes[record.nameBytes] != 0)
            ++record.nameBytes;
        record.name = DecodeLegacyItemName(
            std::string_view(reinterpret_cast<const char*>(bytes), record.nameBytes), record.converted);
        records.push_back(std::move(record));
    }
    if (records.empty())
        return;
    ItemDefinition definition;
    const ITEM_ATTRIBUTE merged = MergeStats(records, type, result.repairs);
    CopyItemAttributeStats(merged, definition);
    definition.group = type / ItemsPerGroup;
    definition.number = type % ItemsPerGroup;
    for (const LanguageRecord& record : records) {
        definition.name.Set(record.file->language->locale, record.name);
        if (record.nameBytes >= static_cast<std::size_t>(record.file->nameLength))
            ++result.namesFillingTheirField;
        if (record.converted)
            ++result.namesFromWindows1252;
    }
    result.items.push_back(std::move(definition));
}

// The profile an item's requirements follow: its own, the derived one, or
// the default.
const ItemStatProfile& FindItemProfile(const ItemStatProfiles& profiles, const ItemDefinition& item)
{
    const std::string name = item.statProfile.empty() ? DeriveStatProfile(profiles, item) : item.statProfile;
    const int index = profiles.Find(name);
    return profiles.Get(index < 0 ? 0 : index);
}

struct GrownRequirement {
    ItemRequirement kind;
    int index;
    std::uint16_t ITEM_ATTRIBUTE::*member;
};

constexpr std::array<GrownRequirement, 4> GrownRequirements{{
    {ItemRequirement::Strength, 0, &ITEM_ATTRIBUTE::requireStrength},
    {ItemRequirement::Dexterity, 1, &ITEM_ATTRIBUTE::requireDexterity},
    {ItemRequirement::Energy, 2, &ITEM_ATTRIBUTE::requireEnergy},
    {ItemRequirement::Vitality, 3, &ITEM_ATTRIBUTE::requireVitality},
}};

bool IsWeighted(const ItemStatProfiles& profiles, const ItemDefinition& item, int index)
{
    return FindItemProfile(profiles, item).requirementGrowsWithLevel[static_cast<std::size_t>(index)] &&
           !profiles.Get(0).requirementGrowsWithLevel[static_cast<std::size_t>(index)];
}

std::uint64_t ValueOfWeight(const ItemDefinition& item, ItemRequirement kind, std::uint64_t weight)
{
    if (weight == 0)
        return 0;
    std::uint64_t value = 0;
    if (kind == ItemRequirement::Energy) {
        const std::uint16_t levelRequirement = item.requirements[static_cast<std::size_t>(ItemRequirement::Level)];
        const std::uint64_t level = item.group == 15 && levelRequirement != 0 ? levelRequirement : item.level;
        value = weight * level / 25 + 20;
    } else {
        value = weight * item.level * 3 / 4 / 25 + 20;
    }
    return value > 65535 ? 65535 : value;
}

}  // namespace

std::string DecodeLegacyItemName(std::string_view bytes, bool& converted)
{
    converted = false;
    if (Core::Text::IsValidUtf8(bytes))
        return std::string(bytes);
    converted = true;
    std::string name;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes[i]);
        if (byte == 0xA1 && i + 1 < bytes.size() && static_cast<std::uint8_t>(bytes[i + 1]) == 0xAF) {
            name += '\'';
            ++i;
        } else if (byte >= 0x80 && byte <= 0x9F) {
            const char32_t c = Windows1252HighControls[byte - 0x80];
            AppendUtf8(name, c == 0 ? char32_t{0xFFFD} : c);
        } else {
            AppendUtf8(name, byte);
        }
    }
    return name;
}

ItemBmdImportResult ImportItemBmdFiles(std::span<const LegacyLanguage> languages)
{
    ItemBmdImportResult result;
    std::vector<LegacyLanguage> read;
    std::vector<ItemDataLoader::RawItemFile> raws;
    for (const LegacyLanguage& language : languages) {
        const std::wstring path = CItemDataHandler::GetItemFilePath(language.fileCode);
        ItemDataLoader::RawItemFile raw;
        if (!ItemDataLoader::ReadRawFile(path, raw, ItemDataLoader::Reporting::Silent)) {
            result.issues.push_back(ItemDataIssue{
                raws.empty() ? ItemDataIssueSeverity::Fatal : ItemDataIssueSeverity::Warning,
                Core::Text::ToUtf8(path.c_str()), -1, -1, "", "could not be read, language skipped"});
            continue;
        }
        read.push_back(language);
        raws.push_back(std::move(raw));
    }
    ImportItemRecords(read, raws, result);
    return result;
}

void ImportItemRecords(std::span<const LegacyLanguage> languages, std::span<const ItemDataLoader::RawItemFile> files,
                       ItemBmdImportResult& result)
{
    std::vector<LanguageFile> kept;
    for (std::size_t i = 0; i < languages.size() && i < files.size(); ++i) {
        if (files[i].records == nullptr)
            continue;
        kept.push_back(LanguageFile{&languages[i], &files[i], files[i].legacyForm ? 30 : 50});
        result.locales.push_back(languages[i].locale);
    }
    if (kept.empty())
        return;
    for (int type = 0; type < ItemTypeCount; ++type)
        ImportItem(kept, type, result);
}

bool HasRequirementWeightsInBmd(const ItemStatProfiles& profiles, const ItemDefinition& item)
{
    for (const GrownRequirement& row : GrownRequirements) {
        if (IsWeighted(profiles, item, row.index))
            return true;
    }
    return false;
}

void ToRequirementValues(const ItemStatProfiles& profiles, ItemDefinition& item)
{
    for (const GrownRequirement& row : GrownRequirements) {
        if (!IsWeighted(profiles, item, row.index))
            continue;
        auto& value = item.requirements[static_cast<std::size_t>(row.kind)];
        value = static_cast<std::uint16_t>(ValueOfWeight(item, row.kind, value));
    }
}

std::vector<ItemRequirement> ToBmdRequirementWeights(const ItemStatProfiles& profiles, const ItemDefinition& item,
                                                     ITEM_ATTRIBUTE& record)
{
    std::vector<ItemRequirement> inexact;
    for (const GrownRequirement& row : GrownRequirements) {
        if (!IsWeighted(profiles, item, row.index))
            continue;
        const std::uint64_t wanted = item.requirements[static_cast<std::size_t>(row.kind)];
        std::uint64_t weight = 0;
        if (wanted != 0) {
            std::uint64_t low = 0;
            std::uint64_t high = 65535;
            while (low < high) {
                const std::uint64_t middle = (low + high) / 2;
                if (ValueOfWeight(item, row.kind, middle) >= wanted)
                    high = middle;
                else
                    low = middle + 1;
            }
            weight = low;
            if (ValueOfWeight(item, row.kind, weight) != wanted) {
                inexact.push_back(row.kind);
                const std::uint64_t above = ValueOfWeight(item, row.kind, weight);
                const std::uint64_t below = ValueOfWeight(item, row.kind, weight - 1);
                if (above >= wanted && above - wanted >= wanted - below)
                    weight -= 1;
            }
        }
        record.*row.member = static_cast<std::uint16_t>(weight);
    }
    return inexact;
}

}  // namespace Data::Items

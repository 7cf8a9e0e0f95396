#include "Data/ListFiles/ListFileReaders.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <iterator>

#include <SDL3/SDL_iostream.h>

namespace Data::ListFiles {
namespace {

constexpr int kChatFilterBlock = kAbuseFilterCount * kFilterRecordSize;
constexpr int kNameFilterBlock = kAbuseNameFilterCount * kFilterRecordSize;
constexpr const wchar_t* kCorrupted = L"File corrupted.";

// Reads until `size` bytes arrived or the stream gives nothing more.
std::size_t ReadFull(SDL_IOStream* stream, std::uint8_t* into, std::size_t size)
{
    std::size_t total = 0;
    while (total < size) {
        const std::size_t got = SDL_ReadIO(stream, into + total, size - total);
        if (got == 0)
            break;
        total += got;
    }
    return total;
}

void Descramble(const DataFileIO::RecordHook& descramble, std::uint8_t* record, int size)
{
    if (descramble)
        descramble(record, size);
}

bool FirstWordZero(const std::uint8_t* record)
{
    return record[0] == 0 && record[1] == 0 && record[2] == 0 && record[3] == 0;
}

ListReadResult Corrupted(const std::wstring& path, ListReadResult result)
{
    DataFileIO::ReportUnusableFile(path.c_str(), kCorrupted);
    result.ok = false;
    return result;
}

std::uint16_t Le16(std::span<const std::uint8_t, kGateRecordSize> record, std::size_t at)
{
    return static_cast<std::uint16_t>(record[at] | (record[at + 1] << 8));
}

std::wstring Format(const wchar_t* format, const std::wstring& path, int a, int b, int c = 0)
{
    std::array<wchar_t, 512> text{};
    std::swprintf(text.data(), text.size(), format, path.c_str(), a, b, c);
    return text.data();
}

}  // namespace

GATE_ATTRIBUTE DecodeGateRecord(std::span<const std::uint8_t, kGateRecordSize> record)
{
    GATE_ATTRIBUTE gate;
    gate.Flag = record[0];
    gate.Map = record[1];
    gate.x1 = record[2];
    gate.y1 = record[3];
    gate.x2 = record[4];
    gate.y2 = record[5];
    gate.Target = Le16(record, 6);
    gate.Reserved = Le16(record, 8);
    gate.Level = Le16(record, 10);
    gate.Reserved2 = Le16(record, 12);
    return gate;
}

void DecodeFilterRecord(std::span<const std::uint8_t, kFilterRecordSize> record, FilterEntry& entry)
{
    std::fill(std::begin(entry), std::end(entry), L'\0');
    constexpr std::size_t kUnits = kFilterRecordSize / 2;
    std::size_t out = 0;
    for (std::size_t i = 0; i < kUnits; ++i) {
        const auto unit = static_cast<std::uint32_t>(record[2 * i] | (record[2 * i + 1] << 8));
        if (unit == 0)
            break;
        std::uint32_t code = unit;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < kUnits) {
            const auto low = static_cast<std::uint32_t>(record[2 * i + 2] | (record[2 * i + 3] << 8));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                code = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            } else {
                code = 0xFFFD;
            }
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            code = 0xFFFD;
        }
        entry[out++] = static_cast<wchar_t>(code);
    }
}

ListReadResult ReadGateList(SDL_IOStream* stream, const std::wstring& path, const DataFileIO::RecordHook& descramble,
                            std::span<GATE_ATTRIBUTE> table)
{
    ListReadResult result;
    if (stream == nullptr)
        return Corrupted(path, result);
    std::array<std::uint8_t, kGateRecordSize> record{};
    while (static_cast<std::size_t>(result.count) < table.size()) {
        const std::size_t got = ReadFull(stream, record.data(), record.size());
        if (got == 0) {
            if (SDL_GetIOStatus(stream) != SDL_IO_STATUS_EOF)
                return Corrupted(path, result);
            DataFileIO::WriteReportLine(Format(L"%ls - %d of %d gates; the others stay empty.\r\n", path,
                                               result.count, static_cast<int>(table.size())));
            break;
        }
        if (got < record.size())
            return Corrupted(path, result);
        Descramble(descramble, record.data(), kGateRecordSize);
        table[static_cast<std::size_t>(result.count)] = DecodeGateRecord(record);
        ++result.count;
    }
    result.ok = true;
    return result;
}

ListReadResult ReadChatFilterList(SDL_IOStream* stream, const std::wstring& path,
                                  const DataFileIO::RecordHook& descramble, std::span<FilterEntry> table)
{
    ListReadResult result;
    if (stream == nullptr)
        return Corrupted(path, result);
    std::array<std::uint8_t, kChatFilterBlock> block{};
    const std::size_t got = ReadFull(stream, block.data(), block.size());
    if (got < kFilterRecordSize)
        return Corrupted(path, result);
    const std::size_t records = std::min(got / kFilterRecordSize, table.size());
    for (std::size_t i = 0; i < records; ++i) {
        std::uint8_t* record = block.data() + i * kFilterRecordSize;
        Descramble(descramble, record, kFilterRecordSize);
        DecodeFilterRecord(std::span<const std::uint8_t, kFilterRecordSize>(record, kFilterRecordSize), table[i]);
        if (FirstWordZero(record)) {
            result.count = static_cast<int>(i);
            result.ended = true;
            if (got < block.size())
                DataFileIO::WriteReportLine(Format(L"%ls - %d of %d filter entries; the list ends at entry %d.\r\n",
                                                   path, static_cast<int>(got / kFilterRecordSize),
                                                   kAbuseFilterCount, result.count));
            result.ok = true;
            return result;
        }
    }
    if (got < block.size())
        return Corrupted(path, result);
    result.ok = true;
    return result;
}

ListReadResult ReadNameFilterList(SDL_IOStream* stream, const std::wstring& path,
                                  const DataFileIO::RecordHook& descramble, std::uint16_t checksumKey,
                                  std::span<FilterEntry> table)
{
    ListReadResult result;
    if (stream == nullptr)
        return Corrupted(path, result);
    std::array<std::uint8_t, kNameFilterBlock> block{};
    std::array<std::uint8_t, 4> trailer{};
    if (ReadFull(stream, block.data(), block.size()) < block.size() ||
        ReadFull(stream, trailer.data(), trailer.size()) < trailer.size())
        return Corrupted(path, result);
    const std::uint32_t stored = static_cast<std::uint32_t>(trailer[0]) | (static_cast<std::uint32_t>(trailer[1]) << 8) |
                                 (static_cast<std::uint32_t>(trailer[2]) << 16) |
                                 (static_cast<std::uint32_t>(trailer[3]) << 24);
    if (DataFileIO::ComputeChecksum(block.data(), block.size(), checksumKey) != stored)
        return Corrupted(path, result);
    const std::size_t records = std::min<std::size_t>(kAbuseNameFilterCount, table.size());
    for (std::size_t i = 0; i < records; ++i) {
        std::uint8_t* record = block.data() + i * kFilterRecordSize;
        Descramble(descramble, record, kFilterRecordSize);
        DecodeFilterRecord(std::span<const std::uint8_t, kFilterRecordSize>(record, kFilterRecordSize), table[i]);
        if (FirstWordZero(record)) {
            result.count = static_cast<int>(i);
            result.ended = true;
            break;
        }
    }
    result.ok = true;
    return result;
}

}  // namespace Data::ListFiles

#include "Data/ListFiles/ListFileWriters.h"

#include <algorithm>

namespace Data::ListFiles {
namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void ScrambleRecords(std::vector<std::uint8_t>& bytes, int recordSize, const DataFileIO::RecordHook& scramble)
{
    if (!scramble)
        return;
    for (std::size_t at = 0; at + static_cast<std::size_t>(recordSize) <= bytes.size();
         at += static_cast<std::size_t>(recordSize))
        scramble(bytes.data() + at, recordSize);
}

std::vector<std::uint8_t> FilterBlock(std::span<const std::wstring> words, std::size_t records)
{
    std::vector<std::uint8_t> block(records * kFilterRecordSize, 0);
    // The last record stays empty when the list is full, so the list ends.
    const std::size_t count = std::min(words.size(), records - 1);
    for (std::size_t i = 0; i < count; ++i) {
        const auto record = EncodeFilterRecord(words[i]);
        std::copy(record.begin(), record.end(), block.begin() + static_cast<std::ptrdiff_t>(i * kFilterRecordSize));
    }
    return block;
}

}  // namespace

std::vector<std::uint8_t> EncodeFilterRecord(const std::wstring& word)
{
    std::vector<std::uint16_t> units;
    for (const wchar_t c : word) {
        const auto code = static_cast<std::uint32_t>(c);
        if (code == 0)
            break;
        if (code >= 0x10000 && code <= 0x10FFFF) {
            if (units.size() + 2 > kFilterRecordSize / 2)
                break;
            units.push_back(static_cast<std::uint16_t>(0xD800 + ((code - 0x10000) >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
            continue;
        }
        if (units.size() + 1 > kFilterRecordSize / 2)
            break;
        units.push_back(code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? std::uint16_t{0xFFFD}
                                                                              : static_cast<std::uint16_t>(code));
    }
    std::vector<std::uint8_t> record;
    record.reserve(kFilterRecordSize);
    for (const std::uint16_t unit : units)
        Put16(record, unit);
    record.resize(kFilterRecordSize, 0);
    return record;
}

std::vector<std::uint8_t> EncodeGateList(std::span<const GATE_ATTRIBUTE> gates, const DataFileIO::RecordHook& scramble)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(gates.size() * kGateRecordSize);
    for (const GATE_ATTRIBUTE& gate : gates) {
        for (const std::uint8_t b : {gate.Flag, gate.Map, gate.x1, gate.y1, gate.x2, gate.y2})
            bytes.push_back(b);
        for (const std::uint16_t w : {gate.Target, gate.Reserved, gate.Level, gate.Reserved2})
            Put16(bytes, w);
    }
    ScrambleRecords(bytes, kGateRecordSize, scramble);
    return bytes;
}

std::vector<std::uint8_t> EncodeChatFilterList(std::span<const std::wstring> words,
                                               const DataFileIO::RecordHook& scramble)
{
    auto block = FilterBlock(words, kAbuseFilterCount);
    ScrambleRecords(block, kFilterRecordSize, scramble);
    return block;
}

std::vector<std::uint8_t> EncodeNameFilterList(std::span<const std::wstring> words,
                                               const DataFileIO::RecordHook& scramble, std::uint16_t checksumKey)
{
    auto block = FilterBlock(words, kAbuseNameFilterCount);
    ScrambleRecords(block, kFilterRecordSize, scramble);
    const std::uint32_t checksum = DataFileIO::ComputeChecksum(block.data(), block.size(), checksumKey);
    for (int shift = 0; shift < 32; shift += 8)
        block.push_back(static_cast<std::uint8_t>(checksum >> shift));
    return block;
}

}  // namespace Data::ListFiles

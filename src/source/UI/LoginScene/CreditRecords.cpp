#include "UI/LoginScene/CreditRecords.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string_view>

namespace UI::Credits {

CreditRecords ReadCreditRecords(std::span<const std::uint8_t> file, const std::array<std::uint8_t, 3>& table)
{
    CreditRecords out;
    const std::size_t size = std::min(file.size(), kBlockSize);
    out.bytesRead = size;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t byte = file[i] ^ table[i % 3];
        CreditRecord& record = out.records[i / kRecordSize];
        const std::size_t at = i % kRecordSize;
        if (at == 0)
            record.kind = byte;
        else
            record.text[at - 1] = static_cast<char>(byte);
    }
    return out;
}

std::vector<std::uint8_t> WriteCreditRecords(std::span<const CreditRecord> records,
                                             const std::array<std::uint8_t, 3>& table)
{
    std::vector<std::uint8_t> file(kBlockSize, 0);
    const std::size_t count = std::min(records.size(), kRecordCount);
    for (std::size_t r = 0; r < count; ++r) {
        file[r * kRecordSize] = records[r].kind;
        std::memcpy(&file[r * kRecordSize + 1], records[r].text.data(), kTextBytes);
    }
    for (std::size_t i = 0; i < file.size(); ++i)
        file[i] ^= table[i % 3];
    return file;
}

CreditRecord MakeCreditRecord(CreditKind kind, std::string_view text)
{
    CreditRecord record;
    record.kind = static_cast<std::uint8_t>(kind);
    const std::size_t length = std::min(text.size(), kTextBytes - 1);
    std::memcpy(record.text.data(), text.data(), length);
    return record;
}

std::wstring CreditText(const CreditRecord& record)
{
    std::wstring out;
    std::mbstate_t state{};
    std::size_t at = 0;
    while (at < kTextBytes && out.size() < kMaxTextChars) {
        wchar_t c = 0;
        const std::size_t used = std::mbrtowc(&c, record.text.data() + at, kTextBytes - at, &state);
        // 0: the NUL; -1: an invalid sequence; -2: cut off by the field's end.
        if (used == 0 || used == static_cast<std::size_t>(-1) || used == static_cast<std::size_t>(-2))
            break;
        out.push_back(c);
        at += used;
    }
    return out;
}

}  // namespace UI::Credits

// The credits file reader: any bytes (short, long or garbage) read into
// 400 records without reading past the input, every record's text
// converts to at most 31 characters, and what was read writes back to a
// file that reads the same.
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <array>
#include <span>

#include "UI/LoginScene/CreditRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool locale = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
    (void)locale;
    if (size < 3)
        return 0;
    const std::array<std::uint8_t, 3> table = {data[0], data[1], data[2]};
    const std::span<const std::uint8_t> file(data + 3, size - 3);
    const UI::Credits::CreditRecords read = UI::Credits::ReadCreditRecords(file, table);
    if (read.bytesRead > UI::Credits::kBlockSize)
        std::abort();
    for (const UI::Credits::CreditRecord& record : read.records)
        if (UI::Credits::CreditText(record).size() > UI::Credits::kMaxTextChars)
            std::abort();
    const auto written = UI::Credits::WriteCreditRecords(read.records, table);
    const UI::Credits::CreditRecords again = UI::Credits::ReadCreditRecords(written, table);
    for (std::size_t r = 0; r < UI::Credits::kRecordCount; ++r)
        if (again.records[r].kind != read.records[r].kind ||
            std::memcmp(again.records[r].text.data(), read.records[r].text.data(), UI::Credits::kTextBytes) != 0)
            std::abort();
    return 0;
}

// The credits file: written and read back through the record table,
// truncated, oversized and garbage files, fields without a NUL and
// invalid multibyte text.

#include "UI/LoginScene/CreditRecords.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

using namespace UI::Credits;

constexpr std::array<std::uint8_t, 3> kTable = {0x3A, 0xC5, 0x71};  // the test's own record table

class CreditRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_locale = std::setlocale(LC_CTYPE, nullptr);
        ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    }
    void TearDown() override { (void)std::setlocale(LC_CTYPE, m_locale.c_str()); }

private:
    std::string m_locale;
};

TEST_F(CreditRecordsTest, WrittenRecordsReadBack)
{
    const std::vector<CreditRecord> records = {MakeCreditRecord(CreditKind::Department, "Art"),
                                               MakeCreditRecord(CreditKind::Team, "Stage crew"),
                                               MakeCreditRecord(CreditKind::Name, "Ilse M\xc3\xb6rk")};
    const std::vector<std::uint8_t> file = WriteCreditRecords(records, kTable);
    ASSERT_EQ(file.size(), kBlockSize);
    EXPECT_EQ(file[0], 1 ^ kTable[0]);  // scrambled by position, no header
    const CreditRecords read = ReadCreditRecords(file, kTable);
    EXPECT_EQ(read.bytesRead, kBlockSize);
    EXPECT_EQ(read.records[0].kind, 1);
    EXPECT_EQ(CreditText(read.records[1]), L"Stage crew");
    EXPECT_EQ(CreditText(read.records[2]), L"Ilse M\u00f6rk");
    EXPECT_EQ(read.records[3].kind, 0);
}

TEST_F(CreditRecordsTest, ShortFileReadsTheRestAsEndRecords)
{
    std::vector<CreditRecord> records(kRecordCount, MakeCreditRecord(CreditKind::Name, "Name"));
    std::vector<std::uint8_t> file = WriteCreditRecords(records, kTable);
    for (const std::size_t size : {std::size_t{0}, std::size_t{1}, kRecordSize * 2 + 5, kBlockSize - 1}) {
        const std::vector<std::uint8_t> cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
        const CreditRecords read = ReadCreditRecords(cut, kTable);
        EXPECT_EQ(read.bytesRead, size);
        const std::size_t whole = size / kRecordSize;
        for (std::size_t r = 0; r < whole; ++r)
            ASSERT_EQ(read.records[r].kind, 3) << size;
        for (std::size_t r = (size + kRecordSize - 1) / kRecordSize; r < kRecordCount; ++r)
            ASSERT_EQ(read.records[r].kind, 0) << size << " record " << r;
    }
}

TEST_F(CreditRecordsTest, BytesPastTheRecordsAreIgnored)
{
    std::vector<std::uint8_t> file = WriteCreditRecords({}, kTable);
    file.resize(kBlockSize + 500, 0xEE);
    const CreditRecords read = ReadCreditRecords(file, kTable);
    EXPECT_EQ(read.bytesRead, kBlockSize);
    EXPECT_EQ(read.records[kRecordCount - 1].kind, 0);
}

TEST_F(CreditRecordsTest, FullFieldShowsThirtyOneCharacters)
{
    CreditRecord record;
    record.kind = 3;
    record.text.fill('q');  // 32 bytes, no NUL
    EXPECT_EQ(CreditText(record), std::wstring(31, L'q'));
}

TEST_F(CreditRecordsTest, TextStopsAtTheFirstInvalidSequence)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::wstring shown;
    };
    const Case cases[] = {
        {"loneContinuation", "ab\x80" "cd", L"ab"},
        {"badLead", "x\xff" "y", L"x"},
        {"cutAtTheEnd", std::string(31, 'a') + "\xc3", std::wstring(31, L'a')},
        {"truncatedPair", std::string(30, 'a') + "\xe2\x82", std::wstring(30, L'a')},
        {"surrogateEncoded", "a\xed\xa0\x80" "b", L"a"},
    };
    for (const Case& c : cases) {
        CreditRecord record;
        std::copy_n(c.bytes.begin(), std::min(c.bytes.size(), kTextBytes), record.text.begin());
        EXPECT_EQ(CreditText(record), c.shown) << c.name;
    }
}

TEST_F(CreditRecordsTest, GarbageNeverReadsPastTheBlock)
{
    std::vector<std::uint8_t> garbage(kBlockSize);
    std::uint32_t seed = 12345;
    for (std::uint8_t& byte : garbage) {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(seed >> 16);
    }
    const CreditRecords read = ReadCreditRecords(garbage, kTable);
    for (const CreditRecord& record : read.records)
        EXPECT_LE(CreditText(record).size(), kMaxTextChars);
}

}  // namespace

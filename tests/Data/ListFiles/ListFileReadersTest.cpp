#include "Data/ListFiles/ListFileReaders.h"

#include <memory>
#include <string>
#include <vector>

#include <SDL3/SDL_iostream.h>
#include <gtest/gtest.h>

#include "Data/ListFiles/ListFileWriters.h"
#include "Data/RecordFiles/RecordKeys.h"

namespace {

using namespace Data::ListFiles;

constexpr std::uint16_t kChecksumKey = 0x4d21;
const std::wstring kPath = L"Data\\Local\\List.bmd";

struct StreamCloser {
    void operator()(SDL_IOStream* stream) const { SDL_CloseIO(stream); }
};
using Stream = std::unique_ptr<SDL_IOStream, StreamCloser>;

class ListFileReadersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearListTables();
        report.clear();
        fatal.clear();
        DataFileIO::SetReportSinks({[this](const std::wstring& line) { report.push_back(line); },
                                    [this](const std::wstring& title, const std::wstring& message) {
                                        fatal.push_back(title + L"|" + message);
                                    }});
    }
    void TearDown() override
    {
        DataFileIO::SetReportSinks({});
        ClearListTables();
    }

    Stream Open(const std::vector<std::uint8_t>& bytes)
    {
        held = bytes;
        return Stream(SDL_IOFromConstMem(held.data(), held.size()));
    }

    static std::vector<GATE_ATTRIBUTE> Gates(int count)
    {
        std::vector<GATE_ATTRIBUTE> gates(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            gates[static_cast<std::size_t>(i)] = {1, static_cast<std::uint8_t>(i % 40), 10, 20, 12, 22,
                                                  static_cast<std::uint16_t>(i + 1), 0, static_cast<std::uint16_t>(i * 3),
                                                  0};
        return gates;
    }

    static std::vector<std::wstring> Words(int count)
    {
        std::vector<std::wstring> words;
        for (int i = 0; i < count; ++i)
            words.push_back(L"word" + std::to_wstring(i));
        return words;
    }

    bool Corrupted() const
    {
        return fatal == std::vector<std::wstring>{L"Error|" + kPath + L" - File corrupted."};
    }

    DataFileIO::RecordHook hook = DataFileIO::MakeKeyedDescrambler({{0x3a, 0x91, 0x5e}, 0xc4});
    std::vector<std::uint8_t> held;
    std::vector<std::wstring> report;
    std::vector<std::wstring> fatal;
};

TEST_F(ListFileReadersTest, GateFileOfSeventyRecordsFillsSeventyGates)
{
    const auto gates = Gates(70);
    const auto bytes = EncodeGateList(gates, hook);
    ASSERT_EQ(bytes.size(), 980u);
    const auto result = ReadGateList(Open(bytes).get(), kPath, hook, GateTable());
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.count, 70);
    EXPECT_EQ(report, std::vector<std::wstring>{kPath + L" - 70 of 512 gates; the others stay empty.\r\n"});
    EXPECT_TRUE(fatal.empty());
    EXPECT_EQ(GateAttribute[69].Target, 70);
    EXPECT_EQ(GateAttribute[69].Level, 207);
    EXPECT_EQ(GateAttribute[69].Map, 29);
    EXPECT_EQ(GateAttribute[5].x2, 12);
    EXPECT_EQ(GateAttribute[70].Flag, 0) << "the rest stays empty";
}

TEST_F(ListFileReadersTest, PartialGateRecordIsCorruptedAfterTheWholeOnes)
{
    auto bytes = EncodeGateList(Gates(70), hook);
    bytes.resize(985, 0x55);
    const auto result = ReadGateList(Open(bytes).get(), kPath, hook, GateTable());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.count, 70);
    EXPECT_TRUE(Corrupted());
    EXPECT_EQ(GateAttribute[69].Target, 70) << "what was copied stays";
}

TEST_F(ListFileReadersTest, GatesBeyondTheTableAreIgnoredSilently)
{
    const auto result = ReadGateList(Open(EncodeGateList(Gates(kMaxGates + 3), hook)).get(), kPath, hook, GateTable());
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.count, kMaxGates);
    EXPECT_TRUE(report.empty());
}

TEST_F(ListFileReadersTest, ShortFilterBlockEndsAtItsEmptyRecord)
{
    auto bytes = EncodeChatFilterList(Words(11), hook);
    bytes.resize(400);  // 20 records, the 12th empty
    const auto result = ReadChatFilterList(Open(bytes).get(), kPath, hook, ChatFilterTable());
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(result.count, 11);
    EXPECT_EQ(report, std::vector<std::wstring>{kPath + L" - 20 of 1000 filter entries; the list ends at entry 11.\r\n"});
    EXPECT_STREQ(AbuseFilter[10], L"word10");
    EXPECT_STREQ(AbuseFilter[11], L"");
}

TEST_F(ListFileReadersTest, FullFilterBlockReadsWithoutALine)
{
    const auto result = ReadChatFilterList(Open(EncodeChatFilterList(Words(3), hook)).get(), kPath, hook,
                                           ChatFilterTable());
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(result.count, 3);
    EXPECT_TRUE(report.empty());
}

TEST_F(ListFileReadersTest, FilterBlocksWithoutAnEnd)
{
    struct Case {
        const char* name;
        std::size_t size;
        bool ok;
    };
    for (const Case c : {Case{"FullBlockIsAccepted", 20000, true}, Case{"ShortBlockIsCorrupted", 400, false},
                         Case{"UnderOneRecordIsCorrupted", 15, false}}) {
        SetUp();
        std::vector<std::uint8_t> bytes(c.size, 0);
        for (std::size_t at = 0; at + 20 <= bytes.size(); at += 20) {
            const auto record = EncodeFilterRecord(L"x");
            std::copy(record.begin(), record.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
            hook(bytes.data() + at, 20);
        }
        const auto result = ReadChatFilterList(Open(bytes).get(), kPath, hook, ChatFilterTable());
        EXPECT_EQ(result.ok, c.ok) << c.name;
        EXPECT_FALSE(result.ended) << c.name;
        EXPECT_EQ(Corrupted(), !c.ok) << c.name;
        if (c.size >= 20) {
            EXPECT_STREQ(AbuseFilter[0], L"x") << c.name << ": what was copied stays";
        }
    }
}

TEST_F(ListFileReadersTest, NameFilterRoundTripsAndRejectsAChangedByte)
{
    const auto words = Words(4);
    auto bytes = EncodeNameFilterList(words, hook, kChecksumKey);
    ASSERT_EQ(bytes.size(), 10004u);
    auto result = ReadNameFilterList(Open(bytes).get(), kPath, hook, kChecksumKey, NameFilterTable());
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.count, 4);
    EXPECT_STREQ(AbuseNameFilter[3], L"word3");

    ClearListTables();
    bytes[77] ^= 0x01;
    result = ReadNameFilterList(Open(bytes).get(), kPath, hook, kChecksumKey, NameFilterTable());
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(Corrupted());
    EXPECT_STREQ(AbuseNameFilter[0], L"") << "nothing is copied from a failed file";
}

TEST_F(ListFileReadersTest, ShortNameFilterFilesAreCorrupted)
{
    for (const std::size_t size : {std::size_t{0}, std::size_t{9999}, std::size_t{10002}}) {
        SetUp();
        auto bytes = EncodeNameFilterList(Words(2), hook, kChecksumKey);
        bytes.resize(size);
        const auto result = ReadNameFilterList(Open(bytes).get(), kPath, hook, kChecksumKey, NameFilterTable());
        EXPECT_FALSE(result.ok) << size;
        EXPECT_TRUE(Corrupted()) << size;
    }
}

TEST(FilterRecordTest, DecodesUtf16IntoWideCharacters)
{
    struct Case {
        const char* name;
        std::wstring word;
        std::wstring expected;
    };
    for (const Case& c : {Case{"Plain", L"abc", L"abc"}, Case{"TenUnitsFit", L"abcdefghij", L"abcdefghij"},
                          Case{"LongerIsCut", L"abcdefghijkl", L"abcdefghij"},
                          Case{"AbovePlaneZeroIsOneCharacter", L"a\U0001F600b", L"a\U0001F600b"},
                          Case{"PairIsNotSplitAtTheEnd", L"abcdefghi\U0001F600", L"abcdefghi"}}) {
        FilterEntry entry{};
        const auto record = EncodeFilterRecord(c.word);
        DecodeFilterRecord(std::span<const std::uint8_t, kFilterRecordSize>(record.data(), kFilterRecordSize), entry);
        EXPECT_EQ(std::wstring(entry), c.expected) << c.name;
    }
    std::uint8_t lone[kFilterRecordSize] = {0x00, 0xD8, 'a', 0};  // a high surrogate without its low half
    FilterEntry entry{};
    DecodeFilterRecord(lone, entry);
    EXPECT_EQ(std::wstring(entry), L"\uFFFDa");
}

}  // namespace

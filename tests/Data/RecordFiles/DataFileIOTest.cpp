#include "Data/RecordFiles/DataFileIO.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL3/SDL_iostream.h>
#include <gtest/gtest.h>

#include "Data/Deployment/DeploymentConfig.h"
#include "Data/RecordFiles/RecordKeys.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct IOCloser {
    void operator()(SDL_IOStream* stream) const { SDL_CloseIO(stream); }
};
using Stream = std::unique_ptr<SDL_IOStream, IOCloser>;

Stream Open(const Bytes& bytes)
{
    return Stream(SDL_IOFromConstMem(bytes.data(), bytes.size()));
}

const DataFileIO::RecordKeys kKeys{{0x5c, 0xa1, 0x37}, 0xe4};

// Plain records: record r holds bytes r*16 + i.
Bytes PlainRecords(int size, int count)
{
    Bytes bytes;
    for (int r = 0; r < count; ++r) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::uint8_t>(r * 16 + i));
    }
    return bytes;
}

// A whole file as a data tool writes it: scrambled records, then the
// checksum of the scrambled bytes.
Bytes File(const Bytes& plain, const DataFileIO::IOConfig& config)
{
    Bytes stored = plain;
    const auto scramble = DataFileIO::MakeKeyedDescrambler(kKeys);  // XOR: its own inverse
    for (std::size_t offset = 0; offset < stored.size(); offset += static_cast<std::size_t>(config.recordSize))
        scramble(stored.data() + offset, config.recordSize);
    const std::uint32_t checksum = DataFileIO::ComputeChecksum(stored.data(), stored.size(), config.checksumKey);
    for (int shift = 0; shift < 32; shift += 8)
        stored.push_back(static_cast<std::uint8_t>(checksum >> shift));
    return stored;
}

class DataFileIOTest : public ::testing::Test {
protected:
    DataFileIOTest()
    {
        DataFileIO::SetReportSinks({[this](const std::wstring& line) { m_report.push_back(line); },
                                    [this](const std::wstring& title, const std::wstring& message) {
                                        m_fatal.push_back(title + L"|" + message);
                                    }});
        m_config.recordSize = 7;
        m_config.recordCount = 5;
        m_config.checksumKey = 0x3c1d;
        m_config.decodeRecord = DataFileIO::MakeKeyedDescrambler(kKeys);
    }
    ~DataFileIOTest() override { DataFileIO::SetReportSinks({}); }

    DataFileIO::IOConfig m_config;
    std::vector<std::wstring> m_report;
    std::vector<std::wstring> m_fatal;
};

TEST_F(DataFileIOTest, ReadsVerifiesAndDecodesAWholeFile)
{
    const Bytes plain = PlainRecords(7, 5);
    Bytes file = File(plain, m_config);
    file.push_back(0xAA);  // bytes after the checksum are not read
    const Stream stream = Open(file);
    std::uint32_t stored = 0;
    const auto buffer = DataFileIO::ReadBuffer(stream.get(), m_config, stored);
    ASSERT_TRUE(buffer);
    EXPECT_EQ(SDL_TellIO(stream.get()), 39);
    EXPECT_TRUE(DataFileIO::VerifyChecksum(buffer.get(), m_config, stored));
    DataFileIO::DecryptBuffer(buffer.get(), m_config);
    EXPECT_EQ(Bytes(buffer.get(), buffer.get() + plain.size()), plain);
    EXPECT_TRUE(m_report.empty());
}

TEST_F(DataFileIOTest, EveryShortFileIsRefusedWithItsReason)
{
    const Bytes file = File(PlainRecords(7, 5), m_config);
    for (std::size_t length = 0; length < file.size(); ++length) {
        m_report.clear();
        const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
        std::uint32_t stored = 0;
        EXPECT_FALSE(DataFileIO::ReadBuffer(Open(cut).get(), m_config, stored)) << "length " << length;
        ASSERT_EQ(m_report.size(), 1u) << "length " << length;
        EXPECT_EQ(m_report[0], length < 35 ? L"[DataFileIO] Failed to read data from file\r\n"
                                           : L"[DataFileIO] Failed to read checksum from file\r\n")
            << "length " << length;
    }
}

TEST_F(DataFileIOTest, AnyChangedByteOrAnotherKeyFailsTheChecksum)
{
    const Bytes file = File(PlainRecords(7, 5), m_config);
    for (std::size_t i = 0; i < 35; ++i) {
        Bytes changed = file;
        changed[i] ^= 0x01;
        std::uint32_t stored = 0;
        const auto buffer = DataFileIO::ReadBuffer(Open(changed).get(), m_config, stored);
        ASSERT_TRUE(buffer);
        EXPECT_FALSE(DataFileIO::VerifyChecksum(buffer.get(), m_config, stored)) << "byte " << i;
    }
    std::uint32_t stored = 0;
    const auto buffer = DataFileIO::ReadBuffer(Open(file).get(), m_config, stored);
    DataFileIO::IOConfig otherKey = m_config;
    otherKey.checksumKey = 0x3c1e;
    EXPECT_FALSE(DataFileIO::VerifyChecksum(buffer.get(), otherKey, stored));
}

TEST_F(DataFileIOTest, TrailingBytesAfterTheLastWholeWordAreInTheChecksum)
{
    // 35 bytes: 8 whole words and 3 bytes left over; each of the three counts.
    const Bytes file = File(PlainRecords(7, 5), m_config);
    for (std::size_t i = 32; i < 35; ++i) {
        Bytes changed = file;
        changed[i] ^= 0xFF;
        std::uint32_t stored = 0;
        const auto buffer = DataFileIO::ReadBuffer(Open(changed).get(), m_config, stored);
        ASSERT_TRUE(buffer);
        EXPECT_FALSE(DataFileIO::VerifyChecksum(buffer.get(), m_config, stored)) << "byte " << i;
    }
}

TEST(DataFileIOChecksumTest, WholeWordAreasFoldAsTheFilesAlreadyWritten)
{
    // Values of files written before the trailing bytes were taken in: an
    // area of whole words (and an empty one) must keep its checksum.
    const Bytes area = PlainRecords(8, 4);
    EXPECT_EQ(DataFileIO::ComputeChecksum(area.data(), area.size(), 0x3c1d), 0xf27ad9d7u);
    EXPECT_EQ(DataFileIO::ComputeChecksum(area.data(), 0, 0x3c1d), 0xa22a45a4u);
}

struct BadConfigCase {
    const char* name;
    std::int32_t recordSize;
    std::int32_t recordCount;
    bool unusableAlone;  // false: usable, only larger than the stream
};

void PrintTo(const BadConfigCase& c, std::ostream* os) { *os << c.name; }

class DataFileIOBadConfigTest : public DataFileIOTest, public ::testing::WithParamInterface<BadConfigCase> {};

TEST_P(DataFileIOBadConfigTest, IsRefusedWithoutReadingOrAllocating)
{
    DataFileIO::IOConfig config = m_config;
    config.recordSize = GetParam().recordSize;
    config.recordCount = GetParam().recordCount;
    const Bytes file = File(PlainRecords(7, 5), m_config);
    std::uint32_t stored = 0;
    EXPECT_FALSE(DataFileIO::ReadBuffer(Open(file).get(), config, stored));
    EXPECT_EQ(m_report, std::vector<std::wstring>{L"[DataFileIO] Failed to read data from file\r\n"});
    if (!GetParam().unusableAlone)
        return;
    Bytes buffer(64, 0);
    EXPECT_FALSE(DataFileIO::VerifyChecksum(buffer.data(), config, 0));
    DataFileIO::DecryptBuffer(buffer.data(), config);  // does nothing
    EXPECT_EQ(buffer, Bytes(64, 0));
}

const BadConfigCase kBadConfigs[] = {
    {"ZeroSize", 0, 5, true},
    {"NegativeCount", 7, -1, true},
    {"Huge", 0x7FFFFFFF, 0x7FFFFFFF, true},
    {"LargerThanTheStream", 4096, 4096, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, DataFileIOBadConfigTest, ::testing::ValuesIn(kBadConfigs),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(DataFileIOTest, ANullStreamIsRefused)
{
    std::uint32_t stored = 0;
    EXPECT_FALSE(DataFileIO::ReadBuffer(nullptr, m_config, stored));
    EXPECT_EQ(m_report.size(), 1u);
}

TEST_F(DataFileIOTest, UnusableFilesGoToTheReportAndTheFatalDialog)
{
    DataFileIO::ReportUnusableFile(L"Data\\Local\\Gate.bmd", L"File corrupted.");
    EXPECT_EQ(m_report, std::vector<std::wstring>{L"Data\\Local\\Gate.bmd - File corrupted.\r\n"});
    EXPECT_EQ(m_fatal, std::vector<std::wstring>{L"Error|Data\\Local\\Gate.bmd - File corrupted."});
    m_fatal.clear();
    DataFileIO::ReportUnusableFile(std::wstring(400, L'x').c_str(), L"File does not exist.");
    ASSERT_EQ(m_fatal.size(), 1u);
    EXPECT_EQ(m_fatal[0].size(), 6u + 255u);
}

TEST_F(DataFileIOTest, DescramblersFollowTheirSchemes)
{
    Bytes record(5, 0);
    DataFileIO::MakeKeyedDescrambler(kKeys)(record.data(), 5);
    EXPECT_EQ(record, (Bytes{0xe4, 0xa1, 0x37, 0x5c, 0xa1}));
    Bytes whole(4, 0);
    DataFileIO::MakePositionDescrambler(kKeys.xorTable)(whole.data(), 4);
    EXPECT_EQ(whole, (Bytes{0x5c, 0xa1, 0x37, 0x5c}));
}

TEST_F(DataFileIOTest, KeysComeFromTheDeploymentConfiguration)
{
    std::vector<std::string> problems;
    const auto config = Data::Deployment::DeploymentConfig::Parse(
        "records.xorTable = 5c a1 37\nrecords.firstByteKey = e4\nchecksum.gate.bmd = 0x3c1d\n", problems);
    std::string error;
    const auto keys = DataFileIO::ReadRecordKeys(config, error);
    ASSERT_TRUE(keys) << error;
    EXPECT_EQ(keys->xorTable, kKeys.xorTable);
    EXPECT_EQ(keys->firstByteKey, 0xe4);
    EXPECT_EQ(DataFileIO::ReadChecksumKey(config, "Gate.BMD", error), 0x3c1d);

    EXPECT_FALSE(DataFileIO::ReadChecksumKey(config, "Skill_eng.bmd", error));
    EXPECT_EQ(error, "deployment.cfg: checksum.skill_eng.bmd is missing or not usable");
    const auto partial = Data::Deployment::DeploymentConfig::Parse("records.xorTable = 5c a1\n", problems);
    EXPECT_FALSE(DataFileIO::ReadRecordKeys(partial, error));
    EXPECT_EQ(error, "deployment.cfg: records.xorTable is missing or not usable");
}

}  // namespace

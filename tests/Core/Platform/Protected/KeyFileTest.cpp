#include "Core/Platform/Protected/Internal/KeyFile.h"

#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Core/Utilities/Log/Log.h"
#include "LogText.h"
#include "Support/TempFolder.h"

namespace {

using Core::Platform::Protected::Internal::ParseHexBytes;
using Core::Platform::Protected::Internal::ReadOrCreateKeyFile;

class KeyFileTest : public ::testing::Test {
protected:
    void SetUp() override { vaar::log::ResetForTests(); }
    void TearDown() override { vaar::log::ResetForTests(); }

    vaar::test::TempFolder m_folder{"vaar-keyfile"};
};

TEST_F(KeyFileTest, MakesAPrivateHexFileOnceAndReadsItBack)
{
    const auto path = m_folder.Path() / "salt";
    const auto first = ReadOrCreateKeyFile(path, 16, "test value");
    ASSERT_TRUE(first.has_value());
    ASSERT_EQ(first->size(), 16u);
    const std::string text = m_folder.Read("salt");
    ASSERT_EQ(text.size(), 33u) << text;
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(text.find_first_not_of("0123456789abcdef\n"), std::string::npos) << text;
    EXPECT_EQ(ParseHexBytes(text, 16), first);

    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    EXPECT_EQ(ReadOrCreateKeyFile(path, 16, "test value"), first);
    EXPECT_EQ(m_folder.Read("salt"), text);
    // No temporary files are left beside it.
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
        ++entries;
    EXPECT_EQ(entries, 1u);
}

TEST_F(KeyFileTest, KeepsAnExistingFileInEitherCaseAndWithWhitespace)
{
    m_folder.Write("id", "  00FFaa10\r\n");
    const auto bytes = ReadOrCreateKeyFile(m_folder.Path() / "id", 4, "test value");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{0x00, 0xFF, 0xAA, 0x10}));
    EXPECT_EQ(m_folder.Read("id"), "  00FFaa10\r\n");
}

struct DamagedCase {
    const char* name;
    std::string contents;
};

void PrintTo(const DamagedCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeyFileDamagedTest : public KeyFileTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(KeyFileDamagedTest, IsReplacedByAFreshValueWithAWarning)
{
    const auto log = vaar::test::TempFolder("vaar-keyfile-log");
    ASSERT_TRUE(vaar::log::Open(log.Path().string()));
    m_folder.Write("id", GetParam().contents);
    const auto bytes = ReadOrCreateKeyFile(m_folder.Path() / "id", 8, "test value");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(ParseHexBytes(m_folder.Read("id"), 8), bytes);
    const std::string text = log.Read("VaarError.log");
    EXPECT_TRUE(vaar::test::HasLogLine(text, "platform", "warning", "test value file")) << text;
    EXPECT_TRUE(vaar::test::HasLogLine(text, "platform", "warning", "/id is damaged")) << text;
}

INSTANTIATE_TEST_SUITE_P(Contents, KeyFileDamagedTest,
                         ::testing::Values(DamagedCase{"empty", ""}, DamagedCase{"short", "00112233445566\n"},
                                           DamagedCase{"one_digit_short", "001122334455667"},
                                           DamagedCase{"long", "001122334455667788\n"},
                                           DamagedCase{"not_hex", "00112233445566zz"},
                                           DamagedCase{"inner_space", "00112233 4455667"},
                                           DamagedCase{"huge", std::string(100000, 'a')}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(KeyFileTest, RacingCreatorsAllGetTheSameValue)
{
    const auto path = m_folder.Path() / "raced";
    std::vector<std::optional<std::vector<std::uint8_t>>> results(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] { results[i] = ReadOrCreateKeyFile(path, 16, "test value"); });
    for (auto& thread : threads)
        thread.join();
    ASSERT_TRUE(results[0].has_value());
    for (const auto& result : results)
        EXPECT_EQ(result, results[0]);
    EXPECT_EQ(ParseHexBytes(m_folder.Read("raced"), 16), results[0]);
}

TEST_F(KeyFileTest, RefusesASymbolicLinkAndLeavesItsTarget)
{
    m_folder.Write("elsewhere", "keep me");
    std::filesystem::create_symlink(m_folder.Path() / "elsewhere", m_folder.Path() / "id");
    EXPECT_FALSE(ReadOrCreateKeyFile(m_folder.Path() / "id", 8, "test value").has_value());
    EXPECT_EQ(m_folder.Read("elsewhere"), "keep me");
}

TEST_F(KeyFileTest, FailsWhenTheFolderCannotHoldFiles)
{
    // A regular file where the folder should be: fails even for root.
    m_folder.Write("not-a-folder", "x");
    EXPECT_FALSE(ReadOrCreateKeyFile(m_folder.Path() / "not-a-folder" / "id", 8, "test value").has_value());
    EXPECT_FALSE(ReadOrCreateKeyFile({}, 8, "test value").has_value());
}

struct HexCase {
    const char* name;
    const char* text;
    std::size_t count;
    bool valid;
};

void PrintTo(const HexCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParseHexBytesTest : public ::testing::TestWithParam<HexCase> {};

TEST_P(ParseHexBytesTest, AcceptsExactlyTheCountAskedFor)
{
    const HexCase& c = GetParam();
    EXPECT_EQ(ParseHexBytes(c.text, c.count).has_value(), c.valid) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseHexBytesTest,
                         ::testing::Values(HexCase{"exact", "a0b1", 2, true}, HexCase{"upper", "A0B1", 2, true},
                                           HexCase{"padded", "\t a0b1 \n", 2, true},
                                           HexCase{"too_few", "a0b", 2, false}, HexCase{"too_many", "a0b1c", 2, false},
                                           HexCase{"sign", "-0b1", 2, false}, HexCase{"prefix", "0xb1", 2, false},
                                           HexCase{"blank", "   ", 2, false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace

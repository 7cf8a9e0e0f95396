#include "Data/Config/PersonalTuning.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/TempFolder.h"

namespace {

using Data::Config::PersonalTuning;
using Data::Maps::LookValue;

constexpr std::size_t Index(LookValue value)
{
    return static_cast<std::size_t>(value);
}

struct ReadCase {
    const char* name;
    const char* text;
    LookValue value;
    double expected;  // NaN: unset
    std::vector<std::string> problems;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class PersonalTuningReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PersonalTuningReadTest, ReadsValuesAndReportsProblems)
{
    const ReadCase& c = GetParam();
    std::vector<std::string> problems;
    const PersonalTuning tuning = Data::Config::ReadPersonalTuning(c.text, problems);
    const auto& entry = tuning.values[Index(c.value)];
    if (c.expected != c.expected) {
        EXPECT_FALSE(entry.has_value()) << "input: " << c.text;
    } else {
        ASSERT_TRUE(entry.has_value()) << "input: " << c.text;
        EXPECT_DOUBLE_EQ(*entry, c.expected);
    }
    EXPECT_EQ(problems, c.problems) << "input: " << c.text;
}

constexpr double kUnset = __builtin_nan("");
const std::string kRangeTail = "\", must be a number from 0 to 2";

const ReadCase kReadCases[] = {
    {"Plain", "[EnhancedTuning]\nbloom.strength=0.6\n", LookValue::BloomStrength, 0.6, {}},
    {"Blanks", "[EnhancedTuning]\n  bloom.strength  =  0.6  \n", LookValue::BloomStrength, 0.6, {}},
    {"HeaderLowerCaseWithBlanks", "[ enhancedtuning ]\nbloom.strength=1\n", LookValue::BloomStrength, 1, {}},
    {"HeaderWithCommentIsNoHeader", "[EnhancedTuning] ; mine\nbloom.strength=1\n", LookValue::BloomStrength, kUnset,
     {}},
    {"NoSection", "[Render]\nbloom.strength=1\n", LookValue::BloomStrength, kUnset, {}},
    {"CrLfAndNoFinalLineFeed", "[EnhancedTuning]\r\nbloom.strength=0.25", LookValue::BloomStrength, 0.25, {}},
    {"ByteOrderMark", "\xEF\xBB\xBF[EnhancedTuning]\nbloom.strength=2\n", LookValue::BloomStrength, 2, {}},
    {"WrongCaseKey", "[EnhancedTuning]\nBloom.Strength=1\n", LookValue::BloomStrength, kUnset,
     {"[EnhancedTuning] Bloom.Strength: is not a tuning value"}},
    {"MoodValueRefused", "[EnhancedTuning]\nmood.base=1\n", LookValue::MoodBase, kUnset,
     {"[EnhancedTuning] mood.base: is not a tuning value"}},
    {"AboveRange", "[EnhancedTuning]\nbloom.strength=2.0001\n", LookValue::BloomStrength, kUnset,
     {"[EnhancedTuning] bloom.strength: is \"2.0001" + kRangeTail}},
    {"Comma", "[EnhancedTuning]\nbloom.strength=0,5\n", LookValue::BloomStrength, kUnset,
     {"[EnhancedTuning] bloom.strength: is \"0,5" + kRangeTail}},
    {"EmptyValue", "[EnhancedTuning]\nbloom.strength=\n", LookValue::BloomStrength, kUnset,
     {"[EnhancedTuning] bloom.strength: is \"" + kRangeTail}},
    {"TrailingComment", "[EnhancedTuning]\nbloom.strength=0.5 # soft\n", LookValue::BloomStrength, kUnset,
     {"[EnhancedTuning] bloom.strength: is \"0.5 # soft" + kRangeTail}},
    {"NotANumber", "[EnhancedTuning]\nbloom.strength=nan\n", LookValue::BloomStrength, kUnset,
     {"[EnhancedTuning] bloom.strength: is \"nan" + kRangeTail}},
    {"Overflow", "[EnhancedTuning]\nbloom.strength=1e400\n", LookValue::BloomStrength, kUnset,
     {"[EnhancedTuning] bloom.strength: is \"1e400" + kRangeTail}},
    {"FractionalRangeLimits", "[EnhancedTuning]\nbloom.levelFalloff=0.2\n", LookValue::BloomLevelFalloff, kUnset,
     {"[EnhancedTuning] bloom.levelFalloff: is \"0.2\", must be a number from 0.25 to 1"}},
    {"FirstValidWins", "[EnhancedTuning]\nbloom.strength=1\nbloom.strength=1.5\n", LookValue::BloomStrength, 1,
     {"[EnhancedTuning] bloom.strength: is in the section more than once"}},
    {"RefusedFirstLetsSecondSet", "[EnhancedTuning]\nbloom.strength=9\nbloom.strength=1.5\n",
     LookValue::BloomStrength, 1.5, {"[EnhancedTuning] bloom.strength: is \"9" + kRangeTail}},
    {"LineWithoutEquals", "[EnhancedTuning]\n  just words \n# note\n; note\n", LookValue::BloomStrength, kUnset,
     {"[EnhancedTuning] just words: has no value"}},
    {"SectionsAllRead", "[EnhancedTuning]\nbloom.strength=1\n[Render]\nx=1\n[EnhancedTuning]\nao.radius=100\n",
     LookValue::AoRadius, 100, {}},
    {"Exponent", "[EnhancedTuning]\nclouds.scale=+1.5E3\n", LookValue::CloudsScale, 1500, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PersonalTuningReadTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(PersonalTuningReaderTest, MoodStrengthTakesWholeNumbersFrom0To100)
{
    std::vector<std::string> problems;
    EXPECT_EQ(Data::Config::ReadPersonalTuning("[EnhancedTuning]\nmood.strengthPercent=50.0\n", problems)
                  .moodStrengthPercent,
              50);
    for (const char* value : {"50.5", "-1", "101", "1e300"}) {
        problems.clear();
        const auto tuning = Data::Config::ReadPersonalTuning(
            std::string("[EnhancedTuning]\nmood.strengthPercent=") + value + "\n", problems);
        EXPECT_FALSE(tuning.moodStrengthPercent.has_value()) << value;
        ASSERT_EQ(problems.size(), 1u) << value;
        EXPECT_EQ(problems[0], std::string("[EnhancedTuning] mood.strengthPercent: is \"") + value
                                   + "\", must be a whole number from 0 to 100");
    }
}

TEST(PersonalTuningReaderTest, TenRefusedLinesGiveSevenTextsAndACount)
{
    std::string text = "[EnhancedTuning]\n";
    for (int i = 0; i < 10; ++i)
        text += "unknown" + std::to_string(i) + "=1\n";
    std::vector<std::string> problems{"kept from before"};
    const auto tuning = Data::Config::ReadPersonalTuning(text, problems);
    EXPECT_TRUE(tuning.Empty());
    ASSERT_EQ(problems.size(), 9u);
    EXPECT_EQ(problems[0], "kept from before");
    EXPECT_EQ(problems[7], "[EnhancedTuning] unknown6: is not a tuning value");
    EXPECT_EQ(problems[8], "[EnhancedTuning]: 3 more ignored keys");
}

TEST(PersonalTuningReaderTest, NumbersFormatAsGeneralNotationWithSixDigits)
{
    using Data::Config::FormatTuningNumber;
    EXPECT_EQ(FormatTuningNumber(0.35), "0.35");
    EXPECT_EQ(FormatTuningNumber(2), "2");
    EXPECT_EQ(FormatTuningNumber(2048), "2048");
    EXPECT_EQ(FormatTuningNumber(10000), "10000");
    EXPECT_EQ(FormatTuningNumber(1.0 / 3.0), "0.333333");
    EXPECT_EQ(FormatTuningNumber(0.00001), "1e-05");
    EXPECT_EQ(FormatTuningNumber(1234567), "1.23457e+06");
    EXPECT_DOUBLE_EQ(Data::Config::NormalizeTuningNumber(0.1234567), 0.123457);
    EXPECT_DOUBLE_EQ(Data::Config::NormalizeTuningNumber(2048), 2048);
}

TEST(PersonalTuningReaderTest, UnreadableOrUtf16FilesGiveAnEmptyRecordWithoutProblems)
{
    vaar::test::TempFolder folder{"vaar-tuning"};
    std::vector<std::string> problems;
    EXPECT_TRUE(Data::Config::LoadPersonalTuningFile(folder.Path() / "config.ini", problems).Empty());
    folder.Write("config.ini", std::string("\xFF\xFE[\0E\0", 6));
    EXPECT_TRUE(Data::Config::LoadPersonalTuningFile(folder.Path() / "config.ini", problems).Empty());
    EXPECT_TRUE(problems.empty());
    // Found with the file name in another case.
    folder.Write("Config.INI", "[EnhancedTuning]\nsky.fill=0.5\n");
    std::filesystem::remove(folder.Path() / "config.ini");
    EXPECT_DOUBLE_EQ(
        Data::Config::LoadPersonalTuningFile(folder.Path() / "config.ini", problems).values[Index(LookValue::SkyFill)]
            .value_or(-1),
        0.5);
}

}  // namespace

#include "Data/Config/PersonalTuning.h"

#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "Support/TempFolder.h"

namespace {

using Data::Config::PersonalTuning;
using Data::Maps::LookValue;

PersonalTuning With(std::initializer_list<std::pair<LookValue, double>> values, std::optional<int> mood = {})
{
    PersonalTuning tuning;
    for (const auto& [value, number] : values)
        tuning.values[static_cast<std::size_t>(value)] = number;
    tuning.moodStrengthPercent = mood;
    return tuning;
}

struct UpdateCase {
    const char* name;
    const char* before;
    PersonalTuning saved;
    PersonalTuning wanted;
    const char* after;
};

void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.name; }

class PersonalTuningUpdateTest : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(PersonalTuningUpdateTest, ChangesOnlyTheChangedKeys)
{
    const UpdateCase& c = GetParam();
    EXPECT_EQ(Data::Config::UpdatePersonalTuningSection(c.before, c.saved, c.wanted), c.after);
}

const auto kBloom = LookValue::BloomStrength;
const auto kSky = LookValue::SkyFill;

const UpdateCase kUpdateCases[] = {
    {"NothingChanged", "[A]\r\nx=1", With({{kBloom, 1}}), With({{kBloom, 1}}), "[A]\r\nx=1"},
    {"EmptyTextGetsASection", "", {}, With({{kBloom, 0.5}}), "[EnhancedTuning]\nbloom.strength=0.5\n"},
    {"LastLineWithoutEnding", "[Audio]\nSoundVolume=5", {}, With({{kBloom, 0.5}}),
     "[Audio]\nSoundVolume=5\n[EnhancedTuning]\nbloom.strength=0.5\n"},
    {"OneCrLfMakesACrLfFile", "[Audio]\nA=1\r\n[EnhancedTuning]\nsky.fill=1\n", {}, With({{kBloom, 0.5}}),
     "[Audio]\nA=1\r\n[EnhancedTuning]\nsky.fill=1\nbloom.strength=0.5\r\n"},
    {"ReplacedInPlaceWithoutBlanks", "[EnhancedTuning]\n bloom.strength = 0.5 \nsky.fill = 1\n",
     With({{kBloom, 0.5}, {kSky, 1}}), With({{kBloom, 0.7}, {kSky, 1}}),
     "[EnhancedTuning]\nbloom.strength=0.7\nsky.fill = 1\n"},
    {"RemovedLastKeyTakesTheSection", "[EnhancedTuning]\nbloom.strength=1\n\n[Audio]\nA=1\n", With({{kBloom, 1}}),
     {}, "[Audio]\nA=1\n"},
    {"CommentKeepsTheSection", "[EnhancedTuning]\n# mine\nbloom.strength=1\n", With({{kBloom, 1}}), {},
     "[EnhancedTuning]\n# mine\n"},
    {"DuplicateKeyReplacedOnce", "[EnhancedTuning]\nbloom.strength=1\nbloom.strength=1.5\n", With({{kBloom, 1}}),
     With({{kBloom, 2}}), "[EnhancedTuning]\nbloom.strength=2\n"},
    {"NewKeysGoIntoTheFirstSection",
     "[EnhancedTuning]\nsky.fill=1\n[Audio]\nA=1\n[EnhancedTuning]\nbloom.strength=1\nao.radius=20\n",
     With({{kBloom, 1}}), With({{kBloom, 0.5}}),
     "[EnhancedTuning]\nsky.fill=1\nbloom.strength=0.5\n[Audio]\nA=1\n[EnhancedTuning]\nao.radius=20\n"},
    {"NewKeysBeforeBlankLines", "[EnhancedTuning]\nsky.fill=1\n\n\n[Audio]\nA=1\n", {}, With({{kBloom, 0.5}}, 40),
     "[EnhancedTuning]\nsky.fill=1\nbloom.strength=0.5\nmood.strengthPercent=40\n\n\n[Audio]\nA=1\n"},
    {"MoodValuesAreNotPersonal", "[A]\n", With({{LookValue::MoodBase, 1}}), With({{LookValue::MoodBase, 0.5}}),
     "[A]\n"},
    {"HeaderWithoutLineEnd", "[EnhancedTuning]", {}, With({{kBloom, 0.5}}), "[EnhancedTuning]\nbloom.strength=0.5\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, PersonalTuningUpdateTest, ::testing::ValuesIn(kUpdateCases),
                         [](const auto& p) { return std::string(p.param.name); });

class PersonalTuningSaveTest : public ::testing::Test {
protected:
    std::filesystem::path Path() const { return m_folder.Path() / "config.ini"; }
    vaar::test::TempFolder m_folder{"vaar-tuning"};
};

TEST_F(PersonalTuningSaveTest, EqualRecordsTouchNothing)
{
    const auto result = Data::Config::SavePersonalTuningFile(Path(), With({{kBloom, 1}}), With({{kBloom, 1}}));
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.message.empty());
    EXPECT_FALSE(std::filesystem::exists(Path()));
}

TEST_F(PersonalTuningSaveTest, SavesIntoTheFileAndReadsBack)
{
    m_folder.Write("Config.ini", "; mine\r\n[Audio]\r\nSoundVolume=3\r\n");
    const auto result = Data::Config::SavePersonalTuningFile(Path(), {}, With({{kBloom, 1.25}}, 70));
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(m_folder.Read("Config.ini"),
              "; mine\r\n[Audio]\r\nSoundVolume=3\r\n[EnhancedTuning]\r\nbloom.strength=1.25\r\n"
              "mood.strengthPercent=70\r\n");
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "Config.ini.tmp"));
    std::vector<std::string> problems;
    const auto back = Data::Config::LoadPersonalTuningFile(Path(), problems);
    EXPECT_EQ(back.values[static_cast<std::size_t>(kBloom)], 1.25);
    EXPECT_EQ(back.moodStrengthPercent, 70);
}

TEST_F(PersonalTuningSaveTest, Utf16FilesAreRefusedAndLeftAlone)
{
    const std::string utf16("\xFF\xFE[\0A\0]\0", 8);
    m_folder.Write("config.ini", utf16);
    const auto result = Data::Config::SavePersonalTuningFile(Path(), {}, With({{kBloom, 1}}));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message,
              Path().generic_string() + " is saved as UTF-16, which the tuning section cannot be written into");
    EXPECT_EQ(m_folder.Read("config.ini"), utf16);
    // One byte is not taken for UTF-16.
    m_folder.Write("config.ini", "\xFF");
    EXPECT_TRUE(Data::Config::SavePersonalTuningFile(Path(), {}, With({{kBloom, 1}})).ok);
}

TEST_F(PersonalTuningSaveTest, AFailedWriteLeavesTheFileAsItWas)
{
    m_folder.Write("config.ini", "[Audio]\nA=1\n");
    std::filesystem::create_directories(m_folder.Path() / "config.ini.tmp" / "in-the-way");
    const auto result = Data::Config::SavePersonalTuningFile(Path(), {}, With({{kBloom, 1}}));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message,
              Path().generic_string() + ": could not write config.ini.tmp; the file was left as it was");
    EXPECT_EQ(m_folder.Read("config.ini"), "[Audio]\nA=1\n");
    EXPECT_TRUE(std::filesystem::is_directory(m_folder.Path() / "config.ini.tmp"));
}

TEST_F(PersonalTuningSaveTest, AFailedReplaceLeavesNoTemporaryFile)
{
    // A folder named like the configuration file cannot be replaced by it.
    m_folder.Write("config.ini/keep", "x");
    const auto result = Data::Config::SavePersonalTuningFile(Path(), {}, With({{kBloom, 1}}));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("could not"), std::string::npos) << result.message;
    EXPECT_TRUE(result.message.ends_with("; the file was left as it was")) << result.message;
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() / "config.ini.tmp"));
}

}  // namespace

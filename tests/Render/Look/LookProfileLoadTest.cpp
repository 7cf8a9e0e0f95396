#include "Render/Look/LookProfileLoad.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "Data/Content/Content.h"
#include "Render/Look/LookValue.h"
#include "Support/LogCapture.h"
#include "Support/TempFolder.h"
#include "World/MapManager/MapManager.h"

namespace {

using Data::Maps::LookValue;
using namespace Render::Look;

constexpr const char* kLookFile = "Data/Render/Look.json";
constexpr const char* kMoodFile = "Data/Maps/LightMood.json";

const char* kFormat2 = R"({"formatVersion": 2, "default": {"bloom.strength": 1},
    "environments": {"glade": {"bloom.strength": 0.25, "mood.sun": 0.5}},
    "maps": [{"maps": [41], "environment": "glade", "sky.fill": 0.5}]})";
const char* kFormat1 = R"({"formatVersion": 1, "default": {"ao.strength": 1}, "maps": [{"world": 41, "ao.strength": 2}]})";
const char* kMoods = R"({"formatVersion": 1,
    "default": {"base": 0.8, "figures": 0.9, "dynamicGain": 1, "background": 1, "sun": 1},
    "maps": [{"world": 41, "sun": 0.25}]})";

class LookProfileLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previousFolder = std::filesystem::current_path();
        std::filesystem::current_path(m_root.Path());
        Content::Mount(m_root.Path());
        m_previousWorld = gMapManager.WorldActive;
    }
    void TearDown() override
    {
        UseLook(LoadedLook{});
        gMapManager.WorldActive = m_previousWorld;
        Content::Unmount();
        std::filesystem::current_path(m_previousFolder);
    }

    void Write(const std::string& relative, const std::string& text)
    {
        m_root.Write(relative, text);
        Content::Refresh();
    }

    static float InWorld(int world, LookValue value)
    {
        gMapManager.WorldActive = world;
        return Value(value);
    }

    vaar::test::TempFolder m_root;
    std::filesystem::path m_previousFolder;
    int m_previousWorld = -1;
};

TEST_F(LookProfileLoadTest, NoFilesGiveTheBuiltInLookWithOneWarning)
{
    const LoadedLook look = LoadLook(kLookFile, kMoodFile);
    ASSERT_EQ(look.issues.size(), 1u);
    EXPECT_EQ(look.issues[0].ToString(), "warning: Data/Render/Look.json: not found, the built-in values apply");
    EXPECT_EQ(look.profile, Data::Maps::LookProfileData{});
    EXPECT_EQ(look.moods, Data::Maps::LightMoodData{});
}

TEST_F(LookProfileLoadTest, FormatTwoAnswersTheCurrentWorld)
{
    Write(kLookFile, kFormat2);
    const int before = Revision();
    LoadLookProfile();
    EXPECT_NE(Revision(), before);
    EXPECT_FLOAT_EQ(InWorld(41, LookValue::BloomStrength), 0.25f);
    EXPECT_FLOAT_EQ(Value(LookValue::SkyFill), 0.5f);
    EXPECT_FLOAT_EQ(CurrentMood().sun, 0.5f);
    EXPECT_FLOAT_EQ(InWorld(3, LookValue::BloomStrength), 1.0f);
    EXPECT_FLOAT_EQ(Value(LookValue::SunResolution), 2048.0f);
    EXPECT_EQ(CurrentMood(), Data::Maps::LightMood{});
    EXPECT_FLOAT_EQ(InWorld(-1, LookValue::BloomStrength), 1.0f);  // outside any world: profile-wide
}

TEST_F(LookProfileLoadTest, FormatOneTakesItsLightMoods)
{
    Write(kLookFile, kFormat1);
    Write(kMoodFile, kMoods);
    const LoadedLook look = LoadLook(kLookFile, kMoodFile);
    EXPECT_TRUE(look.issues.empty()) << look.issues.front().ToString();
    EXPECT_EQ(look.moods.defaultMood.base, 0.8);
    EXPECT_EQ(look.moods.ForWorld(41).sun, 0.25);
    EXPECT_EQ(look.moods.ForWorld(41).base, 0.8);
    EXPECT_EQ(look.profile.ForWorld(41)[static_cast<std::size_t>(LookValue::AoStrength)], 2);
}

TEST_F(LookProfileLoadTest, MissingLookFileStillTakesTheLegacyMoods)
{
    Write(kMoodFile, kMoods);
    const LoadedLook look = LoadLook(kLookFile, kMoodFile);
    ASSERT_EQ(look.issues.size(), 1u);
    EXPECT_EQ(look.moods.ForWorld(41).sun, 0.25);
}

TEST_F(LookProfileLoadTest, BrokenMoodFileGivesTheBuiltInMoodAndKeepsTheProfile)
{
    Write(kLookFile, kFormat1);
    Write(kMoodFile, R"({"formatVersion": 1, "default": {"base": 0.8}})");
    vaar::test::LogCapture log("data");
    LoadLookProfile();
    EXPECT_EQ(log.Count("error", "Look fatal: Data/Maps/LightMood.json: default.figures: missing"), 1u) << log.Text();
    EXPECT_EQ(log.Count("error", "Data/Maps/LightMood.json is not usable; the built-in light mood applies"), 1u);
    EXPECT_FLOAT_EQ(InWorld(41, LookValue::AoStrength), 2.0f);
    EXPECT_EQ(CurrentMood(), Data::Maps::LightMood{});
}

TEST_F(LookProfileLoadTest, BadLookFileGivesTheBuiltInLookAndLogsFileAndField)
{
    Write(kLookFile, R"({"formatVersion": 2, "default": {"bloom.strength": 5}, "maps": [{"maps": [41], "sky.fill": 1}]})");
    Write(kMoodFile, kMoods);
    vaar::test::LogCapture log("data");
    LoadLookProfile();
    EXPECT_EQ(log.Count("error", "Look fatal: Data/Render/Look.json: default.bloom.strength: is 5, must be from 0 to 2"),
              1u)
        << log.Text();
    EXPECT_EQ(log.Count("error", "Data/Render/Look.json is not usable; the built-in look applies"), 1u);
    EXPECT_EQ(ProfileInUse(), Data::Maps::LookProfileData{});
    EXPECT_FLOAT_EQ(InWorld(41, LookValue::BloomStrength), 0.6f);
    EXPECT_FLOAT_EQ(Value(LookValue::SkyFill), 0.0f);
    EXPECT_EQ(CurrentMood(), Data::Maps::LightMood{});  // the mood file is not used with a broken profile
}

TEST_F(LookProfileLoadTest, SaveWritesFormatTwoAndAFailedSaveKeepsTheOldFile)
{
    Write(kLookFile, kFormat1);
    Write(kMoodFile, kMoods);
    LoadLookProfile();
    std::string error;
    ASSERT_TRUE(SaveLookProfile(kLookFile, error)) << error;
    const LoadedLook reread = LoadLook(kLookFile, "Data/Maps/None.json");
    EXPECT_TRUE(reread.issues.empty());
    EXPECT_EQ(reread.profile, ProfileInUse());
    EXPECT_EQ(reread.moods.ForWorld(41).sun, 0.25);

    const std::string saved = m_root.Read(kLookFile);
    Write(std::string(kLookFile) + ".tmp/blocked", "x");  // the temporary file cannot be made
    EXPECT_FALSE(SaveLookProfile(kLookFile, error));
    EXPECT_EQ(error, "could not be written");
    EXPECT_EQ(m_root.Read(kLookFile), saved);
}

TEST_F(LookProfileLoadTest, NameThatCannotBeWrittenFailsTheSaveAndKeepsTheOldFile)
{
    Write(kLookFile, kFormat2);
    LoadedLook look;
    look.profile.environments.push_back(Data::Maps::EnvironmentLookOverrides{"bad \xFF name", {}});
    UseLook(std::move(look));
    std::string error;
    EXPECT_FALSE(SaveLookProfile(kLookFile, error));
    EXPECT_EQ(error.rfind("could not be written: ", 0), 0u) << error;
    EXPECT_EQ(m_root.Read(kLookFile), kFormat2);
    EXPECT_FALSE(std::filesystem::exists(m_root.Path() / (std::string(kLookFile) + ".tmp")));
}

}  // namespace

#include "Data/Sounds/SoundFileDatabase.h"

#include "Data/Content/Content.h"
#include "Data/Sounds/SoundFileValidation.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

namespace Data::Sounds {
namespace {

SoundFile Record(const char* idName, int id, const char* file)
{
    SoundFile record;
    record.idName = idName;
    record.id = static_cast<ESound>(id);
    record.file = file;
    return record;
}

TEST(SoundFileDatabaseTest, FindsTheFirstRecordOfAnId)
{
    SoundFileDatabase table;
    const SoundFile records[] = {Record("SOUND_CLICK01", 25, "a.wav"), Record("SOUND_CLICK01", 25, "b.wav"),
                                 Record("SOUND_ERROR01", 26, "c.wav")};
    table.Build(records);
    ASSERT_NE(table.Find(25), nullptr);
    EXPECT_EQ(table.Find(25)->file, "a.wav");
    EXPECT_EQ(table.Find(26)->file, "c.wav");
    EXPECT_EQ(table.Find(27), nullptr);
    EXPECT_EQ(table.Files().size(), 3u);
    table.Build({});
    EXPECT_EQ(table.Find(25), nullptr);
    EXPECT_TRUE(table.Files().empty());
}

TEST(SoundFileDatabaseTest, KindWordsAndPlaces)
{
    EXPECT_EQ(SoundTypeWord(Audio::SoundKind::Monster), "monster");
    EXPECT_EQ(SoundTypeWord(static_cast<Audio::SoundKind>(12)), "");
    EXPECT_EQ(SoundTypeWord(static_cast<Audio::SoundKind>(-1)), "");
    EXPECT_EQ(FindSoundType("monster"), Audio::SoundKind::Monster);
    EXPECT_EQ(FindSoundType("Monster"), std::nullopt);
    EXPECT_EQ(FindSoundType(""), std::nullopt);
    EXPECT_TRUE(SoundTypeList().starts_with("music, mapAmbience, mapObject"));
    EXPECT_TRUE(SoundTypeList().ends_with("interface, other"));
    EXPECT_EQ(SoundFileField(0, "channels"), "sounds[0].channels");
    EXPECT_EQ(SoundFileField(12, ""), "sounds[12]");
}

TEST(SoundFileValidationTest, RepeatedNamesAreFatalAndNameTheFirst)
{
    std::vector<SoundFile> records(10, Record("SOUND_ERROR01", 26, "x.wav"));
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i != 0 && i != 4 && i != 9) {
            records[i] = Record("SOUND_MENU01", 27, "y.wav");
            records[i].idName += std::to_string(i);  // distinct names
        }
    }
    std::vector<Items::ItemDataIssue> issues;
    ValidateSoundFiles(records, "SoundFiles.json", issues);
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[0].field, "sounds[4].id");
    EXPECT_EQ(issues[0].message, "SOUND_ERROR01 is in sounds[0] too: a sound loads one file");
    EXPECT_EQ(issues[0].severity, Items::ItemDataIssueSeverity::Fatal);
    EXPECT_EQ(issues[0].file, "SoundFiles.json");
    EXPECT_EQ(issues[1].field, "sounds[9].id");
    EXPECT_EQ(issues[1].message, "SOUND_ERROR01 is in sounds[0] too: a sound loads one file");

    issues.clear();
    ValidateSoundFiles({}, "SoundFiles.json", issues);
    ValidateSoundFilesOnDisk({}, "SoundFiles.json", issues);
    EXPECT_TRUE(issues.empty());
}

TEST(SoundFileValidationTest, MissingFilesAreWarnings)
{
    vaar::test::TempFolder folder("vaar-sound-files");
    folder.Write("Data/Sound/Click.wav", "x");
    Content::Mount(folder.Path());
    const SoundFile records[] = {Record("SOUND_CLICK01", 25, "data/sound/CLICK.wav"), Record("SOUND_ERROR01", 26, "Data/Sound/None.wav")};
    std::vector<Items::ItemDataIssue> issues;
    ValidateSoundFilesOnDisk(records, "SoundFiles.json", issues);
    Content::Unmount();
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].severity, Items::ItemDataIssueSeverity::Warning);
    EXPECT_EQ(issues[0].field, "sounds[1].file");
    EXPECT_EQ(issues[0].message, "Data/Sound/None.wav is not in the client folder: the sound is silent");
}

}  // namespace
}  // namespace Data::Sounds

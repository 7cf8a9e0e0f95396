#include "Data/Sounds/SoundFolders.h"

#include <gtest/gtest.h>

#include <string>

namespace Data::Sounds {
namespace {

using Items::ItemDataIssue;
using Items::ItemDataIssueSeverity;

#define FOLDERS(list) "{\"formatVersion\": 1, \"folders\": [" list "]}"

const std::vector<SoundFolder> kBefore = {{"Old", {}, {"x"}}};

struct Issue {
    const char* field;
    const char* message;
    ItemDataIssueSeverity severity;
};

struct ReadCase {
    const char* name;
    const char* text;
    std::vector<Issue> issues;
    bool replaced;
};

constexpr auto F = ItemDataIssueSeverity::Fatal;
constexpr auto W = ItemDataIssueSeverity::Warning;

const ReadCase kReadCases[] = {
    {"NoFoldersMember", "{\"formatVersion\": 1}", {}, false},
    {"EmptyList", FOLDERS(""), {}, true},
    {"VersionTwo", "{\"formatVersion\": 2, \"folders\": []}", {{"formatVersion", "version 2 is not supported (this client reads up to 1)", F}}, false},
    {"UnknownDocumentMember", "{\"formatVersion\": 1, \"note\": 1, \"folders\": []}", {{"note", "unknown field, ignored", W}}, true},
    {"FoldersNotList", "{\"formatVersion\": 1, \"folders\": {}}", {{"folders", "must be a list of folders", F}}, false},
    {"FolderNotObject", FOLDERS("3"), {{"folders[0]", "must be an object with a name", F}}, false},
    {"FolderWithoutName", FOLDERS("{\"sounds\": []}"), {{"folders[0]", "must be an object with a name", F}}, false},
    {"EmptyName", FOLDERS("{\"name\": \"\"}"), {{"folders[0].name", "must be a text that is not empty", F}}, false},
    {"SameTopNames", FOLDERS("{\"name\": \"A\"}, {\"name\": \"A\"}"), {{"folders[1].name", "\"A\" is the name of another folder there too", F}}, false},
    {"CaseDiffers", FOLDERS("{\"name\": \"A\"}, {\"name\": \"a\"}"), {}, true},
    {"SubFolderSameName", FOLDERS("{\"name\": \"A\", \"folders\": [{\"name\": \"A\"}]}"), {}, true},
    {"SubFoldersNotList", FOLDERS("{\"name\": \"A\", \"folders\": 1}"), {{"folders[0].folders", "must be a list of folders", F}}, false},
    {"SoundsNotList", FOLDERS("{\"name\": \"A\", \"sounds\": {}}"), {{"folders[0].sounds", "must be a list of sounds", F}}, false},
    {"SoundNumber", FOLDERS("{\"name\": \"A\", \"sounds\": [\"k\", 5]}"), {{"folders[0].sounds[1]", "must be a sound's key", F}}, false},
    {"SoundEmpty", FOLDERS("{\"name\": \"A\", \"sounds\": [\"\"]}"), {{"folders[0].sounds[0]", "must be a sound's key", F}}, false},
    {"KeyAboveAndBelow", FOLDERS("{\"name\": \"A\", \"sounds\": [\"k\"], \"folders\": [{\"name\": \"B\", \"sounds\": [\"k\"]}]}"),
     {{"folders[0].sounds[0]", "k is in another folder already: it stays there", W}}, true},
    {"KeyTwiceInOne", FOLDERS("{\"name\": \"A\", \"sounds\": [\"k\", \"k\"]}"),
     {{"folders[0].sounds[1]", "k is in another folder already: it stays there", W}}, true},
    {"UnknownFolderMember", FOLDERS("{\"name\": \"A\", \"colour\": 1}"), {{"folders[0].colour", "unknown field, ignored", W}}, true},
    {"WarningsThenFatal", FOLDERS("{\"name\": \"A\", \"x\": 1}, {\"name\": \"B\", \"y\": 2}, {\"name\": 7}"),
     {{"folders[0].x", "unknown field, ignored", W}, {"folders[1].y", "unknown field, ignored", W}, {"folders[2].name", "must be a text that is not empty", F}},
     false},
};

class SoundFoldersReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(SoundFoldersReadTest, IssuesAndAllOrNothing)
{
    const ReadCase& c = GetParam();
    std::vector<SoundFolder> folders = kBefore;
    std::vector<ItemDataIssue> issues;
    ReadSoundFoldersJson(c.text, "Data/Audio/SoundFolders.json", folders, issues);
    ASSERT_EQ(issues.size(), c.issues.size()) << c.text;
    for (std::size_t i = 0; i < issues.size(); ++i) {
        EXPECT_EQ(issues[i].field, c.issues[i].field) << c.text;
        EXPECT_EQ(issues[i].message, c.issues[i].message) << c.text;
        EXPECT_EQ(issues[i].severity, c.issues[i].severity) << c.text;
        EXPECT_EQ(issues[i].file, "Data/Audio/SoundFolders.json");
    }
    EXPECT_EQ(folders != kBefore, c.replaced) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, SoundFoldersReadTest, testing::ValuesIn(kReadCases), [](const auto& p) { return std::string(p.param.name); });

TEST(SoundFoldersTest, SubFolderKeepsAKeyListedAbove)
{
    std::vector<SoundFolder> folders;
    std::vector<ItemDataIssue> issues;
    ReadSoundFoldersJson(FOLDERS("{\"name\": \"A\", \"sounds\": [\"k\"], \"folders\": [{\"name\": \"B\", \"sounds\": [\"k\"]}]}"), "f", folders,
                         issues);
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_TRUE(folders[0].sounds.empty());
    EXPECT_EQ(folders[0].folders[0].sounds, std::vector<std::string>{"k"});
}

TEST(SoundFoldersTest, FindGivesThePathDownToTheKey)
{
    const std::vector<SoundFolder> folders = {{"A", {{"B", {}, {"deep"}}}, {"top"}}, {"C", {}, {"other"}}};
    EXPECT_EQ(FindSoundFolder(folders, "deep"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(FindSoundFolder(folders, "top"), (std::vector<std::string>{"A"}));
    EXPECT_EQ(FindSoundFolder(folders, "other"), (std::vector<std::string>{"C"}));
    EXPECT_EQ(FindSoundFolder(folders, "none"), std::nullopt);
    EXPECT_EQ(FindSoundFolder({}, "deep"), std::nullopt);
}

TEST(SoundFoldersTest, WrittenTextReadsBackEqual)
{
    EXPECT_EQ(WriteSoundFoldersJson({}), "{\n  \"formatVersion\": 1,\n  \"folders\": []\n}\n");
    const std::vector<SoundFolder> folders = {{"Interface", {{"Kn\xC3\xB6pfe", {}, {"SOUND_CLICK01"}}}, {}}, {"Empty", {}, {}}};
    const std::string text = WriteSoundFoldersJson(folders);
    EXPECT_EQ(text,
              "{\n  \"formatVersion\": 1,\n  \"folders\": [\n    {\n      \"name\": \"Interface\",\n      \"folders\": [\n        {\n"
              "          \"name\": \"Kn\xC3\xB6pfe\",\n          \"sounds\": [\n            \"SOUND_CLICK01\"\n          ]\n        }\n      ]\n"
              "    },\n    {\n      \"name\": \"Empty\"\n    }\n  ]\n}\n");
    std::vector<SoundFolder> back;
    std::vector<ItemDataIssue> issues;
    ReadSoundFoldersJson(text, "f", back, issues);
    EXPECT_TRUE(issues.empty());
    EXPECT_EQ(back, folders);
}

}  // namespace
}  // namespace Data::Sounds

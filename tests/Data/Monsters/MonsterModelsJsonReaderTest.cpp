#include "Data/Monsters/ModelFile/MonsterModelsJson.h"

#include <gtest/gtest.h>

namespace {

using namespace Data::Monsters;
using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;

const std::string kFile = "Data/Monsters/Models.json";

struct Read {
    std::vector<MonsterModelDefinition> definitions;
    std::vector<ItemDataIssue> issues;
};

Read ReadText(const std::string& text)
{
    Read read;
    ReadMonsterModelsJson(text, kFile, read.definitions, read.issues);
    return read;
}

// A file of one model: the hound with `extra` keys added to its object.
std::string OneModel(const std::string& extra, int version = 2)
{
    return R"({"formatVersion": )" + std::to_string(version) +
           R"(, "models": [{"slot": "MONSTER_MODEL_HOUND", "file": "Monster/Hound.bmd", "textureFolders": ["Monster"])" +
           (extra.empty() ? "" : ", " + extra) + "}]}";
}

std::string Describe(const std::vector<ItemDataIssue>& issues)
{
    std::string text;
    for (const auto& issue : issues) {
        text += issue.ToString() + "\n";
    }
    return text;
}

TEST(MonsterModelsJsonReaderTest, ReadsEveryKey)
{
    const auto read = ReadText(OneModel(R"(
        "animations": {"walk": 1.5, "stop1": 0},
        "holdLastFrame": [],
        "mapTextureFolders": [{"maps": [3, {"map": 7, "stage": 2}], "folders": ["Monster/Winter"]}],
        "textureNames": {"7": "b.jpg", "3": "a.jpg", "07": "c.jpg"},
        "headBone": -1, "streamMesh": -128, "noneBlendMeshes": [4, 2],
        "cues": [{"name": "bite", "animation": "attack1", "frames": [2, 4.5]}],
        "timers": [{"name": "hair swing", "animation": "walk", "everyMs": 250}],
        "namedBones": {"jaw": 12, "tail": 3},
        "bitmaps": [{"file": "Monster/glow.tga", "slot": "BITMAP_ROBE+5", "filter": "linear", "wrap": "repeat"},
                    {"file": "Monster/skin.tga", "slot": "BITMAP_MONSTER_SKIN+1"}],
        "parts": [{"slot": "MODEL_MERCHANT_FEMALE_HEAD", "file": "Npc/Head.bmd", "textureFolders": ["Npc"],
                   "animations": {"stop2": 0.5}, "holdLastFrame": ["die"], "maps": [1]},
                  {"effect": "MODEL_ICE", "file": "Effect/Ice.bmd", "textureFolders": ["Effect"]}],
        "boundingBox": {"min": [-50, -50, 0], "max": [50, 50.5, 150]},
        "linkBones": [5, 5])"));
    ASSERT_EQ(read.issues.size(), 0U) << Describe(read.issues);
    ASSERT_EQ(read.definitions.size(), 1U);
    const auto& d = read.definitions[0];
    EXPECT_EQ(d.slot, "MONSTER_MODEL_HOUND");
    EXPECT_EQ(d.load.file, "Monster/Hound.bmd");
    EXPECT_EQ(d.load.textureFolders, std::vector<std::string>{"Monster"});
    EXPECT_EQ(d.load.animationSpeeds, (std::vector<std::pair<int, float>>{{0, 0.0F}, {2, 1.5F}}));
    ASSERT_TRUE(d.load.holdLastFrame.has_value());
    EXPECT_TRUE(d.load.holdLastFrame->empty());
    ASSERT_EQ(d.mapTextureFolders.size(), 1U);
    EXPECT_EQ(d.mapTextureFolders[0].maps.size(), 2U);
    EXPECT_EQ(d.textureNames,
              (std::vector<std::pair<int, std::string>>{{3, "a.jpg"}, {7, "b.jpg"}, {7, "c.jpg"}}));
    EXPECT_EQ(d.headBone, -1);
    EXPECT_EQ(d.streamMesh, -128);
    EXPECT_EQ(d.noneBlendMeshes, (std::vector<int>{4, 2}));
    ASSERT_EQ(d.cues.size(), 1U);
    EXPECT_EQ(d.cues[0].animation, 3);
    EXPECT_EQ(d.cues[0].frames, (std::pair<float, float>{2.0F, 4.5F}));
    ASSERT_EQ(d.timers.size(), 1U);
    EXPECT_EQ(d.timers[0].everyMs, 250);
    EXPECT_EQ(d.namedBones, (std::vector<std::pair<std::string, int>>{{"jaw", 12}, {"tail", 3}}));
    ASSERT_EQ(d.bitmaps.size(), 2U);
    EXPECT_TRUE(d.bitmaps[0].linearFilter);
    EXPECT_TRUE(d.bitmaps[0].repeatWrap);
    EXPECT_FALSE(d.bitmaps[1].linearFilter);
    EXPECT_FALSE(d.bitmaps[1].repeatWrap);
    ASSERT_EQ(d.parts.size(), 2U);
    EXPECT_EQ(d.parts[0].slot, "MODEL_MERCHANT_FEMALE_HEAD");
    EXPECT_EQ(d.parts[0].load.holdLastFrame, std::vector<int>{6});
    EXPECT_EQ(d.parts[0].maps.size(), 1U);
    EXPECT_EQ(d.parts[1].effect, "MODEL_ICE");
    EXPECT_EQ(d.body.min, (std::array<float, 3>{-50.0F, -50.0F, 0.0F}));
    EXPECT_EQ(d.body.max, (std::array<float, 3>{50.0F, 50.5F, 150.0F}));
    EXPECT_EQ(d.body.linkBones, (std::vector<int>{5, 5}));
}

TEST(MonsterModelsJsonReaderTest, VersionOneWithoutSoundKeysReadsLikeVersionTwo)
{
    const auto one = ReadText(OneModel(R"("headBone": 3)", 1));
    const auto two = ReadText(OneModel(R"("headBone": 3)", 2));
    EXPECT_TRUE(one.issues.empty());
    EXPECT_EQ(one.definitions, two.definitions);
}

TEST(MonsterModelsJsonReaderTest, AbsentOptionalsDifferFromEmptyOnes)
{
    const auto read = ReadText(OneModel(""));
    ASSERT_EQ(read.definitions.size(), 1U);
    EXPECT_FALSE(read.definitions[0].load.holdLastFrame.has_value());
    EXPECT_FALSE(read.definitions[0].body.linkBones.has_value());
    EXPECT_FALSE(read.definitions[0].headBone.has_value());
}

struct BadCase {
    const char* name;
    std::string text;
    std::string field;
    std::string message;
    ItemDataIssueSeverity severity = ItemDataIssueSeverity::Fatal;
    std::size_t definitions = 0;
};

std::ostream& operator<<(std::ostream& out, const BadCase& c)
{
    return out << c.name;
}

const std::string kHound = "model MONSTER_MODEL_HOUND ";

const BadCase kBadCases[] = {
    {"InvalidJson", "{", "", "invalid JSON: "},
    {"NoObject", "[1]", "", "the file must contain a JSON object"},
    {"VersionThree", R"({"formatVersion": 3, "models": []})", "formatVersion",
     "version 3 is not supported (this client reads up to 2)"},
    {"VersionZero", R"({"formatVersion": 0, "models": []})", "formatVersion",
     "version 0 is not supported (this client reads up to 2)"},
    {"VersionAsFloat", R"({"formatVersion": 2.0, "models": []})", "formatVersion", "missing or not a whole number"},
    {"VersionAsText", R"({"formatVersion": "2", "models": []})", "formatVersion", "missing or not a whole number"},
    {"ModelsIsObject", R"({"formatVersion": 2, "models": {}})", "models", "missing or not a list of models"},
    {"EntryIsText", R"({"formatVersion": 2, "models": ["x"]})", "models[0]", "must be an object"},
    {"UnknownSlot", R"({"formatVersion": 2, "models": [{"slot": "MONSTER_MODEL_NOBODY", "file": 5}]})",
     "models[0].slot", "missing or not a monster model type (MONSTER_MODEL_...) or an NPC model slot"},
    {"LowerCaseSlot", R"({"formatVersion": 2, "models": [{"slot": "monster_model_hound"}]})", "models[0].slot",
     "missing or not a monster model type (MONSTER_MODEL_...) or an NPC model slot"},
    {"FileMissing", R"({"formatVersion": 2, "models": [{"slot": "MODEL_SMITH", "textureFolders": ["a/"]}]})",
     "model MODEL_SMITH file", "missing"},
    {"FolderMissing", R"({"formatVersion": 2, "models": [{"slot": "MODEL_SMITH", "file": "a.bmd"}]})",
     "model MODEL_SMITH textureFolders", "missing"},
    {"NotBmd", R"({"formatVersion": 2, "models": [{"slot": "MODEL_SMITH", "file": "a.glb", "textureFolders": ["a"]}]})",
     "model MODEL_SMITH file", "must be a .bmd file"},
    {"CapitalBmdIsFine", R"({"formatVersion": 2, "models": [{"slot": "MODEL_SMITH", "file": "A.BMD", "textureFolders": ["a"], "x": 1}]})",
     "model MODEL_SMITH x", "unknown field, ignored", ItemDataIssueSeverity::Warning, 1},
    {"ThreeCharacterFile", R"({"formatVersion": 2, "models": [{"slot": "MODEL_SMITH", "file": "bmd", "textureFolders": ["a"]}]})",
     "model MODEL_SMITH file", "must be a .bmd file"},
    {"BackslashFile", R"({"formatVersion": 2, "models": [{"slot": "MODEL_SMITH", "file": "a\\b.bmd", "textureFolders": ["a"]}]})",
     "model MODEL_SMITH file", "must use / between folders"},
    {"EmptyFolders", R"({"formatVersion": 2, "models": [{"slot": "MODEL_SMITH", "file": "a.bmd", "textureFolders": []}]})",
     "model MODEL_SMITH textureFolders", "must be a list of one folder or more"},
    {"RetiredWorldFolders", OneModel(R"("worldTextureFolders": [], "mapTextureFolders": 5)"),
     kHound + "worldTextureFolders", "was renamed to mapTextureFolders, with the map numbers the server sends"},
    {"MapFoldersNoList", OneModel(R"("mapTextureFolders": {})"), kHound + "mapTextureFolders", "must be a list"},
    {"MapFoldersNoFolders", OneModel(R"("mapTextureFolders": [{"maps": [1]}])"), kHound + "mapTextureFolders[0]",
     "must be an object with maps and folders"},
    {"SoundsMoved", OneModel(R"("sounds": [])"), kHound + "sounds",
     "is gone since format 2: sounds are in the sound sets of Sounds.json, which the monsters name (soundSet)"},
    {"AnimationsNoObject", OneModel(R"("animations": [1])"), kHound + "animations",
     "must be an object of animation speeds"},
    {"AnimationUnknown", OneModel(R"("animations": {"fly": 1})"), kHound + "animations.fly",
     "is not an animation (stop1, stop2, walk, attack1, ... or a number from 12)"},
    {"AnimationNegative", OneModel(R"("animations": {"walk": -1})"), kHound + "animations.walk",
     "must be a number of 0 or more"},
    {"AnimationBeyondFloats", OneModel(R"("animations": {"walk": 1e39})"), kHound + "animations.walk",
     "must be a number of 0 or more"},
    {"BoxBeyondFloats", OneModel(R"("boundingBox": {"max": [1, 2, -1e39]})"), kHound + "boundingBox.max",
     "must be a list of three numbers"},
    {"TextureMesh50", OneModel(R"("textureNames": {"50": "a"})"), kHound + "textureNames.50",
     "the mesh must be a number from 0 to 49"},
    {"TextureMeshMinus", OneModel(R"("textureNames": {"-1": "a"})"), kHound + "textureNames.-1",
     "the mesh must be a number from 0 to 49"},
    {"TextureMeshPlus", OneModel(R"("textureNames": {"+3": "a"})"), kHound + "textureNames.+3",
     "the mesh must be a number from 0 to 49"},
    {"TextureMeshLetters", OneModel(R"("textureNames": {"3a": "a"})"), kHound + "textureNames.3a",
     "the mesh must be a number from 0 to 49"},
    {"TextureMeshEmpty", OneModel(R"("textureNames": {"": "a"})"), kHound + "textureNames.",
     "the mesh must be a number from 0 to 49"},
    {"TextureNameLong", OneModel(R"("textureNames": {"1": "abcdefghijabcdefghijabcdefghij12"})"),
     kHound + "textureNames.1", "must have at most 31 characters"},
    {"HeadBoneLow", OneModel(R"("headBone": -2)"), kHound + "headBone",
     "must be a whole number from -1 to 2147483647"},
    {"StreamMeshHigh", OneModel(R"("streamMesh": 128)"), kHound + "streamMesh",
     "must be a whole number from -128 to 127"},
    {"NoneBlendRepeat", OneModel(R"("noneBlendMeshes": [3, 3])"), kHound + "noneBlendMeshes", "has 3 more than once"},
    {"CueShape", OneModel(R"("cues": [{"name": "a", "animation": "walk"}])"), kHound + "cues[0]",
     "must be an object with name, animation and frames"},
    {"CueFrames", OneModel(R"("cues": [{"name": "a", "animation": "walk", "frames": [4, 2]}])"),
     kHound + "cues[0].frames", "must be two frames, the first below the second: [7, 8]"},
    {"CueAnimation", OneModel(R"("cues": [{"name": "a", "animation": 2, "frames": [1, 2]}])"),
     kHound + "cues[0].animation", "is not an animation"},
    {"CueTwice",
     OneModel(R"("cues": [{"name": "a", "animation": "walk", "frames": [1, 2]}, {"name": "a", "animation": "walk", "frames": [1, 2]}])"),
     kHound + "cues[1].name", "\"a\" is the name of another cue of the model"},
    {"FiveTimers", OneModel(R"("timers": [1, 2, 3, 4, 5])"), kHound + "timers", "must be a list of 4 timers or fewer"},
    {"TimerEvery", OneModel(R"("timers": [{"name": "t", "animation": "walk", "everyMs": 0}])"),
     kHound + "timers[0].everyMs", "must be a whole number from 1 to 60000"},
    {"TimerTwice",
     OneModel(R"("timers": [{"name": "t", "animation": "walk", "everyMs": 5}, {"name": "t", "animation": "die", "everyMs": 5}])"),
     kHound + "timers[1].name", "\"t\" is the name of another timer of the model"},
    {"BoneEmptyName", OneModel(R"("namedBones": {"": 1})"), kHound + "namedBones", "a name must not be empty"},
    {"BoneNegative", OneModel(R"("namedBones": {"jaw": -1})"), kHound + "namedBones.jaw",
     "must be a whole number from 0 to 2147483647"},
    {"BitmapFilterCase", OneModel(R"("bitmaps": [{"file": "a.tga", "slot": "s", "filter": "Linear"}])"),
     kHound + "bitmaps[0].filter", "must be linear or nearest"},
    {"BitmapWrap", OneModel(R"("bitmaps": [{"file": "a.tga", "slot": "s", "wrap": 1}])"), kHound + "bitmaps[0].wrap",
     "must be repeat or clamp"},
    {"PartBoth", OneModel(R"("parts": [{"slot": "MODEL_SMITH", "effect": "X"}])"), kHound + "parts[0]",
     "must have a slot or an effect, not both"},
    {"PartWithoutFile", OneModel(R"("parts": [{"slot": "MODEL_SMITH", "textureFolders": ["a"]}])"), kHound + "file",
     "missing"},
    {"PartWorlds", OneModel(R"("parts": [{"slot": "MODEL_SMITH", "file": "a.bmd", "textureFolders": ["a"], "worlds": []}])"),
     kHound + "parts[0].worlds", "was renamed to maps, with the map numbers the server sends"},
    {"BoxTwoNumbers", OneModel(R"("boundingBox": {"min": [1, 2]})"), kHound + "boundingBox.min",
     "must be a list of three numbers"},
    {"ThreeLinkBones", OneModel(R"("linkBones": [1, 2, 3])"), kHound + "linkBones",
     "must be a list of at most two bones"},
    {"LinkBoneHigh", OneModel(R"("linkBones": [256])"), kHound + "linkBones[0]", "must be a whole number from 0 to 255"},
    {"UnknownModelKey", OneModel(R"("colour": 1)"), kHound + "colour", "unknown field, ignored",
     ItemDataIssueSeverity::Warning, 1},
    {"UnknownTopKey", R"({"formatVersion": 2, "note": 1, "models": []})", "note", "unknown field, ignored",
     ItemDataIssueSeverity::Warning},
    {"UnknownBoxKey", OneModel(R"("boundingBox": {"mid": 1})"), kHound + "boundingBox.mid", "unknown field, ignored",
     ItemDataIssueSeverity::Warning, 1},
};

class MonsterModelsJsonBadInputTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(MonsterModelsJsonBadInputTest, GivesTheIssueAtItsPlace)
{
    const BadCase& c = GetParam();
    const auto read = ReadText(c.text);
    ASSERT_FALSE(read.issues.empty()) << c.text;
    const auto& issue = read.issues.front();
    EXPECT_EQ(issue.severity, c.severity) << Describe(read.issues);
    EXPECT_EQ(issue.file, kFile);
    EXPECT_EQ(issue.group, -1);
    EXPECT_EQ(issue.index, -1);
    EXPECT_EQ(issue.field, c.field) << Describe(read.issues);
    EXPECT_EQ(issue.message.substr(0, c.message.size()), c.message) << Describe(read.issues);
    EXPECT_EQ(read.definitions.size(), c.definitions);
}

INSTANTIATE_TEST_SUITE_P(Cases, MonsterModelsJsonBadInputTest, ::testing::ValuesIn(kBadCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(MonsterModelsJsonReaderTest, ReadsOnAfterAFaultyModelAndRefusesASecondEntryOfOneSlot)
{
    const auto read = ReadText(R"({"formatVersion": 2, "models": [
        {"slot": "MODEL_SMITH", "file": "a.bmd", "textureFolders": ["a"], "headBone": "x"},
        {"slot": "MODEL_SMITH", "file": "b.bmd", "textureFolders": ["b"]},
        {"slot": "MODEL_SMITH", "file": "c.bmd", "textureFolders": ["c"]},
        {"slot": "MONSTER_MODEL_BULL_FIGHTER", "file": "d.bmd", "textureFolders": ["d"]}]})");
    ASSERT_EQ(read.definitions.size(), 2U);
    EXPECT_EQ(read.definitions[0].load.file, "b.bmd");
    EXPECT_EQ(read.definitions[1].slot, "MONSTER_MODEL_BULL_FIGHTER");
    ASSERT_EQ(read.issues.size(), 2U) << Describe(read.issues);
    EXPECT_EQ(read.issues[0].field, "model MODEL_SMITH headBone");
    EXPECT_EQ(read.issues[1].field, "model MODEL_SMITH slot");
    EXPECT_EQ(read.issues[1].message, "is in the list more than once");
}

TEST(MonsterModelsJsonReaderTest, ReportsEveryMovedSoundKeyInOrder)
{
    const auto read = ReadText(OneModel(
        R"("soundEventWorlds": 1, "soundEventMaps": 1, "soundEvents": 1, "soundSlots": 1, "sounds": 1)"));
    ASSERT_EQ(read.issues.size(), 5U);
    const char* order[] = {"sounds", "soundSlots", "soundEvents", "soundEventMaps", "soundEventWorlds"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(read.issues[i].field, kHound + order[i]);
    }
    EXPECT_TRUE(read.definitions.empty());
}

TEST(MonsterModelsJsonReaderTest, AFaultyMinKeepsACorrectMax)
{
    const auto read = ReadText(OneModel(R"("boundingBox": {"min": [1], "max": [1, 2, 3]})"));
    ASSERT_EQ(read.issues.size(), 1U);
    // The model is dropped, but the reading went on through max: one issue only.
    EXPECT_EQ(read.issues[0].field, kHound + "boundingBox.min");
}

TEST(MonsterModelsJsonReaderTest, KeepsWhatTheListsHeldBefore)
{
    Read read;
    read.definitions.emplace_back();
    read.issues.emplace_back();
    ReadMonsterModelsJson("{", kFile, read.definitions, read.issues);
    EXPECT_EQ(read.definitions.size(), 1U);
    EXPECT_EQ(read.issues.size(), 2U);
}

TEST(MonsterModelsJsonReaderTest, MonsterModelFieldJoinsSlotAndPath)
{
    EXPECT_EQ(MonsterModelField("MONSTER_MODEL_BULL_FIGHTER", "cues[0].name"),
              "model MONSTER_MODEL_BULL_FIGHTER cues[0].name");
}

}  // namespace

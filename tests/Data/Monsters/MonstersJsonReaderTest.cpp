#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Monsters/MonsterFile/MonstersJson.h"

namespace {

using namespace Data::Monsters;
using Data::Items::ItemDataIssue;

struct Read {
    std::vector<MonsterGroup> groups;
    UnknownMonsterLook look;
    MonsterTalkTexts talkTexts{{"old", MonsterAltarContract()}};
    std::vector<std::string> issues;  // "severity number place: message"
};

Read ReadFile(const std::string& text)
{
    Read read;
    std::vector<ItemDataIssue> issues;
    ReadMonstersJson(text, "Monsters.json", read.groups, read.look, read.talkTexts, issues);
    for (const auto& issue : issues) {
        EXPECT_EQ(issue.file, "Monsters.json");
        EXPECT_EQ(issue.group, -1);
        read.issues.push_back(std::string(Data::Items::GetSeverityName(issue.severity)) + " " +
                              std::to_string(issue.index) + " " + issue.field + ": " + issue.message);
    }
    return read;
}

std::vector<std::int32_t> Numbers(const std::vector<MonsterGroup>& groups)
{
    std::vector<std::int32_t> numbers;
    for (const auto& group : groups) {
        for (const auto& definition : group.numbers) {
            numbers.push_back(definition.number);
        }
    }
    return numbers;
}

std::string V1(const std::string& entries)
{
    return R"({"formatVersion": 1, "monsters": [)" + entries + "]}";
}
std::string V2(const std::string& entries)
{
    return R"({"formatVersion": 2, "monsters": [)" + entries + "]}";
}

struct Case {
    const char* name;
    std::string text;
    std::vector<std::int32_t> numbers;  // the defined numbers in group order
    std::vector<std::string> issues;
};

class MonstersJsonReadTest : public testing::TestWithParam<Case> {};

TEST_P(MonstersJsonReadTest, DefinesAndReports)
{
    const Case& c = GetParam();
    const Read read = ReadFile(c.text);
    EXPECT_EQ(Numbers(read.groups), c.numbers) << c.text;
    EXPECT_EQ(read.issues, c.issues) << c.text;
}

const std::string kHound = R"("name": "Hound", "kind": "monster", "model": "MONSTER_MODEL_HOUND")";

const Case kCases[] = {
    {"RootList", "[]", {}, {"fatal -1 : the file must contain a JSON object"}},
    {"VersionZero", R"({"formatVersion": 0})", {},
     {"fatal -1 formatVersion: version 0 is not supported (this client reads up to 2)"}},
    {"VersionThree", R"({"formatVersion": 3})", {},
     {"fatal -1 formatVersion: version 3 is not supported (this client reads up to 2)"}},
    {"NoMonsters", R"({"formatVersion": 2, "extra": 1})", {},
     {"warning -1 extra: unknown field, ignored", "fatal -1 monsters: missing or not a list of monsters"}},
    {"OneNumberEntries", V1("{\"number\": 5, " + kHound + "}, {\"number\": 6, " + kHound + ", \"maps\": [1]}"),
     {5, 6}, {"warning 6 monster 6 maps: unknown field, ignored"}},
    {"BadNumbers",
     V1(R"({"number": 1024}, {"number": -1}, {"number": 5.5}, {"number": "5"}, 7)"), {},
     {"fatal -1 monsters[0].number: missing or not a whole number from 0 to 1023",
      "fatal -1 monsters[1].number: missing or not a whole number from 0 to 1023",
      "fatal -1 monsters[2].number: missing or not a whole number from 0 to 1023",
      "fatal -1 monsters[3].number: missing or not a whole number from 0 to 1023",
      "fatal -1 monsters[4]: must be an object"}},
    {"RepeatedNumbers", V1("{\"number\": 5, " + kHound + "}, {\"number\": 5, " + kHound + "}"), {5},
     {"fatal 5 monster 5 number: is in the list more than once"}},
    {"GroupAllTaken",
     V2("{" + kHound + R"(, "numbers": [{"number": 5}]}, {)" + kHound + R"(, "numbers": [{"number": 5}]})"), {5},
     {"fatal 5 monster 5 number: is in the list more than once"}},
    {"NumbersMissingOrEmpty", V2("{" + kHound + "}, {" + kHound + R"(, "numbers": []})"), {},
     {"fatal -1 monsters[0].numbers: missing or not a list of one or more numbers",
      "fatal -1 monsters[1].numbers: missing or not a list of one or more numbers"}},
    {"BareNumber", V2("{" + kHound + R"(, "numbers": [7]})"), {},
     {"fatal -1 monsters[0].numbers[0]: must be an object with the number and its own values"}},
    {"MemberWithoutNumber", V2("{" + kHound + R"(, "numbers": [{"number": 3}, {"name": "x"}, {"number": 4}]})"),
     {3, 4}, {"fatal -1 monsters[0].numbers[1].number: missing or not a whole number from 0 to 1023"}},
    {"SharedKindMissing", V2(R"({"name": "Hound", "numbers": [{"number": 8}, {"number": 9}]})"), {},
     {"fatal 8 monster 8 kind: missing or not monster, npc, trap or other"}},
    {"SharedEmptyModel", V2(R"({"name": "Hound", "kind": "monster", "model": "", "soundSet": "", "numbers": [{"number": 8}]})"),
     {},
     {"fatal 8 monster 8 model: must be a model of the model list (MONSTER_MODEL_..., MODEL_...), player, "
      "MODEL_WARCRAFT, MODEL_BALL or mapObject <number>",
      "fatal 8 monster 8 soundSet: must be the name of a sound set"}},
    {"NameProblems", V2(R"({"name": {"en": "Hound", "de": 5}, "kind": "npc", "numbers": [{"number": 2, "name": 7}, {"number": 3}]})"),
     {}, {"fatal 2 monster 2 name.de: must be a text"}},
    {"NumberNameNotText", V2(R"({"name": "Hound", "kind": "npc", "numbers": [{"number": 2, "name": 7}, {"number": 3}]})"),
     {3}, {"fatal 2 monster 2 name: must be a text or an object of texts by language"}},
    {"NumberTakesVariantModel",
     V2("{" + kHound +
        R"(, "randomVariants": [{"model": "MONSTER_MODEL_LICH"}], "numbers": [{"number": 1, "model": "MONSTER_MODEL_LICH"}, {"number": 2}]})"),
     {2}, {"fatal 1 monster 1 randomVariants: MONSTER_MODEL_LICH is the entry's model and a variant's"}},
    {"UnknownKeys", V2("{" + kHound + R"(, "size": 1, "maps": [2], "numbers": [{"number": 7, "colour": 1}]})"), {7},
     {"warning 7 monster 7 size: unknown field, ignored", "warning 7 monster 7 maps: unknown field, ignored",
      "warning 7 monster 7 colour: unknown field, ignored"}},
    {"SetupProblemDropsNumber", V2("{" + kHound + R"(, "numbers": [{"number": 7, "scale": "big"}, {"number": 8}]})"),
     {8}, {"fatal 7 monster 7 scale: must be a number"}},
    {"Attacks",
     V2("{" + kHound +
        R"(, "attacks": {"monsterSkills": {"012": "attack1", "0": "none"}, "skills": {"65535": "x"}, "otherwise": ["attack1"], "otherwiseRandom": "rand", "clearSkill": "sometimes", "sound": "SOUND_NOWHERE", "soundAtMonster": 1, "loud": true}, "numbers": [{"number": 4}]})"),
     {},
     {"fatal 4 monster 4 attacks.monsterSkills.012: must be a skill number from 0 to 65534, without leading zeros",
      "fatal 4 monster 4 attacks.skills.65535: must be a skill number from 0 to 65534, without leading zeros",
      "fatal 4 monster 4 attacks: has otherwise or otherwiseRandom, not both",
      "fatal 4 monster 4 attacks.otherwise: must be an animation (attack1, shock, appear, ...), none, generic or a "
      "list of two or more animations played in turn",
      "fatal 4 monster 4 attacks.clearSkill: must be never, onMatch, onNoMatch, always or afterAttack",
      "fatal 4 monster 4 attacks.sound: must be a SOUND_ id that the monster data can name",
      "fatal 4 monster 4 attacks.soundAtMonster: must be true or false",
      "warning 4 monster 4 attacks loud: unknown field, ignored"}},
    {"MapVariants",
     V2("{" + kHound +
        R"(, "mapVariants": [{"maps": [3]}, {"maps": [{"map": 3, "stage": 2}], "scale": 2}, {"maps": [], "model": "x"}, {"maps": [4], "scale": null, "wind": 1}, 5], "numbers": [{"number": 4}]})"),
     {},
     {"warning 4 monster 4 mapVariants[0]: changes nothing: it has no model, attacks or setup field",
      "fatal 4 monster 4 mapVariants[1].maps: names map 3 stage 2, which an earlier map variant names (map 3)",
      "fatal 4 monster 4 mapVariants[2].maps: must be a list of one or more maps",
      "fatal 4 monster 4 mapVariants[2].model: must be a model, as the monster's model names one",
      "fatal 4 monster 4 mapVariants[3].scale: must be a value: a map variant changes a field, it does not clear it",
      "warning 4 monster 4 mapVariants[3] wind: unknown field, ignored",
      "fatal 4 monster 4 mapVariants[4]: must be an object with maps and the fields it changes"}},
    {"RandomVariants",
     V2("{" + kHound +
        R"(, "randomVariants": [{"model": "MONSTER_MODEL_HOUND"}, {"model": "MONSTER_MODEL_LICH", "soundSet": ""}, 3, {"model": "MONSTER_MODEL_LICH", "tint": 1}, {"model": "MONSTER_MODEL_LICH"}], "numbers": [{"number": 4}]})"),
     {},
     {"fatal 4 monster 4 randomVariants[0].model: MONSTER_MODEL_HOUND is the entry's model or another variant's",
      "fatal 4 monster 4 randomVariants[1].soundSet: must be the name of a sound set",
      "fatal 4 monster 4 randomVariants[2].model: must be the model of the look, as the monster's model names one",
      "warning 4 monster 4 randomVariants[3] tint: unknown field, ignored",
      "fatal 4 monster 4 randomVariants[4].model: MONSTER_MODEL_LICH is the entry's model or another variant's"}},
    {"MissingTalkTextSet",
     R"({"formatVersion": 2, "talkTexts": {"altar1": "plain"}, "monsters": [{"name": "Keeper", "kind": "npc", "onTalk": [{"dizovezAltarContract": "altar1"}, {"dizovezAltarContract": "altar2"}], "mapVariants": [{"maps": [5], "stateVariants": [{"state": "dizovezElfTime"}, {"state": "dizovezReady", "onTalk": [{"send": "talk"}, {"send": "talk"}, {"dizovezAltarContract": "altar3"}]}]}], "numbers": [{"number": 7}, {"number": 8}]}]})",
     {7, 8},
     {"fatal -1 talkTexts.altar1: must be an object of its texts: canContract, proceed, onMount, needGuardian, "
      "destroyed, ongoing",
      "fatal 7 monster 7 onTalk[1].dizovezAltarContract: names altar2, which talkTexts does not have",
      "fatal 7 monster 7 mapVariants[0].stateVariants[1].onTalk[2].dizovezAltarContract: names altar3, which "
      "talkTexts does not have",
      "fatal 8 monster 8 onTalk[1].dizovezAltarContract: names altar2, which talkTexts does not have",
      "fatal 8 monster 8 mapVariants[0].stateVariants[1].onTalk[2].dizovezAltarContract: names altar3, which "
      "talkTexts does not have"}},
};

INSTANTIATE_TEST_SUITE_P(MonstersJson, MonstersJsonReadTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

TEST(MonstersJsonReaderTest, AFileThatIsNotReadLeavesEveryOutput)
{
    const Read read = ReadFile("{");
    ASSERT_EQ(read.issues.size(), 1U);
    EXPECT_EQ(read.issues[0].rfind("fatal -1 : invalid JSON: ", 0), 0U) << read.issues[0];
    EXPECT_EQ(read.talkTexts.size(), 1U);
    EXPECT_EQ(read.look.model, "MONSTER_MODEL_GHOST");
}

TEST(MonstersJsonReaderTest, ReadsTheLook)
{
    const Read read = ReadFile(
        R"({"formatVersion": 2, "unknownMonsters": {"model": "MONSTER_MODEL_LICH", "scale": 0.5, "glow": [1, 0, 0], "marks": false, "messageSeconds": 3600, "for": ["noModel"], "size": 2}, "monsters": []})");
    EXPECT_EQ(read.issues, std::vector<std::string>{"warning -1 unknownMonsters size: unknown field, ignored"});
    EXPECT_EQ(read.look.model, "MONSTER_MODEL_LICH");
    EXPECT_EQ(read.look.scale, 0.5F);
    EXPECT_EQ(read.look.glow, (std::array<float, 3>{1.0F, 0.0F, 0.0F}));
    EXPECT_FALSE(read.look.marks);
    EXPECT_EQ(read.look.messageSeconds, 3600);
    EXPECT_FALSE(read.look.noEntry);
    EXPECT_TRUE(read.look.noModel);
    EXPECT_FALSE(read.look.missingFile);
    EXPECT_TRUE(read.talkTexts.empty()) << "a file without talkTexts still empties the sets";
}

TEST(MonstersJsonReaderTest, RefusedLookValuesKeepThePreset)
{
    const Read read = ReadFile(
        R"({"formatVersion": 2, "unknownMonsters": {"model": "MODEL_NOWHERE", "scale": 0, "glow": [1, 0], "marks": 1, "messageSeconds": 10.5, "for": ["noModel", "always"]}, "monsters": []})");
    EXPECT_EQ(read.issues,
              (std::vector<std::string>{
                  "error -1 unknownMonsters.model: MODEL_NOWHERE is no model: the default stays",
                  "fatal -1 unknownMonsters.scale: must be a number above 0",
                  "fatal -1 unknownMonsters.glow: must be three numbers: [red, green, blue]",
                  "fatal -1 unknownMonsters.marks: must be true or false",
                  "fatal -1 unknownMonsters.messageSeconds: must be whole seconds from 0 to 3600 (0: only when it appears)",
                  "error -1 unknownMonsters.for: always is not noEntry, noModel or missingFile"}));
    const UnknownMonsterLook preset;
    EXPECT_EQ(read.look.model, preset.model);
    EXPECT_EQ(read.look.scale, preset.scale);
    EXPECT_EQ(read.look.messageSeconds, preset.messageSeconds);
    EXPECT_FALSE(read.look.noEntry);
    EXPECT_TRUE(read.look.noModel);

    const Read notTexts =
        ReadFile(R"({"formatVersion": 2, "unknownMonsters": {"for": [1]}, "monsters": []})");
    EXPECT_TRUE(notTexts.look.noEntry && notTexts.look.noModel && notTexts.look.missingFile);
}

TEST(MonstersJsonReaderTest, ReadsTalkTextSets)
{
    const Read read = ReadFile(
        R"({"formatVersion": 2, "talkTexts": {"altar1": {"canContract": {"en": "Sign?", "de": "Unterschreiben?", "fr": 5}, "proceed": "Go", "onMount": "Get off", "needGuardian": "Guardian first", "destroyed": 1, "extra": "x"}}, "monsters": []})");
    EXPECT_EQ(read.issues, (std::vector<std::string>{
                               "fatal -1 talkTexts.altar1.canContract.fr: must be a text",
                               "fatal -1 talkTexts.altar1.destroyed: must be a text or an object of texts by language",
                               "fatal -1 talkTexts.altar1.ongoing: missing",
                               "warning -1 talkTexts.altar1 extra: unknown field, ignored"}));
    ASSERT_EQ(read.talkTexts.size(), 1U);
    const auto& set = read.talkTexts.at("altar1");
    EXPECT_EQ(set.canContract.text, "Sign?");
    EXPECT_EQ(set.canContract.GetOwn("de"), "Unterschreiben?");
    EXPECT_EQ(set.proceed.text, "Go");
    EXPECT_TRUE(set.destroyed.text.empty());
}

TEST(MonstersJsonReaderTest, NumbersStartFromTheSharedValues)
{
    const Read read = ReadFile(V2(
        R"({"name": {"en": "Hound", "de": "Hund"}, "kind": "monster", "model": "MONSTER_MODEL_HOUND", "soundSet": "hound", "attacks": {"otherwise": "generic"}, "scale": 2, "numbers": [{"number": 10}, {"number": 11, "name": "Grey hound", "model": "", "soundSet": "", "attacks": null, "scale": null, "maps": [3, {"map": 4, "stage": 2}]}, {"number": 12, "kind": "npc", "attacks": {"otherwise": ["attack1", "attack2"]}}]})"));
    EXPECT_TRUE(read.issues.empty()) << read.issues.front();
    ASSERT_EQ(read.groups.size(), 1U);
    const auto& group = read.groups[0];
    EXPECT_EQ(group.sharedValues.number, 10);
    ASSERT_EQ(group.numbers.size(), 3U);
    const auto& plain = group.numbers[0];
    EXPECT_EQ(plain.name.GetOwn("de"), "Hund");
    EXPECT_EQ(plain.model, "MONSTER_MODEL_HOUND");
    ASSERT_TRUE(plain.attacks.has_value());
    EXPECT_TRUE(plain.attacks->generic);
    EXPECT_EQ(plain.attacks->otherwise, std::vector<std::int32_t>{3});
    const auto& grey = group.numbers[1];
    EXPECT_EQ(grey.name.text, "Grey hound");
    EXPECT_TRUE(grey.name.localeTexts.empty()) << "a plain name replaces every locale";
    EXPECT_TRUE(grey.model.empty());
    EXPECT_TRUE(grey.soundSet.empty());
    EXPECT_FALSE(grey.attacks.has_value());
    EXPECT_FALSE(grey.setup.scale.has_value());
    EXPECT_EQ(grey.maps, (std::vector<Data::Maps::MapRef>{{3, 0}, {4, 2}}));
    const auto& npc = group.numbers[2];
    EXPECT_EQ(npc.kind, MonsterKind::Npc);
    EXPECT_EQ(npc.attacks->otherwise, (std::vector<std::int32_t>{3, 4}));
    EXPECT_EQ(npc.setup.scale, 2.0F);
}

TEST(MonstersJsonReaderTest, SortsSkillPairs)
{
    const Read read = ReadFile(V1(
        "{\"number\": 1, " + kHound + R"(, "attacks": {"skills": {"20": "shock", "3": "none", "100": "attack2"}}})"));
    ASSERT_EQ(read.groups.size(), 1U);
    const auto& skills = read.groups[0].numbers[0].attacks->skills;
    EXPECT_EQ(skills, (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, -1}, {20, 5}, {100, 4}}));
}

TEST(MonstersJsonReaderTest, TheFlatFormAppendsEveryNumber)
{
    std::vector<MonsterDefinition> definitions(1);
    definitions[0].number = 900;
    std::vector<ItemDataIssue> issues;
    ReadMonstersJson(V2("{" + kHound + R"(, "numbers": [{"number": 4}, {"number": 2}]}, {)" + kHound +
                        R"(, "numbers": [{"number": 1}]})"),
                     "Monsters.json", definitions, issues);
    EXPECT_TRUE(issues.empty());
    ASSERT_EQ(definitions.size(), 4U);
    EXPECT_EQ(definitions[0].number, 900);
    EXPECT_EQ(definitions[1].number, 4);
    EXPECT_EQ(definitions[2].number, 2);
    EXPECT_EQ(definitions[3].number, 1);
}

}  // namespace

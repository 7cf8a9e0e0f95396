#include "Data/Monsters/SetupJson/MonsterSetupJson.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace Data::Monsters;
using Data::Items::ItemDataIssueSeverity;
using Json = nlohmann::ordered_json;

struct Read {
    bool ok = true;
    MonsterSetup setup;
    std::vector<std::string> issues;  // "severity place: message"
};

std::string Describe(ItemDataIssueSeverity severity, const std::string& place, const std::string& message)
{
    return std::string(Data::Items::GetSeverityName(severity)) + " " + place + ": " + message;
}

Read ReadSetup(const std::string& text, MonsterSetup start = {})
{
    Read read;
    read.setup = std::move(start);
    read.ok = ReadMonsterSetup(Json::parse(text), "monster 12 ", read.setup,
                               [&read](ItemDataIssueSeverity severity, const std::string& place,
                                       const std::string& message) {
                                   read.issues.push_back(Describe(severity, place, message));
                               });
    return read;
}

std::string Written(const MonsterSetup& setup)
{
    Json object = Json::object();
    WriteMonsterSetup(object, setup);
    return object.dump();
}

// Reading a setup object and writing back what was kept shows both the
// fields taken and the issues.
struct Case {
    const char* name;
    const char* input;
    const char* kept;  // WriteMonsterSetup of the result, compact
    std::vector<std::string> issues;
};

class SetupReadTest : public testing::TestWithParam<Case> {};

TEST_P(SetupReadTest, KeepsAndReports)
{
    const Case& c = GetParam();
    const Read read = ReadSetup(c.input);
    EXPECT_EQ(Written(read.setup), c.kept) << c.input;
    EXPECT_EQ(read.issues, c.issues) << c.input;
    bool fatal = false;
    for (const auto& issue : c.issues) {
        fatal = fatal || issue.rfind("fatal", 0) == 0;
    }
    EXPECT_EQ(read.ok, !fatal);
}

const Case kCases[] = {
    {"NotAnObject", R"([1, 2])", "{}", {}},
    {"CharacterScale", R"({"scale": "character"})", R"({"scale":"character"})", {}},
    {"NumberScale", R"({"scale": 1.5})", R"({"scale":1.5})", {}},
    {"BadScale", R"({"scale": "big"})", "{}", {"fatal monster 12 scale: must be a number"}},
    {"SkinModelByName", R"({"subType": "MODEL_PANDA"})", R"({"subType":"MODEL_PANDA"})", {}},
    {"SkinModelUnknown", R"({"subType": "MODEL_NOTHING"})", "{}",
     {"error monster 12 subType: names no skin model the code knows: MODEL_NOTHING"}},
    {"SubTypeNumber", R"({"subType": 250})", R"({"subType":250})", {}},
    {"LookLevelRange", R"({"lookLevel": 65536})", "{}",
     {"fatal monster 12 lookLevel: must be a whole number from 0 to 65535"}},
    {"LookLevelTop", R"({"lookLevel": 65535})", R"({"lookLevel":65535})", {}},
    {"GlowMeshFloat", R"({"glowMesh": 2.0})", "{}", {"fatal monster 12 glowMesh: must be a whole number"}},
    {"GlowMeshNegative", R"({"glowMesh": -5})", R"({"glowMesh":-5})", {}},
    {"PkColorUnknown", R"({"pkColor": "villain"})", "{}", {"error monster 12 pkColor: villain is not a standing"}},
    {"PkColorNotText", R"({"pkColor": 3})", "{}",
     {"fatal monster 12 pkColor: must be a standing: hero2, hero1, neutral, caution, murderer1 or murderer2"}},
    {"ClassCaseMatters", R"({"class": "ZizeRezoru"})", "{}", {"error monster 12 class: ZizeRezoru is not a class"}},
    {"ClassNumber", R"({"class": 1})", "{}",
     {"fatal monster 12 class: must be a class as the items name them: zizeRezoru, rovuZadar, ..."}},
    {"ClassKey", R"({"class": "summoner", "classStep": 2})", R"({"class":"summoner","classStep":2})", {}},
    {"ClassStepRange", R"({"classStep": 3})", "{}",
     {"fatal monster 12 classStep: must be a whole number from 0 to 2: the class, its second or third class"}},
    {"RandomLookEmpty", R"({"randomLook": []})", "{}", {"fatal monster 12 randomLook: must be a list of whole numbers"}},
    {"RandomLookBadElement", R"({"randomLook": [1, "x", 3]})", R"({"randomLook":[1,3]})",
     {"fatal monster 12 randomLook: must be a whole number"}},
    {"SpawnBuffsMixed", R"({"spawnBuffs": ["poison", 2]})", "{}", {"fatal monster 12 spawnBuffs: must be a list of names"}},
    {"SpawnBuffUnknown", R"({"spawnBuffs": ["sleepy"]})", R"({"spawnBuffs":["sleepy"]})",
     {"error monster 12 spawnBuffs: sleepy is not a buff a monster can get at spawn"}},
    {"RandomStartNotBool", R"({"randomStart": 1})", "{}", {"fatal monster 12 randomStart: must be true or false"}},
    {"TileOffsetEdges", R"({"tileOffset": [16, -16]})", R"({"tileOffset":[16,-16]})", {}},
    {"TileOffsetOutside", R"({"tileOffset": [17, 0]})", "{}",
     {"fatal monster 12 tileOffset: must be two whole numbers from -16 to 16: [x, y]"}},
    {"PositionOffset", R"({"positionOffset": [1, 2.5]})", R"({"positionOffset":[1,2.5]})", {}},
    {"PositionOffsetBool", R"({"positionOffset": [true, 1]})", "{}",
     {"fatal monster 12 positionOffset: must be two numbers: [x, y]"}},
    {"BoxOnlyMax", R"({"boundingBox": {"max": [1, 2, 3]}})", R"({"boundingBox":{"max":[1,2,3]}})", {}},
    {"BoxShortMin", R"({"boundingBox": {"min": [1, 2]}})", "{}",
     {"fatal monster 12 boundingBox.min: must be three numbers: [x, y, z]"}},
    {"BoxOnlyUnknown", R"({"boundingBox": {"size": 1}})", "{}",
     {"fatal monster 12 boundingBox: must be an object with min, max or both"}},
    {"BoxMinAndUnknown", R"({"boundingBox": {"min": [0, 0, 0], "size": 1}})", R"({"boundingBox":{"min":[0,0,0]}})",
     {"warning monster 12 boundingBox size: unknown field, ignored"}},
    {"EquipmentItems",
     R"({"equipment": {"weapons": [null, {"group": 15, "number": 511}], "helm": {"part": "MODEL_BODY_HELM+3", "group": 1}}})",
     R"({"equipment":{"weapons":[null,{"group":15,"number":511}],"helm":{"part":"MODEL_BODY_HELM+3"}}})",
     {"warning monster 12 equipment.helm group: unknown field, ignored"}},
    {"EquipmentGroupRange", R"({"equipment": {"armor": {"group": 16, "number": 1}}})",
     R"({"equipment":{"armor":{"group":0,"number":1}}})",
     {"fatal monster 12 equipment.armor.group: must be a whole number from 0 to 15"}},
    {"EquipmentMissingNumber", R"({"equipment": {"boots": {"group": 2}}})",
     R"({"equipment":{"boots":{"group":2,"number":0}}})", {"fatal monster 12 equipment.boots.number: missing"}},
    {"EquipmentThreeWeapons", R"({"equipment": {"weapons": [null, null, null], "wings": {"group": 12, "number": 3, "level": 9, "excellent": 63, "mountLook": "normal"}}})",
     R"({"equipment":{"wings":{"group":12,"number":3,"level":9,"excellent":63}}})",
     {"fatal monster 12 equipment.weapons: must be a list of up to two items (null for an empty hand)"}},
    {"EquipmentItemText", R"({"equipment": {"helper": "horse"}})", "{}",
     {R"(fatal monster 12 equipment.helper: must be an item: {"group", "number"} with "level" and "excellent" if any)"}},
    {"MountLooks", R"({"equipment": {"helper": {"group": 13, "number": 4, "mountLook": "zivudezevizo"}, "pants": {"group": 9, "number": 1, "mountLook": "pony"}}})",
     R"({"equipment":{"pants":{"group":9,"number":1,"mountLook":"pony"},"helper":{"group":13,"number":4,"mountLook":"zivudezevizo"}}})",
     {"error monster 12 equipment.pants.mountLook: pony is not a horse look"}},
    {"PartNotText", R"({"equipment": {"helm": {"part": 5}}})", "{}",
     {"fatal monster 12 equipment.helm.part: must be a slot as the code names it"}},
    {"SpawnEffectsRows",
     R"({"spawnEffects": [{"joint": "BITMAP_JOINT_THUNDER", "subType": 4, "scale": 1.5, "key": -32768, "color": [1, 0.5, 0], "bone": 3, "count": 100, "offset": [0, 0, 10], "targetOffset": [0, 0, 20], "scaleRandom": 10000}, {"particle": "BITMAP_SPARK", "key": 4, "angle": 3}, {"object": "MONSTER_MODEL_HOUND", "angle": 90}, {"eyes": [4, 5]}]})",
     R"({"spawnEffects":[{"joint":"BITMAP_JOINT_THUNDER","subType":4,"scale":1.5,"key":-32768,"color":[1,0.5,0],"bone":3,"count":100,"offset":[0,0,10],"targetOffset":[0,0,20],"scaleRandom":10000},{"particle":"BITMAP_SPARK"},{"object":"MONSTER_MODEL_HOUND","angle":90},{"eyes":[4,5]}]})",
     {}},
    {"SpawnEffectLimits",
     R"({"spawnEffects": [{"effect": "MODEL_GHOST", "count": 0, "key": -32769, "scaleRandom": 0}, {"joint": "x", "object": "y"}, {"eyes": [1, 2, 3]}, {"eyes": [4, -1]}, {"object": "MODEL_NOWHERE"}]})",
     R"({"spawnEffects":[{"effect":"MODEL_GHOST"},{"eyes":[4]},{"object":"MODEL_NOWHERE"}]})",
     {"fatal monster 12 spawnEffects[0].count: must be a whole number from 1 to 100",
      "fatal monster 12 spawnEffects[0].scaleRandom: must be a whole number from 1 to 10000",
      "fatal monster 12 spawnEffects[0].key: must be a whole number from -32768 to 32767",
      R"(fatal monster 12 spawnEffects[1]: must have one of "joint", "effect", "particle", "object" (a type as the code names it) or "eyes" (bones))",
      "fatal monster 12 spawnEffects[2].eyes: must be the bones of the right and left eye, then up to 2 more pairs",
      "fatal monster 12 spawnEffects[3].eyes: must be bones: whole numbers from 0",
      "error monster 12 spawnEffects[4].object: MODEL_NOWHERE is not a model slot"}},
    {"SpawnEffectUnknownType", R"({"spawnEffects": [{"particle": "bitmap_light"}]})",
     R"({"spawnEffects":[{"particle":"bitmap_light"}]})",
     {"error monster 12 spawnEffects[0].particle: bitmap_light is not a particle type the code has"}},
    {"AppearFull",
     R"({"appear": {"action": "appear", "blend": true, "startFrame": 2, "fadeIn": false, "appearTime": 30, "sound": "SOUND_TRAP01", "effects": [{"effect": "MODEL_GHOST"}]}})",
     R"({"appear":{"action":"appear","blend":true,"startFrame":2,"fadeIn":false,"appearTime":30,"sound":"SOUND_TRAP01","effects":[{"effect":"MODEL_GHOST"}]}})",
     {}},
    {"AppearProblems", R"({"teleport": {"action": "Jump", "blend": "yes", "effects": [{"eyes": [1, 2]}], "fade": 1}})",
     R"({"teleport":{"action":"Jump","effects":[{"eyes":[1,2]}]}})",
     {"error monster 12 teleport.action: Jump is not an animation's name",
      "fatal monster 12 teleport.blend: must be true or false",
      "fatal monster 12 teleport.effects[0]: must be a joint, an effect or a particle",
      "warning monster 12 teleport fade: unknown field, ignored"}},
    {"AppearNotObject", R"({"appear": []})", "{}",
     {"fatal monster 12 appear: must be an object: action, blend, startFrame, fadeIn, appearTime, sound, effects"}},
    {"GateDefaults", R"({"gate": {}})", R"({"gate":{"closed":"stop1","opening":"stop2","open":"walk","arrival":"opening"}})",
     {}},
    {"GateProblems", R"({"gate": {"closed": 3, "open": "Walk", "opening": "12", "arrival": "closed"}})",
     R"({"gate":{"closed":"stop1","opening":"12","open":"Walk","arrival":"opening"}})",
     {"fatal monster 12 gate.closed: must be an animation by its name: stop1, stop2, walk, ...",
      "error monster 12 gate.open: Walk is not an animation's name",
      "fatal monster 12 gate.arrival: must be opening (it opens again) or open (it stands open)"}},
    {"Hooks",
     R"({"hooks": [{"hook": "RivazivBossDrop", "boss": "Kato"}, {"hook": "VizaroGuardianRageReset"}, {"hook": "VizaroGuardianRageReset", "boss": "Nobody"}, {"hook": "Elsewhere"}, 5]})",
     R"({"hooks":[{"hook":"RivazivBossDrop"},{"hook":"VizaroGuardianRageReset","boss":"Nobody"},{"hook":"Elsewhere"}]})",
     {"warning monster 12 hooks[0] boss: unknown field, ignored",
      "fatal monster 12 hooks[1].boss: must be the hook's boss",
      "error monster 12 hooks[2].boss: Nobody is not a boss the hook knows",
      "error monster 12 hooks[3].hook: Elsewhere is not a hook the maps run at spawn",
      "fatal monster 12 hooks[4]: must be an object with the hook's name and its value"}},
    {"TalkLevel", R"({"talkLevel": {"level": 1000, "message": {"en": "Come back at level 1000", "de": "Später"}}})",
     R"({"talkLevel":{"level":1000,"message":{"en":"Come back at level 1000","de":"Später"}}})", {}},
    {"TalkLevelProblems", R"({"talkLevel": {"level": 5, "message": 5}})", R"({"talkLevel":{"level":5,"message":{"en":""}}})",
     {"fatal monster 12 talkLevel.message: must be a text or an object of texts by language"}},
    {"TalkLevelTooHigh", R"({"talkLevel": {"level": 1001, "message": "x"}})", "{}",
     {"fatal monster 12 talkLevel.level: must be a whole number from 0 to 1000"}},
    {"TileFacings", R"({"facingByTile": [{"tileX": 255, "facingStep": 1}, {"tileX": 3, "tileY": 4, "facingStep": 1}, {"tileY": 256, "facingStep": 2}]})",
     R"({"facingByTile":[{"tileX":255,"facingStep":1}]})",
     {"fatal monster 12 facingByTile[1]: must have a tileX or a tileY and a facingStep",
      "fatal monster 12 facingByTile[2].tileY: must be a whole number from 0 to 255"}},
    {"StateVariants",
     R"({"stateVariants": [{"state": "dizovezReady", "pkColor": "hero1"}, {"state": "dizovezReady", "scale": null}, {"state": "dizovezReady", "stateVariants": []}, {"state": "elsewhere", "other": 1}, {"state": 4}]})",
     R"({"stateVariants":[{"state":"dizovezReady","pkColor":"hero1"},{"state":"elsewhere"}]})",
     {"fatal monster 12 stateVariants[1].scale: must be a value: a state variant changes a field, it does not clear it",
      "fatal monster 12 stateVariants[2].stateVariants: a state variant holds no state variants",
      "error monster 12 stateVariants[3].state: elsewhere is not a state the game tells",
      "warning monster 12 stateVariants[3] other: unknown field, ignored",
      "fatal monster 12 stateVariants[4]: must be an object with a state and the fields it changes"}},
    {"TalkSteps",
     R"({"onTalk": [{"dialog": {"title": "Gate", "lines": ["Enter?"], "ok": {"request": "enterRefuge", "if": {"quest": "combo", "is": ["done"]}, "zud": 2147483647, "failure": "Not enough zud"}}}, {"send": "petInfo"}, {"message": "Bye"}, {"questWindow": {"noQuestTitleFor": ["rovuZadar", "summoner"], "other": 1}}, {"dizovezAltarContract": "altar1"}]})",
     R"({"onTalk":[{"dialog":{"title":{"en":"Gate"},"lines":[{"en":"Enter?"}],"ok":{"request":"enterRefuge","if":{"quest":"combo","is":["done"]},"zud":2147483647,"failure":{"en":"Not enough zud"}}}},{"send":"petInfo"},{"message":{"en":"Bye"}},{"questWindow":{"noQuestTitleFor":["rovuZadar","summoner"]}},{"dizovezAltarContract":"altar1"}]})",
     {}},
    {"TalkStepProblems",
     R"({"onTalk": [{"send": "talk", "message": "x"}, {"send": "Talk"}, {"dialog": {"title": "x"}}, {"dialog": {"lines": ["a", 5], "ok": {"zud": 100}}}, {"dialog": {"lines": [], "ok": {"request": "enterBarracks", "if": {"quest": "combo", "is": []}, "zud": -1}}}, {"questWindow": {"noQuestTitleFor": ["rovuZadar", "nobody"]}}, {"dizovezAltarContract": ""}, {"wave": 1}]})",
     R"({"onTalk":[{"dialog":{"lines":[]}},{"dialog":{"lines":[{"en":"a"},{"en":""}]}},{"dialog":{"lines":[],"ok":{"request":"enterBarracks","if":{"quest":"combo","is":[]}}}},{"questWindow":{"noQuestTitleFor":["rovuZadar"]}}]})",
     {"fatal monster 12 onTalk[0]: must be an object with one of dialog, send, message, questWindow, dizovezAltarContract",
      "fatal monster 12 onTalk[1].send: must be talk or petInfo",
      "fatal monster 12 onTalk[2].dialog: must be an object: title, lines (a list of texts), ok",
      "fatal monster 12 onTalk[3].dialog.lines[1]: must be a text or an object of texts by language",
      "fatal monster 12 onTalk[3].dialog.ok: must be an object: request, if, zud, failure",
      "warning monster 12 onTalk[4].dialog.ok.if.is: is empty: the OK sends nothing",
      "fatal monster 12 onTalk[4].dialog.ok.zud: must be a whole number from 0",
      "fatal monster 12 onTalk[5].questWindow.noQuestTitleFor[1]: must be a class: zizeRezoru, rovuZadar, ruveziElf, ...",
      "fatal monster 12 onTalk[6].dizovezAltarContract: must be the name of a set of the list's talkTexts",
      "fatal monster 12 onTalk[7]: must be an object with one of dialog, send, message, questWindow, dizovezAltarContract"}},
    {"TalkNotList", R"({"onTalk": {}})", "{}",
     {"fatal monster 12 onTalk: must be a list of talk steps: dialog, send, message, questWindow, dizovezAltarContract"}},
};

INSTANTIATE_TEST_SUITE_P(MonsterSetupJson, SetupReadTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) { return param.param.name; });

TEST(MonsterSetupJsonTest, NullResetsAFieldAndAbsentKeysKeepIt)
{
    MonsterSetup start;
    start.scale = 2.0F;
    start.randomStart = true;
    start.equipment.helm = MonsterItem{7, 1, 0, 0, "", ""};
    start.pkColor = 3;
    const Read read = ReadSetup(R"({"scale": null, "randomStart": null, "equipment": null})", start);
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(Written(read.setup), R"({"pkColor":"neutral"})");
}

TEST(MonsterSetupJsonTest, ARefusedValueKeepsThePreviousOne)
{
    MonsterSetup start;
    start.onTalk.resize(1);
    start.hooks.push_back({"RivazivBossDrop", {}});
    start.equipment.helm = MonsterItem{7, 1, 0, 0, "", ""};
    const Read read = ReadSetup(R"({"onTalk": {}, "hooks": {}, "equipment": [], "scale": "big"})", start);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.setup.onTalk.size(), 1U);
    EXPECT_EQ(read.setup.hooks.size(), 1U);
    EXPECT_TRUE(read.setup.equipment.helm.has_value());
}

TEST(MonsterSetupJsonTest, AnEquipmentObjectReplacesEveryPlace)
{
    MonsterSetup start;
    start.equipment.armor = MonsterItem{8, 2, 0, 0, "", ""};
    const Read read = ReadSetup(R"({"equipment": {"helm": {"group": 7, "number": 1}}})", start);
    EXPECT_FALSE(read.setup.equipment.armor.has_value());
    EXPECT_TRUE(read.setup.equipment.helm.has_value());
}

TEST(MonsterSetupJsonTest, EquipmentAloneIsPlacedAtTheCallersPlace)
{
    MonsterEquipment equipment;
    std::vector<std::string> issues;
    const bool ok = ReadMonsterEquipment(Json::parse(R"({"helm": 1})"), "monster 3 randomVariants[0].equipment",
                                         equipment, [&issues](ItemDataIssueSeverity severity, const std::string& place,
                                                              const std::string& message) {
                                             issues.push_back(Describe(severity, place, message));
                                         });
    EXPECT_FALSE(ok);
    ASSERT_EQ(issues.size(), 1U);
    EXPECT_EQ(issues[0].substr(0, 48), "fatal monster 3 randomVariants[0].equipment.helm");
}

// Every setup read without a fatal issue is written so that it reads back
// equal.
TEST(MonsterSetupJsonTest, WrittenSetupsReadBackEqual)
{
    for (const Case& c : kCases) {
        const Read read = ReadSetup(c.input);
        if (!read.ok) {
            continue;
        }
        Json object = Json::object();
        WriteMonsterSetup(object, read.setup);
        const Read again = ReadSetup(object.dump());
        EXPECT_TRUE(again.ok) << c.name;
        EXPECT_TRUE(again.setup == read.setup) << c.name << ": " << object.dump();
    }
}

TEST(MonsterSetupJsonTest, DifferencesReadBackOnTopOfTheBase)
{
    const Read base = ReadSetup(R"({"pkColor": "hero1", "randomStart": true, "scale": 2, "talks": true})");
    const Read other = ReadSetup(R"({"scale": 3, "talks": true, "outline": 0.1})");
    Json differences = Json::object();
    WriteMonsterSetupDifferences(differences, base.setup, other.setup);
    EXPECT_EQ(differences.dump(), R"({"scale":3,"outline":0.1,"pkColor":null,"randomStart":null})");
    const Read layered = ReadSetup(differences.dump(), base.setup);
    EXPECT_TRUE(layered.setup == other.setup);

    Json none = Json::object();
    WriteMonsterSetupDifferences(none, base.setup, base.setup);
    EXPECT_EQ(none.dump(), "{}");
    Json empty = Json::object();
    WriteMonsterSetup(empty, MonsterSetup());
    EXPECT_EQ(empty.dump(), "{}");
}

TEST(MonsterSetupJsonTest, WritesOnlyWhatAnItemOrEffectCarries)
{
    MonsterEquipment equipment;
    equipment.weapons[0] = MonsterItem{0, 1, 0, 0, "", ""};
    equipment.helm = MonsterItem{3, 4, 5, 6, "MODEL_BODY_HELM", ""};
    EXPECT_EQ(WriteMonsterEquipment(equipment).dump(), R"({"weapons":[{"group":0,"number":1}],"helm":{"part":"MODEL_BODY_HELM"}})");
    EXPECT_EQ(WriteMonsterEquipment(MonsterEquipment()).dump(), "{}");

    MonsterSetup setup;
    setup.spawnEffects.push_back(MonsterSpawnEffect{MonsterSpawnEffectKind::Joint, "BITMAP_FLARE"});
    setup.gate = MonsterGate{"stop1", "stop2", "walk", false};
    Json object = Json::object();
    WriteMonsterSetup(object, setup);
    EXPECT_EQ(object.dump(), R"({"spawnEffects":[{"joint":"BITMAP_FLARE"}],"gate":{"closed":"stop1","opening":"stop2","open":"walk","arrival":"open"}})");
}

}  // namespace

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Monsters/MonsterFile/MonstersJson.h"
#include "Data/Monsters/MonsterValueFields.h"

namespace {

using namespace Data::Monsters;
using Data::Items::ItemDataIssue;

MonsterDefinition Definition(std::int32_t number, const char* name, MonsterKind kind = MonsterKind::Monster)
{
    MonsterDefinition definition;
    definition.number = number;
    definition.name.Set("en", name);
    definition.kind = kind;
    return definition;
}

MonsterGroup Group(std::vector<MonsterDefinition> numbers)
{
    MonsterGroup group;
    group.sharedValues = MakeSharedValues(numbers.front());
    group.numbers = std::move(numbers);
    return group;
}

// A file with every feature: shared values, per-number differences, map and
// random variants, attacks, equipment, talk steps, the look and talk texts.
struct Sample {
    std::vector<MonsterGroup> groups;
    UnknownMonsterLook look;
    MonsterTalkTexts talkTexts;
};

Sample MakeSample()
{
    Sample sample;
    MonsterDefinition hound = Definition(12, "Hound");
    hound.name.Set("de", "Hund");
    hound.model = "MONSTER_MODEL_HOUND";
    hound.soundSet = "hound";
    MonsterAttacks attacks;
    attacks.monsterSkills = {{12, -1}};
    attacks.skills = {{3, 4}, {20, 5}};
    attacks.otherwise = {3, 4};
    attacks.clearSkill = MonsterSkillClear::OnMatch;
    attacks.sound = "SOUND_TRAP01";
    attacks.soundAtMonster = true;
    hound.attacks = attacks;
    MonsterMapVariant night;
    night.maps = {{3, 0}, {4, 2}};
    night.model = "MONSTER_MODEL_LICH";
    night.setup.scale = 1.25F;
    hound.mapVariants.push_back(night);
    MonsterRandomVariant grey;
    grey.model = "MONSTER_MODEL_BULL_FIGHTER";
    grey.soundSet = "bull";
    grey.equipment = MonsterEquipment();
    grey.equipment->weapons[1] = MonsterItem{0, 5, 7, 1, "", ""};
    hound.randomVariants.push_back(grey);
    hound.setup.scale = 0.1F;
    hound.setup.pkColor = 2;
    MonsterDefinition pup = hound;
    pup.number = 11;
    pup.name = Data::LocalizedString("Pup");
    pup.attacks.reset();
    pup.model.clear();
    pup.randomVariants.clear();
    pup.setup.pkColor.reset();
    pup.setup.outline = 0.33333334F;
    pup.maps = {{7, 0}, {8, 2}};
    MonsterGroup hounds;
    hounds.sharedValues = MakeSharedValues(hound);
    hounds.numbers = {hound, pup};

    MonsterDefinition keeper = Definition(3, "Keeper", MonsterKind::Npc);
    keeper.model = "MONSTER_MODEL_GHOST";
    MonsterTalkBlock dialog;
    dialog.dialog.lines = {Data::LocalizedString("Enter?")};
    dialog.dialog.ok = MonsterTalkOk{"enterRefuge", "combo", {"done"}, 500, Data::LocalizedString("Not enough zud")};
    MonsterTalkBlock altar;
    altar.kind = MonsterTalkBlockKind::DizovezAltarContract;
    altar.dizovezAltarContract = "altar1";
    keeper.setup.onTalk = {dialog, altar};
    keeper.setup.talkLevel = MonsterTalkLevel{10, Data::LocalizedString("Come back later")};

    sample.groups = {hounds, Group({keeper})};
    sample.look.messageSeconds = 0;
    sample.look.glow = {1.0F, 0.15F, 0.1F};
    sample.look.missingFile = false;
    MonsterAltarContract contract;
    contract.canContract.Set("en", "Sign?");
    contract.canContract.Set("de", "Unterschreiben?");
    sample.talkTexts.emplace("altar1", contract);
    return sample;
}

TEST(MonstersJsonWriterTest, WritesTheLayout)
{
    const Sample sample = MakeSample();
    const std::string text = WriteMonstersJson(sample.groups, sample.look, sample.talkTexts);
    const std::string expected = R"({
  "formatVersion": 2,
  "unknownMonsters": {
    "model": "MONSTER_MODEL_GHOST",
    "scale": 1,
    "glow": [1, 0.15, 0.1],
    "marks": true,
    "messageSeconds": 0,
    "for": ["noEntry", "noModel"]
  },
  "talkTexts": {
    "altar1": {
      "canContract": {
        "en": "Sign?",
        "de": "Unterschreiben?"
      },
      "proceed": {
        "en": ""
      },
      "onMount": {
        "en": ""
      },
      "needGuardian": {
        "en": ""
      },
      "destroyed": {
        "en": ""
      },
      "ongoing": {
        "en": ""
      }
    }
  },
  "monsters": [
    {
      "name": {"en": "Keeper"},
      "kind": "npc",
      "model": "MONSTER_MODEL_GHOST",
      "talkLevel": {
        "level": 10,
        "message": {
          "en": "Come back later"
        }
      },
      "onTalk": [
        {
          "dialog": {
            "lines": [
              {
                "en": "Enter?"
              }
            ],
            "ok": {
              "request": "enterRefuge",
              "if": {
                "quest": "combo",
                "is": [
                  "done"
                ]
              },
              "zud": 500,
              "failure": {
                "en": "Not enough zud"
              }
            }
          }
        },
        {
          "dizovezAltarContract": "altar1"
        }
      ],
      "numbers": [
        {"number": 3}
      ]
    },
    {
      "name": {"en": "Hound", "de": "Hund"},
      "kind": "monster",
      "model": "MONSTER_MODEL_HOUND",
      "soundSet": "hound",
      "attacks": {
        "monsterSkills": {"12": "none"},
        "skills": {"3": "attack2", "20": "shock"},
        "otherwise": ["attack1", "attack2"],
        "clearSkill": "onMatch",
        "sound": "SOUND_TRAP01",
        "soundAtMonster": true
      },
      "mapVariants": [
        {
          "maps": [3, {"map": 4, "stage": 2}],
          "model": "MONSTER_MODEL_LICH",
          "scale": 1.25
        }
      ],
      "randomVariants": [
        {"model": "MONSTER_MODEL_BULL_FIGHTER", "soundSet": "bull", "equipment": {"weapons": [null, {"group": 0, "number": 5, "level": 7, "excellent": 1}]}}
      ],
      "scale": 0.1,
      "pkColor": "hero1",
      "numbers": [
        {"number": 11, "maps": [7, {"map": 8, "stage": 2}], "name": {"en": "Pup"}, "model": "", "attacks": null, "randomVariants": [], "outline": 0.33333334, "pkColor": null},
        {"number": 12}
      ]
    }
  ]
}
)";
    EXPECT_EQ(text, expected);
}

TEST(MonstersJsonWriterTest, ReadsBackEqualAndWritesTheSameBytes)
{
    const Sample sample = MakeSample();
    const std::string text = WriteMonstersJson(sample.groups, sample.look, sample.talkTexts);
    std::vector<MonsterGroup> groups;
    UnknownMonsterLook look;
    MonsterTalkTexts talkTexts;
    std::vector<ItemDataIssue> issues;
    ReadMonstersJson(text, "Monsters.json", groups, look, talkTexts, issues);
    EXPECT_TRUE(issues.empty()) << issues.front().ToString();
    ASSERT_EQ(groups.size(), 2U);
    // Written in order of the smallest number, numbers in order.
    EXPECT_EQ(CollectNumberEntries(groups).size(), 3U);
    const auto expected = CollectNumberEntries(std::vector<MonsterGroup>{sample.groups[1], sample.groups[0]});
    const auto read = CollectNumberEntries(groups);
    for (std::size_t i = 0; i < read.size(); ++i) {
        const auto& a = read[i];
        const auto* b = &expected[0];
        for (const auto& candidate : expected) {
            if (candidate.number == a.number) {
                b = &candidate;
            }
        }
        for (const MonsterValueField field : GetMonsterValueFields()) {
            EXPECT_TRUE(HasSameValue(a, *b, field)) << a.number << " field " << static_cast<int>(field);
        }
        EXPECT_EQ(a.maps, b->maps);
    }
    EXPECT_EQ(look.messageSeconds, 0);
    EXPECT_EQ(look.glow, sample.look.glow);
    EXPECT_FALSE(look.missingFile);
    EXPECT_TRUE(talkTexts == sample.talkTexts);
    EXPECT_EQ(WriteMonstersJson(groups, look, talkTexts), text);
}

TEST(MonstersJsonWriterTest, EmptyInputsAndOrder)
{
    EXPECT_EQ(WriteMonstersJson(std::vector<MonsterGroup>{}), "{\n  \"formatVersion\": 2,\n  \"monsters\": []\n}\n");
    std::vector<MonsterGroup> groups{Group({Definition(7, "Seven")}), MonsterGroup(), Group({Definition(3, "A")}),
                                     Group({Definition(3, "B")})};
    const std::string text = WriteMonstersJson(groups);
    const auto seven = text.find("Seven");
    const auto a = text.find("\"A\"");
    const auto b = text.find("\"B\"");
    EXPECT_LT(a, b);
    EXPECT_LT(b, seven);
    EXPECT_EQ(text.back(), '\n');
}

TEST(MonstersJsonWriterTest, TheDefinitionsFormWritesOneEntryPerNumber)
{
    std::vector<MonsterDefinition> definitions{Definition(5, "Five"), Definition(2, "Two")};
    definitions[0].maps = {{9, 0}};
    std::vector<MonsterDefinition> read;
    std::vector<ItemDataIssue> issues;
    ReadMonstersJson(WriteMonstersJson(definitions), "Monsters.json", read, issues);
    EXPECT_TRUE(issues.empty());
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read[0].number, 2);
    EXPECT_EQ(read[1].maps, definitions[0].maps);
}

}  // namespace

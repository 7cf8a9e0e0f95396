#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Data/Items/ItemGroupJson.h"

namespace {

using Data::Items::ItemDataIssue;
using Data::Items::ItemDefinition;
using Data::Items::WriteItemGroupJson;

ItemDefinition Named(int group, int number, const char* name)
{
    ItemDefinition item;
    item.group = group;
    item.number = number;
    item.name.Set("en", name);
    return item;
}

// An item that uses every key, with values that differ from the defaults.
ItemDefinition FullItem()
{
    using namespace Data::Items;  // NOLINT(google-build-using-namespace)
    ItemDefinition item = Named(4, 9, "Sample Bow");
    item.name.Set("de", "Probebogen");
    item.nameForms.Set("pl", "loc", "Luku");
    item.nameForms.Set("pl", "gen", "Luku, z przecinkiem");
    item.tags.Add(ItemTag{21});
    item.tags.Add(ItemTag{0});
    item.options = {"luckOption", "skillOption"};
    ItemDescriptionLine line;
    line.text.Set("en", "Range {range}, \"quoted\" \\ text");
    line.text.Set("ja", "射程 {range}");
    line.values = {{"range", "table:bowRange"}, {"mana", "skillMana:12"}};
    line.when = {TooltipCondition{"durability"}, TooltipCondition{"!timed"}};
    line.color = ItemTextColor{3};
    line.colors = {TooltipColorRule{{TooltipCondition{"excellentFlags"}}, ItemTextColor{4}}};
    line.bold = true;
    line.afterOptions = true;
    line.firstLevel = 2;
    line.lastLevel = 9;
    item.description.push_back(line);
    ItemDescriptionLine shared;
    shared.sharedText = "bowNote";
    item.description.push_back(shared);
    item.description.push_back(ItemDescriptionLine{});
    ItemLevelValues values;
    values.placeholder = "bonus";
    values.values.resize(3);
    values.values[0].text.Set("en", "+1");
    values.values[1].sharedText = "bonusText";
    item.levelValues.push_back(values);
    ItemNameLine nameLine;
    nameLine.hasText = true;
    nameLine.text.Set("en", "Shining {name}");
    nameLine.nameForms.Set("pl", "gen", "Lsniacego");
    nameLine.firstLevel = 13;
    item.nameLines.push_back(nameLine);
    ItemNameLine bare;
    item.nameLines.push_back(bare);
    ItemNameLine colored;
    colored.hasColor = true;
    colored.color = ItemTextColor{10};
    item.nameLines.push_back(colored);
    item.groundLabels = {ItemGroundLabel{"gold", true, 7, 15}, ItemGroundLabel{"plain", false, 0, 15}};
    item.tooltipLayout = "noClassLines";
    item.tooltipLayoutChanges.hide = {"requiredLevel", "lackingLevel"};
    TooltipLineAddition<ItemDescriptionLine> addition;
    addition.after = "name";
    addition.lines.push_back(line);
    addition.lines.back().afterOptions = false;  // added lines follow their entry's line
    item.tooltipLayoutChanges.add.push_back(addition);
    item.tooltipLayoutChanges.add.push_back(TooltipLineAddition<ItemDescriptionLine>{"durability", {}});
    item.width = 2;
    item.height = 4;
    item.slot = ItemSlot::OffHand;
    item.wingTier = WingTier::Third;
    item.weaponKind = WeaponKind::Bow;
    item.statProfile = "bow2";
    item.potionPriority = 3;
    item.twoHanded = true;
    item.skill = 24;
    item.level = 1000;
    item.durability = 50;
    item.magicDurability = 51;
    item.damageMin = 30;
    item.damageMax = 60;
    item.blockRate = 1;
    item.defense = 2;
    item.magicDefense = 3;
    item.attackSpeed = 20;
    item.walkSpeed = 5;
    item.magicPower = 7;
    item.excellentBonus = 8;
    item.excellentRaisesLevel = false;
    item.attackType = 2;
    item.sellValue = 11;
    item.buyPrice = -5;
    item.tradable = false;
    item.repairable = false;
    item.sellableWhenRentalExpired = true;
    item.requirements = {10, 20, 30, 0, 0, 0};
    ItemRequirementByLevel strength;
    strength.requirement = ItemRequirement::Strength;
    strength.values.fill(50);
    ItemRequirementByLevel vitality;
    vitality.requirement = ItemRequirement::Vitality;
    for (std::size_t i = 0; i < vitality.values.size(); ++i)
        vitality.values[i] = static_cast<std::uint16_t>(i * 3);
    item.requirementsByLevel = {strength, vitality};
    item.classRequirements = {0, 0, 1, 0, 0, 0, 0, 2};
    item.resistances = {0, 3, 0, 0, 0, 0, 0, 0};
    return item;
}

std::vector<ItemDefinition> ReadBack(const std::string& text, std::vector<ItemDataIssue>& issues)
{
    std::vector<ItemDefinition> items;
    Data::Items::ReadItemGroupJson(text, "Group04_Bow.json", items, issues);
    return items;
}

TEST(ItemGroupWriterTest, RoundTripGivesEqualDefinitionsAndTheSameBytes)
{
    ItemDefinition unnamed;
    unnamed.group = 4;
    unnamed.number = 3;
    unnamed.listedWithoutName = true;
    const std::vector<ItemDefinition> written{FullItem(), Named(4, 1, "Plain"), unnamed};
    const std::string text = WriteItemGroupJson(4, written);

    std::vector<ItemDataIssue> issues;
    const std::vector<ItemDefinition> read = ReadBack(text, issues);
    ASSERT_TRUE(issues.empty()) << issues[0].ToString() << "\n" << text;
    ASSERT_EQ(read.size(), 3U);
    EXPECT_EQ(read[0], written[1]);
    EXPECT_EQ(read[1], written[2]);
    EXPECT_EQ(read[2], written[0]) << text;
    EXPECT_EQ(WriteItemGroupJson(4, read), text);
}

TEST(ItemGroupWriterTest, LayoutOfAWrittenItem)
{
    ItemDefinition item = Named(0, 2, "Layout");
    item.tags.Add(Data::Items::ItemTag{8});
    item.tags.Add(Data::Items::ItemTag{34});
    Data::Items::ItemDescriptionLine line;
    line.text.Set("en", "a, b \"c\"");
    line.values = {{"x", "y"}, {"z", "w"}};
    line.when = {Data::Items::TooltipCondition{"a, b"}};
    line.firstLevel = 1;
    item.description.push_back(line);
    Data::Items::ItemRequirementByLevel energy;
    energy.requirement = Data::Items::ItemRequirement::Energy;
    energy.values.fill(4);
    energy.values[15] = 9;
    item.requirementsByLevel.push_back(energy);
    EXPECT_EQ(WriteItemGroupJson(0, std::vector<ItemDefinition>{item}),
              R"({
  "formatVersion": 1,
  "group": 0,
  "items": [
    {
      "number": 2,
      "name": {
        "en": "Layout"
      },
      "tags": ["jewel", "valuable"],
      "description": [
        {
          "text": {
            "en": "a, b \"c\""
          },
          "values": {"x": "y", "z": "w"},
          "when": ["a, b"],
          "levels": [1, 15]
        }
      ],
      "requirementsByLevel": {"energy": [4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 9]}
    }
  ]
}
)");
}

TEST(ItemGroupWriterTest, SelectionOrderAndLeftOutValues)
{
    ItemDefinition readWithEmptyName;
    readWithEmptyName.group = 1;
    readWithEmptyName.number = 0;
    std::vector<ItemDefinition> items{Named(1, 9, "Nine"), Named(2, 1, "Other group"), readWithEmptyName,
                                      Named(1, 4, "Four")};
    EXPECT_EQ(WriteItemGroupJson(1, items), R"({
  "formatVersion": 1,
  "group": 1,
  "items": [
    {
      "number": 4,
      "name": {
        "en": "Four"
      }
    },
    {
      "number": 9,
      "name": {
        "en": "Nine"
      }
    }
  ]
}
)");
    EXPECT_EQ(WriteItemGroupJson(5, {}), "{\n  \"formatVersion\": 1,\n  \"group\": 5,\n  \"items\": []\n}\n");
}

TEST(ItemGroupWriterTest, ValueFormsOfSingleKeys)
{
    struct Case {
        const char* name;
        void (*change)(ItemDefinition&);
        const char* expected;
    };
    const Case cases[] = {
        {"Defaults", [](ItemDefinition&) {}, R"({"number":1})"},
        {"SlotZero", [](ItemDefinition& d) { d.slot = Data::Items::ItemSlot::MainHand; },
         R"({"number":1,"slot":"mainHand"})"},
        {"SlotWithoutName", [](ItemDefinition& d) { d.slot = Data::Items::ItemSlot{40}; }, R"({"number":1,"slot":40})"},
        {"FlagsOnlyWhenNotDefault",
         [](ItemDefinition& d) {
             d.excellentRaisesLevel = false;
             d.storable = false;
             d.twoHanded = true;
         },
         R"({"number":1,"twoHanded":true,"excellentRaisesLevel":false,"storable":false})"},
        {"NegativePrice", [](ItemDefinition& d) { d.buyPrice = -5; }, R"({"number":1,"buyPrice":-5})"},
        {"FirstOfTwoRequirementEntries",
         [](ItemDefinition& d) {
             Data::Items::ItemRequirementByLevel a;
             a.requirement = Data::Items::ItemRequirement::Dexterity;
             a.values.fill(1);
             Data::Items::ItemRequirementByLevel b = a;
             b.values.fill(2);
             d.requirementsByLevel = {a, b};
         },
         R"({"number":1,"requirementsByLevel":{"dexterity":1}})"},
        {"EmptyStyleGroundLabel", [](ItemDefinition& d) { d.groundLabels.push_back({}); },
         R"({"number":1,"groundLabels":[{"style":""}]})"},
        {"LanguageWithOtherCasesOnly", [](ItemDefinition& d) { d.nameForms.Set("pl", "nom", "x"); },
         R"({"number":1,"nameForms":{"pl":{}}})"},
        {"NameLineWithoutTextAndColor", [](ItemDefinition& d) { d.nameLines.emplace_back(); },
         R"({"number":1,"nameLines":[{}]})"},
    };
    for (const Case& c : cases) {
        ItemDefinition item;
        item.group = 0;
        item.number = 1;
        item.listedWithoutName = true;
        c.change(item);
        EXPECT_EQ(Data::Items::WriteItemJson(item).dump(), c.expected) << c.name;
    }
}

}  // namespace

namespace {

TEST(ItemGroupWriterTest, LayOutKeepsEmptyListsAndQuotedTexts)
{
    const std::string printed = "{\n  \"tags\": [],\n  \"when\": [\n    \"a, \\\"b\\\" ]\",\n    \"c\"\n  ],\n"
                                "  \"values\": {\n    \"x\": \"y z\"\n  },\n  \"other\": [\n    1\n  ]\n}";
    EXPECT_EQ(Data::Items::LayOutItemJsonText(printed),
              "{\n  \"tags\": [],\n  \"when\": [\"a, \\\"b\\\" ]\", \"c\"],\n  \"values\": {\"x\": \"y z\"},\n"
              "  \"other\": [\n    1\n  ]\n}");
}

}  // namespace

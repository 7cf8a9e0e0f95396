#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Data/Items/ItemGroupJson.h"

namespace {

using Data::Items::ItemDataIssue;
using Data::Items::ItemDataIssueSeverity;
using Data::Items::ItemDefinition;

constexpr auto Fatal = ItemDataIssueSeverity::Fatal;
constexpr auto Warning = ItemDataIssueSeverity::Warning;

struct ReadResult {
    std::vector<ItemDefinition> items;
    std::vector<ItemDataIssue> issues;
};

ReadResult ReadText(const std::string& text)
{
    ReadResult result;
    Data::Items::ReadItemGroupJson(text, "Group03_Spear.json", result.items, result.issues);
    return result;
}

ReadResult ReadItem(const std::string& item)
{
    return ReadText(R"({"formatVersion": 1, "group": 3, "items": [)" + item + "]}");
}

std::string Describe(const std::vector<ItemDataIssue>& issues)
{
    std::string text;
    for (const ItemDataIssue& issue : issues)
        text += issue.ToString() + "\n";
    return text;
}

// One item, one issue: where it is, what it says, and whether the item
// stays.
struct IssueCase {
    const char* name;
    const char* item;
    ItemDataIssueSeverity severity;
    const char* field;
    const char* message;
};

class ItemGroupReaderIssueTest : public testing::TestWithParam<IssueCase> {};

TEST_P(ItemGroupReaderIssueTest, ReportsOneIssue)
{
    const IssueCase& c = GetParam();
    const ReadResult result = ReadItem(c.item);
    ASSERT_EQ(result.issues.size(), 1U) << c.item << "\n" << Describe(result.issues);
    const ItemDataIssue& issue = result.issues[0];
    EXPECT_EQ(issue.severity, c.severity);
    EXPECT_EQ(issue.file, "Group03_Spear.json");
    EXPECT_EQ(issue.group, 3);
    EXPECT_EQ(issue.field, c.field);
    EXPECT_EQ(issue.message, c.message);
    EXPECT_EQ(result.items.size(), c.severity == Fatal ? 0U : 1U);
}

const char* const kSlotNames = "must be \"mainHand\", \"offHand\", \"helm\", \"armor\", \"pants\", \"gloves\", "
                               "\"boots\", \"wings\", \"pet\", \"pendant\" or \"ring\"";
const char* const kColorNames = "must be \"white\", \"blue\", \"red\", \"yellow\", \"green\", \"darkRed\", "
                                "\"purple\", \"darkBlue\", \"darkYellow\", \"greenBlue\", \"gray\", \"redPurple\", "
                                "\"violet\" or \"orange\"";

INSTANTIATE_TEST_SUITE_P(
    Cases, ItemGroupReaderIssueTest,
    testing::Values(
        IssueCase{"NotAnObject", "3", Fatal, "", "an item must be an object"},
        IssueCase{"NumberMissing", R"({"name": "A"})", Fatal, "number", "missing or not a whole number"},
        IssueCase{"NumberTooLarge", R"({"number": 512, "width": "x"})", Fatal, "number", "must be between 0 and 511"},
        IssueCase{"NumberNegative", R"({"number": -1})", Fatal, "number", "must be between 0 and 511"},
        IssueCase{"NumberNotWhole", R"({"number": 3.0, "slot": 99})", Fatal, "number",
                  "missing or not a whole number"},
        IssueCase{"NameNeither", R"({"number": 1, "name": 5})", Fatal, "name",
                  "must be a text or an object of texts by language"},
        IssueCase{"NameLanguageNotText", R"({"number": 1, "name": {"en": "A", "de": 5}, "width": 999})", Fatal,
                  "name.de", "must be a text"},
        IssueCase{"SlotNumber", R"({"number": 1, "slot": 3})", Warning, "slot",
                  "is a number; saving writes it as \"armor\""},
        IssueCase{"SlotWrongCase", R"({"number": 1, "slot": "Armor"})", Fatal, "slot", kSlotNames},
        IssueCase{"WingTierZero", R"({"number": 1, "wingTier": 0})", Fatal, "wingTier",
                  "must be \"small\", \"first\", \"second\" or \"third\""},
        IssueCase{"WidthTooLarge", R"({"number": 1, "width": 256})", Fatal, "width", "must be between 0 and 255"},
        IssueCase{"WidthNegative", R"({"number": 1, "width": -1})", Fatal, "width", "must be between 0 and 255"},
        IssueCase{"WidthFraction", R"({"number": 1, "width": 2.0})", Fatal, "width", "must be a whole number"},
        IssueCase{"SkillTooLarge", R"({"number": 1, "skill": 65536})", Fatal, "skill", "must be between 0 and 65535"},
        IssueCase{"HugeUnsigned", R"({"number": 1, "level": 18446744073709551615})", Fatal, "level",
                  "must be between 0 and 65535"},
        IssueCase{"FlagNumber", R"({"number": 1, "tradable": 1})", Fatal, "tradable", "must be true or false"},
        IssueCase{"TwoHandedNumber", R"({"number": 1, "twoHanded": 1})", Fatal, "twoHanded",
                  "must be true or false"},
        IssueCase{"BuyPriceTooLarge", R"({"number": 1, "buyPrice": 2147483648})", Fatal, "buyPrice",
                  "must be between -2147483648 and 2147483647"},
        IssueCase{"BuyPriceText", R"({"number": 1, "buyPrice": "5"})", Fatal, "buyPrice", "must be a whole number"},
        IssueCase{"StatProfileEmpty", R"({"number": 1, "statProfile": ""})", Fatal, "statProfile",
                  "must be a name of letters and digits"},
        IssueCase{"StatProfileUnderscore", R"({"number": 1, "statProfile": "Sword_1"})", Fatal, "statProfile",
                  "must be a name of letters and digits"},
        IssueCase{"LayoutHyphen", R"({"number": 1, "tooltipLayout": "a-b"})", Fatal, "tooltipLayout",
                  "must be a name of letters and digits"},
        IssueCase{"OptionsMixed", R"({"number": 1, "options": ["a", 3]})", Fatal, "options",
                  "must be a list of option definition names"},
        IssueCase{"OptionsRepeated", R"({"number": 1, "options": ["a", "b", "a"]})", Warning, "options",
                  "\"a\" is in the list more than once; it is read once"},
        IssueCase{"UnknownKey", R"({"number": 1, "colour": "red"})", Warning, "colour", "unknown field, ignored"},
        IssueCase{"RequirementsUnknownKey", R"({"number": 1, "requirements": {"level": 10, "speed": 1}})", Warning,
                  "requirements.speed", "unknown field, ignored"},
        IssueCase{"RequirementsNotObject", R"({"number": 1, "requirements": [1]})", Fatal, "requirements",
                  "must be an object"},
        IssueCase{"ByLevelNotRequirement", R"({"number": 1, "requirementsByLevel": {"speed": 5}})", Fatal,
                  "requirementsByLevel.speed", "is not a requirement"},
        IssueCase{"ByLevelFifteen", R"({"number": 1, "requirementsByLevel": {"strength": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]}})",
                  Fatal, "requirementsByLevel.strength",
                  "must be one number, or a list of one number for each item level 0 to 15"},
        IssueCase{"ClassTableNotObject", R"({"number": 1, "classRequirements": 1})", Fatal, "classRequirements",
                  "must be an object"},
        IssueCase{"ResistanceUnknown", R"({"number": 1, "resistances": {"acid": 1}})", Warning, "resistances.acid",
                  "unknown field, ignored"},
        IssueCase{"TagsNotList", R"({"number": 1, "tags": "jewel"})", Fatal, "tags", "must be a list of tag names"},
        IssueCase{"TagWrongCase", R"({"number": 1, "tags": ["Jewel"]})", Fatal, "tags",
                  "\"Jewel\" is not a tag; tags are \"cape\", \"mount\", \"hornMount\", \"flying\", \"vudoDadoPet\", "
                  "\"guardianPet\", \"pandaOrSkeleton\", \"transformationRing\", \"jewel\", \"refineStone\", "
                  "\"socketSeed\", \"socketSphere\", \"socketSeedSphere\", \"healingPotion\", \"manaPotion\", "
                  "\"complexPotion\", \"shieldPotion\", \"elitePotion\", \"elixir\", \"buffScroll\", "
                  "\"battleOrStrengthScroll\", \"ammunition\", \"dederUvoverTicketPart\", \"secondClassQuestItem\", "
                  "\"thirdClassQuestItem\", \"summonerBook\", \"divineArchangelWeapon\", \"sceptre\", \"magicSword\", "
                  "\"luckyItem\", \"cashShop\", \"gambleItem\", \"gemJewelry\", \"luckyItemTicket\" or \"valuable\""},
        IssueCase{"DescriptionNotList", R"({"number": 1, "description": {}})", Fatal, "description",
                  "must be a list of lines"},
        IssueCase{"DescriptionNoText", R"({"number": 1, "description": [{"color": "red"}]})", Fatal,
                  "description[0]", "must be an object with a text"},
        IssueCase{"SharedTextNoName", R"({"number": 1, "description": [{"text": "@"}]})", Fatal, "description[0].text",
                  "\"@\" names no text: a shared text is \"@\" and its name in the tooltip file's \"texts\""},
        IssueCase{"LineTextLanguageNotText", R"({"number": 1, "description": [{"text": {"en": "a", "de": 1}}]})",
                  Fatal, "description[0].text.de", "must be a text"},
        IssueCase{"ValuesTableAlone", R"({"number": 1, "description": [{"text": "{x}", "values": {"x": "table:"}}]})",
                  Fatal, "description[0].values.x",
                  "must be a placeholder name and the name of the value it shows, both of letters and digits (a "
                  "table's as \"table:<name>\")"},
        IssueCase{"ValuesSpace", R"({"number": 1, "description": [{"text": "{x}", "values": {"x": "a b"}}]})", Fatal,
                  "description[0].values.x",
                  "must be a placeholder name and the name of the value it shows, both of letters and digits (a "
                  "table's as \"table:<name>\")"},
        IssueCase{"ColorThirteenIsOrange", R"({"number": 1, "description": [{"text": "a", "color": 13}]})", Warning,
                  "description[0].color", "is a number; saving writes it as \"orange\""},
        IssueCase{"ColorFourteen", R"({"number": 1, "description": [{"text": "a", "color": 14}]})", Fatal,
                  "description[0].color", kColorNames},
        IssueCase{"ColorRuleEmptyWhen",
                  R"({"number": 1, "description": [{"text": "a", "colors": [{"when": [], "color": "red"}]}]})", Fatal,
                  "description[0].colors[0].when",
                  "a color rule needs a condition; the line's \"color\" is the color when no rule holds"},
        IssueCase{"ColorRuleNoColor", R"({"number": 1, "description": [{"text": "a", "colors": [{"when": ["x"]}]}]})",
                  Fatal, "description[0].colors[0]", "must be {\"when\": [...], \"color\": ...}"},
        IssueCase{"AfterDescription", R"({"number": 1, "description": [{"text": "a", "after": "description"}]})",
                  Fatal, "description[0].after",
                  "must be \"options\": the line is drawn after the item's options instead of with the description"},
        IssueCase{"LevelsReversed", R"({"number": 1, "description": [{"text": "a", "levels": [4, 2]}]})", Fatal,
                  "description[0].levels",
                  "must be [first, last], two item levels from 0 to 15 with the first not above the last"},
        IssueCase{"LevelsBeyond", R"({"number": 1, "description": [{"text": "a", "levels": [0, 16]}]})", Fatal,
                  "description[0].levels",
                  "must be [first, last], two item levels from 0 to 15 with the first not above the last"},
        IssueCase{"LevelsOne", R"({"number": 1, "description": [{"text": "a", "levels": [0]}]})", Fatal,
                  "description[0].levels",
                  "must be [first, last], two item levels from 0 to 15 with the first not above the last"},
        IssueCase{"WhenNotList", R"({"number": 1, "description": [{"text": "a", "when": "timed"}]})", Fatal,
                  "description[0].when", "must be a list of conditions, such as [\"durability\", \"!timed\"]"},
        IssueCase{"NameLineBold", R"({"number": 1, "nameLines": [{"text": "a", "bold": true}]})", Fatal,
                  "nameLines[0].bold", "does not apply to a name line"},
        IssueCase{"NameFormsEmpty", R"({"number": 1, "nameForms": {"pl": {"gen": ""}}})", Fatal, "nameForms.pl.gen",
                  "must be the name's form, a text"},
        IssueCase{"NameFormsNom", R"({"number": 1, "nameForms": {"pl": {"nom": "x"}}})", Fatal, "nameForms.pl.nom",
                  "is not a case: gen, dat, acc, ins or loc"},
        IssueCase{"LevelValuesTooMany",
                  R"({"number": 1, "levelValues": {"bonus": ["1","2","3","4","5","6","7","8","9","10","11","12","13","14","15","16","17"]}})",
                  Fatal, "levelValues.bonus", "must be a list of one value for each item level from +0, at most 16"},
        IssueCase{"LevelValuesSharedNoName", R"({"number": 1, "levelValues": {"bonus": ["@"]}})", Fatal,
                  "levelValues.bonus[0]",
                  "\"@\" names no text: a shared text is \"@\" and its name in the tooltip file's \"texts\""},
        IssueCase{"LevelValuesBadKey", R"({"number": 1, "levelValues": {"a-b": ["1"]}})", Fatal, "levelValues.a-b",
                  "a placeholder name has only letters and digits"},
        IssueCase{"HideWithDash", R"({"number": 1, "tooltipLayoutChanges": {"hide": ["a-b"]}})", Fatal,
                  "tooltipLayoutChanges.hide", "must be a list of line ids"},
        IssueCase{"AddWithoutLines", R"({"number": 1, "tooltipLayoutChanges": {"add": [{"after": "x"}]}})", Fatal,
                  "tooltipLayoutChanges.add[0]", "must be {\"after\": \"<line id>\", \"lines\": [...]}"},
        IssueCase{"AddedLineWithoutText",
                  R"({"number": 1, "tooltipLayoutChanges": {"add": [{"after": "x", "lines": [{"color": "red"}]}]}})",
                  Fatal, "tooltipLayoutChanges.add[0].lines[0]", "must be an object with a text"},
        IssueCase{"AddedLineWithAfter",
                  R"({"number": 1, "tooltipLayoutChanges": {"add": [{"after": "x", "lines": [{"text": "a", "after": "options"}]}]}})",
                  Fatal, "tooltipLayoutChanges.add[0].lines[0].after",
                  "does not apply to an added line: it comes after the line its entry names"},
        IssueCase{"GroundLabelNumberStyle", R"({"number": 1, "groundLabels": [{"style": 5}]})", Fatal,
                  "groundLabels[0]", "must be {\"style\": \"<name>\"}, the name of a style of the ground label file"}),
    [](const testing::TestParamInfo<IssueCase>& param) { return param.param.name; });

TEST(ItemGroupReaderTest, FileHeadProblemsDropTheFile)
{
    struct Case {
        const char* text;
        const char* field;
        const char* messageStart;
    };
    const Case cases[] = {
        {"{", "", "invalid JSON: "},
        {"[]", "", "the file must contain a JSON object"},
        {R"({"group": 1, "items": []})", "formatVersion", "missing or not a whole number"},
        {R"({"formatVersion": 2, "group": 1, "items": []})", "formatVersion",
         "version 2 is not supported (this client reads up to 1)"},
        {R"({"formatVersion": 1, "group": 16, "items": []})", "group", "must be between 0 and 15"},
        {R"({"formatVersion": 1, "group": 1, "items": {}})", "items", "missing or not a list"},
        {"{\"formatVersion\": 1, \"group\": 1, \"items\": [{\"number\": 1, \"name\": \"\xff\"}]}", "",
         "invalid JSON: "},
    };
    for (const Case& c : cases) {
        const ReadResult result = ReadText(c.text);
        EXPECT_TRUE(result.items.empty()) << c.text;
        ASSERT_EQ(result.issues.size(), 1U) << c.text << "\n" << Describe(result.issues);
        EXPECT_EQ(result.issues[0].severity, Fatal);
        EXPECT_EQ(result.issues[0].index, -1);
        EXPECT_EQ(result.issues[0].field, c.field) << c.text;
        EXPECT_EQ(result.issues[0].message.rfind(c.messageStart, 0), 0U) << result.issues[0].message;
    }
}

TEST(ItemGroupReaderTest, DeepNestingIsRefusedWithoutCrash)
{
    std::string deep = R"({"formatVersion": 1, "group": 1, "items": [{"number": 1, "colour": )";
    deep += std::string(100000, '[') + std::string(100000, ']') + "}]}";
    const ReadResult result = ReadText(deep);
    EXPECT_TRUE(result.items.empty());
    ASSERT_EQ(result.issues.size(), 1U);
    EXPECT_EQ(result.issues[0].message.rfind("invalid JSON: ", 0), 0U);
}

TEST(ItemGroupReaderTest, EmptyListYieldsNothing)
{
    const ReadResult result = ReadText(R"({"formatVersion": 1, "group": 1, "items": []})");
    EXPECT_TRUE(result.items.empty());
    EXPECT_TRUE(result.issues.empty());
}

TEST(ItemGroupReaderTest, ReadsEveryKeyOfAFullItem)
{
    const ReadResult result = ReadItem(R"({
      "number": 7, "name": {"en": "Sample Blade", "de": "Probeklinge"},
      "nameForms": {"pl": {"acc": "Ostrze", "gen": "Ostrza"}},
      "tags": ["jewel", "valuable", "jewel"], "options": ["luckOption", "skillOption"],
      "description": [{"text": "Hits {x}", "values": {"x": "table:wing2"}, "when": ["durability"], "color": "blue",
                       "colors": [{"when": ["!timed"], "color": "red"}], "bold": true, "levels": [3, 3],
                       "after": "options"},
                      {"text": "@sharedLine"}],
      "levelValues": {"bonus": ["+1", {"en": "+2", "de": "+2!"}, "@bonusText"]},
      "nameLines": [{"nameForms": {"pl": {"gen": "Linii"}}, "levels": [1, 2]}, {"text": "Shiny", "color": "gray"}],
      "groundLabels": [{"style": "gold", "levels": [0, 15]}, {"style": "plain"}],
      "tooltipLayout": "default",
      "tooltipLayoutChanges": {"hide": ["durability"], "add": [{"after": "name", "lines": [{"text": "extra"}]}]},
      "width": 1, "height": 4, "slot": "mainHand", "wingTier": "second", "weaponKind": "spear",
      "statProfile": "spear1", "potionPriority": 2, "twoHanded": true, "skill": 12, "level": 300,
      "durability": 40, "magicDurability": 41, "damageMin": 10, "damageMax": 20, "blockRate": 1, "defense": 2,
      "magicDefense": 3, "attackSpeed": 30, "walkSpeed": 4, "magicPower": 500, "excellentBonus": 6,
      "excellentRaisesLevel": false, "attackType": 1, "sellValue": 9, "buyPrice": -5,
      "tradable": false, "droppable": false, "storable": false, "sellable": false, "personalShopSellable": false,
      "repairable": false, "droppableWhileRented": false, "personalShopSellableWhileRented": false,
      "sellableWhenRentalExpired": true,
      "requirements": {"level": 10, "strength": 20, "leadership": 60},
      "requirementsByLevel": {"vitality": 5, "level": [0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]},
      "classRequirements": {"zizeRezoru": 1}, "resistances": {"unknown": 2}
    })");
    ASSERT_TRUE(result.issues.empty()) << Describe(result.issues);
    ASSERT_EQ(result.items.size(), 1U);
    const ItemDefinition& item = result.items[0];
    EXPECT_EQ(item.group, 3);
    EXPECT_EQ(item.number, 7);
    EXPECT_FALSE(item.listedWithoutName);
    EXPECT_EQ(item.name.text, "Sample Blade");
    EXPECT_EQ(item.name.GetOwn("de"), "Probeklinge");
    EXPECT_EQ(item.nameForms.Find("pl", "gen"), "Ostrza");
    EXPECT_TRUE(item.tags.Has(Data::Items::ItemTag{8}));
    EXPECT_TRUE(item.tags.Has(Data::Items::ItemTag{34}));
    EXPECT_EQ(item.tags.bits, (std::uint64_t{1} << 8) | (std::uint64_t{1} << 34));
    EXPECT_EQ(item.options, (std::vector<std::string>{"luckOption", "skillOption"}));
    ASSERT_EQ(item.description.size(), 2U);
    const auto& line = item.description[0];
    EXPECT_EQ(line.text.text, "Hits {x}");
    EXPECT_EQ(line.values, (std::vector<std::pair<std::string, std::string>>{{"x", "table:wing2"}}));
    ASSERT_EQ(line.when.size(), 1U);
    EXPECT_EQ(line.when[0].text, "durability");
    EXPECT_EQ(line.color, Data::Items::ItemTextColor{1});
    ASSERT_EQ(line.colors.size(), 1U);
    EXPECT_EQ(line.colors[0].color, Data::Items::ItemTextColor{2});
    EXPECT_TRUE(line.bold);
    EXPECT_TRUE(line.afterOptions);
    EXPECT_EQ(line.firstLevel, 3);
    EXPECT_EQ(line.lastLevel, 3);
    EXPECT_EQ(item.description[1].sharedText, "sharedLine");
    EXPECT_TRUE(item.description[1].text.text.empty());
    EXPECT_EQ(item.description[1].firstLevel, 0);
    EXPECT_EQ(item.description[1].lastLevel, 15);
    ASSERT_EQ(item.levelValues.size(), 1U);
    EXPECT_EQ(item.levelValues[0].placeholder, "bonus");
    ASSERT_EQ(item.levelValues[0].values.size(), 3U);
    EXPECT_EQ(item.levelValues[0].values[1].text.GetOwn("de"), "+2!");
    EXPECT_EQ(item.levelValues[0].values[2].sharedText, "bonusText");
    ASSERT_EQ(item.nameLines.size(), 2U);
    EXPECT_FALSE(item.nameLines[0].hasText);
    EXPECT_EQ(item.nameLines[0].nameForms.Find("pl", "gen"), "Linii");
    EXPECT_TRUE(item.nameLines[1].hasColor);
    ASSERT_EQ(item.groundLabels.size(), 2U);
    EXPECT_TRUE(item.groundLabels[0].hasLevels);
    EXPECT_FALSE(item.groundLabels[1].hasLevels);
    EXPECT_EQ(item.groundLabels[1].lastLevel, 15);
    EXPECT_TRUE(item.tooltipLayout.empty());
    EXPECT_EQ(item.tooltipLayoutChanges.hide, std::vector<std::string>{"durability"});
    ASSERT_EQ(item.tooltipLayoutChanges.add.size(), 1U);
    EXPECT_EQ(item.tooltipLayoutChanges.add[0].after, "name");
    EXPECT_EQ(item.height, 4);
    EXPECT_EQ(item.slot, Data::Items::ItemSlot::MainHand);
    EXPECT_EQ(item.wingTier, Data::Items::WingTier::Second);
    EXPECT_EQ(item.weaponKind, Data::Items::WeaponKind::Spear);
    EXPECT_EQ(item.statProfile, "spear1");
    EXPECT_EQ(item.level, 300);
    EXPECT_EQ(item.magicPower, 500);
    EXPECT_FALSE(item.excellentRaisesLevel);
    EXPECT_EQ(item.buyPrice, -5);
    EXPECT_FALSE(item.personalShopSellableWhileRented);
    EXPECT_TRUE(item.sellableWhenRentalExpired);
    EXPECT_EQ(item.requirements, (std::array<std::uint16_t, 6>{10, 20, 0, 0, 0, 60}));
    ASSERT_EQ(item.requirementsByLevel.size(), 2U);
    EXPECT_EQ(item.requirementsByLevel[0].requirement, Data::Items::ItemRequirement::Level);
    EXPECT_EQ(item.requirementsByLevel[0].values[15], 15);
    EXPECT_EQ(item.requirementsByLevel[1].requirement, Data::Items::ItemRequirement::Vitality);
    EXPECT_EQ(item.requirementsByLevel[1].values[9], 5);
    EXPECT_EQ(item.classRequirements, (std::array<std::uint8_t, 8>{1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(item.resistances, (std::array<std::uint8_t, 8>{0, 0, 0, 0, 0, 0, 0, 2}));
}

TEST(ItemGroupReaderTest, DefaultsOfAnItemListedWithoutName)
{
    const ReadResult result = ReadItem(R"({"number": 5})");
    ASSERT_EQ(result.items.size(), 1U);
    const ItemDefinition& item = result.items[0];
    EXPECT_TRUE(item.listedWithoutName);
    EXPECT_FALSE(Data::Items::IsNamed(item));
    EXPECT_EQ(item.slot, Data::Items::NoSlot);
    EXPECT_TRUE(item.excellentRaisesLevel);
    EXPECT_TRUE(item.tradable);
    EXPECT_FALSE(item.sellableWhenRentalExpired);
    ItemDefinition expected;
    expected.group = 3;
    expected.number = 5;
    expected.listedWithoutName = true;
    EXPECT_EQ(item, expected);
}

TEST(ItemGroupReaderTest, FatalIssueDropsOnlyItsItemAndLaterKeysAreStillReported)
{
    const ReadResult result = ReadText(R"({"formatVersion": 1, "group": 2, "items": [
        {"number": 1, "name": "Kept"},
        {"number": 2, "name": "Dropped", "description": 5, "buyPrice": 1.5},
        {"number": 1, "name": "Same number"}]})");
    ASSERT_EQ(result.items.size(), 2U);
    EXPECT_EQ(result.items[0].name.text, "Kept");
    EXPECT_EQ(result.items[1].name.text, "Same number");
    ASSERT_EQ(result.issues.size(), 2U) << Describe(result.issues);
    EXPECT_EQ(result.issues[0].field, "description");
    EXPECT_EQ(result.issues[0].index, 2);
    EXPECT_EQ(result.issues[0].group, 2);
    EXPECT_EQ(result.issues[1].field, "buyPrice");
}

TEST(ItemGroupReaderTest, NameObjectProblemStopsRightAfterTheName)
{
    const ReadResult result = ReadItem(R"({"number": 1, "name": {"en": "A", "de": 5}, "width": 999, "bad": 1})");
    ASSERT_EQ(result.issues.size(), 1U) << Describe(result.issues);
    EXPECT_EQ(result.issues[0].field, "name.de");
}

TEST(ItemGroupReaderTest, RemovedTooltipTagsBecomeLayoutAndHiddenLines)
{
    struct Case {
        const char* item;
        const char* layout;
        std::vector<std::string> hide;
        std::size_t warnings;
    };
    const Case cases[] = {
        {R"({"number": 1, "tags": ["noClassLines"]})", "noClassLines", {}, 1},
        {R"({"number": 1, "tags": ["noClassLines"], "tooltipLayout": "noClassLines"})", "noClassLines", {}, 1},
        {R"({"number": 1, "tags": ["noDurabilityLine", "noClassLines"]})", "noClassOrDurabilityLines", {}, 2},
        {R"({"number": 1, "tags": ["noLevelRequirement"], "tooltipLayoutChanges": {"hide": ["requiredLevel"]}})", "",
         {"requiredLevel", "lackingLevel"}, 1},
        {R"({"number": 1, "tags": ["noBlankAfterOptions", "jewel"]})", "", {"blankAfterOptions"}, 1},
    };
    for (const Case& c : cases) {
        const ReadResult result = ReadItem(c.item);
        ASSERT_EQ(result.items.size(), 1U) << c.item << Describe(result.issues);
        EXPECT_EQ(result.items[0].tooltipLayout, c.layout) << c.item;
        EXPECT_EQ(result.items[0].tooltipLayoutChanges.hide, c.hide) << c.item;
        ASSERT_EQ(result.issues.size(), c.warnings) << c.item;
        EXPECT_EQ(result.issues[0].severity, Warning);
        EXPECT_EQ(result.issues[0].field, "tags");
        EXPECT_NE(result.issues[0].message.find(" is no tag any more: it is read as "), std::string::npos);
    }
    const ReadResult fancy = ReadItem(R"({"number": 1, "tags": ["noClassLines"], "tooltipLayout": "fancy"})");
    EXPECT_TRUE(fancy.items.empty());
    ASSERT_EQ(fancy.issues.size(), 2U);
    EXPECT_EQ(fancy.issues[1].severity, Fatal);
    EXPECT_EQ(fancy.issues[1].field, "tags");
    EXPECT_EQ(fancy.issues[1].message, "the removed tags are read as the layout \"noClassLines\", but the item names "
                                       "\"fancy\": write the layout it uses without the tags");
    const ReadResult noClass = ReadItem(R"({"number": 1, "tags": ["noClassLines"]})");
    EXPECT_EQ(noClass.issues[0].message,
              "\"noClassLines\" is no tag any more: it is read as \"tooltipLayout\": \"noClassLines\" (with both "
              "noClassLines and noDurabilityLine: \"noClassOrDurabilityLines\"), which saving writes instead "
              "(docs/item-data.md, Presets)");
}

TEST(ItemGroupReaderTest, NameFormsReportEachBadMemberAndKeepTheGoodOnes)
{
    const ReadResult result =
        ReadItem(R"({"number": 1, "nameForms": {"pl": {"gen": "x", "xyz": "y"}, "p l": {"gen": "z"}}})");
    ASSERT_EQ(result.issues.size(), 2U) << Describe(result.issues);
    EXPECT_EQ(result.issues[0].field, "nameForms.pl.xyz");
    EXPECT_EQ(result.issues[1].field, "nameForms.p l");
    EXPECT_EQ(result.issues[1].message, "\"p l\" is not a language code (letters, digits and \"-\" only)");
}

TEST(ItemGroupReaderTest, LongLineTextsWarnInUtf16Units)
{
    struct Case {
        std::string text;
        const char* list;
        std::size_t warnings;
        const char* limit;
    };
    std::string fourByte;
    for (int i = 0; i < 256; ++i)
        fourByte += "\xF0\x9F\x98\x80";
    const Case cases[] = {
        {std::string(511, 'a'), "description", 0, ""},
        {std::string(512, 'a'), "description", 1, "511"},
        {fourByte, "description", 1, "511"},
        {std::string(256, 'a'), "nameLines", 1, "255"},
    };
    for (const Case& c : cases) {
        const ReadResult result =
            ReadItem(std::string(R"({"number": 1, ")") + c.list + R"(": [{"text": ")" + c.text + R"("}]})");
        ASSERT_EQ(result.items.size(), 1U);
        ASSERT_EQ(result.issues.size(), c.warnings) << c.list << " " << c.text.size();
        if (c.warnings > 0) {
            EXPECT_EQ(result.issues[0].message, std::string("is longer than ") + c.limit +
                                                    " characters in \"en\": the tooltip shows only the first " +
                                                    c.limit);
        }
    }
}

TEST(ItemGroupReaderTest, ReadItemJsonRequiresANameWhenAsked)
{
    const auto object = nlohmann::ordered_json::parse(R"({"number": 4, "width": 2})");
    ItemDefinition definition;
    definition.height = 9;
    std::vector<ItemDataIssue> issues;
    EXPECT_FALSE(Data::Items::ReadItemJson(object, "item.json", 1, definition, issues, true));
    ASSERT_EQ(issues.size(), 1U);
    EXPECT_EQ(issues[0].field, "name");
    EXPECT_EQ(issues[0].message, "missing");
    EXPECT_EQ(definition.width, 0) << "a refused item leaves the definition as it was";

    issues.clear();
    EXPECT_TRUE(Data::Items::ReadItemJson(object, "item.json", 1, definition, issues, false));
    EXPECT_EQ(definition.width, 2);
    EXPECT_EQ(definition.height, 9);
    EXPECT_EQ(definition.group, 1);
}

TEST(ItemGroupReaderTest, KnownKeysAreTheFortyNine)
{
    const std::vector<std::string>& keys = Data::Items::GetKnownItemKeys();
    EXPECT_EQ(keys.size(), 49U);
    EXPECT_EQ(keys.front(), "number");
    EXPECT_EQ(keys.back(), "sellableWhenRentalExpired");
}

}  // namespace

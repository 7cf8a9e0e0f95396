#include "Data/Monsters/MonsterDatabase.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Support/LogCapture.h"

namespace {

using namespace Data::Monsters;

const char* const kMissingText = "The monster list has no monster {}; the game uses its old defaults";

std::string Missing(int number)
{
    std::string text = kMissingText;
    return text.replace(text.find("{}"), 2, std::to_string(number));
}

MonsterDefinition Named(std::int32_t number, std::string english)
{
    MonsterDefinition definition;
    definition.number = number;
    definition.name.Set("en", std::move(english));
    return definition;
}

class MonsterDatabaseTest : public ::testing::Test {
protected:
    // 1024 definitions: too large for the stack.
    std::unique_ptr<MonsterDatabase> database = std::make_unique<MonsterDatabase>();
};

TEST_F(MonsterDatabaseTest, StartsEmpty)
{
    EXPECT_EQ(database->displayLocale, "en");
    EXPECT_EQ(database->revision, 0U);
    EXPECT_EQ(database->buildCount, 0U);
    EXPECT_TRUE(database->defined.none());
    EXPECT_TRUE(database->altarContracts.empty());
    EXPECT_EQ(database->unknownLook.model, "MONSTER_MODEL_GHOST");
    EXPECT_EQ(database->FindDisplayName(0), nullptr);
}

TEST_F(MonsterDatabaseTest, BuildKeepsTheLaterRepeatAndIgnoresNumbersOutOfRange)
{
    const std::vector<MonsterDefinition> definitions{Named(7, "First"), Named(2000, "Far"), Named(7, "Second"),
                                                     Named(-1, "Negative")};
    database->Build(definitions, "en");
    EXPECT_EQ(database->defined.count(), 1U);
    EXPECT_TRUE(database->defined.test(7));
    EXPECT_EQ(std::wstring(database->FindDisplayName(7)), L"Second");
    EXPECT_EQ(database->FindDisplayName(-1), nullptr);
    EXPECT_EQ(database->FindDisplayName(1024), nullptr);
    EXPECT_EQ(database->FindEnglishName(8), nullptr);
    EXPECT_EQ(database->revision, 1U);
    EXPECT_EQ(database->buildCount, 1U);
}

TEST_F(MonsterDatabaseTest, ASecondBuildReplacesEverything)
{
    auto first = Named(5, "Zud keeper");
    first.setup.shadow = true;
    database->Build(std::vector{first}, "en");
    database->Build({}, "en");
    EXPECT_TRUE(database->defined.none());
    EXPECT_EQ(database->entries[5].setup, MonsterSetup());
    EXPECT_EQ(database->entries[5].name.text, "");
    for (const wchar_t c : database->displayNames[5])
        EXPECT_EQ(c, L'\0');
    EXPECT_EQ(database->buildCount, 2U);
}

TEST_F(MonsterDatabaseTest, NamesFollowTheDisplayLocale)
{
    auto definition = Named(3, "Hound");
    definition.name.Set("de", "Hund");
    database->Build(std::vector{definition}, "de");
    EXPECT_EQ(std::wstring(database->FindDisplayName(3)), L"Hund");
    EXPECT_EQ(std::wstring(database->FindEnglishName(3)), L"Hound");

    database->SetDisplayLocale("en");
    EXPECT_EQ(std::wstring(database->FindDisplayName(3)), L"Hound");
    database->SetDisplayLocale("pl");
    EXPECT_EQ(std::wstring(database->FindDisplayName(3)), L"Hound");
    EXPECT_EQ(database->displayLocale, "pl");
    EXPECT_EQ(database->revision, 1U);
}

TEST_F(MonsterDatabaseTest, NamesAreCutAt64Utf16UnitsOnACharacterBoundary)
{
    const std::string seventy(70, 'a');
    // 63 units, then a character outside the basic plane (two units).
    const std::string astral = std::string(63, 'b') + "\xF0\x9F\x98\x80" + "c";
    database->Build(std::vector{Named(1, seventy), Named(2, astral)}, "en");
    EXPECT_EQ(std::wstring(database->FindDisplayName(1)), std::wstring(64, L'a'));
    EXPECT_EQ(std::wstring(database->FindEnglishName(2)), std::wstring(63, L'b'));
}

TEST_F(MonsterDatabaseTest, UnknownNumbersGiveParenthesesAndOneWarningEach)
{
    vaar::test::LogCapture log("data");
    database->Build(std::vector{Named(10, "Known")}, "en");
    EXPECT_EQ(std::wstring(GetMonsterName(*database, 10)), L"Known");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::wstring(GetMonsterName(*database, 1024)), L"()");
    EXPECT_EQ(log.CountExact("warning", Missing(1024)), 1U) << log.Text();
    EXPECT_EQ(log.Count("warning", "monster 10;"), 0U);
}

TEST_F(MonsterDatabaseTest, ObjectKindOfUndefinedNumbersUsesTheLegacyRule)
{
    vaar::test::LogCapture log("data");
    auto trap = Named(20, "Pit");
    trap.kind = MonsterKind::Trap;
    database->Build(std::vector{trap}, "en");
    EXPECT_EQ(GetMonsterObjectKind(*database, 20), 8);
    EXPECT_EQ(GetMonsterObjectKind(*database, 905), 2);
    EXPECT_EQ(GetMonsterObjectKind(*database, 905), 2);
    EXPECT_EQ(log.CountExact("warning", Missing(905)), 1U) << log.Text();

    // A number GetMonsterName already warned about is not warned about again.
    EXPECT_EQ(std::wstring(GetMonsterName(*database, 451)), L"()");
    EXPECT_EQ(GetMonsterObjectKind(*database, 451), 128);
    EXPECT_EQ(log.CountExact("warning", Missing(451)), 1U) << log.Text();
    EXPECT_EQ(GetMonsterObjectKind(*database, -7), 2);
}

TEST_F(MonsterDatabaseTest, LoaderContractRaisesRevisionToTwo)
{
    database->Build(std::vector{Named(1, "One")}, "en");
    UnknownMonsterLook look;
    look.messageSeconds = 3;
    database->unknownLook = look;
    database->altarContracts["altar"] = MonsterAltarContract();
    ++database->revision;
    EXPECT_EQ(database->revision, 2U);
    EXPECT_EQ(database->buildCount, 1U);
}

TEST(MonsterDatabaseInstanceTest, OneInstance)
{
    EXPECT_EQ(&MonsterDatabase::GetInstance(), &MonsterDatabase::GetInstance());
}

}  // namespace

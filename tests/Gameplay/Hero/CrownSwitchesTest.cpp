#include "Gameplay/Hero/CrownSwitches.h"

#include <gtest/gtest.h>

#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "GameLogic/Siege/CrownSwitches.h"

namespace {

class CrownSwitchesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Object::ResetCharactersForTests();
        ClearCrownSwitchLines();
        Delete_Switch();
    }
    void TearDown() override
    {
        Delete_Switch();
        Engine::Object::ResetCharactersForTests();
    }

    static void HeroAt(int x, int y)
    {
        Hero->PositionX = x;
        Hero->PositionY = y;
    }
    static void Activate(int which, std::wstring guild, std::wstring player)
    {
        Check_Switch();
        Switch_Info* record = CrownSwitchRecord(which);
        record->state = 1;
        record->guild = std::move(guild);
        record->player = std::move(player);
    }
};

TEST_F(CrownSwitchesTest, NothingWithoutSwitchRecords)
{
    HeroAt(170, 200);
    std::array<std::wstring, 2> lines{L"old", L"older"};
    CollectCrownSwitchLines(lines);
    EXPECT_EQ(lines[0], L"old");
    EXPECT_EQ(lines[1], L"older");
}

TEST_F(CrownSwitchesTest, ActiveSwitchesWriteTheirLinesAtTheAreaCorners)
{
    for (const auto& [x, y] : {std::pair{150, 180}, std::pair{200, 230}}) {
        Activate(0, L"Guildone", L"Lena");
        HeroAt(x, y);
        std::array<std::wstring, 2> lines{L"", L"keep"};
        CollectCrownSwitchLines(lines);
        EXPECT_EQ(lines[0], L"Crown switch 1 / Guildone / Lena") << x << "," << y;
        EXPECT_EQ(lines[1], L"keep") << "an inactive switch leaves its line";
        EXPECT_NE(CrownSwitchRecord(0), nullptr);
    }
    Activate(1, L"Other", L"Mori");
    std::array<std::wstring, 2> lines;
    CollectCrownSwitchLines(lines);
    EXPECT_EQ(lines[1], L"Crown switch 2 / Other / Mori");
}

TEST_F(CrownSwitchesTest, WalkingAwayFreesTheRecordsAndKeepsTheLines)
{
    Activate(0, L"Guildone", L"Lena");
    HeroAt(149, 200);
    std::array<std::wstring, 2> lines{L"before", L""};
    CollectCrownSwitchLines(lines);
    EXPECT_EQ(CrownSwitchRecord(0), nullptr);
    EXPECT_EQ(lines[0], L"before");
}

TEST(CrownSwitchLineTest, LongNamesAreCutAtTheLineLimit)
{
    Switch_Info record;
    record.guild = std::wstring(400, L'g');
    EXPECT_EQ(CrownSwitchLine(1, record).size(), 299u);
}

}  // namespace

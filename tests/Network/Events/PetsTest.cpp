#include "Network/Events/Pets.h"

#include <gtest/gtest.h>

#include "Engine/Object/CharacterTable.h"
#include "EventTestSupport.h"
#include "GameLogic/Pets/PetManager.h"

namespace {

using namespace vaar::test;

class PetsTest : public EventTest {
protected:
    void SetUp() override
    {
        EventTest::SetUp();
        Hero = CreateCharacter(0x0040, kPlayerModelType, 10, 10, 0.0f);
    }
    void TearDown() override
    {
        Hero = nullptr;
        EventTest::TearDown();
    }
};

}  // namespace

TEST_F(PetsTest, CommandsAndAttacksReachThePetSystems)
{
    CHARACTER* owner = CreateCharacter(0x0050, kPlayerModelType, 12, 12, 0.0f);
    std::vector<std::uint8_t> command{0, 3};
    Append(command, Be16(0x0123));
    Dispatch(Frame(0xA7, command));
    std::vector<std::uint8_t> attack{0, 2};
    Append(attack, Be16(0x0050));
    Append(attack, Be16(0x0124));
    Dispatch(Frame(0xA8, attack));
    std::vector<std::uint8_t> stray{0, 1};
    Append(stray, Be16(0x0666));
    Append(stray, Be16(0x0125));
    Dispatch(Frame(0xA8, stray));
    const auto& orders = giPetManager::PetOrders();
    ASSERT_EQ(orders.size(), 3u);
    EXPECT_EQ(orders[0].owner, Hero);
    EXPECT_EQ(orders[0].value, 3);
    EXPECT_EQ(orders[0].targetKey, 0x0123);
    EXPECT_EQ(orders[1].owner, owner);
    EXPECT_TRUE(orders[1].attack);
    EXPECT_EQ(orders[1].value, 2);
    EXPECT_EQ(orders[2].owner, &CharactersClient[kNoCharacterSlot]);
}

TEST_F(PetsTest, InformationKeptAndEquippedAtItsPositions)
{
    struct Case {
        const char* name;
        int type;
        int report;
        int position;
        bool equipped;
    };
    const Case cases[] = {{"spirit_plain_left", 0, 0, 1, true},   {"horse_level_up_helper", 1, 254, 8, true},
                          {"horse_level_down", 1, 255, 1, true}, {"other_position", 0, 0, 2, false},
                          {"other_report", 1, 7, 8, false}, {"unknown_type", 9, 0, 1, false}};
    for (const Case& c : cases) {
        giPetManager::Reset();
        std::vector<std::uint8_t> body{static_cast<std::uint8_t>(c.type), static_cast<std::uint8_t>(c.report),
                                       static_cast<std::uint8_t>(c.position), 42, 0};
        Append(body, vaar::test::Le32(123456));
        body.push_back(9);
        Dispatch(Frame(0xA9, body));
        EXPECT_EQ(giPetManager::LastPetInfo().Level, 42) << c.name;
        EXPECT_EQ(giPetManager::LastPetInfo().Experience, 123456) << c.name;
        EXPECT_EQ(giPetManager::LastPetExtra(), 9) << c.name;
        if (c.type < 2) {
            EXPECT_EQ(Hero->PetInfo[c.type].Level, c.equipped ? 42 : 0) << c.name;
        }
        Hero->InitPetInfo(0);
        Hero->InitPetInfo(1);
    }
}

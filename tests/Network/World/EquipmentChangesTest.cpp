#include "Network/World/EquipmentChanges.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Object/CharacterAppearance.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/CharacterTableServices.h"
#include "Network/World/InWorldHooks.h"
#include "WorldTestSupport.h"

namespace {

using namespace vaar::test;

constexpr int kKey = 0x0210;
constexpr int kClothWing = 12 * 512 + 10 + 1206;  // item 12/10

class EquipmentChangesTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        c = CreateCharacter(kKey, kPlayerModelType, 5, 5, 0.0f);
        c->Skin = 3;
        auto& appearance = Engine::Object::GetAppearanceServices();
        appearance.createMount = [this](CHARACTER&, int model, OBJECT*) { mounts.push_back(model); };
        appearance.createPet = [this](CHARACTER&, int type) { pets.push_back(type); };
        Engine::Object::GetCharacterTableServices().deleteCloth = [this](CHARACTER&) { ++clothDeletes; };
        Network::World::GetInWorldHooks().isClothWingModel = [](int model) {
            return model >= kClothWing && model < kClothWing + 10;
        };
    }

    void TearDown() override
    {
        Engine::Object::ResetAppearanceServices();
        WorldTest::TearDown();
    }

    /// One-slot change of `kKey`; group 255 empties the slot.
    static std::vector<std::uint8_t> Change(int slot, int group, int number, int option = 0, int look = 0)
    {
        std::vector<std::uint8_t> body = {0};
        Append(body, Le16(kKey));
        Append(body, {static_cast<std::uint8_t>(slot), static_cast<std::uint8_t>(group)});
        Append(body, Le16(number));
        Append(body, {5, static_cast<std::uint8_t>(option), 1, static_cast<std::uint8_t>(look)});
        return MakeFrame(0xC1, 0x25, body);
    }

    CHARACTER* c = nullptr;
    std::vector<int> mounts;
    std::vector<int> pets;
    int clothDeletes = 0;
};

TEST_F(EquipmentChangesTest, ArmourSlotsTakeTheItemOrTheSkinsOwnPart)
{
    struct Case {
        const char* name;
        int slot;
        int bodyPart;
        int defaultModel;
    };
    const Case cases[] = {{"helm", 2, BODYPART_HELM, 9424},   {"armour", 3, BODYPART_ARMOR, 9448},
                          {"pants", 4, BODYPART_PANTS, 9472}, {"gloves", 5, BODYPART_GLOVES, 9496},
                          {"boots", 6, BODYPART_BOOTS, 9520}};
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        Dispatch(Change(t.slot, 0x07, 12, 1));
        EXPECT_EQ(c->BodyParts[t.bodyPart].Type, 7 * 512 + 12 + 1206);
        EXPECT_EQ(c->BodyParts[t.bodyPart].Level, 5);
        EXPECT_EQ(c->BodyParts[t.bodyPart].ExcellentFlag, 1);
        EXPECT_EQ(c->BodyParts[t.bodyPart].AncientFlag, 1);
        Dispatch(Change(t.slot, 255, 0));
        EXPECT_EQ(c->BodyParts[t.bodyPart].Type, t.defaultModel + 3);
        EXPECT_EQ(c->BodyParts[t.bodyPart].Level, 0);
    }
}

TEST_F(EquipmentChangesTest, HandsTakeTheModelAndEmptySlotsClear)
{
    Dispatch(Change(0, 0x01, 4, 1));
    EXPECT_EQ(c->Weapons[0].Type, 512 + 4 + 1206);
    EXPECT_EQ(c->Weapons[0].ExcellentFlag, 1);
    int darkSpiritDeletes = 0;
    Network::World::GetInWorldHooks().deleteDarkSpirit = [&](CHARACTER&) { ++darkSpiritDeletes; };
    Dispatch(Change(1, 255, 0));
    EXPECT_EQ(c->Weapons[1].Type, -1);
    EXPECT_EQ(darkSpiritDeletes, 1);
}

TEST_F(EquipmentChangesTest, HelperSlotMakesItsMountOrPet)
{
    struct Case {
        const char* name;
        int number;  ///< within group 13
        int kind;
        int mount;   ///< -1: none
        int pet;     ///< -1: none
    };
    const Case cases[] = {
        {"first_mount", 0, 0, 7862, -1}, {"vozuve_default", 37, 3, 386, -1}, {"vozuve_kind_1", 37, 1, 385, -1},
        {"vozuve_kind_4", 37, 4, 388, -1}, {"pet", 64, 0, -1, 6720},          {"other", 9, 0, -1, -1},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        mounts.clear();
        pets.clear();
        Dispatch(Change(8, 13, t.number, t.kind));
        EXPECT_EQ(mounts, t.mount < 0 ? std::vector<int>{} : std::vector<int>{t.mount});
        EXPECT_EQ(pets, t.pet < 0 ? std::vector<int>{} : std::vector<int>{t.pet});
        EXPECT_EQ(c->Companion.Type, 13 * 512 + t.number + 1206);
    }
    Dispatch(Change(8, 255, 0));
    EXPECT_EQ(c->Companion.Type, -1);
}

TEST_F(EquipmentChangesTest, ClothWingsAreRebuiltOncePerChange)
{
    const int group = 12;
    const int number = kClothWing - 1206 - 12 * 512;
    Dispatch(Change(7, group, number));
    EXPECT_EQ(c->Wing.Type, kClothWing);
    EXPECT_EQ(clothDeletes, 1);
    Dispatch(Change(7, group, number + 1));
    EXPECT_EQ(c->Wing.Type, kClothWing + 1);
    EXPECT_EQ(clothDeletes, 2);
    Dispatch(Change(7, 255, 0));
    EXPECT_EQ(c->Wing.Type, -1);
    EXPECT_EQ(clothDeletes, 3);
    Dispatch(Change(7, 255, 0));  // no cloth wing to remove
    EXPECT_EQ(clothDeletes, 3);
}

TEST_F(EquipmentChangesTest, HighSlotChangesOnlyTheLook)
{
    const _PART_t helm = c->BodyParts[BODYPART_HELM];
    Dispatch(Change(9, 0x07, 12, 0, 1));
    EXPECT_EQ(c->BodyParts[BODYPART_HELM], helm);
    EXPECT_EQ(c->AuraFlag, 1);
    Dispatch(Change(9, 0x07, 12, 0, 0));
    EXPECT_EQ(c->AuraFlag, 0);
}

TEST_F(EquipmentChangesTest, ShortFramesAreDroppedWithTheSizeLine)
{
    auto change = Change(2, 0x07, 12);
    change.resize(13);
    change[1] = 13;
    const _PART_t helm = c->BodyParts[BODYPART_HELM];
    Dispatch(change);
    EXPECT_EQ(c->BodyParts[BODYPART_HELM], helm);
    EXPECT_EQ(log.Count("[core] [error] safe_cast<PCHANGE_CHARACTER_EXTENDED>: received 13 bytes, expected at least "
                        "14 -- packet dropped"),
              1u);

    std::vector<std::uint8_t> body = {0x13};
    Append(body, Be16(kKey));
    body.resize(29, 0);  // a 32-byte frame
    Dispatch(MakeFrame(0xC1, 0xF3, body));
    EXPECT_EQ(log.Count("[core] [error] safe_cast<PRECEIVE_EQUIPMENT_EXTENDED>: received 32 bytes, expected at "
                        "least 33 -- packet dropped"),
              1u);
}

TEST_F(EquipmentChangesTest, WholeEquipmentDressesThePlayer)
{
    std::vector<std::uint8_t> body = {0x13};
    Append(body, Be16(kKey));
    Append(body, {0, 0});
    std::vector<std::uint8_t> block(25, 255);
    block[0] = 0x00;  // right hand: group 0, item 1, level code 0
    block[1] = 0x01;
    block[2] = 0x00;
    Append(body, block);
    Dispatch(MakeFrame(0xC1, 0xF3, body));
    EXPECT_EQ(c->Weapons[0].Type, 1 + 1206);
    EXPECT_EQ(c->Weapons[1].Type, -1);
}

}  // namespace

#include "Engine/Object/CharacterAppearance.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Core/Shell/SceneState.h"
#include "Engine/Object/CharacterTable.h"
#include "ItemTestTables.h"

namespace {

using Engine::Object::GetAppearanceServices;
using Extended = std::array<std::uint8_t, 25>;
using Classic = std::array<std::uint8_t, 17>;

Extended Naked()
{
    Extended record;
    record.fill(0xFF);
    return record;
}

Classic NakedClassic()
{
    Classic record{};
    record[0] = record[1] = 0xFF;
    record[11] = record[12] = 0xF0;  // weapon codes 0xFFF
    record[2] = record[3] = 0xFF;
    record[4] = 0xF0;
    record[8] = 0xF8;
    record[12] |= 0x0F;
    record[13] = record[14] = 0xFF;  // body codes 511
    return record;
}

class CharacterAppearanceTest : public testing::Test {
protected:
    CharacterAppearanceTest()
    {
        SceneFlag = 5;
        Engine::Object::ResetAppearanceServices();
        GetAppearanceServices().createMount = [this](CHARACTER&, int mount, OBJECT*) { mounts.push_back(mount); };
        GetAppearanceServices().createPet = [this](CHARACTER&, int kind) { pets.push_back(kind); };
        GetAppearanceServices().createDarkSpirit = [this](CHARACTER&, int hand) { darkSpiritHands.push_back(hand); };
        player = CreateCharacter(20, kPlayerModelType, 1, 1, 0.0f);
        player->Class = 2;
        player->Skin = 2;
    }
    ~CharacterAppearanceTest() override
    {
        Engine::Object::ResetAppearanceServices();
        SceneFlag = 0;
    }

    Engine::Object::Testing::ItemTables tables;
    CHARACTER* player = nullptr;
    std::vector<int> mounts;
    std::vector<int> pets;
    std::vector<int> darkSpiritHands;
};

TEST_F(CharacterAppearanceTest, NakedRecordGivesTheClassBody)
{
    Engine::Object::ReadEquipmentExtended(*player, 0, Naked(), nullptr);
    EXPECT_EQ(player->Weapons[0].Type, -1);
    EXPECT_EQ(player->Weapons[1].Type, -1);
    EXPECT_EQ(player->BodyParts[BODYPART_HELM].Type, 9424 + 2);
    EXPECT_EQ(player->BodyParts[BODYPART_GLOVES].Type, 9496 + 2);
    EXPECT_EQ(player->Wing.Type, -1);
    EXPECT_EQ(player->Companion.Type, -1);
    EXPECT_TRUE(mounts.empty());
    EXPECT_FLOAT_EQ(player->Object.Scale, 0.88f);
}

struct TripleCase {
    const char* name;
    std::uint8_t t0, t1, t2;
    int model;
    int level;
    int excellent;
    int set;
};

class ExtendedTripleTest : public CharacterAppearanceTest, public testing::WithParamInterface<TripleCase> {};

TEST_P(ExtendedTripleTest, RightHand)
{
    const TripleCase& c = GetParam();
    Extended record = Naked();
    record[0] = c.t0;
    record[1] = c.t1;
    record[2] = c.t2;
    Engine::Object::ReadEquipmentExtended(*player, 0, record, nullptr);
    EXPECT_EQ(player->Weapons[0].Type, c.model) << c.name;
    EXPECT_EQ(player->Weapons[0].Level, c.level) << c.name;
    EXPECT_EQ(player->Weapons[0].ExcellentFlag, c.excellent) << c.name;
    EXPECT_EQ(player->Weapons[0].AncientFlag, c.set) << c.name;
}

const TripleCase kTriples[] = {
    {"SecondByteFFIsEmptyEvenAsIndex511", 0x01, 0xFF, 0x00, -1, 0, 0, 0},
    {"Index510", 0x01, 0xFE, 0x00, 510 + 1206, 0, 0, 0},
    {"Index512IsEmpty", 0x02, 0x00, 0x70, -1, 0, 0, 0},
    {"LevelNibble7", 0x10, 0x05, 0x70, 512 + 5 + 1206, 15, 0, 0},
    {"LevelNibble9ShowsZero", 0x10, 0x05, 0x90, 512 + 5 + 1206, 0, 0, 0},
    {"ExcellentAndSet", 0x00, 0x03, 0x0C, 3 + 1206, 0, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(Triples, ExtendedTripleTest, testing::ValuesIn(kTriples),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CharacterAppearanceTest, ExtendedCompanionsAndVozuveKind)
{
    struct Case {
        std::uint8_t c0, c1;
        int companion;
        int mount;
        int kind;
    };
    for (const Case& c : {Case{0xD0, 0x25, 7899, 386, 0}, Case{0xD2, 0x25, 7899, 385, 1},
                          Case{0xD6, 0x25, 7899, 388, 3}, Case{0xD0, 0x00, 7862, 7862, 0},
                          Case{0xD0, 0x02, 7864, 234, 0}}) {
        mounts.clear();
        Extended record = Naked();
        record[23] = c.c0;
        record[24] = c.c1;
        Engine::Object::ReadEquipmentExtended(*player, 0, record, nullptr);
        EXPECT_EQ(player->Companion.Type, c.companion);
        EXPECT_EQ(mounts, std::vector<int>{c.mount});
        if (c.companion == 7899)
            EXPECT_EQ(player->Companion.ExcellentFlag, c.kind);
    }
    Extended pet = Naked();
    pet[23] = 0xD0;
    pet[24] = 64;  // 13/64
    Engine::Object::ReadEquipmentExtended(*player, 0, pet, nullptr);
    EXPECT_EQ(pets, std::vector<int>{13 * 512 + 64});
}

TEST_F(CharacterAppearanceTest, ExtendedWingsOfClass7AreSubstitutedCapes)
{
    player->Class = 7;
    Extended record = Naked();
    record[21] = 0xC3;  // group 12, (3 << 4) + 1 = 49
    record[22] = 0x01;
    Engine::Object::ReadEquipmentExtended(*player, 0, record, nullptr);
    EXPECT_EQ(player->Wing.Type, 7401);
}

TEST_F(CharacterAppearanceTest, DarkSpiritInTheHandLeavesItEmpty)
{
    Extended record = Naked();
    record[3] = 0xD0;  // 13/5
    record[4] = 0x05;
    record[5] = 0x00;
    Engine::Object::ReadEquipmentExtended(*player, 0, record, nullptr);
    EXPECT_EQ(darkSpiritHands, std::vector<int>{1});
    EXPECT_EQ(player->Weapons[1].Type, -1);
}

TEST_F(CharacterAppearanceTest, StateBitsGiveAuraAndHeadMark)
{
    Engine::Object::ReadEquipmentExtended(*player, 0x30, Naked(), nullptr);
    EXPECT_EQ(player->AuraFlag, 1);
    EXPECT_EQ(player->HeadMarkType, 4);
    Engine::Object::ReadEquipmentExtended(*player, 0x00, Naked(), nullptr);
    EXPECT_EQ(player->AuraFlag, 0);
    EXPECT_EQ(player->HeadMarkType, 0);
}

TEST_F(CharacterAppearanceTest, TransformedCharacterKeepsFormationMark)
{
    player->Transformed = 1;
    player->HeadMarkType = 2;
    player->BodyParts[BODYPART_ARMOR].Type = 1234;
    Engine::Object::ReadEquipmentExtended(*player, 0x00, Naked(), nullptr);
    EXPECT_EQ(player->HeadMarkType, 2);
    EXPECT_EQ(player->BodyParts[BODYPART_ARMOR].Type, 1234);  // no body decode
    Engine::Object::ReadEquipmentExtended(*player, 0x20, Naked(), nullptr);
    EXPECT_EQ(player->HeadMarkType, 4);
}

TEST_F(CharacterAppearanceTest, ShortOrForeignRecordsAreHarmless)
{
    const std::array<std::uint8_t, 3> shortRecord{0x00, 0x01, 0x00};
    Engine::Object::ReadEquipmentExtended(*player, 0, shortRecord, nullptr);
    EXPECT_EQ(player->Weapons[0].Type, -1);
    player->Weapons[0].Type = 1500;
    Engine::Object::ChangeCharacterExt(*player, shortRecord, nullptr);
    EXPECT_EQ(player->Weapons[0].Type, 1500);

    CHARACTER* monster = CreateCharacter(21, 300, 1, 1, 0.0f);
    Extended record = Naked();
    record[0] = 0x00;
    record[1] = 0x01;
    Engine::Object::ReadEquipmentExtended(*monster, 0, record, nullptr);
    EXPECT_EQ(monster->Weapons[0].Type, -1);
}

TEST_F(CharacterAppearanceTest, ClassicRecordDecodesWeaponsBodyAndLevels)
{
    Classic record = NakedClassic();
    record[0] = 0x05;  // right hand: 0x005 (high nibble in b11)
    record[11] = 0x00;
    // armour code: (b13 >> 4) << 5 | b8 bit 6 << 4 | b2 & 0x0F = 0 | 16 | 3 = 19
    record[13] = 0x0F;
    record[2] = 0xF3;
    record[7] = 0x07;  // W bits 0..2: right hand level code 7
    record[5] = 0x00;
    record[6] = 0x02;  // W bits 9..11 = 1: armour level code 1
    record[9] = 0x04 | 0x40;  // right hand excellent, armour excellent
    Engine::Object::ChangeCharacterExt(*player, record, nullptr);
    EXPECT_EQ(player->Weapons[0].Type, 5 + 1206);
    EXPECT_EQ(player->Weapons[0].Level, 15);
    EXPECT_EQ(player->Weapons[0].ExcellentFlag, 1);
    EXPECT_EQ(player->Weapons[1].Type, -1);
    EXPECT_EQ(player->BodyParts[BODYPART_ARMOR].Type, 5302 + 19);
    EXPECT_EQ(player->BodyParts[BODYPART_ARMOR].Level, 3);
    EXPECT_EQ(player->BodyParts[BODYPART_ARMOR].ExcellentFlag, 1);
    EXPECT_EQ(player->BodyParts[BODYPART_HELM].Type, 9424 + 2);
}

TEST_F(CharacterAppearanceTest, ClassicDarkSpiritCodeOnlyForBaseClass4)
{
    Classic record = NakedClassic();
    record[1] = 0x05;
    record[12] = (record[12] & 0x0F) | 0xA0;  // left hand code 0xA05
    player->Class = 4;
    Engine::Object::ChangeCharacterExt(*player, record, nullptr);
    EXPECT_EQ(darkSpiritHands, std::vector<int>{1});
    EXPECT_EQ(player->Weapons[1].Type, -1);
    player->Class = 3;
    Engine::Object::ChangeCharacterExt(*player, record, nullptr);
    EXPECT_EQ(player->Weapons[1].Type, 2565 + 1206);
    EXPECT_EQ(darkSpiritHands.size(), 1u);
}

TEST_F(CharacterAppearanceTest, ClassicCompanions)
{
    Classic record = NakedClassic();
    record[4] = (record[4] & 0xFC) | 0;  // code 0: mount 7862
    Engine::Object::ChangeCharacterExt(*player, record, nullptr);
    EXPECT_EQ(player->Companion.Type, 7862);
    EXPECT_EQ(mounts, std::vector<int>{7862});

    mounts.clear();
    record[15] = 0x40;  // pet 7927
    Engine::Object::ChangeCharacterExt(*player, record, nullptr);
    EXPECT_EQ(player->Companion.Type, 7927);
    EXPECT_EQ(pets, std::vector<int>{6721});

    mounts.clear();
    record[15] = 0x02;  // Vozuve kind 2
    record[11] |= 0x04;
    Engine::Object::ChangeCharacterExt(*player, record, nullptr);
    EXPECT_EQ(player->Companion.Type, 7899);
    EXPECT_EQ(player->Companion.ExcellentFlag, 2);
    EXPECT_EQ(mounts, (std::vector<int>{7862, 387}));

    mounts.clear();
    record[16] = 0x01;
    Engine::Object::ChangeCharacterExt(*player, record, nullptr);
    EXPECT_EQ(player->Companion.ExcellentFlag, 4);
    EXPECT_EQ(mounts.back(), 388);
}

TEST_F(CharacterAppearanceTest, ScaleByClassAndScene)
{
    struct Case {
        int scene;
        std::uint8_t cls;
        std::uint8_t second;
        float scale;
    };
    for (const Case& c : {Case{4, 6, 0, 1.35f}, Case{4, 2, 1, 1.2f}, Case{4, 7, 0, 1.2f}, Case{5, 0, 1, 0.93f},
                          Case{5, 2, 1, 0.86f}, Case{5, 6, 0, 1.03f}, Case{5, 9, 0, 0.9f}}) {
        SceneFlag = c.scene;
        player->Class = c.cls;
        player->SecondBody = c.second;
        player->Object.Scale = 0.5f;
        SetCharacterScale(player);
        EXPECT_FLOAT_EQ(player->Object.Scale, c.scale) << "scene " << c.scene << " class " << int(c.cls);
    }
    SceneFlag = 5;
    player->Class = 7;
    player->Object.Scale = 0.5f;
    SetCharacterScale(player);
    EXPECT_FLOAT_EQ(player->Object.Scale, 0.5f);  // class 7 keeps its scale
}

TEST_F(CharacterAppearanceTest, BareHeadOnlyUnderFaceShowingHelms)
{
    player->BodyParts[BODYPART_HELM].Type = 4790;
    SetCharacterScale(player);
    EXPECT_EQ(player->BodyParts[BODYPART_HEAD].Type, 9424 + 2);
    player->BodyParts[BODYPART_HELM].Type = 4791;
    SetCharacterScale(player);
    EXPECT_EQ(player->BodyParts[BODYPART_HEAD].Type, -1);
}

TEST_F(CharacterAppearanceTest, HeroDressedFromTheStatMachineThenRecalculated)
{
    int recalculated = 0;
    GetAppearanceServices().recalculateHero = [&] { ++recalculated; };
    tagITEM& sword = CharacterMachine->Equipment[EQUIPMENT_WEAPON_RIGHT];
    sword.Type = 7;
    sword.Level = 0x10B;
    sword.ExcellentFlags = 0x21;
    tagITEM& armour = CharacterMachine->Equipment[EQUIPMENT_ARMOR];
    armour.Type = 8 * 512 + 3;
    SetCharacterClass(player);
    EXPECT_EQ(player->Weapons[0].Type, 7 + 1206);
    EXPECT_EQ(player->Weapons[0].Level, 0x0B);
    EXPECT_EQ(player->Weapons[0].ExcellentFlag, 0x21);
    EXPECT_EQ(player->BodyParts[BODYPART_ARMOR].Type, 8 * 512 + 3 + 1206);
    EXPECT_EQ(player->BodyParts[BODYPART_PANTS].Type, 9472 + 2);
    EXPECT_EQ(recalculated, 1);
}

TEST_F(CharacterAppearanceTest, ClassChangeRefreshesDefaultParts)
{
    Engine::Object::ReadEquipmentExtended(*player, 0, Naked(), nullptr);
    player->BodyParts[BODYPART_ARMOR].Type = 5000;  // an item: stays
    player->Skin = 9;
    SetChangeClass(player);
    EXPECT_EQ(player->BodyParts[BODYPART_HELM].Type, 9424 + 9);
    EXPECT_EQ(player->BodyParts[BODYPART_ARMOR].Type, 5000);
    EXPECT_EQ(player->BodyParts[BODYPART_BOOTS].Type, 9520 + 9);
}

}  // namespace

#include "Engine/Object/CharacterDrawing/AttachmentParts.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterTableServices.h"
#include "Render/Effects/Pools/Sprites.h"
#include "World/Events/EventMaps.h"

namespace {

class AttachmentPartsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Object::ResetAttachmentPartServices();
        battleCastle::SetBattleCastleStart(true);
        ClearSprites();
        m_character.Object.Position[0] = 300.0f;
        m_character.Object.Position[1] = 400.0f;
        m_character.Object.Position[2] = 10.0f;
    }
    void TearDown() override
    {
        DeleteParts(&m_character);
        Engine::Object::ResetAttachmentPartServices();
        battleCastle::SetBattleCastleStart(false);
        ClearSprites();
    }

    /// The sub-types of the formation mark sprites queued this frame.
    static std::string MarkCells()
    {
        std::string cells;
        for (const auto& sprite : Render::EffectPools::QueuedSprites())
            if (sprite.live && sprite.type == kFormationMarkSprite)
                cells += std::to_string(sprite.subType);
        return cells;
    }

    CHARACTER m_character;
};

TEST_F(AttachmentPartsTest, AGameMastersSignReplacesAFormationMarkForGood)
{
    m_character.HeadMarkType = 6;
    UpdateParts(&m_character);
    ASSERT_NE(m_character.HeadMark, nullptr);
    EXPECT_EQ(m_character.HeadMark->Object().Type, kFormationMarkSprite);

    m_character.GmFlags = 0x20;
    UpdateParts(&m_character);
    ASSERT_NE(m_character.HeadMark, nullptr);
    EXPECT_EQ(m_character.HeadMarkType, 5);
    EXPECT_EQ(m_character.HeadMark->Object().Type, kGameMasterSignModel);
    EXPECT_FLOAT_EQ(m_character.HeadMark->Object().Angle[2], m_character.Object.Angle[2]);  // follows the character

    const CSIPartsMDL* sign = m_character.HeadMark;
    UpdateParts(&m_character);
    EXPECT_EQ(m_character.HeadMark, sign) << "a sign already there is kept";
    m_character.HeadMarkType = 6;  // the siege code writes a mark kind again
    UpdateParts(&m_character);
    ASSERT_NE(m_character.HeadMark, nullptr);
    EXPECT_EQ(m_character.HeadMarkType, 5);
    EXPECT_EQ(m_character.HeadMark->Object().Type, kGameMasterSignModel) << "the mark does not come back";
}

TEST_F(AttachmentPartsTest, BuffTwentyEightMakesTheSignWithoutAuthority)
{
    m_character.Object.Buff.RegisterBuff(28);
    UpdateParts(&m_character);
    ASSERT_NE(m_character.HeadMark, nullptr);
    EXPECT_EQ(m_character.HeadMarkType, 5);
}

TEST_F(AttachmentPartsTest, KindFourNeverCreatesAPartAndKeepsItsKind)
{
    m_character.HeadMarkType = 4;
    for (int frame = 0; frame < 3; ++frame)
        UpdateParts(&m_character);
    EXPECT_EQ(m_character.HeadMark, nullptr);
    EXPECT_EQ(m_character.HeadMarkType, 4);
}

TEST_F(AttachmentPartsTest, PartsByKind)
{
    for (int kind = 0; kind <= 15; ++kind) {
        CSIPartsMDL* part = CreatePartsByType(kind);
        if (kind == 5) {
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->Object().Type, kGameMasterSignModel);
            EXPECT_FLOAT_EQ(part->Object().Angle[2], 45.0f);
            EXPECT_EQ(part->Bone(), 20);
        } else if (kind >= 6 && kind <= 13) {
            ASSERT_NE(part, nullptr) << kind;
            EXPECT_EQ(part->Object().Type, kFormationMarkSprite);
            EXPECT_EQ(part->Object().SubType, kind - 6);
        } else {
            EXPECT_EQ(part, nullptr) << kind;
        }
        delete part;
    }
}

struct MarkCase {
    const char* name;
    int kind;
    std::uint8_t guildStatus;
    bool unionMaster;
    const char* cell;
};

class FormationMarkTest : public AttachmentPartsTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(FormationMarkTest, GuildMastersOfUnionMasterGuildsShowTheirOwnCell)
{
    const MarkCase& c = GetParam();
    Engine::Object::GetAttachmentPartServices().isUnionMasterGuild = [&c](int) { return c.unionMaster; };
    m_character.HeadMarkType = static_cast<std::uint8_t>(c.kind);
    m_character.GuildStatus = c.guildStatus;
    UpdateParts(&m_character);
    EXPECT_EQ(MarkCells(), c.cell) << c.name;
    for (const auto& sprite : Render::EffectPools::QueuedSprites())
        if (sprite.live) {
            EXPECT_FLOAT_EQ(sprite.position[0], 300.0f);
            EXPECT_FLOAT_EQ(sprite.position[1], 400.0f);
        }
}

INSTANTIATE_TEST_SUITE_P(Cells, FormationMarkTest,
                         ::testing::Values(MarkCase{"master_kind12", 12, 0x80, true, "7"},
                                           MarkCase{"master_kind6", 6, 0x80, true, "3"},
                                           MarkCase{"member_kind12", 12, 0x00, true, "6"},
                                           MarkCase{"member_kind6", 6, 0x00, true, "0"},
                                           MarkCase{"master_in_a_union", 6, 0x80, false, "0"},
                                           MarkCase{"master_kind9_keeps_its_cell", 9, 0x80, true, "3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AttachmentPartsTest, FormationMarksRestOutsideASiegeButStayInTheirSlot)
{
    battleCastle::SetBattleCastleStart(false);
    m_character.HeadMarkType = 7;
    UpdateParts(&m_character);
    EXPECT_NE(m_character.HeadMark, nullptr) << "the factory still makes the mark";
    EXPECT_EQ(MarkCells(), "");
    battleCastle::SetBattleCastleStart(true);
    UpdateParts(&m_character);
    EXPECT_EQ(MarkCells(), "1");
}

TEST_F(AttachmentPartsTest, BuffEighteenHidesPartsButTheFactoryStillRuns)
{
    m_character.Object.Buff.RegisterBuff(18);
    m_character.HeadMarkType = 8;
    UpdateParts(&m_character);
    EXPECT_NE(m_character.HeadMark, nullptr);
    EXPECT_EQ(MarkCells(), "");
}

TEST_F(AttachmentPartsTest, TheGlowingBodyVariantCarriesItsModelAndDeleteEmptiesBothSlots)
{
    Engine::Object::InstallAttachmentParts();
    auto& effects = Engine::Object::GetCharacterEffectServices();
    m_character.Object.Kind = 1;
    m_character.Object.Type = 1198;
    m_character.Object.SubType = 198;
    effects.createExtraPart(m_character);
    EXPECT_EQ(m_character.SecondPartObject, nullptr) << "another body variant";
    m_character.Object.SubType = 199;
    effects.createExtraPart(m_character);
    ASSERT_NE(m_character.SecondPartObject, nullptr);
    const OBJECT& glow = m_character.SecondPartObject->Object();
    EXPECT_EQ(glow.Type, kGlowingPartModel);
    EXPECT_FLOAT_EQ(glow.Velocity, 0.25f);
    EXPECT_EQ(glow.Owner, &m_character.Object);

    UpdateParts(&m_character);
    int lights = 0;
    for (const auto& sprite : Render::EffectPools::QueuedSprites())
        if (sprite.live && sprite.type == 32002) {
            ++lights;
            EXPECT_FLOAT_EQ(sprite.scale, 0.4f);
            EXPECT_GE(sprite.light[0], 0.8f);
            EXPECT_LE(sprite.light[0], 0.9f + 1e-6f);
        }
    EXPECT_EQ(lights, 2);

    m_character.HeadMarkType = 4;
    Engine::Object::GetCharacterTableServices().deleteParts(m_character);
    EXPECT_EQ(m_character.SecondPartObject, nullptr);
    EXPECT_EQ(m_character.HeadMarkType, 4) << "the kind is cleared only with a first-slot part";
    m_character.HeadMarkType = 6;
    UpdateParts(&m_character);
    DeleteParts(&m_character);
    EXPECT_EQ(m_character.HeadMark, nullptr);
    EXPECT_EQ(m_character.HeadMarkType, 0);
    Engine::Object::ResetCharacterEffectServices();
    Engine::Object::ResetCharacterTableServices();
}

}  // namespace

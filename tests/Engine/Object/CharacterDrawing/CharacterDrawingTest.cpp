#include "Engine/Object/CharacterDrawing/CharacterDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "CharacterDrawingFixture.h"
#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterAttachments.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterDrawing/CharacterVisibility.h"
#include "Engine/Object/CharacterDrawing/LinkedParts.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Effects/EffectDrawer.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "World/MapManager/MapManager.h"

namespace {

using CharacterDrawingTest::CharacterDrawingFixture;
using CharacterDrawingTest::kMonsterModel;
using Engine::Object::AnimationCall;
using Engine::Object::GetCharacterEffectServices;

class CharacterDrawingTest : public CharacterDrawingFixture {
protected:
    static std::size_t Count(const std::string& name) { return Calls(name).size(); }
    // Draw calls of linked parts: (type, planned).
    static std::vector<std::pair<int, bool>> LinkedParts()
    {
        std::vector<std::pair<int, bool>> parts;
        for (const AnimationCall& call : Calls("RenderLinkedPart"))
            parts.emplace_back(static_cast<int>(call.args[1]), call.args[8] != 0.0);
        return parts;
    }
};

struct DrawCase {
    const char* name;
    // Set-up of slot 2.
    int type;
    int kind;
    float alpha;
    int world;
    int safeZone;
    int buff;
    int pkLevel;
    int action;
    float frame;
    std::vector<int> weapons;  // right, left
    // Expected.
    bool drawn;
    std::size_t partShadows;           // RenderPartShadow calls
    std::vector<int> linkedParts;      // RenderLinkedPart types in order
    std::vector<float> firstPartLight; // light of the first RenderPartObject, empty: none expected
};

class CharacterDrawRulesTest : public CharacterDrawingTest, public testing::WithParamInterface<DrawCase> {};

TEST_P(CharacterDrawRulesTest, MatchesTheRecordedDrawCalls)
{
    const DrawCase& k = GetParam();
    gMapManager.WorldActive = k.world;
    CHARACTER* c = Make(2, k.type, k.kind);
    OBJECT& o = c->Object;
    o.Alpha = k.alpha;
    c->SafeZone = static_cast<std::uint8_t>(k.safeZone);
    c->PkLevel = static_cast<std::uint8_t>(k.pkLevel);
    o.CurrentAction = static_cast<std::uint16_t>(k.action);
    o.AnimationFrame = k.frame;
    if (k.buff != 0)
        o.Buff.RegisterBuff(static_cast<std::uint16_t>(k.buff));
    for (std::size_t i = 0; i < k.weapons.size(); ++i)
        c->Weapons[i].Type = static_cast<std::int16_t>(k.weapons[i]);
    c->BodyParts[BODYPART_ARMOR].Type = 9448;

    RenderCharactersClient();

    const bool drawn = Count("RenderObject") + Count("CalcObjectAnimation") > 0;
    EXPECT_EQ(drawn, k.drawn);
    EXPECT_EQ(Count("RenderPartShadow"), k.partShadows);
    std::vector<int> types;
    for (const auto& [type, planned] : LinkedParts())
        types.push_back(type);
    EXPECT_EQ(types, k.linkedParts);
    if (!k.firstPartLight.empty()) {
        const auto parts = Calls("RenderPartObject");
        ASSERT_FALSE(parts.empty());
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(parts[0].args[2 + i], k.firstPartLight[i], 1e-5) << "light " << i;
    }
    EXPECT_EQ(Count("BeginBloomExclusion"), 1u);
    EXPECT_EQ(Count("EndBloomExclusion"), 1u);
}

constexpr int kPlayer = 1198;
constexpr int kBow = 3256;
constexpr int kSword = 1210;
constexpr int kShield = 4280;

INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterDrawRulesTest,
    testing::Values(
        // Player shadow: six body parts (an empty one as model 1199), then the weapons.
        DrawCase{"PlayerShadowAtHalfAlpha", kPlayer, 1, 0.5f, 0, 0, 0, 0, 1, 0, {kSword, kShield}, true, 6,
                 {kSword, kShield, kSword, kShield}, {1, 1, 1}},
        DrawCase{"NoPlayerShadowBelowHalf", kPlayer, 1, 0.49f, 0, 0, 0, 0, 1, 0, {kSword}, true, 0, {kSword}, {}},
        DrawCase{"NoShadowInWorld10", kPlayer, 1, 1.0f, 10, 0, 0, 0, 1, 0, {kSword}, true, 0, {kSword}, {}},
        DrawCase{"BowCastsNoWeaponShadow", kPlayer, 1, 1.0f, 0, 0, 0, 0, 1, 0, {kBow}, true, 6, {kBow}, {}},
        DrawCase{"SafeZoneWeaponsOnBackNoWeaponShadow", kPlayer, 1, 1.0f, 0, 1, 0, 0, 1, 0, {kSword}, true, 6,
                 {kSword}, {}},
        DrawCase{"OnlyLeftInFirstFramesOf66", kPlayer, 1, 0.4f, 0, 0, 0, 0, 66, 4.0f, {kSword, kShield}, true, 0,
                 {kShield}, {}},
        DrawCase{"BothAfterFrame4Of66", kPlayer, 1, 0.4f, 0, 0, 0, 0, 66, 4.01f, {kSword, kShield}, true, 0,
                 {kSword, kShield}, {}},
        DrawCase{"Model7867NeverHeld", kPlayer, 1, 0.4f, 0, 0, 0, 0, 1, 0, {7867}, true, 0, {}, {}},
        DrawCase{"MurdererLitRed", kPlayer, 1, 0.4f, 0, 0, 0, 5, 1, 0, {}, true, 0, {}, {1.0f, 0.1f, 0.1f}},
        DrawCase{"HiddenByBuff27", kPlayer, 1, 1.0f, 0, 0, 27, 0, 1, 0, {kSword}, false, 0, {}, {}},
        DrawCase{"MonsterShadowAtAlpha03", kMonsterModel, 2, 0.3f, 0, 0, 0, 0, 1, 0, {}, true, 1, {}, {}},
        DrawCase{"MonsterNoShadowInWorld10", kMonsterModel, 2, 1.0f, 10, 0, 0, 0, 1, 0, {}, true, 0, {}, {}}),
    ::CharacterDrawingTest::CaseName());

TEST_F(CharacterDrawingTest, UnloadedModelIsNotDrawn)
{
    Make(2, 4000, 2);  // no model there
    RenderCharactersClient();
    EXPECT_EQ(Count("RenderObject"), 0u);
    EXPECT_FALSE(IsCharacterDrawn(&CharactersClient[2]));
}

TEST_F(CharacterDrawingTest, HiddenGameMasterIsParkedInTheWorldOnly)
{
    CHARACTER* hero = Make(0, kPlayerModelType, 1);
    hero->GmFlags = 0x04;
    PrepareCharactersForDraw();
    RenderCharactersClient();
    EXPECT_FLOAT_EQ(hero->Object.OBB.origin[0], 1000.0f);
    EXPECT_FLOAT_EQ(hero->Object.OBB.edge2[2], 1.0f);
    EXPECT_EQ(Count("CalcObjectAnimation"), 0u);
    SceneFlag = 4;
    RenderCharactersClient();
    EXPECT_EQ(Count("CalcObjectAnimation"), 1u) << "drawn in the character selection";
}

TEST_F(CharacterDrawingTest, SiegeHidesInvisibleEnemiesOnly)
{
    GetCharacterEffectServices().battleCastleRunning = [] { return true; };
    CHARACTER* hero = Make(0, kPlayerModelType, 1);
    hero->HeadMarkType = 6;
    CHARACTER* enemy = Make(2, kPlayerModelType, 1);
    enemy->HeadMarkType = 7;
    enemy->Object.Buff.RegisterBuff(18);
    CHARACTER* ally = Make(3, kPlayerModelType, 1);
    ally->HeadMarkType = 9;
    ally->Object.Buff.RegisterBuff(18);
    hero->TargetIndex = 2;
    PrepareCharactersForDraw();
    EXPECT_EQ(hero->TargetIndex, -1);
    RenderCharactersClient();
    std::vector<double> drawnSlots;
    for (const auto& call : Calls("CalcObjectAnimation"))
        drawnSlots.push_back(call.args[0]);
    EXPECT_EQ(drawnSlots, (std::vector<double>{0, 3}));
}

TEST_F(CharacterDrawingTest, HeroTintWithAllStateBits)
{
    Engine::Object::CreateCharacterMachine();
    CharacterAttribute->HeroStateFlags = 0x0F;
    CHARACTER* hero = Make(0, kPlayerModelType, 1);
    hero->BodyParts[BODYPART_ARMOR].Type = 9448;
    RenderCharactersClient();
    const auto parts = Calls("RenderPartObject");
    ASSERT_FALSE(parts.empty());
    EXPECT_NEAR(parts[0].args[2], 0.3645, 1e-5);
    EXPECT_NEAR(parts[0].args[3], 0.1125, 1e-5);
    EXPECT_NEAR(parts[0].args[4], 0.0625, 1e-5);
    Engine::Object::DestroyCharacterMachine();
}

TEST_F(CharacterDrawingTest, GuildMarkOf1999NeedsNoCache)
{
    CHARACTER* c = Make(2, kPlayerModelType, 1);
    c->GuildMarkIndex = 1999;
    RenderCharactersClient();
    EXPECT_EQ(Count("RenderGuild"), 1u);
    Engine::Object::ClearAnimationCallLog();
    c->GuildMarkIndex = 5;
    RenderCharactersClient();
    EXPECT_EQ(Count("RenderGuild"), 0u) << "an unknown mark is not drawn";
    c->Object.Buff.RegisterBuff(18);
    c->GuildMarkIndex = 1999;
    Engine::Object::ClearAnimationCallLog();
    RenderCharactersClient();
    EXPECT_EQ(Count("RenderGuild"), 0u) << "buff 18 hides the mark";
}

TEST_F(CharacterDrawingTest, LinkedPartsReusePlannedBonesOnlyInTheFollowingDraw)
{
    CHARACTER* c = Make(2, kPlayerModelType, 1);
    c->Weapons[0].Type = kSword;
    c->Object.Alpha = 0.4f;  // no shadow pass
    Engine::Object::UpdateAttachedParts(c);
    Engine::Object::Attachments::BeginFrame();
    RenderCharactersClient();
    EXPECT_EQ(LinkedParts(), (std::vector<std::pair<int, bool>>{{kSword, true}}));

    Engine::Object::ClearAnimationCallLog();
    Engine::Object::Attachments::BeginFrame();  // a draw with no update before it
    RenderCharactersClient();
    EXPECT_EQ(LinkedParts(), (std::vector<std::pair<int, bool>>{{kSword, false}}));
}

struct CarriedCase {
    const char* name;
    int monsterIndex;
    std::vector<int> models;
};

class WingCarriedTest : public CharacterDrawingTest, public testing::WithParamInterface<CarriedCase> {};

TEST_P(WingCarriedTest, DrawsTheCarriedModelsOfTheKind)
{
    const CarriedCase& k = GetParam();
    CHARACTER* c = Make(2, kMonsterModel, 2);
    c->MonsterIndex = k.monsterIndex;
    c->PartLight[0] = c->PartLight[1] = c->PartLight[2] = 0.25f;
    RenderCharactersClient();
    std::vector<int> models;
    for (const auto& call : Calls("RenderLinkedPart")) {
        models.push_back(static_cast<int>(call.args[1]));
        const double light = call.args[1] == 288 ? 1.0 : 0.25;
        EXPECT_EQ(call.args[2], light) << "model " << call.args[1];
    }
    EXPECT_EQ(models, k.models);
}

INSTANTIATE_TEST_SUITE_P(Cases, WingCarriedTest,
                         testing::Values(CarriedCase{"TwoOfKind42", 42, {287, 288}},
                                         CarriedCase{"Kind132", 132, {3776}}, CarriedCase{"Kind133", 133, {1225}},
                                         CarriedCase{"Kind134", 134, {3272}}, CarriedCase{"OtherKind", 41, {}}),
                         ::CharacterDrawingTest::CaseName());

TEST_F(CharacterDrawingTest, ChristmasCompanionsStandOnTheTerrain)
{
    CHARACTER* c = Make(2, kPlayerModelType, 4);
    c->Object.SubType = 197;
    c->Object.Position[0] = 1000.0f;
    c->Object.Position[1] = 2000.0f;
    auto& services = GetCharacterEffectServices();
    services.terrainHeight = [](float x, float y) { return (x + 2.0f * y) * 0.01f; };
    std::vector<std::array<float, 4>> drawn;  // model, x, y, z
    services.renderPartObject = [&](OBJECT& o, int model, const _PART_t*, const float*, float, int, int, int,
                                    bool shadow) {
        if (!shadow)
            drawn.push_back({static_cast<float>(model), o.Position[0], o.Position[1], o.Position[2]});
    };
    RenderCharactersClient();
    const std::vector<std::array<float, 4>> expected{
        {197, 1050, 2050, 51.5f}, {197, 950, 1950, 48.5f}, {197, 1050, 1950, 49.5f}};
    ASSERT_EQ(drawn.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_FLOAT_EQ(drawn[i][k], expected[i][k]) << "companion " << i << " value " << k;
    EXPECT_EQ(c->Object.Position[2], 0.0f) << "nothing moves the character itself";
}

TEST_F(CharacterDrawingTest, PartLightFollowsTheMurderLevel)
{
    CHARACTER* c = Make(2, kPlayerModelType, 1);
    c->Object.Light[0] = 0.25f;
    PrepareCharacterForDraw(c);
    EXPECT_FLOAT_EQ(c->PartLight[0], 1.25f);
    c->PkLevel = 5;
    PrepareCharacterForDraw(c);
    EXPECT_FLOAT_EQ(c->PartLight[0], 1.0f);
    EXPECT_FLOAT_EQ(c->PartLight[1], 0.1f);
}

TEST_F(CharacterDrawingTest, Kind77GlowsAndWearsItsSecondBody)
{
    CHARACTER* c = Make(2, kMonsterModel, 2);
    c->MonsterIndex = 77;
    WorldTime = 2500.0;
    PrepareCharactersForDraw();
    const float t = 2500.0f;
    EXPECT_NEAR(c->Object.BlendMeshLight, 0.3f + 0.3f * (1.0f - (std::sin(0.001f * t) + 1.0f) / 2.0f), 1e-5f);

    RenderCharactersClient();
    // The body, then its two outline shells with the first mesh as look
    // mesh, then the next model type, highlighted like the body.
    std::vector<std::array<double, 3>> draws;
    for (const AnimationCall& call : Calls("RenderObject"))
        draws.push_back({call.args[1], call.args[2], call.args[3]});
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[1], (std::array<double, 3>{kMonsterModel, 2, 0}));
    EXPECT_EQ(draws[2], (std::array<double, 3>{kMonsterModel, 3, 0}));
    EXPECT_EQ(draws[3], (std::array<double, 3>{kMonsterModel + 1, 0, 0}));
    EXPECT_EQ(c->Object.Type, kMonsterModel) << "the object itself is untouched";
    EXPECT_EQ(c->Object.BlendMesh, 0) << "the fixture's default";
}

struct WarmCase {
    const char* name;
    int kind;
    std::array<float, 3> during;
    std::array<float, 3> after;
};

class WarmBodyTest : public CharacterDrawingTest, public testing::WithParamInterface<WarmCase> {};

TEST_P(WarmBodyTest, BodyLightOfTheTwoPasses)
{
    const WarmCase& k = GetParam();
    CHARACTER* c = Make(2, kMonsterModel, 2);
    c->MonsterIndex = k.kind;
    BMD& model = Models[kMonsterModel];
    model.LightColor[0] = 0.2f;
    model.LightColor[1] = 0.3f;
    model.LightColor[2] = 0.4f;
    std::vector<std::array<float, 3>> seen;
    GetCharacterEffectServices().renderBodyColor = [&seen, &model](OBJECT&, int, float, int, bool) {
        seen.push_back({model.LightColor[0], model.LightColor[1], model.LightColor[2]});
    };
    RenderCharactersClient();
    ASSERT_EQ(seen.size(), 2u);
    for (const auto& light : seen)
        EXPECT_EQ(light, k.during);
    EXPECT_EQ((std::array<float, 3>{model.LightColor[0], model.LightColor[1], model.LightColor[2]}), k.after);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WarmBodyTest,
                         testing::Values(WarmCase{"Kind493", 493, {1.0f, 0.6f, 0.3f}, {0.2f, 0.3f, 0.4f}},
                                         WarmCase{"Kind502", 502, {1.0f, 0.6f, 0.3f}, {0.2f, 0.3f, 0.4f}},
                                         WarmCase{"Kind501RedThenWarm", 501, {1.0f, 0.0f, 0.0f},
                                                  {1.0f, 0.6f, 0.3f}}),
                         ::CharacterDrawingTest::CaseName());

TEST_F(CharacterDrawingTest, PreviewCharacterUpdatesOutsideTheTable)
{
    CHARACTER preview;
    preview.Initialize();
    OBJECT& o = preview.Object;
    o.Live = true;
    o.Type = kPlayerModelType;
    o.Kind = 1;
    o.Scale = 1.0f;
    o.Alpha = 1.0f;
    o.Position[0] = 321.0f;
    for (_PART_t& part : preview.BodyParts)
        part.Type = -1;
    preview.BodyParts[BODYPART_ARMOR].Type = 9448;
    preview.Weapons[0].Type = preview.Weapons[1].Type = preview.Wing.Type = preview.Companion.Type = -1;
    UpdatePreviewCharacter(&preview);
    std::vector<std::string> names;
    for (const AnimationCall& call : Engine::Object::AnimationCallLog())
        names.push_back(call.name);
    const std::vector<std::string> expected{"SpawnNextGradeWeaponEffects", "UpdateTransformSkinEffects", "UpdateParts",
                                            "StepPartClothShadow", "StepPartCloth"};
    ASSERT_GE(names.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), names.begin())) << names.front();
    EXPECT_FLOAT_EQ(Models[kPlayerModelType].Origin[0], 321.0f) << "the model is placed at the preview";
    EXPECT_FLOAT_EQ(preview.PartLight[0], 1.0f) << "prepared for drawing";
    UpdatePreviewCharacter(nullptr);
}

class DecalNoter final : public Render::EffectDrawing::EffectDrawer {
public:
    void SetState(const Render::EffectDrawing::EffectState& state) override { blends.push_back(state.blend); }
    void DrawSprite(const Render::EffectDrawing::SpriteDraw&) override {}
    void DrawQuads(const Render::EffectDrawing::QuadsDraw&) override {}
    void DrawDecal(const Render::EffectDrawing::DecalDraw& decal) override { decals.push_back(decal); }
    void DrawCircle(const Render::EffectDrawing::CircleDraw&) override {}
    void DrawPlane(const Render::EffectDrawing::PlaneDraw&) override {}

    std::vector<int> blends;
    std::vector<Render::EffectDrawing::DecalDraw> decals;
};

TEST_F(CharacterDrawingTest, SiegeBodyStandsOnItsAuroraUnlessInvisible)
{
    DecalNoter noter;
    Render::EffectDrawing::SetEffectDrawer(&noter);
    CHARACTER* c = Make(2, kPlayerModelType, 1);
    c->Object.SubType = 195;
    c->Object.Position[0] = 700.0f;
    c->Object.Position[1] = 900.0f;
    WorldTime = 1000.0;
    RenderCharactersClient();
    const auto auroras = Calls("RenderAurora");
    ASSERT_EQ(auroras.size(), 1u);
    EXPECT_DOUBLE_EQ(auroras[0].args[1], 700.0);
    EXPECT_DOUBLE_EQ(auroras[0].args[2], 900.0);
    ASSERT_EQ(noter.decals.size(), 2u);
    EXPECT_EQ(noter.blends, (std::vector<int>{4})) << "additive";
    const float q = 0.5f + 0.3f * std::sin(1.5f);
    for (const auto& decal : noter.decals) {
        EXPECT_EQ(decal.texture, 32312);
        EXPECT_FLOAT_EQ(decal.position[0], 700.0f);
        EXPECT_FLOAT_EQ(decal.position[2], 5.0f) << "5 above the terrain";
        EXPECT_NEAR(decal.light[0], q, 1e-5f);
    }
    EXPECT_FLOAT_EQ(noter.decals[0].size, 1.5f);
    EXPECT_FLOAT_EQ(noter.decals[0].rotation, 10.0f);
    EXPECT_FLOAT_EQ(noter.decals[1].size, 1.0f);
    EXPECT_FLOAT_EQ(noter.decals[1].rotation, -10.0f);

    Engine::Object::ClearAnimationCallLog();
    noter.decals.clear();
    c->Object.Buff.RegisterBuff(18);
    RenderCharactersClient();
    EXPECT_TRUE(Calls("RenderAurora").empty());
    EXPECT_TRUE(noter.decals.empty());
    Render::EffectDrawing::SetEffectDrawer(nullptr);
}

TEST_F(CharacterDrawingTest, SelectionPickBoxStandsAroundTheCharacter)
{
    CHARACTER* c = Make(2, kPlayerModelType, 1);
    c->Object.Position[0] = 500.0f;
    c->Object.Position[1] = 600.0f;
    c->Object.Position[2] = 7.0f;
    struct Case {
        float extent;
        float height;
    };
    for (const Case k : {Case{0.0f, 300.0f}, Case{150.0f, 300.0f}, Case{180.0f, 360.0f}}) {
        Models[kPlayerModelType].Extent = k.extent;
        OBB_t box{};
        BuildCharacterScenePickOBB(&c->Object, box);
        EXPECT_FLOAT_EQ(box.origin[0], 428.0f);
        EXPECT_FLOAT_EQ(box.origin[1], 528.0f);
        EXPECT_FLOAT_EQ(box.origin[2], 7.0f);
        EXPECT_FLOAT_EQ(box.edge0[0], 144.0f);
        EXPECT_FLOAT_EQ(box.edge1[1], 144.0f);
        EXPECT_FLOAT_EQ(box.edge0[1], 0.0f);
        EXPECT_FLOAT_EQ(box.edge2[2], k.height) << k.extent;
    }
    Models[kPlayerModelType].Extent = 0.0f;
    OBB_t untouched{};
    untouched.origin[0] = 1.0f;
    BuildCharacterScenePickOBB(nullptr, untouched);
    EXPECT_FLOAT_EQ(untouched.origin[0], 1.0f);
}

}  // namespace

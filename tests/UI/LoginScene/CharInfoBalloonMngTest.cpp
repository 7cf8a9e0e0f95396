// The character info balloons: the texts of each balloon from its
// character (status by control code, guild position, class and level),
// the five entries of the shipped document, and the boxes following their
// characters through the scene camera.

#include "UI/LoginScene/CharInfoBalloonMng.h"

#include <gtest/gtest.h>

#include "Core/Shell/WindowState.h"
#include "Engine/Object/CharacterTable.h"
#include "LoginSceneFixture.h"
#include "Render/RmlUi/Bridge/Documents/DocumentVisibility.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/DataModelHandle.h"
#include "RmlUi/Core/DataModel.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "Scenes/Cameras/CameraProjection.h"
#include "Scenes/Cameras/CameraState.h"
#include "UI/LoginScene/MsgWin.h"

namespace {

using vaar::ui::window::CCharInfoBalloonMng;

class CharInfoBalloonMngTest : public login_test::LoginSceneTest {
protected:
    void SetUp() override
    {
        LoginSceneTest::SetUp();
        m_camera = g_Camera;
        g_Camera.Reset();
        g_Camera.position[0] = 0.0f;
        g_Camera.position[1] = -1500.0f;
        g_Camera.position[2] = 300.0f;
        g_Camera.angle[0] = -90.0f;
        CameraProjection::UpdateView(g_Camera, 0, 0, WindowWidth, WindowHeight);
    }
    void TearDown() override
    {
        g_Camera = m_camera;
        LoginSceneTest::TearDown();
    }
    /// The balloon boxes on show (entries hidden by the model are not).
    static std::vector<Rml::Element*> Shown(Rml::ElementDocument* document)
    {
        std::vector<Rml::Element*> boxes = Rows(document, ".balloon");
        std::erase_if(boxes, [](Rml::Element* box) { return !box->IsVisible(); });
        return boxes;
    }
    static const CCharInfoBalloonMng::BalloonEntry& Entry(int i) { return g_CharInfoBalloonMng.Model().balloons.at(i); }

private:
    CameraState m_camera;
};

struct StatusCase {
    const char* name;
    unsigned char control;
    const char* style;
};

class BalloonStatusTest : public CharInfoBalloonMngTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(BalloonStatusTest, ControlCodeStylesTheName)
{
    Slot(0, L"Ardent", 1, 10, GetParam().control);
    StartCharacterScene();
    Frame();
    EXPECT_EQ(Entry(0).name_status, GetParam().style) << "control code " << int(GetParam().control);
}

INSTANTIATE_TEST_SUITE_P(Codes, BalloonStatusTest,
                         ::testing::Values(StatusCase{"plain", 0x00, "normal"},
                                           StatusCase{"blocked", 0x01, "blocked-character"},
                                           StatusCase{"blockedBeforeBit4", 0x05, "blocked-character"},
                                           StatusCase{"itemsBlocked", 0x10, "blocked-items"},
                                           StatusCase{"noDeleteBit", 0x02, "blocked-items"},
                                           StatusCase{"bit4BeforeOperator", 0x0C, "normal"},
                                           StatusCase{"operator08", 0x08, "operator"},
                                           StatusCase{"operator20", 0x20, "operator"},
                                           StatusCase{"unknownBit", 0x40, "normal"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GuildCase {
    const char* name;
    unsigned char status;
    const char* shown;
};

class BalloonGuildTest : public CharInfoBalloonMngTest, public ::testing::WithParamInterface<GuildCase> {};

TEST_P(BalloonGuildTest, GuildStatusGivesThePositionInParentheses)
{
    Slot(1, L"Bryn", 2, 3, 0, GetParam().status);
    StartCharacterScene();
    Frame();
    EXPECT_EQ(Entry(1).guild, GetParam().shown) << "guild status " << int(GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Statuses, BalloonGuildTest,
                         ::testing::Values(GuildCase{"member", 0x00, "(Members)"},
                                           GuildCase{"battleMaster", 0x20, "(Battle M.)"},
                                           GuildCase{"assistant", 0x40, "(Assist. M.)"},
                                           GuildCase{"master", 0x80, "(Master)"},
                                           GuildCase{"none", 0xFF, "(Commoner)"},
                                           GuildCase{"unknown", 0x10, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CharInfoBalloonGuildText, NullForAByteOutsideTheTable)
{
    EXPECT_EQ(CharInfoBalloonGuildText(0x10), nullptr);
    EXPECT_EQ(CharInfoBalloonGuildText(0x81), nullptr);
    ASSERT_NE(CharInfoBalloonGuildText(0x80), nullptr);
    EXPECT_STREQ(CharInfoBalloonGuildText(0x80), L"Master");
}

TEST_F(CharInfoBalloonMngTest, FiveEntriesWithClassAndLevelForLiveSlotsOnly)
{
    Slot(0, L"Ardent", 1, 0);
    Slot(2, L"Cedar", 2, 400);
    Slot(4, L"Elm", 25, 65535);
    StartCharacterScene();
    Frame();
    ASSERT_EQ(g_CharInfoBalloonMng.Model().balloons.size(), 5u);
    EXPECT_FALSE(Entry(0).hidden);
    EXPECT_EQ(Entry(0).name, "Ardent");
    EXPECT_EQ(Entry(0).klass, "Rovu Zadar 0");
    EXPECT_TRUE(Entry(1).hidden);
    EXPECT_EQ(Entry(2).klass, "Elf 400");
    EXPECT_TRUE(Entry(3).hidden);
    EXPECT_EQ(Entry(4).klass, "Error Code : 65535");  // a class code without a name

    Rml::ElementDocument* document = g_CharInfoBalloonMng.Document();
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(UI::RmlBridge::IsDocumentShown(document));
    const auto boxes = Shown(document);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1]->GetChild(0)->GetInnerRML(), "Cedar");
}

TEST_F(CharInfoBalloonMngTest, BoxFollowsItsCharacterThroughTheCamera)
{
    CHARACTER& c = Slot(0, L"Ardent");
    c.Object.Position[0] = 0.0f;
    c.Object.Position[1] = 0.0f;
    c.Object.Position[2] = 0.0f;
    StartCharacterScene();
    Frame();
    const float head[3] = {0.0f, 0.0f, 350.0f};
    int x = 0;
    int y = 0;
    CameraProjection::WorldToScreen(g_Camera, head, x, y);
    // 800 x 600 over the 640 x 480 reference: 1.25 on both axes.
    EXPECT_EQ(Entry(0).screen_x, static_cast<int>(x * 1.25f) - 59);
    EXPECT_EQ(Entry(0).screen_y, static_cast<int>(y * 1.25f) - 54);

    const int before = Entry(0).screen_x;
    c.Object.Position[0] = 200.0f;
    Frame();
    EXPECT_GT(Entry(0).screen_x, before);
    Rml::Element* box = Shown(g_CharInfoBalloonMng.Document()).at(0);
    EXPECT_FLOAT_EQ(box->GetAbsoluteOffset(Rml::BoxArea::Border).x, static_cast<float>(Entry(0).screen_x));
    EXPECT_FLOAT_EQ(box->GetAbsoluteOffset(Rml::BoxArea::Border).y, static_cast<float>(Entry(0).screen_y));
}

TEST_F(CharInfoBalloonMngTest, DeletedCharacterHidesAndKeepsItsTexts)
{
    Slot(2, L"Cedar", 2, 12);
    StartCharacterScene();
    Frame();
    CharactersClient[2].Object.Live = false;
    g_CharInfoBalloonMng.UpdateDisplay();
    Frame();
    EXPECT_TRUE(Entry(2).hidden);
    EXPECT_EQ(Entry(2).name, "Cedar");
    EXPECT_EQ(Entry(2).klass, "Elf 12");
}

TEST_F(CharInfoBalloonMngTest, InvisibleManagerKeepsTextsAndDrawsNothing)
{
    Slot(0, L"Ardent");
    StartCharacterScene();
    Frame();
    g_CharInfoBalloonMng.Release();
    EXPECT_FALSE(g_CharInfoBalloonMng.IsVisible());
    EXPECT_FALSE(UI::RmlBridge::IsDocumentShown(g_CharInfoBalloonMng.Document()));
    std::wcscpy(CharactersClient[0].Name, L"Renamed");
    g_CharInfoBalloonMng.UpdateDisplay();
    EXPECT_STREQ(g_CharInfoBalloonMng.Balloon(0).Name(), L"Ardent");
    Frame();
    EXPECT_FALSE(UI::RmlBridge::IsDocumentShown(g_CharInfoBalloonMng.Document()));
}

TEST_F(CharInfoBalloonMngTest, NameAboveTheUnicodeRangeShowsEmpty)
{
    CHARACTER& c = Slot(3, L"Dale");
    c.Name[1] = static_cast<wchar_t>(0x110000);
    StartCharacterScene();
    Frame();
    EXPECT_FALSE(Entry(3).hidden);
    EXPECT_EQ(Entry(3).name, "");
}

TEST_F(CharInfoBalloonMngTest, ModernThemeShowsTheSameEntries)
{
    Slot(1, L"Bryn", 0, 7, 0x01, 0x80);
    StartCharacterScene("modern");
    Frame();
    EXPECT_EQ(Entry(1).name_status, "blocked-character");
    EXPECT_EQ(Entry(1).guild, "(Master)");
    EXPECT_EQ(Entry(1).klass, "Zize Rezoru 7");
    const auto boxes = Shown(g_CharInfoBalloonMng.Document());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0]->GetChild(0)->IsClassSet("blocked-character"));
}

TEST_F(CharInfoBalloonMngTest, BindingSizesTheListToFive)
{
    StartRuntime();
    for (const std::size_t given : {std::size_t{7}, std::size_t{0}}) {
        CCharInfoBalloonMng::BalloonListModel model;
        model.balloons.resize(given);
        Rml::DataModelConstructor constructor = Main()->CreateDataModel("balloon_binding_probe");
        ASSERT_TRUE(constructor);
        CCharInfoBalloonMng::BindRmlModel(constructor, model);
        ASSERT_EQ(model.balloons.size(), 5u) << "from " << given;
        EXPECT_TRUE(model.balloons[4].hidden);
        EXPECT_EQ(model.balloons[4].name_status, "normal");
        Main()->RemoveDataModel("balloon_binding_probe");
    }
}

}  // namespace

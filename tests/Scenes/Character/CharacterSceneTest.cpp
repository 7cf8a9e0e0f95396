#include "Scenes/Character/CharacterScene.h"

#include <gtest/gtest.h>

#include <SDL3/SDL_log.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "Core/Input/LegacyMouse.h"
#include "Core/Shell/SceneState.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterSelection.h"
#include "Engine/Object/CharacterTable.h"
#include "Network/Protocol/ProtocolState.h"
#include "Scenes/Character/CharacterSceneCamera.h"
#include "Scenes/SceneServices.h"
#include "UI/LoginScene/CharMakeWin.h"
#include "UI/LoginScene/CharSelMainWin.h"
#include "UI/LoginScene/MsgWin.h"
#include "UI/LoginScene/SceneUICoordinator.h"
#include "UI/LoginScene/SceneWindows.h"
#include "UI/Windows/NewKeyInput.h"
#include "UI/LoginScene/SysMenuWin.h"

namespace {

class SdlLogLines {
public:
    SdlLogLines()
    {
        SDL_GetLogOutputFunction(&m_previous, &m_previousData);
        SDL_SetLogOutputFunction(&Write, this);
    }
    ~SdlLogLines() { SDL_SetLogOutputFunction(m_previous, m_previousData); }
    SdlLogLines(const SdlLogLines&) = delete;
    SdlLogLines& operator=(const SdlLogLines&) = delete;
    std::vector<std::string> lines;

private:
    static void Write(void* self, int, SDL_LogPriority, const char* message)
    {
        static_cast<SdlLogLines*>(self)->lines.emplace_back(message);
    }
    SDL_LogOutputFunction m_previous = nullptr;
    void* m_previousData = nullptr;
};

class CharacterSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Object::ResetCharactersForTests();
        SceneFlag = 4;
        CurrentProtocolState = 51;
        *InitCharacterScene = true;
        *InitLoading = true;
        *SelectedHero = -1;
        SelectedCharacter = -1;
        Engine::Object::CreateCharacterMachine();
        *CharacterAttribute = CHARACTER_MACHINE{};
        CSceneUICoordinator::Instance().SetSceneStateForTests(4);
        g_MsgWin.Show(false);
        g_SysMenuWin.Show(false);
        g_CharMakeWin.Show(false);
    }
    void TearDown() override
    {
        vaar::ui::window::CNewKeyInput::GetInstance().Init();
        MouseLButtonPush = false;
        g_CharMakeWin.Show(false);
        *InitCharacterScene = false;
        CSceneUICoordinator::Instance().SetSceneStateForTests(0);
        g_MsgWin.Show(false);
    }

    static CHARACTER& Place(int slot, const wchar_t* name, int level, std::uint8_t cls = 1)
    {
        CHARACTER& character = CharactersClient[slot];
        std::wcsncpy(character.Name, name, kCharacterNameLength - 1);
        character.Level = static_cast<std::uint16_t>(level);
        character.Class = cls;
        character.Object.Live = true;
        return character;
    }
};

TEST_F(CharacterSceneTest, StartGameOutsideTheSlotsDoesNothing)
{
    for (const int chosen : {-1, 5}) {
        *SelectedHero = chosen;
        StartGame();
        EXPECT_EQ(SceneFlag, 4) << chosen;
        EXPECT_TRUE(*InitLoading) << chosen;
    }
}

TEST_F(CharacterSceneTest, StartGameFillsTheHeroRecordAndLeavesForLoading)
{
    CHARACTER& chosen = Place(2, L"Talvenor", 57, 3);
    chosen.Skin = 7;
    *SelectedHero = 2;
    StartGame();
    EXPECT_EQ(SceneFlag, 3);
    EXPECT_FALSE(*InitLoading);
    EXPECT_EQ(CharacterAttribute->Level, 57);
    EXPECT_EQ(CharacterAttribute->Class, 3);
    EXPECT_EQ(CharacterAttribute->InventoryExtensions, 7);
    EXPECT_STREQ(CharacterAttribute->Name, L"Talvenor");
}

TEST_F(CharacterSceneTest, ANameLongerThanTenLeavesTheRecordNameEmpty)
{
    Place(0, L"Abcdefghijk", 10);
    std::wcscpy(CharacterAttribute->Name, L"old");
    *SelectedHero = 0;
    StartGame();
    EXPECT_EQ(SceneFlag, 3);
    EXPECT_STREQ(CharacterAttribute->Name, L"");
}

TEST_F(CharacterSceneTest, ABlockedCharacterGetsMessage132AndTheSceneStays)
{
    CHARACTER& blocked = Place(1, L"Morrow", 20);
    blocked.GmFlags = 0x01;
    EXPECT_TRUE(Scenes::StartGameWithSlot(1));
    EXPECT_EQ(SceneFlag, 4);
    EXPECT_TRUE(*InitLoading);
    EXPECT_TRUE(g_MsgWin.IsVisible());
    EXPECT_EQ(g_MsgWin.MessageCode(), 132);
}

TEST_F(CharacterSceneTest, SlotQueries)
{
    Place(1, L"Ysolde", 33);
    Place(3, L"Ysolde", 80);
    Place(4, L"Brann", 5);
    EXPECT_EQ(Scenes::FindCharacterSlot(L"Ysolde"), 1);
    EXPECT_EQ(Scenes::FindCharacterSlot(L"ysolde"), -1);
    EXPECT_EQ(Scenes::FindCharacterSlot(L""), -1);
    EXPECT_EQ(Scenes::FindCharacterSlot(nullptr), -1);
    EXPECT_EQ(Scenes::CharacterNameInSlot(4), L"Brann");
    EXPECT_EQ(Scenes::CharacterNameInSlot(5), L"");
    EXPECT_EQ(Scenes::CharacterNameInSlot(-1), L"");
    EXPECT_EQ(Scenes::CharacterLevelInSlot(3), 80);
    EXPECT_EQ(Scenes::CharacterLevelInSlot(0), 0);
    EXPECT_FALSE(Scenes::StartGameWithSlot(0));
    EXPECT_FALSE(Scenes::StartGameWithSlot(7));
    EXPECT_EQ(SceneFlag, 4);
    EXPECT_TRUE(Scenes::StartGameWithSlot(4));
    EXPECT_EQ(*SelectedHero, 4);
    EXPECT_EQ(SelectedCharacter, 4);
    EXPECT_EQ(SceneFlag, 3);
}

TEST_F(CharacterSceneTest, DrawsOnlyOnceBuiltAndAboveTheListRequest)
{
    CurrentProtocolState = 50;
    EXPECT_FALSE(NewRenderCharacterScene(nullptr));
    NewMoveCharacterScene();  // does nothing at 50
    CurrentProtocolState = 51;
    *InitCharacterScene = false;
    EXPECT_FALSE(NewRenderCharacterScene(nullptr));
}

TEST_F(CharacterSceneTest, AClickSelectsACharacterAndEmptyGroundClearsTheChoice)
{
    Place(0, L"Brann", 5);
    Place(2, L"Ysolde", 33);
    CharactersClient[0].Object.Light[0] = 0.7f;
    SelectedCharacter = 2;
    MouseLButtonPush = true;
    NewMoveCharacterScene();
    EXPECT_EQ(*SelectedHero, 2);
    // The selection window's buttons follow the choice.
    EXPECT_TRUE(g_CharSelMainWin.ConnectEnabled());
    EXPECT_EQ(SceneFlag, 4);
    // The others are dark; all stand at one height.
    EXPECT_FLOAT_EQ(CharactersClient[0].Object.Light[0], 0.0f);
    EXPECT_FLOAT_EQ(CharactersClient[0].Object.Position[2], 163.0f);

    SelectedCharacter = -1;
    NewMoveCharacterScene();
    EXPECT_EQ(*SelectedHero, -1);
    EXPECT_FALSE(g_CharSelMainWin.ConnectEnabled());
}

TEST_F(CharacterSceneTest, EnterStartsTheChosenCharacterUnlessAWindowStandsInTheWay)
{
    Place(1, L"Ysolde", 33);
    auto& keys = vaar::ui::window::CNewKeyInput::GetInstance();
    keys.SetKeyState(13, vaar::ui::window::CNewKeyInput::KEY_PRESS);

    NewMoveCharacterScene();  // nothing chosen
    EXPECT_EQ(SceneFlag, 4);

    *SelectedHero = 1;
    g_CharMakeWin.Show(true);
    NewMoveCharacterScene();  // the creation window is open
    EXPECT_EQ(SceneFlag, 4);

    g_CharMakeWin.Show(false);
    NewMoveCharacterScene();
    EXPECT_EQ(SceneFlag, 3);
    EXPECT_STREQ(CharacterAttribute->Name, L"Ysolde");
}

TEST(CharacterSceneBitmapsTest, EveryMissingSlotIsLogged)
{
    SdlLogLines log;
    EXPECT_TRUE(CharacterSceneBitmapsLoaded([](int) { return true; }));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(CharacterSceneBitmapsLoaded([](int slot) { return slot != 31003 && slot != 31015; }));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"character scene -- bitmap slot 31003 did not load",
                                                   "character scene -- bitmap slot 31015 did not load"}));
}

TEST(CharacterSceneBitmapsTest, TheWindowsStepIsRefusedOverMissingBitmaps)
{
    SdlLogLines log;
    EXPECT_FALSE(RunCharacterSceneStepChecked(vaar::loading::CharacterSceneStep::WindowsAndInput));
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(),
                        "character scene -- not building the windows over missing bitmaps; holding"),
              log.lines.end());
    EXPECT_TRUE(CensusCharacterSceneStep(vaar::loading::CharacterSceneStep::WindowsAndInput).files.empty());
}

TEST(CharacterSceneCameraTest, SlidesBackThenGlidesToTheFirstTarget)
{
    LoginCameraState state;
    for (int update = 0; update < 40; ++update)
        ASSERT_TRUE(Scenes::Character::StepCharacterCamera(state, false));
    EXPECT_FLOAT_EQ(state.position[0], 0.0f);
    EXPECT_FLOAT_EQ(state.position[1], -1031.25f);
    EXPECT_FLOAT_EQ(state.position[2], 500.0f);
    for (int update = 0; update < 128; ++update)
        Scenes::Character::StepCharacterCamera(state, false);
    EXPECT_NEAR(state.position[1], -1100.0f, 1e-3f);
    EXPECT_EQ(state.walkCut, 1);
    for (int update = 0; update < 200; ++update)
        Scenes::Character::StepCharacterCamera(state, false);
    EXPECT_EQ(state.linear, 0);
    EXPECT_NEAR(state.position[0], 200.0f, 1e-2f);
    EXPECT_NEAR(state.position[1], -800.0f, 1e-2f);
    EXPECT_NEAR(state.angle[0], -87.0f, 1e-3f);
    EXPECT_NEAR(state.angle[2], -10.0f, 1e-3f);
}

TEST(CharacterSceneCameraTest, ATourHoldsTheMove)
{
    LoginCameraState state;
    EXPECT_FALSE(Scenes::Character::StepCharacterCamera(state, true));
    EXPECT_EQ(state.count, -1);
}

}  // namespace

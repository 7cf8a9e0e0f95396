#include "Core/Input/ActionInput.h"

#include <string>
#include <vector>

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include "Core/Input/Ime.h"
#include "Core/Input/Input.h"
#include "Core/Input/KeyState.h"
#include "Core/Input/LegacyMouse.h"
#include "Core/Input/MouseLook.h"
#include "Core/Input/UiRouting.h"

namespace {

using Core::Input::IsKeyDown;
using Core::Input::RouteActionInput;
using Core::Input::WentDown;

// A UI that takes the event types it is told to and logs what it saw.
class FakeUi : public Core::Input::IUiInputConsumer {
public:
    bool ProcessSdlEvent(SDL_Event& event, SDL_Window*) override
    {
        log->push_back("ui");
        for (Uint32 type : takes) {
            if (event.type == type)
                return false;
        }
        return true;
    }
    void CancelSyntheticMousePress(unsigned char, SDL_Window*) override {}
    bool IsMouseOverUI() const override { return mouseOver; }

    std::vector<Uint32> takes;
    bool mouseOver = false;
    std::vector<std::string>* log = nullptr;
};

void ResetLegacyMouse()
{
    MouseX = MouseY = 0;
    MouseLButton = MouseLButtonPush = MouseLButtonPop = false;
    MouseRButton = MouseRButtonPush = MouseRButtonPop = false;
    MouseMButton = MouseMButtonPush = false;
    MouseRButtonPress = 0;
    MouseWheel = 0;
    g_fWindowMouseX = g_fWindowMouseY = 0.0f;
}

class ActionInputTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    void Reset()
    {
        Core::Input::ResetKeyStateForTests();
        Core::Input::ResetActionInputForTests();
        Core::Input::SetUiInputConsumer(nullptr);
        Core::Input::MouseLook::SetCaptured(false);
        CInput::Instance().Create(640, 480);
        (void)Core::Input::TakeLeftButtonEvents();
        ResetLegacyMouse();
    }

    static SDL_Event Key(Uint32 type, SDL_Keycode key, SDL_Scancode scancode, bool repeat = false)
    {
        SDL_Event event{};
        event.type = type;
        event.key.key = key;
        event.key.scancode = scancode;
        event.key.down = type == SDL_EVENT_KEY_DOWN;
        event.key.repeat = repeat;
        return event;
    }

    static SDL_Event Button(Uint32 type, Uint8 button, float x, float y, Uint8 clicks = 1)
    {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.down = type == SDL_EVENT_MOUSE_BUTTON_DOWN;
        event.button.clicks = clicks;
        event.button.x = x;
        event.button.y = y;
        return event;
    }

    static SDL_Event Motion(float x, float y, float dx = 0, float dy = 0)
    {
        SDL_Event event{};
        event.type = SDL_EVENT_MOUSE_MOTION;
        event.motion.x = x;
        event.motion.y = y;
        event.motion.xrel = dx;
        event.motion.yrel = dy;
        return event;
    }

    static SDL_Event Wheel(float y, SDL_MouseWheelDirection direction = SDL_MOUSEWHEEL_NORMAL)
    {
        SDL_Event event{};
        event.type = SDL_EVENT_MOUSE_WHEEL;
        event.wheel.y = y;
        event.wheel.direction = direction;
        return event;
    }

    bool Route(SDL_Event event) { return RouteActionInput(event, nullptr); }

    std::vector<std::string> m_log;
    FakeUi m_ui;
};

TEST_F(ActionInputTest, KeysTheUiLeavesReachTheGame)
{
    EXPECT_TRUE(Route(Key(SDL_EVENT_KEY_DOWN, SDLK_W, SDL_SCANCODE_W)));
    EXPECT_TRUE(IsKeyDown('W'));
    EXPECT_TRUE(WentDown('W'));

    Core::Input::ClearPressEdges();
    EXPECT_TRUE(Route(Key(SDL_EVENT_KEY_DOWN, SDLK_W, SDL_SCANCODE_W, true)));
    EXPECT_TRUE(IsKeyDown('W'));
    EXPECT_FALSE(WentDown('W')) << "a repeat is no new press";

    EXPECT_TRUE(Route(Key(SDL_EVENT_KEY_UP, SDLK_W, SDL_SCANCODE_W)));
    EXPECT_FALSE(IsKeyDown('W'));
}

TEST_F(ActionInputTest, ModifiersAnswerForEitherSide)
{
    Route(Key(SDL_EVENT_KEY_DOWN, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT));
    Route(Key(SDL_EVENT_KEY_DOWN, SDLK_LCTRL, SDL_SCANCODE_LCTRL));
    EXPECT_TRUE(IsKeyDown(16));
    EXPECT_TRUE(IsKeyDown(161));
    EXPECT_TRUE(IsKeyDown(17));
    EXPECT_TRUE(IsKeyDown(162));
    EXPECT_FALSE(IsKeyDown(18));
    Route(Key(SDL_EVENT_KEY_UP, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT));
    EXPECT_FALSE(IsKeyDown(16));
}

TEST_F(ActionInputTest, KeysTheUiTakesStayAwayFromTheGameButThePvpHookSeesThem)
{
    m_ui.log = &m_log;
    m_ui.takes = {SDL_EVENT_KEY_DOWN, SDL_EVENT_KEY_UP};
    Core::Input::SetUiInputConsumer(&m_ui);
    Core::Input::SetActionInputHooks({[this](int scancode, bool repeat) {
        m_log.push_back("pk " + std::to_string(scancode) + (repeat ? " repeat" : ""));
    }, nullptr, nullptr});

    EXPECT_FALSE(Route(Key(SDL_EVENT_KEY_DOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, true)));
    EXPECT_FALSE(IsKeyDown(13));
    EXPECT_EQ(m_log, (std::vector<std::string>{"ui", "pk 40 repeat"})) << "the UI first, then the PvP hook";
}

TEST_F(ActionInputTest, AKeyReleaseAlwaysLetsGoEvenWhenTheUiTakesIt)
{
    Route(Key(SDL_EVENT_KEY_DOWN, SDLK_UP, SDL_SCANCODE_UP));
    ASSERT_TRUE(IsKeyDown(38));
    m_ui.log = &m_log;
    m_ui.takes = {SDL_EVENT_KEY_UP};
    Core::Input::SetUiInputConsumer(&m_ui);
    EXPECT_FALSE(Route(Key(SDL_EVENT_KEY_UP, SDLK_UP, SDL_SCANCODE_UP)));
    EXPECT_FALSE(IsKeyDown(38));
}

TEST_F(ActionInputTest, LeftClickSetsTheLegacyFlagsAndTheFrameEdges)
{
    EXPECT_TRUE(Route(Button(SDL_EVENT_MOUSE_BUTTON_DOWN, SDL_BUTTON_LEFT, 100, 50)));
    EXPECT_TRUE(MouseLButton);
    EXPECT_TRUE(MouseLButtonPush);
    EXPECT_TRUE(IsKeyDown(1));
    EXPECT_TRUE(WentDown(1));
    EXPECT_EQ(MouseX, 100);
    EXPECT_EQ(MouseY, 50);

    CInput::Instance().Update();
    EXPECT_TRUE(CInput::Instance().IsLeftButtonDown());
    EXPECT_FALSE(CInput::Instance().IsLeftButtonDoubleClicked());

    EXPECT_TRUE(Route(Button(SDL_EVENT_MOUSE_BUTTON_UP, SDL_BUTTON_LEFT, 100, 50)));
    EXPECT_FALSE(MouseLButton);
    EXPECT_TRUE(MouseLButtonPop);
    EXPECT_FALSE(IsKeyDown(1));

    Core::Input::ClearPressEdges();
    EXPECT_FALSE(MouseLButtonPop);
    EXPECT_FALSE(WentDown(1));
    EXPECT_TRUE(MouseLButtonPush) << "the scene clears the push flags itself";

    CInput::Instance().Update();
    EXPECT_FALSE(CInput::Instance().IsLeftButtonDown()) << "nothing new since the last update";

    Route(Button(SDL_EVENT_MOUSE_BUTTON_DOWN, SDL_BUTTON_LEFT, 100, 50, 2));
    CInput::Instance().Update();
    EXPECT_TRUE(CInput::Instance().IsLeftButtonDoubleClicked());
}

TEST_F(ActionInputTest, APressWhileHeldRaisesNoNewPushAndKeepsTheOldOne)
{
    Route(Button(SDL_EVENT_MOUSE_BUTTON_DOWN, SDL_BUTTON_MIDDLE, 0, 0));
    ASSERT_TRUE(MouseMButtonPush);
    MouseMButtonPush = false;
    Route(Button(SDL_EVENT_MOUSE_BUTTON_DOWN, SDL_BUTTON_MIDDLE, 0, 0));
    EXPECT_FALSE(MouseMButtonPush);
    EXPECT_TRUE(MouseMButton);
    EXPECT_TRUE(IsKeyDown(4));
}

TEST_F(ActionInputTest, RightButtonRulesOverTheUi)
{
    m_ui.log = &m_log;
    m_ui.takes = {SDL_EVENT_MOUSE_BUTTON_DOWN, SDL_EVENT_MOUSE_BUTTON_UP};
    Core::Input::SetUiInputConsumer(&m_ui);
    bool cardHovered = false;
    Core::Input::SetActionInputHooks({nullptr, [this] { m_log.push_back("pk mouse"); },
        [&cardHovered] { return cardHovered; }});

    EXPECT_FALSE(Route(Button(SDL_EVENT_MOUSE_BUTTON_DOWN, SDL_BUTTON_RIGHT, 10, 10)));
    EXPECT_FALSE(MouseRButton);
    EXPECT_EQ(m_log, (std::vector<std::string>{"pk mouse", "ui"})) << "the PvP hook comes before the UI";

    cardHovered = true;
    EXPECT_TRUE(Route(Button(SDL_EVENT_MOUSE_BUTTON_DOWN, SDL_BUTTON_RIGHT, 10, 10)));
    EXPECT_TRUE(MouseRButton);
    EXPECT_TRUE(MouseRButtonPush);
    EXPECT_EQ(MouseRButtonPress, 1);

    cardHovered = false;
    EXPECT_TRUE(Route(Button(SDL_EVENT_MOUSE_BUTTON_UP, SDL_BUTTON_RIGHT, 10, 10)))
        << "the release of a button the game holds goes to the game";
    EXPECT_FALSE(MouseRButton);
    EXPECT_TRUE(MouseRButtonPop);
    EXPECT_EQ(MouseRButtonPress, 0);
    EXPECT_FALSE(Route(Button(SDL_EVENT_MOUSE_BUTTON_UP, SDL_BUTTON_RIGHT, 10, 10)))
        << "a release of a button the game does not hold stays with the UI";
}

TEST_F(ActionInputTest, PassesRightButtonToGameCases)
{
    SDL_Event press = Button(SDL_EVENT_MOUSE_BUTTON_DOWN, SDL_BUTTON_RIGHT, 0, 0);
    SDL_Event release = Button(SDL_EVENT_MOUSE_BUTTON_UP, SDL_BUTTON_RIGHT, 0, 0);
    SDL_Event leftRelease = Button(SDL_EVENT_MOUSE_BUTTON_UP, SDL_BUTTON_LEFT, 0, 0);
    EXPECT_FALSE(Core::Input::PassesRightButtonToGame(press)) << "no party list window";
    Core::Input::SetActionInputHooks({nullptr, nullptr, [] { return true; }});
    EXPECT_TRUE(Core::Input::PassesRightButtonToGame(press));
    EXPECT_FALSE(Core::Input::PassesRightButtonToGame(release));
    MouseRButton = true;
    MouseLButton = true;
    EXPECT_TRUE(Core::Input::PassesRightButtonToGame(release));
    EXPECT_FALSE(Core::Input::PassesRightButtonToGame(leftRelease));
    EXPECT_FALSE(Core::Input::PassesRightButtonToGame(Wheel(1)));
}

TEST_F(ActionInputTest, LeftReleaseTakenByTheUiStillLetsGoWithoutAReleaseEdge)
{
    Route(Button(SDL_EVENT_MOUSE_BUTTON_DOWN, SDL_BUTTON_LEFT, 5, 5));
    m_ui.log = &m_log;
    m_ui.takes = {SDL_EVENT_MOUSE_BUTTON_UP};
    Core::Input::SetUiInputConsumer(&m_ui);
    EXPECT_FALSE(Route(Button(SDL_EVENT_MOUSE_BUTTON_UP, SDL_BUTTON_LEFT, 5, 5)));
    EXPECT_FALSE(MouseLButton);
    EXPECT_FALSE(MouseLButtonPop);
    EXPECT_FALSE(IsKeyDown(1));
}

TEST_F(ActionInputTest, MotionMovesBothCursorsWhateverTheUiSays)
{
    CInput::Instance().Create(1280, 960);
    m_ui.log = &m_log;
    m_ui.takes = {SDL_EVENT_MOUSE_MOTION};
    Core::Input::SetUiInputConsumer(&m_ui);
    EXPECT_FALSE(Route(Motion(640, 480)));
    EXPECT_FLOAT_EQ(g_fWindowMouseX, 640.0f);
    EXPECT_FLOAT_EQ(g_fWindowMouseY, 480.0f);
    EXPECT_EQ(MouseX, 320) << "legacy 640 x 480 space";
    EXPECT_EQ(MouseY, 240);

    CInput::Instance().Update();
    EXPECT_EQ(CInput::Instance().GetCursorX(), 640);
    EXPECT_EQ(CInput::Instance().GetCursorY(), 480);

    Route(Motion(5000, -3));
    CInput::Instance().Update();
    EXPECT_EQ(CInput::Instance().GetCursorX(), 1279) << "clamped to the screen";
    EXPECT_EQ(CInput::Instance().GetCursorY(), 0);
}

TEST_F(ActionInputTest, WheelCountsWholeStepsAwayFromThePlayer)
{
    EXPECT_TRUE(Route(Wheel(2)));
    EXPECT_EQ(MouseWheel, 2);
    Route(Wheel(1, SDL_MOUSEWHEEL_FLIPPED));
    EXPECT_EQ(MouseWheel, 1) << "a flipped wheel turns the sign back";
    Route(Wheel(0.5f));
    EXPECT_EQ(MouseWheel, 1);
    Route(Wheel(0.5f));
    EXPECT_EQ(MouseWheel, 2) << "half steps add up to a whole step";

    Core::Input::ClearPressEdges();
    EXPECT_EQ(MouseWheel, 0);

    m_ui.log = &m_log;
    m_ui.takes = {SDL_EVENT_MOUSE_WHEEL};
    Core::Input::SetUiInputConsumer(&m_ui);
    EXPECT_FALSE(Route(Wheel(3)));
    EXPECT_EQ(MouseWheel, 0);
}

TEST_F(ActionInputTest, MouseLookGathersMotionOnlyWhileCaptured)
{
    Route(Motion(10, 10, 4, -2));
    float dx = -1;
    float dy = -1;
    Core::Input::MouseLook::ConsumeMotion(dx, dy);
    EXPECT_EQ(dx, 0.0f);
    EXPECT_EQ(dy, 0.0f);

    Core::Input::MouseLook::SetCaptured(true);
    Route(Motion(10, 10, 4, -2));
    Route(Motion(10, 10, 1.5f, 1));
    Core::Input::MouseLook::ConsumeMotion(dx, dy);
    EXPECT_FLOAT_EQ(dx, 5.5f);
    EXPECT_FLOAT_EQ(dy, -1.0f);
    Core::Input::MouseLook::ConsumeMotion(dx, dy);
    EXPECT_EQ(dx, 0.0f) << "consuming clears";
}

TEST_F(ActionInputTest, VirtualHoldsCountFirstAndOnlyForCodesBelow256)
{
    Core::Input::SetVirtualKeyHeld(17, true);
    Core::Input::SetVirtualKeyHeld(256, true);
    Core::Input::SetVirtualKeyHeld(-1, true);
    EXPECT_TRUE(IsKeyDown(17));
    EXPECT_FALSE(IsKeyDown(256));
    EXPECT_FALSE(IsKeyDown(-1));
    EXPECT_FALSE(IsKeyDown(162)) << "a hold of the generic code is not a left-side key";
    Core::Input::SetVirtualKeyHeld(17, false);
    EXPECT_FALSE(IsKeyDown(17));
}

TEST_F(ActionInputTest, LosingTheFocusReleasesEverything)
{
    Route(Key(SDL_EVENT_KEY_DOWN, SDLK_A, SDL_SCANCODE_A));
    Route(Button(SDL_EVENT_MOUSE_BUTTON_DOWN, SDL_BUTTON_LEFT, 0, 0));
    SDL_Event focusLost{};
    focusLost.type = SDL_EVENT_WINDOW_FOCUS_LOST;
    EXPECT_FALSE(Route(focusLost));
    EXPECT_FALSE(IsKeyDown('A'));
    EXPECT_FALSE(IsKeyDown(1));
    EXPECT_FALSE(MouseLButton);
}

TEST_F(ActionInputTest, MouseOverUiIsTheConsumersAnswer)
{
    EXPECT_FALSE(Core::Input::IsMouseOverUI());
    m_ui.log = &m_log;
    m_ui.mouseOver = true;
    Core::Input::SetUiInputConsumer(&m_ui);
    EXPECT_TRUE(Core::Input::IsMouseOverUI());
    SDL_Event text{};
    text.type = SDL_EVENT_TEXT_INPUT;
    EXPECT_TRUE(Route(text));
    EXPECT_EQ(m_log, std::vector<std::string>{"ui"});
}

TEST_F(ActionInputTest, KeyAndButtonEventsOfOtherWindowsAreIgnored)
{
    if (!SDL_InitSubSystem(SDL_INIT_VIDEO))
        GTEST_SKIP() << "no video driver: " << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("input test", 64, 64, SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "no window: " << SDL_GetError();
    }
    SDL_Event ours = Key(SDL_EVENT_KEY_DOWN, SDLK_B, SDL_SCANCODE_B);
    ours.key.windowID = SDL_GetWindowID(window);
    SDL_Event other = Key(SDL_EVENT_KEY_DOWN, SDLK_C, SDL_SCANCODE_C);
    other.key.windowID = SDL_GetWindowID(window) + 1000;
    EXPECT_TRUE(RouteActionInput(ours, window));
    EXPECT_FALSE(RouteActionInput(other, window));
    EXPECT_TRUE(IsKeyDown('B'));
    EXPECT_FALSE(IsKeyDown('C'));
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(ImeTest, SavingClearsTheSavedWords)
{
    g_dwBKConv = 5;
    g_dwBKSent = 6;
    SaveIMEStatus();
    RestoreIMEStatus();
    EXPECT_EQ(g_dwBKConv, 0);
    EXPECT_EQ(g_dwBKSent, 0);
}

TEST(CInputTest, CreateStoresTheScreenAndClearsTheKeyLock)
{
    CInput input;
    input.SetKeyLock(1);
    input.SetHeroInputLocked(true);
    input.Create(1920, 1080);
    EXPECT_EQ(input.GetScreenWidth(), 1920);
    EXPECT_EQ(input.GetScreenHeight(), 1080);
    EXPECT_EQ(input.GetKeyLock(), 0);
    EXPECT_TRUE(input.IsHeroInputLocked());
    input.Create(0, -5);
    EXPECT_EQ(input.GetScreenWidth(), 1) << "a degenerate size still leaves one pixel";
    EXPECT_EQ(input.GetScreenHeight(), 1);
}

}  // namespace

#include <cstdlib>
#include <string>

#include <SDL3/SDL_events.h>
#include <SDL3/SDL_keyboard.h>
#include <gtest/gtest.h>

#include <RmlUi/Core.h>

#include "Render/RmlUi/Backend/RmlSdlInput.h"
#include "Render/RmlUi/Backend/TextInputMethodEditorSdl.h"

namespace {

class QuietSystem final : public Rml::SystemInterface {
public:
    bool LogMessage(Rml::Log::Type /*type*/, const Rml::String& /*message*/) override { return true; }
};

class RmlSdlInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Rml::SetSystemInterface(&m_system);
        Rml::SetTextInputHandler(&m_ime);
        ASSERT_TRUE(Rml::Initialise());
        const char* folder = std::getenv("VAAR_TEST_FONT_DIR");
        const std::string fonts = folder != nullptr ? folder : "/usr/share/fonts/truetype/dejavu";
        ASSERT_TRUE(Rml::LoadFontFace(fonts + "/DejaVuSans.ttf"));
        m_context = Rml::CreateContext("main", {400, 300});
        ASSERT_NE(m_context, nullptr);
        m_document = m_context->LoadDocumentFromMemory(
            "<rml><head><style>body { font-family: DejaVu Sans; margin: 0; width: 400px; height: 300px; }"
            " textarea, input { display: block; width: 200px; height: 40px; }"
            " #scroll { width: 100px; height: 50px; overflow: auto; }"
            " #tall { height: 500px; }</style></head><body>"
            "<textarea id='area'/><input id='line'/><div id='scroll'><div id='tall'/></div></body></rml>",
            "input.rml");
        ASSERT_NE(m_document, nullptr);
        m_document->Show();
        m_context->Update();
    }

    void TearDown() override
    {
        Rml::Shutdown();
        Rml::SetTextInputHandler(nullptr);
        Rml::SetSystemInterface(nullptr);
    }

    std::string Value(const char* id)
    {
        auto* field = dynamic_cast<Rml::ElementFormControlInput*>(m_document->GetElementById(id));
        return field != nullptr ? field->GetValue() : "<none>";
    }

    void Focus(const char* id)
    {
        ASSERT_TRUE(m_document->GetElementById(id)->Focus());
        m_context->Update();
    }

    bool Send(const SDL_Event& event) { return RmlSDL::InputEventHandler(m_context, nullptr, event); }

    static SDL_Event Key(SDL_EventType type, SDL_Keycode key)
    {
        SDL_Event event{};
        event.type = type;
        event.key.key = key;
        event.key.down = type == SDL_EVENT_KEY_DOWN;
        return event;
    }

    static SDL_Event Text(const char* text)
    {
        SDL_Event event{};
        event.type = SDL_EVENT_TEXT_INPUT;
        event.text.text = text;
        return event;
    }

    QuietSystem m_system;
    TextInputMethodEditor_SDL m_ime;
    Rml::Context* m_context = nullptr;
    Rml::ElementDocument* m_document = nullptr;
};

TEST_F(RmlSdlInputTest, ReturnInATextAreaAddsALineFeedAndIsConsumed)
{
    Focus("area");
    EXPECT_FALSE(Send(Text("ab")));
    EXPECT_FALSE(Send(Key(SDL_EVENT_KEY_DOWN, SDLK_RETURN)));
    EXPECT_FALSE(Send(Key(SDL_EVENT_KEY_DOWN, SDLK_KP_ENTER)));
    EXPECT_EQ(Value("area"), "ab\n\n");
}

TEST_F(RmlSdlInputTest, WithoutFocusTheGameKeepsKeysAndText)
{
    EXPECT_TRUE(Send(Key(SDL_EVENT_KEY_DOWN, SDLK_A)));
    EXPECT_TRUE(Send(Key(SDL_EVENT_KEY_UP, SDLK_A)));
    EXPECT_TRUE(Send(Text("x")));
    EXPECT_EQ(Value("area"), "");
}

TEST_F(RmlSdlInputTest, WindowEventsUpdateTheContextAndPassOn)
{
    SDL_Event resize{};
    resize.type = SDL_EVENT_WINDOW_PIXEL_SIZE_CHANGED;
    resize.window.data1 = 640;
    resize.window.data2 = 480;
    EXPECT_TRUE(Send(resize));
    EXPECT_EQ(m_context->GetDimensions().x, 640);
    EXPECT_EQ(m_context->GetDimensions().y, 480);
    SDL_Event leave{};
    leave.type = SDL_EVENT_WINDOW_MOUSE_LEAVE;
    EXPECT_TRUE(Send(leave));
    SDL_Event other{};
    other.type = SDL_EVENT_QUIT;
    EXPECT_TRUE(Send(other));
}

TEST_F(RmlSdlInputTest, TheWheelScrollsTheAreaUnderTheMouse)
{
    SDL_Event move{};
    move.type = SDL_EVENT_MOUSE_MOTION;
    move.motion.x = 20.0f;
    move.motion.y = 100.0f;  // over #scroll, below the two fields
    Send(move);
    m_context->Update();
    SDL_Event wheel{};
    wheel.type = SDL_EVENT_MOUSE_WHEEL;
    wheel.wheel.y = -3.0f;  // towards the user: scroll down
    EXPECT_FALSE(Send(wheel));
    m_context->Update();
    EXPECT_GT(m_document->GetElementById("scroll")->GetScrollTop(), 0.0f);
}

TEST_F(RmlSdlInputTest, ClicksFocusAFieldAndTouchesReachTheContext)
{
    SDL_Event move{};
    move.type = SDL_EVENT_MOUSE_MOTION;
    move.motion.x = 10.0f;
    move.motion.y = 60.0f;  // the one-line field
    Send(move);
    SDL_Event down{};
    down.type = SDL_EVENT_MOUSE_BUTTON_DOWN;
    down.button.button = 1;
    Send(down);
    SDL_Event up = down;
    up.type = SDL_EVENT_MOUSE_BUTTON_UP;
    Send(up);
    EXPECT_EQ(m_context->GetFocusElement(), m_document->GetElementById("line"));
    EXPECT_FALSE(Send(Text("q")));
    EXPECT_EQ(Value("line"), "q");

    SDL_Event finger{};
    finger.type = SDL_EVENT_FINGER_DOWN;
    finger.tfinger.fingerID = 7;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.5f;
    const Rml::TouchList touches = TouchEventToTouchList(finger.tfinger, m_context, 7);
    ASSERT_EQ(touches.size(), 1U);
    EXPECT_EQ(touches[0].identifier, 7U);
    EXPECT_FLOAT_EQ(touches[0].position.x, 200.0f);
    EXPECT_FLOAT_EQ(touches[0].position.y, 150.0f);
    (void)Send(finger);
    finger.type = SDL_EVENT_FINGER_UP;
    (void)Send(finger);
}

TEST_F(RmlSdlInputTest, CompositionReplacesTheSelectionAndAnEmptyEditRemovesIt)
{
    Focus("line");
    EXPECT_FALSE(Send(Text("0123456789")));
    ASSERT_NE(m_ime.ActiveContext(), nullptr);
    m_ime.ActiveContext()->SetSelectionRange(5, 7);
    m_ime.HandleEdit("ka", 2, 0);
    EXPECT_EQ(Value("line"), "01234ka789");
    int start = 0;
    int end = 0;
    m_ime.ActiveContext()->GetSelectionRange(start, end);
    EXPECT_EQ(start, 7);
    EXPECT_EQ(end, 7);
    m_ime.HandleEdit("\xE3\x81\x8B", 1, 0);  // one character replaces the composition
    EXPECT_EQ(Value("line"), "01234\xE3\x81\x8B" "789");
    m_ime.HandleEdit("", 0, 0);
    EXPECT_EQ(Value("line"), "01234789");
    m_ime.ActiveContext()->GetSelectionRange(start, end);
    EXPECT_EQ(start, 5);
    EXPECT_EQ(end, 5);
}

TEST_F(RmlSdlInputTest, EditsWithoutAFieldAreDropped)
{
    m_ime.HandleEdit("ka", 2, 0);
    EXPECT_EQ(Value("line"), "");
}

struct KeyCase {
    const char* name;
    SDL_Keycode key;
    int expected;
};

class ConvertKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ConvertKeyTest, MapsTheKey)
{
    EXPECT_EQ(static_cast<int>(RmlSDL::ConvertKey(GetParam().key)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConvertKeyTest,
                         ::testing::Values(KeyCase{"space", SDLK_SPACE, 1}, KeyCase{"digit7", SDLK_7, 9},
                                           KeyCase{"letterZ", SDLK_Z, 37}, KeyCase{"semicolon", SDLK_SEMICOLON, 38},
                                           KeyCase{"doubleQuote", SDLK_DBLAPOSTROPHE, 48},
                                           KeyCase{"apostrophe", SDLK_APOSTROPHE, 0},
                                           KeyCase{"equals", SDLK_EQUALS, 0}, KeyCase{"keypad0", SDLK_KP_0, 51},
                                           KeyCase{"keypad9", SDLK_KP_9, 60},
                                           KeyCase{"keypadEnter", SDLK_KP_ENTER, 61},
                                           KeyCase{"keypadEquals", SDLK_KP_EQUALS, 68},
                                           KeyCase{"backspace", SDLK_BACKSPACE, 69},
                                           KeyCase{"returnKey", SDLK_RETURN, 72},
                                           KeyCase{"escape", SDLK_ESCAPE, 81}, KeyCase{"pageUp", SDLK_PAGEUP, 86},
                                           KeyCase{"down", SDLK_DOWN, 93}, KeyCase{"deleteKey", SDLK_DELETE, 99},
                                           KeyCase{"f1", SDLK_F1, 107}, KeyCase{"f15", SDLK_F15, 121},
                                           KeyCase{"f16", SDLK_F16, 0}, KeyCase{"numLock", SDLK_NUMLOCKCLEAR, 131},
                                           KeyCase{"leftShift", SDLK_LSHIFT, 138},
                                           KeyCase{"rightAlt", SDLK_RALT, 143}, KeyCase{"rightGui", SDLK_RGUI, 176}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(RmlSdlConvertTest, ButtonsAndModifiers)
{
    EXPECT_EQ(RmlSDL::ConvertMouseButton(1), 0);
    EXPECT_EQ(RmlSDL::ConvertMouseButton(3), 1);
    EXPECT_EQ(RmlSDL::ConvertMouseButton(2), 2);
    EXPECT_EQ(RmlSDL::ConvertMouseButton(4), 3);
    EXPECT_EQ(RmlSDL::ConvertKeyModifiers(SDL_KMOD_RCTRL), 1);
    EXPECT_EQ(RmlSDL::ConvertKeyModifiers(SDL_KMOD_LSHIFT | SDL_KMOD_RALT), 2 | 4);
    EXPECT_EQ(RmlSDL::ConvertKeyModifiers(SDL_KMOD_CAPS | SDL_KMOD_NUM), 16 | 32);
    EXPECT_EQ(RmlSDL::ConvertKeyModifiers(SDL_KMOD_GUI | SDL_KMOD_MODE), 0);
}

}  // namespace

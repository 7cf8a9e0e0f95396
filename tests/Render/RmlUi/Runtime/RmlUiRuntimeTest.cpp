#include "Render/RmlUi/Runtime/RmlUiRuntime.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <RmlUi/Core.h>
#include <RmlUi/Core/Internal/Declaration.h>
#include <RmlUi/Core/Internal/ElementAccess.h>

#include "Core/Input/UiRouting.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/RmlUi/Runtime/RmlUiSystemInterface.h"
#include "Render/RmlUi/Runtime/RuntimeSeams.h"
#include "Support/LogCapture.h"
#include "Support/RecordingRenderer.h"
#include "UI/Scaling/ScaleRules.h"

namespace {

// Counts what the runtime asks of its render back end.
class CountingFrameRenderer final : public RmlUiFrameRenderer {
public:
    explicit CountingFrameRenderer(std::vector<std::string>& log) : m_log(log) {}
    Rml::CompiledGeometryHandle CompileGeometry(std::span<const Rml::Vertex> /*vertices*/,
                                                std::span<const int> /*indices*/) override
    {
        return ++m_next;
    }
    void RenderGeometry(Rml::CompiledGeometryHandle /*geometry*/, Rml::Vector2f /*translation*/,
                        Rml::TextureHandle /*texture*/) override
    {
        ++draws;
    }
    void ReleaseGeometry(Rml::CompiledGeometryHandle /*geometry*/) override {}
    void BeginFrame(SDL_GPUCommandBuffer* /*commandBuffer*/, SDL_GPUTexture* /*target*/, int width, int height,
                    bool /*targetIsMainColor*/) override
    {
        m_log.push_back("begin " + std::to_string(width) + "x" + std::to_string(height));
    }
    void EndFrame() override { m_log.push_back("end draws " + std::to_string(draws)); }

    int draws = 0;

private:
    std::vector<std::string>& m_log;
    Rml::CompiledGeometryHandle m_next = 0;
};

SDL_GPUDevice* FakeDevice()
{
    return reinterpret_cast<SDL_GPUDevice*>(std::uintptr_t{0x1000});
}

class RmlUiRuntimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO));
        m_window = SDL_CreateWindow("ui", 800, 600, SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_window, nullptr);
        m_renderer.device = FakeDevice();
        m_renderer.window = m_window;
        vaar::SetRendererOverride(&m_renderer);
        UI::Scaling::ResetScalingForTests();
        RmlUiRuntime::SetRenderInterfaceFactory([this](SDL_GPUDevice*, SDL_Window*) {
            auto renderer = std::make_unique<CountingFrameRenderer>(m_frames);
            m_backEnd = renderer.get();
            return renderer;
        });
        m_runtime.hooks.afterCreate = [this] {
            m_calls.push_back("afterCreate");
            const char* folder = std::getenv("VAAR_TEST_FONT_DIR");
            (void)Rml::LoadFontFace(std::string(folder != nullptr ? folder : "/usr/share/fonts/truetype/dejavu") +
                                    "/DejaVuSans.ttf");
        };
        m_runtime.hooks.beforeDestroy = [this] { m_calls.push_back("beforeDestroy"); };
        m_runtime.hooks.afterScale = [](Rml::Context* context) { UI::RmlBridge::ApplyScaleInputs(context); };
    }

    void TearDown() override
    {
        m_runtime.Destroy();
        RmlUiRuntime::SetRenderInterfaceFactory({});
        Render::RmlUi::SetInterfaceHiddenQuery({});
        vaar::SetRendererOverride(nullptr);
        SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Rml::ElementDocument* Load(const std::string& body, const std::string& style = "")
    {
        Rml::ElementDocument* document = m_runtime.MainContext()->LoadDocumentFromMemory(
            "<rml><head><style>body { font-family: DejaVu Sans; margin: 0; width: 800px; height: 300px; }"
            " input, textarea, button { display: block; width: 200px; height: 40px; }" +
                style + "</style></head><body>" + body + "</body></rml>",
            "window.rml");
        if (document != nullptr)
            document->Show();
        m_runtime.Update();
        return document;
    }

    bool Send(SDL_Event event) { return m_runtime.ProcessSdlEvent(event, m_window); }

    bool MoveTo(float x, float y)
    {
        SDL_Event event{};
        event.type = SDL_EVENT_MOUSE_MOTION;
        event.motion.x = x;
        event.motion.y = y;
        return Send(event);
    }

    bool Click(float x, float y)
    {
        MoveTo(x, y);
        SDL_Event down{};
        down.type = SDL_EVENT_MOUSE_BUTTON_DOWN;
        down.button.button = SDL_BUTTON_LEFT;
        const bool free = Send(down);
        SDL_Event up = down;
        up.type = SDL_EVENT_MOUSE_BUTTON_UP;
        (void)Send(up);
        return free;
    }

    static SDL_Event Key(SDL_Keycode key)
    {
        SDL_Event event{};
        event.type = SDL_EVENT_KEY_DOWN;
        event.key.key = key;
        event.key.down = true;
        return event;
    }

    static SDL_Event Text(const char* text)
    {
        SDL_Event event{};
        event.type = SDL_EVENT_TEXT_INPUT;
        event.text.text = text;
        return event;
    }

    std::string Value(Rml::ElementDocument* document, const char* id)
    {
        auto* field = dynamic_cast<Rml::ElementFormControlInput*>(document->GetElementById(id));
        return field != nullptr ? field->GetValue() : "<none>";
    }

    SDL_Window* m_window = nullptr;
    vaar::test::RecordingRenderer m_renderer;
    RmlUiRuntime m_runtime;
    CountingFrameRenderer* m_backEnd = nullptr;
    std::vector<std::string> m_frames;
    std::vector<std::string> m_calls;
};

TEST_F(RmlUiRuntimeTest, EveryEventIsTheGamesBeforeCreateAndAfterDestroy)
{
    const std::vector<SDL_EventType> kinds{SDL_EVENT_MOUSE_BUTTON_DOWN, SDL_EVENT_MOUSE_BUTTON_UP,
                                           SDL_EVENT_MOUSE_MOTION,      SDL_EVENT_KEY_DOWN,
                                           SDL_EVENT_KEY_UP,            SDL_EVENT_TEXT_INPUT,
                                           SDL_EVENT_MOUSE_WHEEL,       SDL_EVENT_FINGER_DOWN};
    for (int round = 0; round < 2; ++round) {
        for (const SDL_EventType kind : kinds) {
            SDL_Event event{};
            event.type = kind;
            event.text.text = "x";
            EXPECT_TRUE(Send(event)) << "event " << kind << " round " << round;
        }
        EXPECT_FALSE(m_runtime.IsMouseOverUI());
        EXPECT_EQ(m_runtime.GetFocusedTextField(), nullptr);
        m_runtime.Update();
        m_runtime.Render();
        if (round == 0) {
            m_runtime.Create(800, 600);
            ASSERT_TRUE(m_runtime.IsCreated());
            m_runtime.Destroy();
        }
    }
    EXPECT_TRUE(m_frames.empty());
}

TEST_F(RmlUiRuntimeTest, NoDeviceMeansNoUi)
{
    m_renderer.device = nullptr;
    m_runtime.Create(800, 600);
    EXPECT_FALSE(m_runtime.IsCreated());
    EXPECT_EQ(Core::Input::UiInputConsumer(), nullptr);
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(RmlUiRuntimeTest, CreateAndDestroyWireTheRuntimeInAndOut)
{
    m_runtime.Create(800, 600);
    ASSERT_TRUE(m_runtime.IsCreated());
    EXPECT_EQ(m_runtime.MainContext(), Rml::GetContext("main"));
    EXPECT_EQ(m_runtime.DebugContext(), Rml::GetContext("debug"));
    EXPECT_EQ(Core::Input::UiInputConsumer(), &m_runtime);
    EXPECT_TRUE(static_cast<bool>(m_renderer.preSubmit));
    Rml::Context* main = m_runtime.MainContext();
    m_runtime.Create(1024, 768);  // a second Create changes nothing
    EXPECT_EQ(m_runtime.MainContext(), main);
    EXPECT_EQ(main->GetDimensions().x, 800);
    m_runtime.Destroy();
    EXPECT_FALSE(m_runtime.IsCreated());
    EXPECT_EQ(Core::Input::UiInputConsumer(), nullptr);
    EXPECT_FALSE(static_cast<bool>(m_renderer.preSubmit));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"afterCreate", "beforeDestroy"}));
    m_runtime.Create(800, 600);  // the hooks stay: it starts again
    EXPECT_TRUE(m_runtime.IsCreated());
}

TEST_F(RmlUiRuntimeTest, InputReachesTheDocument)
{
    m_runtime.Create(800, 600);
    Rml::ElementDocument* document =
        Load("<input id='line'/><textarea id='area'/><div id='scroll'><div id='tall'/></div>",
             "#scroll { width: 100px; height: 50px; overflow: auto; } #tall { height: 500px; }");
    ASSERT_NE(document, nullptr);

    // Keys and text with nothing focused stay the game's.
    EXPECT_TRUE(Send(Key(SDLK_A)));
    EXPECT_TRUE(Send(Text("a")));
    // A click on the field is the UI's and gives it the keyboard.
    EXPECT_FALSE(Click(10, 10));
    EXPECT_EQ(m_runtime.GetFocusedTextField(), document->GetElementById("line"));
    EXPECT_TRUE(m_runtime.IsTextInputActive());
    EXPECT_EQ(m_runtime.GetTypingDocument(), document);
    EXPECT_EQ(m_runtime.GetKeyOwningDocument(), document);
    EXPECT_FALSE(Send(Text("hi")));
    EXPECT_EQ(Value(document, "line"), "hi");
    // Return in a text area adds a line feed.
    EXPECT_FALSE(Click(10, 50));
    EXPECT_FALSE(Send(Text("a")));
    EXPECT_FALSE(Send(Key(SDLK_RETURN)));
    EXPECT_EQ(Value(document, "area"), "a\n");
    // IME composition goes to the focused field.
    SDL_Event edit{};
    edit.type = SDL_EVENT_TEXT_EDITING;
    edit.edit.text = "ka";
    edit.edit.start = 2;
    edit.edit.length = 0;
    m_runtime.ProcessTextEditing(edit);
    EXPECT_EQ(Value(document, "area"), "a\nka");
    edit.edit.text = "";
    m_runtime.ProcessTextEditing(edit);
    EXPECT_EQ(Value(document, "area"), "a\n");
    // The wheel scrolls what is under the mouse.
    EXPECT_FALSE(MoveTo(10, 100));
    EXPECT_TRUE(m_runtime.IsMouseOverUI());
    SDL_Event wheel{};
    wheel.type = SDL_EVENT_MOUSE_WHEEL;
    wheel.wheel.y = -2.0f;
    EXPECT_FALSE(Send(wheel));
    m_runtime.Update();
    EXPECT_GT(document->GetElementById("scroll")->GetScrollTop(), 0.0f);
    // Leaving the window ends hovering.
    SDL_Event leave{};
    leave.type = SDL_EVENT_WINDOW_MOUSE_LEAVE;
    EXPECT_TRUE(Send(leave));
    EXPECT_FALSE(m_runtime.IsMouseOverUI());
    // Below the document the mouse is the game's.
    EXPECT_TRUE(MoveTo(10, 500));
}

TEST_F(RmlUiRuntimeTest, AKeepFocusRegionKeepsTypingThroughButtonClicks)
{
    m_runtime.Create(800, 600);
    Rml::ElementDocument* document =
        Load("<div data-keep-text-focus='1'><input id='a'/><button id='b'>ok</button><input id='c'/></div>");
    ASSERT_NE(document, nullptr);
    Rml::Element* a = document->GetElementById("a");
    Click(10, 10);
    ASSERT_EQ(m_runtime.GetFocusedTextField(), a);
    Click(10, 50);  // the button
    EXPECT_EQ(m_runtime.GetFocusedTextField(), a);
    Click(10, 90);  // another text field of the region takes the focus
    EXPECT_EQ(m_runtime.GetFocusedTextField(), document->GetElementById("c"));
}

TEST_F(RmlUiRuntimeTest, AWorldClickBlursKeyTakersButNotTextFields)
{
    m_runtime.Create(800, 600);
    Rml::ElementDocument* document =
        Load("<div id='keys' data-takes-keys='1' tabindex='1' style='height: 40px;'/><input id='field'/>");
    ASSERT_NE(document, nullptr);
    Rml::Element* keys = document->GetElementById("keys");
    ASSERT_TRUE(keys->Focus());
    EXPECT_EQ(m_runtime.GetKeyOwningDocument(), document);
    EXPECT_TRUE(Click(10, 500));  // the game world
    EXPECT_EQ(m_runtime.MainContext()->GetFocusElement() == keys, false);
    EXPECT_EQ(m_runtime.GetKeyOwningDocument(), nullptr);

    Click(10, 50);
    ASSERT_NE(m_runtime.GetFocusedTextField(), nullptr);
    EXPECT_TRUE(Click(10, 500));
    EXPECT_EQ(m_runtime.GetFocusedTextField(), document->GetElementById("field"));
}

TEST_F(RmlUiRuntimeTest, HidingADocumentReleasesItsField)
{
    m_runtime.Create(800, 600);
    Rml::ElementDocument* document = Load("<input id='field'/>");
    ASSERT_NE(document, nullptr);
    Click(10, 10);
    ASSERT_NE(m_runtime.GetFocusedTextField(), nullptr);
    document->GetElementById("field")->SetProperty("visibility", "hidden");
    m_runtime.Update();  // lays the hidden field out
    m_runtime.Update();  // finds it stranded
    EXPECT_EQ(m_runtime.MainContext()->GetFocusElement(), nullptr);
    EXPECT_EQ(m_runtime.GetFocusedTextField(), nullptr);
    EXPECT_TRUE(Send(Text("x")));
}

TEST_F(RmlUiRuntimeTest, ABackgroundDocumentKeepsNoFieldFocusOfItsOwn)
{
    m_runtime.Create(800, 600);
    Rml::ElementDocument* first = Load("<input id='first'/>");
    Rml::ElementDocument* second = Load("<input id='second'/>");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Rml::Element* firstField = first->GetElementById("first");
    Rml::Element* secondField = second->GetElementById("second");
    ASSERT_TRUE(firstField->Focus());
    ASSERT_TRUE(secondField->Focus());
    ASSERT_EQ(first->GetFocusLeafNode(), firstField) << "the background document remembers its field";
    m_runtime.Update();
    EXPECT_EQ(first->GetFocusLeafNode(), first) << "its field gave the remembered focus up";
    EXPECT_EQ(m_runtime.MainContext()->GetFocusElement(), secondField) << "the focused field keeps the caret";
    EXPECT_EQ(m_runtime.GetFocusedTextField(), secondField);
}

TEST_F(RmlUiRuntimeTest, BothContextsSkipHiddenDocuments)
{
    m_runtime.Create(800, 600);
    EXPECT_TRUE(m_runtime.MainContext()->GetSkipHiddenDocuments());
    EXPECT_TRUE(m_runtime.DebugContext()->GetSkipHiddenDocuments());
}

TEST_F(RmlUiRuntimeTest, AResizeUpdatesBothContextsAndTheScaleProperties)
{
    m_runtime.hooks.densityRatio = [](int width, int /*height*/) { return width >= 1920 ? 2.0f : 1.0f; };
    m_runtime.Create(800, 600);
    Rml::Element* root = m_runtime.MainContext()->GetRootElement();
    ASSERT_NE(root, nullptr);
    m_runtime.OnResize(1920, 1080);
    for (Rml::Context* context : {m_runtime.MainContext(), m_runtime.DebugContext()}) {
        EXPECT_EQ(context->GetDimensions().x, 1920);
        EXPECT_EQ(context->GetDimensions().y, 1080);
        EXPECT_FLOAT_EQ(context->GetDensityIndependentPixelRatio(), 2.0f);
    }
    // The values as written on the root (the last declaration of a name).
    const auto property = [&](const char* name) {
        std::string found = "<none>";
        for (const auto& declaration : Rml::Internal::ElementAccess::Local(*root)) {
            if (declaration.IsRaw() && declaration.name == name)
                found = declaration.raw;
        }
        return found;
    };
    EXPECT_EQ(property("--ui-scale"), "2.000000");
    EXPECT_EQ(property("--hud-scale"), "2.000000");
    EXPECT_EQ(property("--dock-scale"), "2.250000");
    EXPECT_EQ(property("--overlay-scale-x"), "3.000000");
    EXPECT_EQ(property("--overlay-scale-y"), "2.250000");
}

TEST_F(RmlUiRuntimeTest, RenderDrawsBothContextsUnlessTheCameraHidesWindows)
{
    m_runtime.Create(800, 600);
    ASSERT_NE(Load("<div style='width: 50px; height: 50px; background-color: #f00;'/>"), nullptr);
    m_runtime.RenderFrame();  // no frame from the renderer: nothing drawn
    EXPECT_TRUE(m_frames.empty());
    m_renderer.frame.commandBuffer = reinterpret_cast<SDL_GPUCommandBuffer*>(std::uintptr_t{0x10});
    m_renderer.frame.target = reinterpret_cast<SDL_GPUTexture*>(std::uintptr_t{0x20});
    m_renderer.frame.width = 800;
    m_renderer.frame.height = 600;
    m_runtime.RenderFrame();
    ASSERT_EQ(m_frames.size(), 2U);
    EXPECT_EQ(m_frames[0], "begin 800x600");
    const int drawn = m_backEnd->draws;
    EXPECT_GT(drawn, 0);
    Render::RmlUi::SetInterfaceHiddenQuery([] { return true; });
    m_runtime.RenderFrame();
    EXPECT_EQ(m_backEnd->draws, drawn);
}

struct LogCase {
    const char* name;
    Rml::Log::Type type;
    const char* level;  // empty: no line
};

class RmlUiSystemInterfaceLogTest : public ::testing::TestWithParam<LogCase> {};

TEST_P(RmlUiSystemInterfaceLogTest, LogsOnTheUiChannel)
{
    const vaar::test::LogCapture capture("ui");
    RmlUiSystemInterface system(nullptr);
    EXPECT_TRUE(system.LogMessage(GetParam().type, "fault in sheet"));
    const std::string level = GetParam().level;
    if (level.empty())
        EXPECT_TRUE(capture.Lines().empty()) << capture.Text();
    else
        EXPECT_EQ(capture.CountExact(level, "[RmlUi] fault in sheet"), 1U) << capture.Text();
}

INSTANTIATE_TEST_SUITE_P(Cases, RmlUiSystemInterfaceLogTest,
                         ::testing::Values(LogCase{"Error", Rml::Log::Type::Error, "error"},
                                           LogCase{"Assert", Rml::Log::Type::Assert, "error"},
                                           LogCase{"Warning", Rml::Log::Type::Warning, "warning"},
                                           LogCase{"Info", Rml::Log::Type::Info, "info"},
                                           LogCase{"Always", Rml::Log::Type::Always, "info"},
                                           LogCase{"Debug", Rml::Log::Type::Debug, ""}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(RmlUiSystemInterfaceTest, TimeCountsFromProcessStartAndKeyboardFlagFollows)
{
    RmlUiSystemInterface first(nullptr);
    const double t = first.GetElapsedTime();
    EXPECT_GT(t, 0.0);
    RmlUiSystemInterface second(nullptr);
    EXPECT_GE(second.GetElapsedTime(), t);
    second.ActivateKeyboard({1, 2}, 10);
    EXPECT_TRUE(second.KeyboardActive());
    second.DeactivateKeyboard();
    EXPECT_FALSE(second.KeyboardActive());
}

}  // namespace

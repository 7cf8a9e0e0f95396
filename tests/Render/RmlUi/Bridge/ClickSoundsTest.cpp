// Click sounds chosen by the shipped style sheets: the kind of a clicked
// element, silence under "disabled" and "none", and the interface sound
// event the listener asks the audio for.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Audio/Ids/ESound.h"
#include "BridgeFixture.h"
#include "Data/Sounds/SoundEvents.h"
#include "RecordingAudio.h"
#include "Render/RmlUi/Bridge/Documents/ThemedView.h"
#include "Render/RmlUi/Bridge/Sounds/ClickSounds.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "RmlUi/Core/Event.h"
#include "RmlUi/Core/EventListener.h"

namespace {

namespace Bridge = UI::RmlBridge;

class ClickSoundsTest : public bridge_test::BridgeTest {
protected:
    void SetUp() override
    {
        CopyShippedThemes();
        Activate("modern");
        StartRuntime();
        Theme("legacy", "clicks.rml",
              "<rml><head><link type=\"text/rcss\" href=\"window.rcss\"/>"
              "<link type=\"text/rcss\" href=\"base.rcss\"/><link type=\"text/rcss\" href=\"services.rcss\"/></head>"
              "<body>"
              "<button id=\"go\" class=\"button\"><span id=\"go_text\">Go</span></button>"
              "<button id=\"off\" class=\"button disabled\"><span id=\"off_text\">Zud</span></button>"
              "<div id=\"outer\" class=\"close-button\"><span id=\"hush\" style=\"click-sound: none\">n</span>"
              "<span id=\"loud\">l</span></div>"
              "<div id=\"plain\">p</div>"
              "<div class=\"disabled\"><button id=\"under_disabled\" class=\"button\">b</button></div>"
              "</body></rml>");
        m_view = std::make_unique<Bridge::ThemedView<void>>(
            std::vector<Bridge::ThemedDocumentSpec>{{"Data/Interface/RmlUi/clicks.rml"}});
        ASSERT_TRUE(m_view->Ensure());
        m_document = m_view->Document(0);
        ASSERT_NE(m_document, nullptr);
        m_document->Show();
        Main()->Update();
    }

    void TearDown() override
    {
        m_view->Release();
        m_view.reset();
        Data::Sounds::SoundEventDatabase::GetInstance().Build({});
    }

    Rml::Element* Get(const char* id) const { return m_document->GetElementById(id); }

    std::unique_ptr<Bridge::ThemedView<void>> m_view;
    Rml::ElementDocument* m_document = nullptr;
};

TEST_F(ClickSoundsTest, KindOfTheClickedElement)
{
    const std::pair<const char*, std::string> cases[] = {
        {"go", "button"},
        {"go_text", "button"},       // a span inside takes the button's kind
        {"off", ""},                 // disabled
        {"off_text", ""},            // inside a disabled button
        {"hush", ""},                // "none" on the inner element wins
        {"loud", "close"},
        {"plain", ""},               // no kind anywhere
        {"under_disabled", "button"},  // a disabled element above the value does nothing
    };
    for (const auto& [id, kind] : cases) {
        ASSERT_NE(Get(id), nullptr) << id;
        EXPECT_EQ(Bridge::ClickKindOf(Get(id)), kind) << id;
    }
    EXPECT_EQ(Bridge::ClickKindOf(nullptr), "");
}

TEST_F(ClickSoundsTest, ListenerHearsEveryClickEvenStoppedOnes)
{
    std::vector<std::string> heard;
    Bridge::ClickSoundListener listener([&](std::string_view kind) { heard.emplace_back(kind); });
    Main()->AddEventListener("click", &listener, true);
    struct Stopper : Rml::EventListener {
        void ProcessEvent(Rml::Event& event) override { event.StopImmediatePropagation(); }
    } stopper;
    Get("go")->AddEventListener("click", &stopper);
    for (const char* id : {"go_text", "off", "off_text", "hush", "loud", "plain", "go"})
        Get(id)->Click();
    EXPECT_EQ(heard, (std::vector<std::string>{"button", "close", "button"}));
    Get("go")->RemoveEventListener("click", &stopper);
    Main()->RemoveEventListener("click", &listener, true);
}

TEST_F(ClickSoundsTest, AsksForTheInterfaceClickOfItsKind)
{
    using Data::Sounds::SoundEventRule;
    SoundEventRule close;
    close.kinds = {"close"};
    close.plays = {"x"};
    close.sounds = {SOUND_ERROR01};
    SoundEventRule button;
    button.kinds = {"button"};
    button.plays = {"x"};
    button.sounds = {SOUND_CLICK01};
    const Data::Sounds::SoundEvent events[] = {{"interfaceClick", {close, button}}};
    Data::Sounds::SoundEventDatabase::GetInstance().Build(events);
    vaar::test::RecordingAudio audio;

    Bridge::ListenForClickSounds(*Main());
    for (const char* id : {"go_text", "off", "hush", "loud", "plain"})
        Get(id)->Click();
    Bridge::PlayClickSoundOf(Get("go"));
    Bridge::PlayClickSoundOf(nullptr);
    Bridge::PlayClickKind("");
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"PlaySound " + std::to_string(SOUND_CLICK01),
                                                      "PlaySound " + std::to_string(SOUND_ERROR01),
                                                      "PlaySound " + std::to_string(SOUND_CLICK01)}));
}

}  // namespace

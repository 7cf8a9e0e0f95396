#include "UiEventFuzzInput.h"

#include <array>
#include <string>

#include <SDL3/SDL_events.h>
#include <SDL3/SDL_keycode.h>

#include "Render/RmlUi/Runtime/RmlUiRuntime.h"

namespace vaar::test {

const char* const kUiEventFuzzDocument =
    "<rml><head><style>body { margin: 0; width: 400px; height: 300px; }"
    " input, textarea, button { display: block; width: 150px; height: 30px; }"
    " #scroll { height: 60px; overflow: auto; } #tall { height: 400px; }</style></head><body>"
    "<div data-keep-text-focus='1'><input id='a'/><button id='b'>ok</button><textarea id='c'/></div>"
    "<div id='keys' data-takes-keys='1' tabindex='1' style='height: 20px;'/>"
    "<div id='scroll'><div id='tall'/></div></body></rml>";

namespace {

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    [[nodiscard]] bool Empty() const { return m_at >= m_bytes.size(); }
    std::uint8_t Byte() { return Empty() ? 0 : m_bytes[m_at++]; }
    float Coordinate() { return static_cast<float>(Byte()) * 2.0f - 20.0f; }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

constexpr std::array<SDL_Keycode, 12> kKeys{SDLK_A,    SDLK_RETURN, SDLK_KP_ENTER, SDLK_BACKSPACE,
                                            SDLK_TAB,  SDLK_LEFT,   SDLK_DELETE,   SDLK_ESCAPE,
                                            SDLK_HOME, SDLK_END,    SDLK_SPACE,    SDLK_APOSTROPHE};
constexpr std::array<const char*, 5> kTexts{"a", "\xC3\xA9", "\xE3\x81\x8B", "", "ab\ncd"};

}  // namespace

void FeedSdlEvents(RmlUiRuntime& runtime, SDL_Window* window, std::span<const std::uint8_t> bytes)
{
    Reader in(bytes);
    while (!in.Empty()) {
        SDL_Event event{};
        const std::uint8_t kind = in.Byte() % 12;
        switch (kind) {
        case 0:
            event.type = SDL_EVENT_MOUSE_MOTION;
            event.motion.x = in.Coordinate();
            event.motion.y = in.Coordinate();
            break;
        case 1:
        case 2:
            event.type = kind == 1 ? SDL_EVENT_MOUSE_BUTTON_DOWN : SDL_EVENT_MOUSE_BUTTON_UP;
            event.button.button = static_cast<std::uint8_t>(1 + in.Byte() % 3);
            break;
        case 3:
        case 4:
            event.type = kind == 3 ? SDL_EVENT_KEY_DOWN : SDL_EVENT_KEY_UP;
            event.key.key = kKeys[in.Byte() % kKeys.size()];
            break;
        case 5:
            event.type = SDL_EVENT_TEXT_INPUT;
            event.text.text = kTexts[in.Byte() % kTexts.size()];
            break;
        case 6:
            event.type = SDL_EVENT_MOUSE_WHEEL;
            event.wheel.y = static_cast<float>(static_cast<std::int8_t>(in.Byte())) / 16.0f;
            break;
        case 7:
            event.type = SDL_EVENT_FINGER_DOWN + in.Byte() % 3;
            event.tfinger.fingerID = in.Byte() % 4;
            event.tfinger.x = static_cast<float>(in.Byte()) / 255.0f;
            event.tfinger.y = static_cast<float>(in.Byte()) / 255.0f;
            break;
        case 8:
            event.type = SDL_EVENT_WINDOW_MOUSE_LEAVE;
            break;
        case 9: {
            event.type = SDL_EVENT_TEXT_EDITING;
            event.edit.text = kTexts[in.Byte() % kTexts.size()];
            event.edit.start = static_cast<std::int8_t>(in.Byte()) % 4;
            event.edit.length = static_cast<std::int8_t>(in.Byte()) % 3;
            runtime.ProcessTextEditing(event);
            continue;
        }
        case 10:
            runtime.CancelSyntheticMousePress(static_cast<unsigned char>(in.Byte() % 3), window);
            continue;
        default:
            runtime.Update();
            continue;
        }
        (void)runtime.ProcessSdlEvent(event, window);
    }
    runtime.Update();
}

}  // namespace vaar::test

// The shared window services under random documents and input: the first
// bytes build rows of elements with random "data-hint" texts, "click-sound"
// kinds and "marquee" texts (any bytes, also broken UTF-8), the rest feed
// SDL input events through the UI runtime, whose frame hooks run the hints,
// the tooltip expiry, the marquee pass and the click sounds.
#include <cstdint>
#include <span>
#include <string>

#include <SDL3/SDL.h>

#include <RmlUi/Core.h>

#include "Core/Input/LegacyMouse.h"
#include "Data/Content/Content.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/RmlUi/Bridge/RmlRuntimeHooks.h"
#include "Render/RmlUi/Bridge/WindowServices.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "Support/RecordingRenderer.h"
#include "UiEventFuzzInput.h"

namespace {

constexpr const char* kClickKinds[] = {"normal", "none", "disabled", "tab", "close", "", "x"};

struct Harness {
    SDL_Window* window = nullptr;
    vaar::test::RecordingRenderer renderer;

    Harness()
    {
        SDL_SetHint(SDL_HINT_VIDEO_DRIVER, "offscreen");
        (void)SDL_InitSubSystem(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("fuzz", 400, 300, SDL_WINDOW_HIDDEN);
        renderer.device = reinterpret_cast<SDL_GPUDevice*>(std::uintptr_t{0x1000});
        renderer.window = window;
        vaar::SetRendererOverride(&renderer);
        UI::RmlBridge::InstallWindowServices();
        UI::RmlBridge::InstallRuntimeHooks();
        RmlUiRuntime::Instance().Create(400, 300);
        const std::string fonts = "/usr/share/fonts/truetype/dejavu";
        Content::AllowFolder(fonts);
        (void)Rml::LoadFontFace(fonts + "/DejaVuSans.ttf");
    }
    // The runtime is a singleton that outlives this harness; it shuts the
    // library down here, while the library's own statics are still alive.
    ~Harness()
    {
        RmlUiRuntime::Instance().Destroy();
        vaar::SetRendererOverride(nullptr);
    }
};

class Bytes {
public:
    explicit Bytes(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    std::uint8_t Byte() { return m_at < m_bytes.size() ? m_bytes[m_at++] : 0; }
    /// Up to `most` bytes as mark-up text: the structure's characters
    /// escaped, everything else (line feeds, broken UTF-8) kept.
    std::string Text(std::size_t most)
    {
        std::string text;
        for (std::size_t n = Byte() % (most + 1); n > 0 && m_at < m_bytes.size(); --n) {
            const char c = static_cast<char>(Byte());
            switch (c) {
            case '<': text += "&lt;"; break;
            case '>': text += "&gt;"; break;
            case '&': text += "&amp;"; break;
            case '"': text += "&quot;"; break;
            case '\0': text += ' '; break;
            default: text += c;
            }
        }
        return text;
    }
    [[nodiscard]] std::span<const std::uint8_t> Rest() const { return m_bytes.subspan(m_at); }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

std::string BuildDocument(Bytes& in)
{
    std::string rml = "<rml><head><style>body { margin: 0; width: 400px; height: 300px; font-family: DejaVu Sans; }"
                      " .marquee { display: block; height: 16px; white-space: nowrap; overflow: hidden; }"
                      " button { display: block; height: 16px; }</style></head><body>";
    const int rows = in.Byte() % 8;
    for (int row = 0; row < rows; ++row) {
        const int width = in.Byte() % 120;
        rml += "<div class=\"marquee\" style=\"width: " + std::to_string(width) + "px;\">" + in.Text(40) +
               "<span class=\"marquee\">" + in.Text(8) + "</span></div>";
        rml += "<button data-hint=\"" + in.Text(24) + "\" style=\"click-sound: " +
               kClickKinds[in.Byte() % std::size(kClickKinds)] + ";\" class=\"" +
               (in.Byte() % 2 == 0 ? "disabled" : "") + "\"><span data-hint=\"" + in.Text(8) + "\">" + in.Text(8) +
               "</span></button>";
    }
    return rml + "</body></rml>";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Harness harness;
    RmlUiRuntime& runtime = RmlUiRuntime::Instance();
    if (!runtime.IsCreated())
        return 0;
    Bytes in(std::span<const std::uint8_t>(data, size));
    Rml::ElementDocument* document = runtime.MainContext()->LoadDocumentFromMemory(BuildDocument(in), "services.rml");
    if (document == nullptr)
        return 0;
    document->Show();
    runtime.Update();
    // The services read the pointer from the legacy mouse position.
    g_fWindowMouseX = static_cast<float>(in.Byte()) * 2.0f;
    g_fWindowMouseY = static_cast<float>(in.Byte());
    vaar::test::FeedSdlEvents(runtime, harness.window, in.Rest());
    runtime.Update();
    document->Close();
    runtime.Update();
    return 0;
}

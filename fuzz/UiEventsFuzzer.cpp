// SDL input event sequences through the UI runtime over a loaded document:
// key, text, composition, mouse, wheel and touch events in any order.
#include <cstdint>
#include <span>

#include <SDL3/SDL.h>

#include <RmlUi/Core.h>

#include "Render/Renderer/RendererAccess.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "UiEventFuzzInput.h"
#include "Support/RecordingRenderer.h"

namespace {

struct Harness {
    SDL_Window* window = nullptr;
    vaar::test::RecordingRenderer renderer;
    RmlUiRuntime runtime;

    Harness()
    {
        SDL_SetHint(SDL_HINT_VIDEO_DRIVER, "offscreen");
        (void)SDL_InitSubSystem(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("fuzz", 400, 300, SDL_WINDOW_HIDDEN);
        renderer.device = reinterpret_cast<SDL_GPUDevice*>(std::uintptr_t{0x1000});
        renderer.window = window;
        vaar::SetRendererOverride(&renderer);
        runtime.Create(400, 300);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Harness harness;
    if (!harness.runtime.IsCreated())
        return 0;
    Rml::ElementDocument* document =
        harness.runtime.MainContext()->LoadDocumentFromMemory(vaar::test::kUiEventFuzzDocument, "fuzz.rml");
    if (document == nullptr)
        return 0;
    document->Show();
    vaar::test::FeedSdlEvents(harness.runtime, harness.window, std::span<const std::uint8_t>(data, size));
    document->Close();
    harness.runtime.Update();
    return 0;
}

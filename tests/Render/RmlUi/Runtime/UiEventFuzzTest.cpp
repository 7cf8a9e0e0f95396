// Random event sequences through the runtime over a loaded document: no
// crash, no sanitizer report, and the runtime still answers sanely.
#include <cstdint>
#include <random>
#include <vector>

#include <SDL3/SDL.h>
#include <gtest/gtest.h>

#include <RmlUi/Core.h>

#include "Render/Renderer/RendererAccess.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "Support/RecordingRenderer.h"
#include "UiEventFuzzInput.h"

namespace {

TEST(UiEventFuzzTest, SeededSequencesLeaveTheRuntimeWhole)
{
    ASSERT_TRUE(SDL_InitSubSystem(SDL_INIT_VIDEO));
    SDL_Window* window = SDL_CreateWindow("ui", 400, 300, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr);
    vaar::test::RecordingRenderer renderer;
    renderer.device = reinterpret_cast<SDL_GPUDevice*>(std::uintptr_t{0x1000});
    renderer.window = window;
    vaar::SetRendererOverride(&renderer);
    {
        RmlUiRuntime runtime;
        runtime.Create(400, 300);
        ASSERT_TRUE(runtime.IsCreated());
        std::mt19937 random(20261217);
        for (int round = 0; round < 40; ++round) {
            Rml::ElementDocument* document =
                runtime.MainContext()->LoadDocumentFromMemory(vaar::test::kUiEventFuzzDocument, "fuzz.rml");
            ASSERT_NE(document, nullptr);
            document->Show();
            std::vector<std::uint8_t> bytes(256);
            for (std::uint8_t& byte : bytes)
                byte = static_cast<std::uint8_t>(random());
            vaar::test::FeedSdlEvents(runtime, window, bytes);
            document->Close();
            runtime.Update();
        }
        SDL_Event leave{};
        leave.type = SDL_EVENT_WINDOW_MOUSE_LEAVE;
        EXPECT_TRUE(runtime.ProcessSdlEvent(leave, window));
        EXPECT_FALSE(runtime.IsMouseOverUI());
    }
    vaar::SetRendererOverride(nullptr);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

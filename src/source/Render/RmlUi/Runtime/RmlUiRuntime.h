#pragma once
// The one owner of the mark-up UI library inside the client.
//
// Workflow: the shell fills `hooks`, then calls Create(width, height) after
// the renderer is up: it starts the library with the client's interfaces,
// loads the bundled font faces, creates the contexts "main" (every window
// document) and "debug" (the diagnostics overlay), registers itself as the
// UI input consumer and gives the renderer a pre-submit callback that runs
// RenderFrame (Update, then Render) at the end of every frame, over
// everything the game drew. Every SDL input event reaches ProcessSdlEvent
// before the game; its answer true means the game may still act on it.
// Destroy runs before the renderer goes. A null main context means the UI
// is not there; every call then does nothing (events answer true).
// Main thread only.

#include <memory>
#include <span>

#include "Core/Input/UiRouting.h"
#include "Render/RmlUi/Backend/RmlUiFrameRenderer.h"
#include "Render/RmlUi/Runtime/RmlUiRuntimeHooks.h"

union SDL_Event;
struct SDL_Window;

namespace Rml {
class Context;
class Element;
class ElementDocument;
class FileInterface;
}  // namespace Rml

class RmlUiSystemInterface;
class TextInputMethodEditor_SDL;

class RmlUiRuntime final : public Core::Input::IUiInputConsumer {
public:
    static RmlUiRuntime& Instance();

    RmlUiRuntime();
    ~RmlUiRuntime() override;
    RmlUiRuntime(const RmlUiRuntime&) = delete;
    RmlUiRuntime& operator=(const RmlUiRuntime&) = delete;

    /// How Create makes the render back end; without one the UI updates
    /// and takes input but draws nothing.
    static void SetRenderInterfaceFactory(RmlUiFrameRendererFactory factory);

    /// Starts the library for a window of that size; nothing when created
    /// already or when the renderer has no device or window.
    void Create(int width, int height);
    void Destroy();
    [[nodiscard]] bool IsCreated() const { return m_mainContext != nullptr; }

    void OnResize(int width, int height);
    void RefreshScale();
    static void ApplyScale(std::span<Rml::Context* const> contexts, const RmlUiRuntimeHooks& hooks);

    void Update();
    void Render();
    void RenderFrame();
    void AfterUpdate(Rml::Context* context);

    bool ProcessSdlEvent(SDL_Event& event, SDL_Window* window) override;
    /// Hands an SDL text-editing event to the IME handler.
    void ProcessTextEditing(const SDL_Event& event);
    void CancelSyntheticMousePress(unsigned char button, SDL_Window* window) override;
    [[nodiscard]] bool IsMouseOverUI() const override;

    /// The focused, visible text entry of "main" while the library has the
    /// keyboard active; null otherwise.
    [[nodiscard]] Rml::Element* GetFocusedTextField() const;
    [[nodiscard]] bool IsTextInputActive() const { return GetFocusedTextField() != nullptr; }
    [[nodiscard]] Rml::ElementDocument* GetTypingDocument() const;
    /// The document keys go to: the typing document, else the document of
    /// a visible focused element marked "data-takes-keys".
    [[nodiscard]] Rml::ElementDocument* GetKeyOwningDocument() const;
    /// Blurs text entries that can no longer be typed into.
    void ReleaseStrandedFieldFocus();

    [[nodiscard]] Rml::Context* MainContext() const { return m_mainContext; }
    [[nodiscard]] Rml::Context* DebugContext() const { return m_debugContext; }

    RmlUiRuntimeHooks hooks;

private:
    bool ProcessMouseButtonDown(SDL_Event& event);
    void ReleaseInterfaces();

    std::unique_ptr<RmlUiFrameRenderer> m_renderInterface;
    std::unique_ptr<RmlUiSystemInterface> m_systemInterface;
    std::unique_ptr<Rml::FileInterface> m_fileInterface;
    std::unique_ptr<TextInputMethodEditor_SDL> m_textInputHandler;
    Rml::Context* m_mainContext = nullptr;
    Rml::Context* m_debugContext = nullptr;
};

namespace UI::RmlBridge {

/// Publishes "--ui-scale", "--hud-scale", "--dock-scale",
/// "--overlay-scale-x" and "--overlay-scale-y" for the context's size on
/// its root element; nothing for a null context.
void ApplyScaleInputs(Rml::Context* context);

}  // namespace UI::RmlBridge

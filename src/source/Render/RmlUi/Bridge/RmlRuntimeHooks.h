#pragma once
// Where the client puts the UI framework's work in order: the nine
// callbacks of the UI runtime (RmlUiRuntimeHooks), filled once at start-up
// by InstallRuntimeHooks, right before RmlUiRuntime::Create.
//
// Each frame, inside the renderer's pre-submit callback:
// 1. frame start (beforeUpdate): hide world documents outside the world,
//    scene stacking depths, tooltip expiry, retired QR and generated
//    images, document hints and the phone safe area on "main";
// 2. the runtime releases stranded text-field focus;
// 3. "main" updates, then the after-layout steps with it (native text
//    fitting, crisp text, marquees, the chat log window);
// 4. "debug" the same; 5. both contexts draw.
// Start-up (afterCreate) starts the click-sound listener, sets the user's
// font family from the configuration, loads the active theme's fonts and
// registers the diagnostics overlay. Image sources "qr:", "gen:" and
// "rtt:" are the game's own pictures, never files; every other image is
// looked up along the active theme chain.
//
// The services that other subsystems provide are reached through
// RuntimeHookServices, whose members those subsystems set when they start;
// an unset member is skipped (an unset image resolver yields no image).

#include <functional>
#include <string>

namespace Rml {
class Context;
}

namespace UI::RmlBridge {

struct RuntimeHookServices {
    using ImageResolver = std::function<bool(const std::string& source, void*& texture, int& width, int& height)>;

    // Start-up and shutdown.
    std::function<void(Rml::Context*)> listenForClickSounds;
    std::function<void()> initializeDiagnostics;
    std::function<void()> releaseDiagnostics;
    // Frame start, in this order.
    std::function<void()> expireTooltip;
    std::function<void()> collectRetiredQrTextures;
    std::function<void()> collectRetiredGeneratedTextures;
    std::function<void(Rml::Context*)> updateDocumentHints;
    std::function<void(Rml::Context*)> fitDocumentsToSafeArea;
    // After each context's layout, after fitting, crisp text and marquees.
    std::function<void(Rml::Context*)> chatLogAfterLayout;
    // The game's images by source prefix; the texture may come back null.
    ImageResolver resolveQrTexture;
    ImageResolver resolveGeneratedTexture;
    ImageResolver resolveRenderTarget;
};

/// The process-wide services the hooks call. Main thread.
[[nodiscard]] RuntimeHookServices& HookServices();

/// Fills every member of RmlUiRuntime::Instance().hooks; calling it again
/// installs the same set again.
void InstallRuntimeHooks();

}  // namespace UI::RmlBridge

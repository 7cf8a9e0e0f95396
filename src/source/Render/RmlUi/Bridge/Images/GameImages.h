#pragma once
// Hands the generated textures and render targets to the runtime hooks:
// their image resolvers ("gen:", "rtt:") and the collection of retired
// generated names at each frame start. The client's UI start-up calls it
// before the runtime is created and installs RenderTarget::RenderAll as the
// renderer's offscreen callback. Main thread.

namespace UI::RmlBridge {

/// Sets the hook services' generated-image members (their resolvers and
/// collection); calling it again sets the same ones again.
void InstallGameImages();

}  // namespace UI::RmlBridge

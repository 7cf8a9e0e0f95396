#pragma once
// Hands the window services to the runtime hooks: the tooltip's per-frame
// expiry, the document hints and the click-sound listener. The client's UI
// start-up calls it before the runtime is created. Main thread.

namespace UI::RmlBridge {

/// Sets the hook services' tooltip, hint and click-sound members; calling
/// it again sets the same ones again.
void InstallWindowServices();

}  // namespace UI::RmlBridge

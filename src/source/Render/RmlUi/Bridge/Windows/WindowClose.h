#pragma once
// The close event every window's data model shares: a document raises
// "window_close" (a close button's data-event binding) and its window
// closes, with no window-specific code in the document.
//
// The form with an interface id hides that window through the window
// system, which installs its hider when it builds its window manager;
// before that the event does nothing. Main (UI) thread only.

#include <functional>

namespace Rml {
class DataModelConstructor;
}

namespace UI::RmlBridge {

/// Binds "window_close" on the model to hiding the window with that
/// interface id; whatever the event and its arguments.
void BindWindowClose(Rml::DataModelConstructor& model, unsigned int interfaceId);
/// Binds "window_close" on the model to `onClose` (moved into the binding).
void BindWindowClose(Rml::DataModelConstructor& model, std::function<void()> onClose);

/// Replaces the function that hides a window by interface id (the window
/// system's Hide); an empty function makes the id form do nothing.
void SetWindowHider(std::function<void(unsigned int)> hide);

}  // namespace UI::RmlBridge

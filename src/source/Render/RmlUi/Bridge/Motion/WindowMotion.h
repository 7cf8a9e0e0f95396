#pragma once
// Window entrance: every document loaded while the UI runtime lives gets
// the class "ui-shown" when shown (the themes animate windows in against
// it) and loses it when hidden; "motion" is set at each show while reduced
// motion is off. A theme that declares the capability "NoWindowEntrance"
// gets no "ui-shown", unless a stored entrance query answers otherwise.
//
// The runtime calls InstallMotion while it creates the library; the plugin
// then listens to "show" and "hide" on each loaded document. A change of
// the reduced-motion setting reaches a document at its next show. Main
// thread only.

#include <functional>

namespace UI::RmlBridge {

/// Registers the motion plugin with the mark-up library once per library
/// lifetime; calling it again does nothing until the library shuts down.
void InstallMotion();

/// Replaces the theme rule that decides whether shown documents get
/// "ui-shown" (reduced motion still wins); an empty function restores it.
void SetWindowEntranceQuery(std::function<bool()> query);

}  // namespace UI::RmlBridge

#pragma once
// The login overlay: the mark-up layer of the login screen that shows the
// version line and the two notice lines at the screen's foot, with text
// metrics matching the legacy 640 by 480 text. One themed document,
// "Data/Interface/RmlUi/login_scene.rml", with the data model
// "login_scene". The login scene's draw hands it the texts every frame; the
// scene manager hides it outside the login scene.
//
// Main thread only.

#include <string_view>

namespace Scenes::LoginOverlay {

/// Shows the document and hands it the texts; false when there is no
/// document (no UI, missing file): the caller then draws the texts itself.
bool Render(bool logoVisible, float logoLevel, std::wstring_view copyright, std::wstring_view rights,
            std::wstring_view version);

/// Hides the document when the current scene is not the login scene.
void HideOutsideLoginScene();

}  // namespace Scenes::LoginOverlay
